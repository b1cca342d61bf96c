#pragma once
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/ui/Rect.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIFields.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;

// The root of a UI tree. A screen-space canvas covers the screen: with ScaleWithScreenSize its
// rectangle is the reference resolution stretched to the screen's aspect (blending the width
// and height ratios by matchWidthOrHeight, 0 = match the width) and scaled so its world units
// are screen pixels. A world-space canvas is placed in the scene like any object; its
// rectangle is in world units and `faceCamera` tells the renderer to turn it toward the camera.
//
// Graphics draw in depth-first sibling order. A canvas below another canvas draws as part of
// it unless it overrides the sorting; canvases with their own list draw by sortingOrder.
class Canvas : public UIBehaviour {
 public:
  enum class RenderMode { ScreenSpaceOverlay = 0, WorldSpace = 1 };
  enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

  std::string typeName() const override { return "Canvas"; }

  RenderMode renderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode m);
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order);
  bool overrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool o);
  ScaleMode scaleMode() const { return scaleMode_; }
  void SetScaleMode(ScaleMode m);
  const Vector2& referenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(const Vector2& r);
  float matchWidthOrHeight() const { return matchWidthOrHeight_; }
  void SetMatchWidthOrHeight(float m);
  // The scale from canvas units to screen pixels (screen space), as last applied.
  float scaleFactor() const { return appliedScale_; }
  // The fixed scale of a ConstantPixelSize canvas.
  void SetScaleFactor(float s);
  bool faceCamera() const { return faceCamera_; }
  void SetFaceCamera(bool f) { faceCamera_ = f; }
  // A world-space canvas whose elements no shape of the scene may hide (labels over people).
  bool drawOverScene() const { return drawOverScene_; }
  void SetDrawOverScene(bool d) { drawOverScene_ = d; }

  // The enabled canvas on an object, if any.
  static Canvas* EnabledCanvasOn(const Transform* t);
  // No enabled canvas above it.
  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // Root canvases and nested ones that override the sorting draw their own list.
  bool drawsOwnList() const;

  // What the canvas draws, in order. Clip and group indices point into clipNodes() and
  // groupNodes() (-1 = none); each node links to the enclosing one.
  struct DrawItem {
    Graphic* graphic;
    RectTransform* rect;
    int clip;
    int group;
  };
  struct ClipNode {
    RectTransform* rect;
    int parent;
  };
  struct GroupNode {
    CanvasGroup* group;
    int parent;
  };
  // Rebuilt when the UI structure changed since the last call.
  const std::vector<DrawItem>& drawItems();
  const std::vector<ClipNode>& clipNodes() { drawItems(); return clips_; }
  const std::vector<GroupNode>& groupNodes() { drawItems(); return groups_; }
  // Product of the alphas of a group chain.
  float GroupAlpha(int group) const;
  bool GroupBlocksRaycasts(int group) const;
  // True if a world ray passes inside every clipping rectangle of the chain.
  bool ClipAllows(int clip, const Vector3& origin, const Vector3& direction) const;
  // The clipping rectangles of a chain, intersected, as a world-space bounding rectangle
  // (pixels on a screen-space canvas). False when the chain clips nothing.
  bool ClipRect(int clip, Rect& out) const;

  // Screen size and scaling; the UI system calls this every frame.
  void UpdateScreenLayout();
  // Scales every canvas and rebuilds pending layouts now.
  static void ForceUpdateCanvases();

  // The safe area of the current engine's screen, and the anchors that cover it.
  static Rect safeArea();
  static void SetSafeArea(const Rect& r);
  static void SafeAreaAnchors(Vector2& anchorMin, Vector2& anchorMax);

  void OnAfterRead();
  static constexpr auto Fields() {
    return std::tuple{SW_UI_FIELD(Canvas, "renderMode", renderMode_),
                      SW_UI_FIELD(Canvas, "sortingOrder", sortingOrder_),
                      SW_UI_FIELD(Canvas, "overrideSorting", overrideSorting_),
                      SW_UI_FIELD(Canvas, "scaleMode", scaleMode_),
                      SW_UI_FIELD(Canvas, "referenceResolution", referenceResolution_),
                      SW_UI_FIELD(Canvas, "matchWidthOrHeight", matchWidthOrHeight_),
                      SW_UI_FIELD(Canvas, "scaleFactor", constantScale_),
                      SW_UI_FIELD(Canvas, "faceCamera", faceCamera_),
                      SW_UI_FIELD(Canvas, "drawOverScene", drawOverScene_)};
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;

 private:
  float ComputeScale(int width, int height) const;
  // A screen canvas drives its rectangle; it gives it back (as it was before) once it becomes
  // world-space or nested, unless something wrote the rectangle since.
  struct RectState {
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Vector3 scale;
    Quaternion rotation;
    bool operator==(const RectState&) const = default;
  };
  RectState Capture() const;
  void ReleaseDrivenRect();
  void Rebuild();
  void Visit(Transform* t, int clip, int group, bool self);
  void Changed();

  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  ScaleMode scaleMode_ = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution_{1080, 1920};
  float matchWidthOrHeight_ = 0;
  float constantScale_ = 1;
  bool faceCamera_ = true;
  bool drawOverScene_ = false;

  float appliedScale_ = 1;
  int appliedWidth_ = -1;
  int appliedHeight_ = -1;
  bool screenDirty_ = true;
  bool driving_ = false;
  RectState authored_{};
  RectState driven_{};

  std::vector<DrawItem> items_;
  std::vector<ClipNode> clips_;
  std::vector<GroupNode> groups_;
  uint64_t drawVersion_ = 0;
};

}  // namespace engine
