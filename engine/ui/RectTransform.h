#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UIFields.h"

namespace engine {

class Canvas;
class CanvasGroup;
class GameObject;
class Graphic;
class UIBehaviour;

// A transform laid out as a rectangle inside its parent's rectangle. The anchors (fractions of
// the parent rectangle), the pivot (fraction of this rectangle), the anchored position (pivot
// offset from the anchor reference point) and the size delta (size beyond what the anchors
// span) determine the rectangle and the local position: moving or resizing keeps the
// underlying transform's local position in step at once, and writing the local or world
// position directly moves the anchored position instead.
//
// Adding one with AddComponent<RectTransform>() replaces the object's transform; it starts
// with a zero anchored position and centred anchors and pivot. Reparenting keeps the anchored
// position when the local position is kept (SetParent(p, false)) and keeps the world position
// otherwise.
class RectTransform : public Transform {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left, Right, Top, Bottom };

  RectTransform() : Transform(true) {}
  ~RectTransform() override;
  std::string typeName() const override { return "RectTransform"; }

  // A new object with a RectTransform, below `parent` if given.
  static RectTransform* Create(std::string name, Transform* parent = nullptr);
  // The object's RectTransform, replacing its plain Transform if it has none yet.
  static RectTransform* Ensure(GameObject* go);

  const Vector2& anchorMin() const { return anchorMin_; }
  void SetAnchorMin(const Vector2& v);
  const Vector2& anchorMax() const { return anchorMax_; }
  void SetAnchorMax(const Vector2& v);
  void SetAnchors(const Vector2& min, const Vector2& max);
  const Vector2& pivot() const { return pivot_; }
  void SetPivot(const Vector2& v);
  const Vector2& anchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(const Vector2& v);
  Vector3 anchoredPosition3D() const { return {anchoredPosition_, localPosition().z}; }
  const Vector2& sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(const Vector2& v);
  // Lower-left and upper-right corners relative to the anchors.
  Vector2 offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
  void SetOffsetMin(const Vector2& v);
  Vector2 offsetMax() const { return anchoredPosition_ + sizeDelta_ * (Vector2(1, 1) - pivot_); }
  void SetOffsetMax(const Vector2& v);
  // All four at once with a single relayout (layout groups and canvases use this).
  void SetLayoutValues(const Vector2& anchorMin, const Vector2& anchorMax,
                       const Vector2& anchoredPosition, const Vector2& sizeDelta);

  // The rectangle in local space: its origin is the pivot.
  const Rect& rect() const { return rect_; }
  Vector2 parentSize() const;
  // Corners in the order bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners() const;
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // World space to local space, cached until the transform moves.
  const Matrix4x4& worldToLocal() const;
  // Where a world ray meets this rectangle's plane, in local coordinates; false if the ray
  // runs parallel to the plane. `distance` is the ray parameter of the hit.
  bool RaycastPlane(const Vector3& origin, const Vector3& direction, Vector2& local,
                    float& distance) const;
  // True if a screen point hits the rectangle of an element on a screen-space canvas (whose
  // world units are screen pixels), looking into the screen.
  bool ContainsScreenPoint(Vector2 screen) const;

  // The UI components on this object by role, whatever their enabled state (callers check
  // UIBehaviour::IsLive). Cached: finding them by type on every layout query would dominate.
  struct UIParts {
    std::vector<UIBehaviour*> behaviours;
    std::vector<std::pair<UIBehaviour*, ILayoutElement*>> elements;
    std::vector<std::pair<UIBehaviour*, ILayoutController*>> selfControllers;
    std::vector<std::pair<UIBehaviour*, ILayoutController*>> controllers;  // the other ones
    std::vector<UIBehaviour*> groups;
    std::vector<std::pair<UIBehaviour*, ILayoutIgnorer*>> ignorers;
    std::vector<Graphic*> graphics;
    std::vector<CanvasGroup*> canvasGroups;
    std::vector<Canvas*> canvases;
    std::vector<UIBehaviour*> clippers;  // masks
  };
  const UIParts& uiParts() const;

  // Re-applies the layout after fields were written directly (loading).
  void OnAfterRead();

  static constexpr auto Fields() {
    return std::tuple{SW_UI_FIELD(RectTransform, "anchorMin", anchorMin_),
                      SW_UI_FIELD(RectTransform, "anchorMax", anchorMax_),
                      SW_UI_FIELD(RectTransform, "pivot", pivot_),
                      SW_UI_FIELD(RectTransform, "anchoredPosition", anchoredPosition_),
                      SW_UI_FIELD(RectTransform, "sizeDelta", sizeDelta_)};
  }

 protected:
  void OnTransformChanged() override;
  void OnChildrenChanged() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  RectTransform* parentRect() const;
  Vector2 AnchorReference() const;
  // Recomputes the rectangle and local position from the parent; cascades to children when
  // the rectangle changed.
  void Relayout();
  void WriteLocalPosition(const Vector2& xy);
  void NotifyDimensionsChanged();
  void NotifyParentChanged();

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_{0, 0};
  Vector2 sizeDelta_{100, 100};

  Rect rect_{};
  Vector3 lastLocal_{0, 0, 0};        // the local position the layout last wrote or derived
  Transform* layoutParent_ = nullptr;  // the parent the layout was computed against
  RectTransform* parentRect_ = nullptr;
  bool initialized_ = false;
  bool writing_ = false;
  mutable Matrix4x4 worldToLocal_{1.0f};
  mutable bool inverseDirty_ = true;

  mutable UIParts parts_;
  mutable uint64_t partsEpoch_ = 0;
  mutable uint64_t partsVersion_ = 0;  // the object's component list version parts_ was read from

  friend class LayoutRebuilder;
  friend class UISystem;
  bool layoutQueued_ = false;
};

}  // namespace engine
