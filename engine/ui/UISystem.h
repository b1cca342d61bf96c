#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Rect.h"

namespace engine {

class Engine;
template <class T>
class EngineLocal;
class Canvas;
class RectTransform;
class EventSystem;
class SpriteCatalog;

// The UI state of one engine: its canvases, the layout rebuild queue, the event system, the
// sprite catalogue and the screen's safe area. Each engine gets its own on first use, and it
// ends with that engine.
//
// It runs as two engine systems of order 100: at BeforeFrame (after input, before any fixed
// step or Update) it scales the screen canvases, rebuilds pending layouts and delivers pointer
// events, so handlers run before this frame's Update; at AfterLate (after LateUpdate) it scales
// and lays out again so what the renderer reads is current.
class UISystem {
 public:
  static constexpr int kFrameOrder = 100;

  // The current engine's UI state, made on first use.
  static UISystem& Get();
  // The current engine's UI state if it has any yet.
  static UISystem* TryGet();
  ~UISystem();
  UISystem(const UISystem&) = delete;
  UISystem& operator=(const UISystem&) = delete;

  Engine& engine() const { return *engine_; }

  void RegisterCanvas(Canvas* c);
  void UnregisterCanvas(Canvas* c);
  // Canvases that draw a list of their own (root canvases and nested ones that override the
  // sorting), in draw order: world-space ones first, then screen-space ones, each group by
  // sorting order and then by when they were enabled.
  const std::vector<Canvas*>& SortedCanvases();

  // Something that changes draw order, clipping or grouping happened (activation, reparenting,
  // sibling order, a graphic, mask, group or canvas enabled or disabled).
  void StructureChanged() { ++structureVersion_; }
  // The same for the current engine, if it has UI state yet (safe while it shuts down).
  static void NoteStructureChange() {
    if (UISystem* ui = TryGet()) ui->StructureChanged();
  }
  uint64_t structureVersion() const { return structureVersion_; }

  // Layout roots waiting for a rebuild; rebuilt by FlushLayout, parents first.
  void QueueLayout(RectTransform* root);
  void FlushLayout();
  // Rebuilds one layout root now, unless a rebuild is already running.
  void RebuildImmediate(RectTransform* root);
  bool rebuildingLayout() const { return rebuilding_; }
  size_t pendingLayouts() const { return layoutQueue_.size(); }

  // Applies screen size and scaling to the screen-space canvases and rebuilds pending layouts.
  void UpdateCanvases();

  EventSystem& eventSystem() { return *eventSystem_; }
  SpriteCatalog& sprites() { return *sprites_; }

  // The part of the screen that is safe from notches and rounded corners, in pixels from the
  // bottom left. The whole screen unless set.
  Rect safeArea() const;
  void SetSafeArea(const Rect& r);
  void ResetSafeArea() { hasSafeArea_ = false; }

  // Turns a screen point into a world ray, for world-space canvases; by default through the
  // main camera (no camera: world-space canvases receive no pointer events).
  using ScreenRayFn = std::function<bool(Vector2 screen, Vector3& origin, Vector3& direction)>;
  void SetScreenRay(ScreenRayFn fn) { screenRay_ = std::move(fn); }
  bool ScreenRay(Vector2 screen, Vector3& origin, Vector3& direction) const;
  bool hasScreenRay() const { return static_cast<bool>(screenRay_); }

 private:
  friend class EngineLocal<UISystem>;
  explicit UISystem(Engine& e);
  void BeforeFrame();
  void AfterLate();

  Engine* engine_;
  std::vector<Canvas*> canvases_;  // enabled canvases, in enable order
  std::vector<Canvas*> sorted_;
  uint64_t structureVersion_ = 1;
  uint64_t sortedVersion_ = 0;
  std::vector<Ref<RectTransform>> layoutQueue_;
  bool rebuilding_ = false;
  std::unique_ptr<EventSystem> eventSystem_;
  std::unique_ptr<SpriteCatalog> sprites_;
  Rect safeArea_{};
  bool hasSafeArea_ = false;
  ScreenRayFn screenRay_;
};

}  // namespace engine
