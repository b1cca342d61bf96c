/*
 * Fits screen canvases to the screen and flattens the UI tree into the ordered list of graphics
 * that raycasts and drawing read. Setters that affect the fit set screenDirty_ and call
 * UpdateScreenLayout, which returns early while the flag is clear and the screen and scale are
 * unchanged. Structure changes are noted in UISystem; drawItems compares its version and calls
 * Rebuild, which fills the items, clip nodes and group nodes through Visit. The chain queries walk
 * those nodes by index, so an index holds only until the next rebuild.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectCast.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
// What one object contributes to drawing: its graphic, its canvas group, whether it clips.
struct NodeParts {
  Graphic* graphic = nullptr;
  CanvasGroup* group = nullptr;
  bool clips = false;
  bool overridingCanvas = false;
};

// Components that are not live count for nothing. The first live graphic and group win, while a
// single live clipper or overriding canvas is enough to set its flag.
NodeParts PartsOf(const Transform* t) {
  NodeParts p;
  auto* rt = AsRectTransform(t);
  if (!rt) return p;  // plain transforms carry no UI components
  const RectTransform::UIParts& parts = rt->uiParts();
  for (Canvas* c : parts.canvases) p.overridingCanvas |= c->IsLive() && c->overrideSorting();
  for (Graphic* g : parts.graphics)
    if (!p.graphic && g->IsLive()) p.graphic = g;
  for (CanvasGroup* cg : parts.canvasGroups)
    if (!p.group && cg->IsLive()) p.group = cg;
  for (UIBehaviour* m : parts.clippers) p.clips |= m->IsLive();
  return p;
}
}  // namespace

void Canvas::Changed() { UISystem::NoteStructureChange(); }

void Canvas::SetRenderMode(RenderMode m) {
  if (m == renderMode_) return;
  renderMode_ = m;
  screenDirty_ = true;
  Changed();
  UpdateScreenLayout();
}

void Canvas::SetSortingOrder(int order) {
  if (order == sortingOrder_) return;
  sortingOrder_ = order;
  Changed();
}

void Canvas::SetOverrideSorting(bool o) {
  if (o == overrideSorting_) return;
  overrideSorting_ = o;
  Changed();
}

void Canvas::SetScaleMode(ScaleMode m) {
  scaleMode_ = m;
  screenDirty_ = true;
  UpdateScreenLayout();
}

void Canvas::SetReferenceResolution(const Vector2& r) {
  referenceResolution_ = r;
  screenDirty_ = true;
  UpdateScreenLayout();
}

void Canvas::SetMatchWidthOrHeight(float m) {
  matchWidthOrHeight_ = Mathf::Clamp01(m);
  screenDirty_ = true;
  UpdateScreenLayout();
}

void Canvas::SetScaleFactor(float s) {
  // Zero or less falls back to 1, because UpdateScreenLayout divides the screen size by the scale.
  constantScale_ = s > 0 ? s : 1.0f;
  screenDirty_ = true;
  UpdateScreenLayout();
}

Canvas* Canvas::EnabledCanvasOn(const Transform* t) {
  if (auto* rt = AsRectTransform(t)) {
    for (Canvas* c : rt->uiParts().canvases)
      if (c->IsLive()) return c;
    return nullptr;
  }
  // A plain transform has no uiParts lists, so its components are searched by type.
  for (const auto& c : t->gameObject()->components())
    if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && canvas->IsLive()) return canvas;
  return nullptr;
}

bool Canvas::isRootCanvas() const {
  for (Transform* t = transform()->parent(); t; t = t->parent())
    if (EnabledCanvasOn(t)) return false;
  return true;
}

// Overwrites root at each enabled canvas on the way up, so the topmost one wins; with none above,
// the canvas is its own root.
Canvas* Canvas::rootCanvas() const {
  Canvas* root = const_cast<Canvas*>(this);
  for (Transform* t = transform()->parent(); t; t = t->parent())
    if (Canvas* c = EnabledCanvasOn(t)) root = c;
  return root;
}

bool Canvas::drawsOwnList() const { return isActiveAndEnabled() && (overrideSorting_ || isRootCanvas()); }

float Canvas::ComputeScale(int width, int height) const {
  if (scaleMode_ == ScaleMode::ConstantPixelSize) return constantScale_;
  if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0) return 1.0f;
  // Blending logarithms lets a doubling and a halving cancel out. Reference 1080x1920 on a
  // 2160x960 screen has ratios 2 and 0.5, so logs 1 and -1; a match of 0.5 gives 0 and a scale of
  // 1, where a plain average would give 1.25.
  float logW = std::log2(static_cast<float>(width) / referenceResolution_.x);
  float logH = std::log2(static_cast<float>(height) / referenceResolution_.y);
  return std::exp2(Mathf::LerpUnclamped(logW, logH, matchWidthOrHeight_));
}

Canvas::RectState Canvas::Capture() const {
  const RectTransform* rt = rectTransform();
  if (!rt) return {};
  return {rt->anchorMin(), rt->anchorMax(), rt->pivot(), rt->anchoredPosition(), rt->sizeDelta(),
          rt->localScale(), rt->localRotation()};
}

void Canvas::ReleaseDrivenRect() {
  if (!driving_) return;
  // Cleared even when nothing is restored below, so the next switch to screen space captures the
  // rectangle afresh.
  driving_ = false;
  RectTransform* rt = rectTransform();
  // driven_ was read back through the same getters after applying, so exact comparison is enough
  // to notice another writer.
  if (!rt || Capture() != driven_) return;
  rt->SetLocalRotation(authored_.rotation);
  rt->SetLocalScale(authored_.scale);
  rt->SetPivot(authored_.pivot);
  rt->SetLayoutValues(authored_.anchorMin, authored_.anchorMax, authored_.anchoredPosition, authored_.sizeDelta);
}

void Canvas::UpdateScreenLayout() {
  if (!isActiveAndEnabled()) return;
  if (renderMode_ != RenderMode::ScreenSpaceOverlay || !isRootCanvas()) {
    ReleaseDrivenRect();
    return;
  }
  Engine& e = Engine::Get();
  const int w = e.screenWidth(), h = e.screenHeight();
  const float scale = ComputeScale(w, h);
  // Stopping here also lets another writer's change to the rectangle stand until the screen, the
  // scale or a setting changes.
  if (!screenDirty_ && w == appliedWidth_ && h == appliedHeight_ && scale == appliedScale_) return;
  screenDirty_ = false;
  appliedWidth_ = w;
  appliedHeight_ = h;
  appliedScale_ = scale;
  RectTransform* rt = rectTransform();
  if (!rt) return;
  // Saved on the first pass only: later the rectangle already holds driven values, and capturing
  // those would lose the authored ones.
  if (!driving_) {
    authored_ = Capture();
    driving_ = true;
  }
  rt->SetLocalRotation(Quaternion{});
  rt->SetLocalScale(Vector3(scale, scale, scale));
  rt->SetPivot({0.5f, 0.5f});
  const Vector2 screen(static_cast<float>(w), static_cast<float>(h));
  // On a 2160x3840 screen with scale 2 the size becomes 1080x1920, centred on (1080, 1920); the
  // local scale brings it back to the full screen.
  rt->SetLayoutValues({0, 0}, {0, 0}, screen * 0.5f, screen / scale);
  driven_ = Capture();
}

void Canvas::ForceUpdateCanvases() { UISystem::Get().UpdateCanvases(); }

Rect Canvas::safeArea() { return UISystem::Get().safeArea(); }
void Canvas::SetSafeArea(const Rect& r) { UISystem::Get().SetSafeArea(r); }

void Canvas::SafeAreaAnchors(Vector2& anchorMin, Vector2& anchorMax) {
  Engine& e = Engine::Get();
  const Vector2 screen(static_cast<float>(e.screenWidth()), static_cast<float>(e.screenHeight()));
  const Rect area = safeArea();
  // Divides per axis: an area from (0, 96) to (1080, 1824) on a 1080x1920 screen gives anchors (0,
  // 0.05) and (1, 0.95).
  anchorMin = area.min() / screen;
  anchorMax = area.max() / screen;
}

void Canvas::Awake() { RectTransform::Ensure(gameObject()); }

void Canvas::OnEnable() {
  UISystem::Get().RegisterCanvas(this);
  screenDirty_ = true;
  UpdateScreenLayout();
}

void Canvas::OnDisable() {
  if (UISystem* ui = UISystem::TryGet()) ui->UnregisterCanvas(this);
}

void Canvas::OnTransformParentChanged() {
  // The new parent can make the canvas nested or a root again; the flag makes the next layout pass
  // apply the rectangle even if screen and scale are the same.
  screenDirty_ = true;
  Changed();
}

void Canvas::OnAfterRead() {
  // Reading data bypasses the setters, so their limits are applied again here.
  matchWidthOrHeight_ = Mathf::Clamp01(matchWidthOrHeight_);
  if (constantScale_ <= 0) constantScale_ = 1;
  screenDirty_ = true;
  Changed();
  UpdateScreenLayout();
}

// ---- draw list -------------------------------------------------------------------------------

const std::vector<Canvas::DrawItem>& Canvas::drawItems() {
  const uint64_t version = UISystem::Get().structureVersion();
  if (drawVersion_ != version) {
    Rebuild();
    // Stores the version read before Rebuild, so a change noted while it ran leads to another
    // rebuild on the next call.
    drawVersion_ = version;
  }
  return items_;
}

void Canvas::Rebuild() {
  items_.clear();
  clips_.clear();
  groups_.clear();
  int clip = -1, group = -1;
  // A nested canvas with its own list still takes its ancestors' groups and clipping.
  if (!isRootCanvas()) {
    std::vector<Transform*> above;
    for (Transform* t = transform()->parent(); t; t = t->parent()) above.push_back(t);
    // Runs from the top ancestor down, so a node's parent index points at an entry already added.
    for (auto it = above.rbegin(); it != above.rend(); ++it) {
      NodeParts p = PartsOf(*it);
      if (p.group) {
        // A parent of -1 ends the chain here, so the alpha and raycast settings of groups further
        // up no longer apply.
        groups_.push_back({p.group, p.group->ignoreParentGroups() ? -1 : group});
        group = static_cast<int>(groups_.size()) - 1;
      }
      if (auto* rt = AsRectTransform(*it); p.clips && rt) {
        clips_.push_back({rt, clip});
        clip = static_cast<int>(clips_.size()) - 1;
      }
    }
  }
  Visit(transform(), clip, group, true);
}

// clip and group are passed by value: nodes added for one child apply to its own branch and not to
// its siblings.
void Canvas::Visit(Transform* t, int clip, int group, bool self) {
  GameObject* go = t->gameObject();
  if (!go->activeInHierarchy()) return;
  NodeParts p = PartsOf(t);
  if (!self && p.overridingCanvas) return;  // draws in its own list
  auto* rt = AsRectTransform(t);
  if (p.group) {
    groups_.push_back({p.group, p.group->ignoreParentGroups() ? -1 : group});
    group = static_cast<int>(groups_.size()) - 1;
  }
  // Added after the object's own group but before its own clip node: the group applies to the
  // object's graphic, while its clipping starts with the children.
  if (p.graphic && rt) items_.push_back({p.graphic, rt, clip, group});
  if (p.clips && rt) {
    clips_.push_back({rt, clip});
    clip = static_cast<int>(clips_.size()) - 1;
  }
  const auto& kids = t->children();
  for (size_t i = 0; i < kids.size(); ++i) Visit(kids[i], clip, group, false);
}

// Alpha is read from the groups at each call, so a fade needs no rebuild. A group at 0.5 inside
// one at 0.8 gives 0.4; index -1 gives 1.
float Canvas::GroupAlpha(int group) const {
  float a = 1.0f;
  for (int g = group; g >= 0 && g < static_cast<int>(groups_.size()); g = groups_[static_cast<size_t>(g)].parent)
    a *= groups_[static_cast<size_t>(g)].group->alpha();
  return a;
}

// One group that does not block is enough to let pointers through; an empty chain blocks.
bool Canvas::GroupBlocksRaycasts(int group) const {
  for (int g = group; g >= 0 && g < static_cast<int>(groups_.size()); g = groups_[static_cast<size_t>(g)].parent)
    if (!groups_[static_cast<size_t>(g)].group->blocksRaycasts()) return false;
  return true;
}

bool Canvas::ClipAllows(int clip, const Vector3& origin, const Vector3& direction) const {
  for (int c = clip; c >= 0 && c < static_cast<int>(clips_.size()); c = clips_[static_cast<size_t>(c)].parent) {
    const RectTransform* rt = clips_[static_cast<size_t>(c)].rect;
    Vector2 local;
    float t;
    if (!rt->RaycastPlane(origin, direction, local, t) || !rt->rect().Contains(local)) return false;
  }
  return true;
}

// Takes the x and y bounds of the world corners, so a rotated rectangle yields a box larger than
// itself, whereas ClipAllows tests the rectangle in its own plane. With an empty chain out is left
// unwritten.
bool Canvas::ClipRect(int clip, Rect& out) const {
  bool any = false;
  for (int c = clip; c >= 0 && c < static_cast<int>(clips_.size()); c = clips_[static_cast<size_t>(c)].parent) {
    auto corners = clips_[static_cast<size_t>(c)].rect->GetWorldCorners();
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const Vector3& v : corners) {
      x0 = std::min(x0, v.x);
      x1 = std::max(x1, v.x);
      y0 = std::min(y0, v.y);
      y1 = std::max(y1, v.y);
    }
    Rect r = Rect::MinMax(x0, y0, x1, y1);
    out = any ? Rect::Intersect(out, r) : r;
    any = true;
  }
  return any;
}

}  // namespace engine
