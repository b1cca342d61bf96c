/*
 * Drives the UI twice a frame: each pass updates the canvases' screen layout and then flushes
 * queued layout roots, and the earlier one also processes input events. Two pieces of state tie
 * the methods together: a version number that tells when the sorted canvas list is stale, and a
 * flag that keeps layout rebuilds from nesting.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineLocal.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/physics/Ray.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteCatalog.h"

namespace engine {

UISystem::UISystem(Engine& e)
    : engine_(&e),
      eventSystem_(std::make_unique<EventSystem>(*this)),
      sprites_(std::make_unique<SpriteCatalog>()) {
  e.AddSystem(FramePhase::BeforeFrame, kFrameOrder, [this] { BeforeFrame(); });
  e.AddSystem(FramePhase::AfterLate, kFrameOrder, [this] { AfterLate(); });
}

UISystem::~UISystem() = default;

UISystem* UISystem::TryGet() { return EngineLocal<UISystem>::Find(); }

UISystem& UISystem::Get() { return EngineLocal<UISystem>::Get(); }

void UISystem::RegisterCanvas(Canvas* c) {
  if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
  StructureChanged();
}

void UISystem::UnregisterCanvas(Canvas* c) {
  std::erase(canvases_, c);
  StructureChanged();
}

const std::vector<Canvas*>& UISystem::SortedCanvases() {
  // The versions start at 0 and 1, so the first call builds the list. Later calls reuse it until
  // StructureChanged bumps the number.
  if (sortedVersion_ == structureVersion_) return sorted_;
  sorted_.clear();
  for (Canvas* c : canvases_)
    if (c->drawsOwnList()) sorted_.push_back(c);
  // Stable, so canvases of equal order keep their enable order. A world-space canvas of order 5
  // still comes before a screen-space one of order 0.
  std::stable_sort(sorted_.begin(), sorted_.end(), [](const Canvas* a, const Canvas* b) {
    const bool aWorld = a->renderMode() == Canvas::RenderMode::WorldSpace;
    const bool bWorld = b->renderMode() == Canvas::RenderMode::WorldSpace;
    if (aWorld != bWorld) return aWorld;
    return a->sortingOrder() < b->sortingOrder();
  });
  sortedVersion_ = structureVersion_;
  return sorted_;
}

void UISystem::QueueLayout(RectTransform* root) {
  if (!root || root->layoutQueued_) return;
  // Marks the root as waiting, so queuing it again before the flush adds no second entry.
  root->layoutQueued_ = true;
  layoutQueue_.emplace_back(root);
}

void UISystem::FlushLayout() {
  if (rebuilding_ || layoutQueue_.empty()) return;
  rebuilding_ = true;
  // Emptying the queue first lets roots queued during the rebuild collect for the next flush
  // instead of changing the batch being walked.
  auto batch = std::move(layoutQueue_);
  layoutQueue_.clear();
  std::vector<std::pair<int, RectTransform*>> roots;
  for (auto& ref : batch) {
    RectTransform* rt = ref.get();
    if (!rt) continue;
    // Cleared before the active check, so an inactive root dropped here can be queued again later.
    rt->layoutQueued_ = false;
    if (!rt->gameObject()->activeInHierarchy()) continue;
    int depth = 0;
    for (Transform* t = rt->parent(); t; t = t->parent()) ++depth;
    roots.emplace_back(depth, rt);
  }
  // Sorted by number of ancestors: depths 3, 1, 3 run as 1, 3, 3, with the two equal ones in queue
  // order. Parents go first because their rebuild can resize children.
  std::stable_sort(roots.begin(), roots.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [depth, rt] : roots) LayoutRebuilder::Rebuild(rt);
  rebuilding_ = false;
}

void UISystem::RebuildImmediate(RectTransform* root) {
  // During a running rebuild the request is dropped, not queued.
  if (!root || rebuilding_) return;
  rebuilding_ = true;
  LayoutRebuilder::Rebuild(root);
  rebuilding_ = false;
}

void UISystem::UpdateCanvases() {
  // Indexed with the size read afresh each time, so the loop copes with the list growing during a
  // call.
  for (size_t i = 0; i < canvases_.size(); ++i) canvases_[i]->UpdateScreenLayout();
  FlushLayout();
}

Rect UISystem::safeArea() const {
  if (hasSafeArea_) return safeArea_;
  return Rect(0, 0, static_cast<float>(engine_->screenWidth()), static_cast<float>(engine_->screenHeight()));
}

void UISystem::SetSafeArea(const Rect& r) {
  safeArea_ = r;
  hasSafeArea_ = true;
}

bool UISystem::ScreenRay(Vector2 screen, Vector3& origin, Vector3& direction) const {
  if (screenRay_) return screenRay_(screen, origin, direction);
  // By default world-space canvases are pointed at through the main camera.
  Camera* cam = Camera::main();
  if (!cam) return false;
  Ray ray = cam->ScreenPointToRay(Vector3(screen, 0.0f));
  origin = ray.origin;
  direction = ray.direction;
  return true;
}

void UISystem::BeforeFrame() {
  // Layout comes before event processing, so pointers are tested against up-to-date rectangles.
  UpdateCanvases();
  eventSystem_->Process(engine_->input());
}

void UISystem::AfterLate() { UpdateCanvases(); }

}  // namespace engine
