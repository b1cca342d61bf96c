/*
 * Turns anchors, pivot, anchored position and size delta into a rectangle and a local position,
 * and keeps both descriptions in step. A setter that can affect the rectangle ends in Relayout,
 * which stores rect_, writes the local position and recurses into the children when the rectangle
 * changed. Changes from outside arrive through OnTransformChanged, which works back from local to
 * anchored position; writing_ and lastLocal_ tell the two directions apart. uiParts() sorts the
 * object's UI components by role, for the notifications here and for the layout code.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectCast.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UISystem.h"

namespace engine {

RectTransform::~RectTransform() { UISystem::NoteStructureChange(); }

RectTransform* RectTransform::Create(std::string name, Transform* parent) {
  GameObject* go = GameObject::Create(std::move(name), parent);
  return go->AddComponent<RectTransform>();
}

RectTransform* RectTransform::Ensure(GameObject* go) {
  if (!go) return nullptr;
  if (auto* rt = AsRectTransform(go->transform())) return rt;
  return go->AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
  // The cached cast holds only for the parent last laid out against; between a reparent and
  // OnTransformChanged the cast is done afresh.
  return parent() == layoutParent_ ? parentRect_ : AsRectTransform(parent());
}

Vector2 RectTransform::parentSize() const {
  const RectTransform* p = parentRect();
  return p ? p->rect_.size() : Vector2(0, 0);
}

Vector2 RectTransform::AnchorReference() const {
  const RectTransform* p = parentRect();
  if (!p) return {0, 0};
  const Rect& pr = p->rect_;
  // The pivot picks a point between the anchors: in a parent spanning -100 to 100, anchors 0.5 to
  // 1 with pivot 0.5 give -100 + 200 * 0.75 = 50.
  return pr.min() + pr.size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void RectTransform::WriteLocalPosition(const Vector2& xy) {
  Vector3 current = localPosition();
  Vector3 want(xy, current.z);
  if (want != current) {
    // The flag keeps OnTransformChanged from taking the layout's own write for an outside move and
    // deriving the anchored position again.
    writing_ = true;
    SetLocalPosition(want);
    writing_ = false;
  }
  lastLocal_ = want;
}

void RectTransform::Relayout() {
  const RectTransform* p = parentRect();
  const Vector2 ps = p ? p->rect_.size() : Vector2(0, 0);
  // With a parent 200 wide, anchors 0.25 to 0.75 and a size delta of 20, the width is 200 * 0.5 +
  // 20 = 120; pivot 0.5 then puts the rectangle at -60 to 60.
  const Vector2 size = ps * (anchorMax_ - anchorMin_) + sizeDelta_;
  const Rect r(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
  const bool sizeChanged = r.size() != rect_.size();
  const bool rectChanged = r != rect_;
  // Must be stored before the children are laid out, since they read it as their parent's
  // rectangle.
  rect_ = r;
  WriteLocalPosition(AnchorReference() + anchoredPosition_);
  // Children depend on this rectangle, not on where it sits, so a pure move stops here. A pivot
  // change shifts the rectangle at equal size: children are laid out again, but no dimension
  // change is reported for this object.
  if (rectChanged) {
    // By index: a callback below may reparent a child.
    const auto& kids = children();
    for (size_t i = 0; i < kids.size(); ++i)
      if (auto* child = AsRectTransform(kids[i])) child->Relayout();
  }
  // Comes after the recursion, so resized children have reported before their parent does.
  if (sizeChanged) NotifyDimensionsChanged();
}

const RectTransform::UIParts& RectTransform::uiParts() const {
  const uint64_t epoch = UIBehaviour::componentEpoch();
  if (partsEpoch_ == epoch) return parts_;
  // The epoch moves with every UI component made or destroyed anywhere. A reading again finds
  // the same parts while this object's list is the same and none of its parts was asked to go
  // (that flag is never cleared, so what it left out stays out).
  const uint64_t version = gameObject()->componentsVersion();
  if (partsEpoch_ != 0 && partsVersion_ == version &&
      std::none_of(parts_.behaviours.begin(), parts_.behaviours.end(),
                   [](const UIBehaviour* b) { return b->destroyRequested(); })) {
    partsEpoch_ = epoch;
    return parts_;
  }
  UIParts p;
  for (const auto& c : gameObject()->components()) {
    auto* ui = dynamic_cast<UIBehaviour*>(c.get());
    if (!ui || ui->destroyRequested()) continue;
    p.behaviours.push_back(ui);
    if (auto* e = dynamic_cast<ILayoutElement*>(ui)) p.elements.emplace_back(ui, e);
    // A component may land in several lists, but a controller goes into exactly one of these two,
    // so Control doesn't call it twice in a pass.
    if (auto* lc = dynamic_cast<ILayoutController*>(ui))
      (dynamic_cast<ILayoutSelfController*>(ui) ? p.selfControllers : p.controllers).emplace_back(ui, lc);
    if (dynamic_cast<ILayoutGroup*>(ui)) p.groups.push_back(ui);
    if (auto* ig = dynamic_cast<ILayoutIgnorer*>(ui)) p.ignorers.emplace_back(ui, ig);
    if (auto* g = dynamic_cast<Graphic*>(ui)) p.graphics.push_back(g);
    if (auto* cg = dynamic_cast<CanvasGroup*>(ui)) p.canvasGroups.push_back(cg);
    if (auto* cv = dynamic_cast<Canvas*>(ui)) p.canvases.push_back(cv);
    if (dynamic_cast<Mask*>(ui) || dynamic_cast<RectMask2D*>(ui)) p.clippers.push_back(ui);
  }
  // This replaces the vectors behind references handed out earlier. Code that runs callbacks while
  // walking a list must index and fetch again, as iterators into the old lists are no longer
  // valid.
  parts_ = std::move(p);
  partsEpoch_ = epoch;
  partsVersion_ = version;
  return parts_;
}

void RectTransform::NotifyDimensionsChanged() {
  // By index, fetching again: a callback may add components (and so renew the cache).
  for (size_t i = 0; i < uiParts().behaviours.size(); ++i) uiParts().behaviours[i]->OnRectTransformDimensionsChange();
}

void RectTransform::NotifyParentChanged() {
  for (size_t i = 0; i < uiParts().behaviours.size(); ++i) uiParts().behaviours[i]->OnTransformParentChanged();
}

void RectTransform::OnTransformChanged() {
  // Set before the early return, because the layout's own writes make the cached inverse stale
  // too.
  inverseDirty_ = true;
  if (writing_) return;
  Transform* p = parent();
  if (p != layoutParent_ || !initialized_) {
    const bool firstTime = !initialized_;
    initialized_ = true;
    // Both parent fields are renewed first, since AnchorReference() and Relayout() below must see
    // the new parent's rectangle.
    layoutParent_ = p;
    parentRect_ = AsRectTransform(p);
    // A reparent that moved the local position kept the world position: follow it.
    if (!firstTime && localPosition() != lastLocal_)
      anchoredPosition_ = Vector2(localPosition()) - AnchorReference();
    Relayout();
    UISystem::NoteStructureChange();
    // Sent after Relayout, so the callbacks see the rectangle under the new parent. The first
    // attachment isn't a change of parent and stays silent.
    if (!firstTime) NotifyParentChanged();
    LayoutRebuilder::MarkLayoutForRebuild(this);
    return;
  }
  // The local position was written directly: with the anchor reference at 50, a new x of 80
  // becomes an anchored x of 30.
  if (localPosition() != lastLocal_) {
    anchoredPosition_ = Vector2(localPosition()) - AnchorReference();
    lastLocal_ = localPosition();
  }
}

void RectTransform::OnChildrenChanged() {
  UISystem::NoteStructureChange();
  for (size_t i = 0; i < uiParts().behaviours.size(); ++i) uiParts().behaviours[i]->OnTransformChildrenChanged();
}

void RectTransform::OnEnable() {
  UISystem::NoteStructureChange();
  LayoutRebuilder::MarkLayoutForRebuild(this);
}

void RectTransform::OnDisable() {
  UISystem::NoteStructureChange();
  // Without the check, an object being destroyed could itself end up in the layout queue.
  if (!destroyRequested()) LayoutRebuilder::MarkLayoutForRebuild(this);
}

void RectTransform::SetAnchorMin(const Vector2& v) {
  if (v == anchorMin_) return;
  anchorMin_ = v;
  Relayout();
}

void RectTransform::SetAnchorMax(const Vector2& v) {
  if (v == anchorMax_) return;
  anchorMax_ = v;
  Relayout();
}

void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
  anchorMin_ = min;
  anchorMax_ = max;
  Relayout();
}

void RectTransform::SetPivot(const Vector2& v) {
  if (v == pivot_) return;
  pivot_ = v;
  Relayout();
}

void RectTransform::SetAnchoredPosition(const Vector2& v) {
  if (v == anchoredPosition_) return;
  anchoredPosition_ = v;
  // The anchored position doesn't enter into the rectangle, so writing the local position is
  // enough and the children need no layout.
  WriteLocalPosition(AnchorReference() + anchoredPosition_);
}

void RectTransform::SetSizeDelta(const Vector2& v) {
  if (v == sizeDelta_) return;
  sizeDelta_ = v;
  Relayout();
}

void RectTransform::SetOffsetMin(const Vector2& v) {
  // Moves the lower-left corner and keeps the upper-right one. With pivot 0.5, size 100 and
  // position 0, going from -50 to -30 gives offset 20, size 80 and position 10, so the far corner
  // stays at 10 + 40 = 50.
  Vector2 offset = v - offsetMin();
  sizeDelta_ -= offset;
  anchoredPosition_ += offset * (Vector2(1, 1) - pivot_);
  Relayout();
}

void RectTransform::SetOffsetMax(const Vector2& v) {
  // The mirror case: raising the upper corner from 50 to 70 in the same example gives size 120 and
  // position 10, and the lower one stays at -50.
  Vector2 offset = v - offsetMax();
  sizeDelta_ += offset;
  anchoredPosition_ += offset * pivot_;
  Relayout();
}

void RectTransform::SetLayoutValues(const Vector2& aMin, const Vector2& aMax, const Vector2& pos,
                                    const Vector2& size) {
  if (aMin == anchorMin_ && aMax == anchorMax_ && pos == anchoredPosition_ && size == sizeDelta_) return;
  anchorMin_ = aMin;
  anchorMax_ = aMax;
  anchoredPosition_ = pos;
  sizeDelta_ = size;
  Relayout();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int a = static_cast<int>(axis);
  Vector2 sd = sizeDelta_;
  // Takes off what the anchors already span: for 150 in a parent 200 wide with anchors 0 to 1, the
  // size delta is -50.
  sd[a] = size - parentSize()[a] * (anchorMax_[a] - anchorMin_[a]);
  SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const int a = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  const bool end = edge == Edge::Top || edge == Edge::Right;
  Vector2 aMin = anchorMin_, aMax = anchorMax_, pos = anchoredPosition_, sd = sizeDelta_;
  // Both anchors collapse onto the chosen edge, so the parent's size drops out and the size delta
  // is the size itself.
  aMin[a] = aMax[a] = end ? 1.0f : 0.0f;
  sd[a] = size;
  // For the right edge with inset 10, size 80 and pivot 0.5, the position is -10 - 40 = -50, so
  // the rectangle covers -90 to -10 from that edge.
  pos[a] = end ? -inset - size * (1.0f - pivot_[a]) : inset + size * pivot_[a];
  SetLayoutValues(aMin, aMax, pos, sd);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  const Rect& r = rect_;
  return {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0),
          Vector3(r.xMax(), r.yMax(), 0), Vector3(r.xMax(), r.yMin(), 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  auto c = GetLocalCorners();
  const Matrix4x4& m = localToWorldMatrix();
  for (Vector3& v : c) v = Vector3(m * Vector4(v, 1.0f));
  return c;
}

const Matrix4x4& RectTransform::worldToLocal() const {
  if (inverseDirty_) {
    worldToLocal_ = glm::inverse(localToWorldMatrix());
    inverseDirty_ = false;
  }
  return worldToLocal_;
}

bool RectTransform::RaycastPlane(const Vector3& origin, const Vector3& direction, Vector2& local,
                                 float& distance) const {
  const Matrix4x4& inv = worldToLocal();
  // The fourth component is 1 for the point and 0 for the direction, so translation moves the
  // origin but leaves the direction alone.
  Vector3 o(inv * Vector4(origin, 1.0f));
  Vector3 d(inv * Vector4(direction, 0.0f));
  if (std::fabs(d.z) < 1e-9f) return false;
  float t = -o.z / d.z;
  // The local direction isn't normalized, so the parameter is the same as along the world ray. It
  // is negative when the plane lies behind the origin, and that still counts as a hit.
  distance = t;
  local = Vector2(o.x + t * d.x, o.y + t * d.y);
  return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
  Vector2 local;
  float t;
  // The ray parameter is ignored, so the element's depth in front of or behind the screen plane
  // doesn't matter.
  return RaycastPlane(Vector3(screen, 0.0f), Vector3(0, 0, 1), local, t) && rect_.Contains(local);
}

void RectTransform::OnAfterRead() { Relayout(); }

}  // namespace engine
