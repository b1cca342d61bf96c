/*
 * Declares a component that receives pointer drag events and a per-frame LateUpdate, and holds the
 * state they share: a velocity, a dragging flag, the start positions of pointer and content, and
 * current and previous bounds. The settings are plain members, and their inline setters do no work
 * beyond storing the value. The two per-axis position setters both pass through one private
 * overload that takes an axis index.
 */
#pragma once
#include <string>
#include <tuple>

#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIEvent.h"
#include "engine/ui/UIFields.h"

namespace engine {

// The class holds only pointers and Ref handles to it, so the forward declaration is enough here.
// Code that calls into a RectTransform needs the full header.
class RectTransform;

// Scrolls a content rectangle inside a viewport (its own rectangle unless one is set) by
// dragging. After a drag the content glides on (inertia, slowing by decelerationRate per
// second) and, when elastic, springs back inside the bounds; clamped movement never leaves
// them. Normalised positions run 0..1 from the left and from the bottom. Moves happen in
// LateUpdate on unscaled time, and onValueChanged hears every change of position.
class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

  std::string typeName() const override { return "ScrollRect"; }

  RectTransform* content() const { return content_.get(); }
  // Only swaps the reference: velocity and the dragging flag keep their values, so call
  // StopMovement as well if the new content should start at rest.
  void SetContent(RectTransform* c) { content_ = c; }
  RectTransform* viewport() const { return viewport_.get(); }
  void SetViewport(RectTransform* v) { viewport_ = v; }
  bool horizontal() const { return horizontal_; }
  void SetHorizontal(bool h) { horizontal_ = h; }
  bool vertical() const { return vertical_; }
  void SetVertical(bool v) { vertical_ = v; }
  MovementType movementType() const { return movementType_; }
  void SetMovementType(MovementType m) { movementType_ = m; }
  float elasticity() const { return elasticity_; }
  void SetElasticity(float e) { elasticity_ = e; }
  bool inertia() const { return inertia_; }
  void SetInertia(bool i) { inertia_ = i; }
  float decelerationRate() const { return decelerationRate_; }
  // The rate is limited to 0..1 before it is stored: 1.5 becomes 1 and -0.2 becomes 0.
  void SetDecelerationRate(float r) { decelerationRate_ = Mathf::Clamp01(r); }

  Vector2 velocity() const { return velocity_; }
  void SetVelocity(const Vector2& v) { velocity_ = v; }
  // Clears the velocity alone; a drag in progress stays in progress.
  void StopMovement() { velocity_ = {0, 0}; }
  bool dragging() const { return dragging_; }

  // Not clamped: values outside 0..1 scroll past the ends.
  Vector2 normalizedPosition();
  void SetNormalizedPosition(const Vector2& p);
  // The normalised getters are not const, so they can't be called through a const ScrollRect,
  // unlike the plain getters above.
  float horizontalNormalizedPosition();
  // Axis 0 is horizontal and axis 1 vertical. The second argument picks the private overload that
  // sets one axis.
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
  float verticalNormalizedPosition();
  void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

  UIEvent<Vector2> onValueChanged;

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void LateUpdate() override;

  // Pairs each setting with its name in data. Velocity, drag state and bounds are left out because
  // they belong to the running component.
  static constexpr auto Fields() {
    return std::tuple{SW_UI_FIELD(ScrollRect, "content", content_),
                      SW_UI_FIELD(ScrollRect, "viewport", viewport_),
                      SW_UI_FIELD(ScrollRect, "horizontal", horizontal_),
                      SW_UI_FIELD(ScrollRect, "vertical", vertical_),
                      SW_UI_FIELD(ScrollRect, "movementType", movementType_),
                      SW_UI_FIELD(ScrollRect, "elasticity", elasticity_),
                      SW_UI_FIELD(ScrollRect, "inertia", inertia_),
                      SW_UI_FIELD(ScrollRect, "decelerationRate", decelerationRate_)};
  }

 protected:
  void OnDisable() override;

 private:
  // An axis-aligned box given by two corners. Nothing here keeps min below max.
  struct Bounds {
    Vector2 min{0, 0}, max{0, 0};
    // With min (10, 20) and max (110, 70) this is (100, 50).
    Vector2 size() const { return max - min; }
    bool operator==(const Bounds&) const = default;
  };
  RectTransform* viewRect() const;
  void UpdateBounds();
  Vector2 CalculateOffset(const Vector2& delta) const;
  void SetContentAnchoredPosition(Vector2 position);
  void SetNormalizedPosition(float value, int axis);
  bool ScreenToView(Vector2 screen, Vector2& local) const;

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movementType_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;

  Vector2 velocity_{0, 0};
  bool dragging_ = false;
  Vector2 pointerStart_{0, 0};
  Vector2 contentStart_{0, 0};
  Bounds viewBounds_, contentBounds_;
  Bounds prevViewBounds_, prevContentBounds_;
  Vector2 prevPosition_{0, 0};
  // Starts false because the previous bounds and position start as zeros, which could also be real
  // values.
  bool hasPrevious_ = false;
};

}  // namespace engine
