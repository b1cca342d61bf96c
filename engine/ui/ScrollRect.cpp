/*
 * Moves a content rectangle relative to a view by dragging, inertia or a normalized position, and
 * reports changes through onValueChanged. UpdateBounds measures both rectangles in view space,
 * CalculateOffset tells how far content must shift to cover the view again, and
 * SetContentAnchoredPosition applies a move on the unlocked axes. The drag handlers make content
 * follow the pointer; LateUpdate handles gliding, springing back, the velocity estimate and the
 * comparison with the last recorded state. The bounds are kept in members, so UpdateBounds has to
 * run before code that reads them.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
// How far content follows a pull past its bounds: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
  // A view without size would lead to a division by zero.
  if (viewSize <= 0) return 0;
  // The result approaches the view size without reaching it: in a view of 100, a pull of 100 gives
  // about 35 and a pull of 1000 about 85.
  return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize *
         (overStretching < 0 ? -1.0f : 1.0f);
}
}  // namespace

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport_.get()) return v;
  return rectTransform();
}

void ScrollRect::UpdateBounds() {
  RectTransform* view = viewRect();
  RectTransform* content = content_.get();
  if (!view || !content) return;
  const Rect vr = view->rect();
  viewBounds_ = {vr.min(), vr.max()};
  // Going through world space takes in any scale or rotation between the two; the box around the
  // four corners is what scrolls.
  const Matrix4x4 toView = view->worldToLocal() * content->localToWorldMatrix();
  Vector2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  for (const Vector3& c : content->GetLocalCorners()) {
    const Vector2 p(toView * Vector4(c, 1.0f));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  // Content smaller than the view counts as view-sized, placed by its pivot.
  Vector2 size = hi - lo, centre = (lo + hi) * 0.5f;
  const Vector2 excess = viewBounds_.size() - size;
  for (int a = 0; a < 2; ++a) {
    if (excess[a] > 0) {
      // Keeps the pivot's side in place: content 60 wide in a view of 100 has an excess of 40, so
      // with pivot 0 the centre moves by 20 and the left edge stays where it was.
      centre[a] -= excess[a] * (content->pivot()[a] - 0.5f);
      size[a] = viewBounds_.size()[a];
    }
  }
  contentBounds_ = {centre - size * 0.5f, centre + size * 0.5f};
}

Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
  Vector2 offset(0, 0);
  if (movementType_ == MovementType::Unrestricted) return offset;
  // The test is made as if content had already moved by delta. In a view from 0 to 100, content
  // from 10 to 210 needs -10 and content from -150 to 50 needs +50. UpdateBounds makes content at
  // least view-sized, so an axis has a gap on one side at most.
  const Vector2 min = contentBounds_.min + delta, max = contentBounds_.max + delta;
  if (horizontal_) {
    const float maxOffset = viewBounds_.max.x - max.x, minOffset = viewBounds_.min.x - min.x;
    if (minOffset < -0.001f) offset.x = minOffset;
    else if (maxOffset > 0.001f) offset.x = maxOffset;
  }
  if (vertical_) {
    const float maxOffset = viewBounds_.max.y - max.y, minOffset = viewBounds_.min.y - min.y;
    if (maxOffset > 0.001f) offset.y = maxOffset;
    else if (minOffset < -0.001f) offset.y = minOffset;
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* content = content_.get();
  if (!content) return;
  // A locked axis keeps its current value, whatever the caller worked out.
  if (!horizontal_) position.x = content->anchoredPosition().x;
  if (!vertical_) position.y = content->anchoredPosition().y;
  if (position != content->anchoredPosition()) {
    content->SetAnchoredPosition(position);
    UpdateBounds();
  }
}

float ScrollRect::horizontalNormalizedPosition() {
  UpdateBounds();
  const float contentSize = contentBounds_.size().x, viewSize = viewBounds_.size().x;
  // With nothing to scroll the division below would be by zero or a negative size, so the answer
  // is just one end or the other.
  if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize))
    return viewBounds_.min.x > contentBounds_.min.x ? 1.0f : 0.0f;
  // Content 300 wide in a view of 100 hides 200; with its left edge 50 beyond the view's, the
  // position is 50 / 200 = 0.25.
  return (viewBounds_.min.x - contentBounds_.min.x) / (contentSize - viewSize);
}

float ScrollRect::verticalNormalizedPosition() {
  UpdateBounds();
  const float contentSize = contentBounds_.size().y, viewSize = viewBounds_.size().y;
  if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize))
    return viewBounds_.min.y > contentBounds_.min.y ? 1.0f : 0.0f;
  return (viewBounds_.min.y - contentBounds_.min.y) / (contentSize - viewSize);
}

Vector2 ScrollRect::normalizedPosition() {
  return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
}

void ScrollRect::SetNormalizedPosition(const Vector2& p) {
  SetNormalizedPosition(p.x, 0);
  SetNormalizedPosition(p.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  RectTransform* content = content_.get();
  if (!content) return;
  // A pending layout may still resize the content, so it has to run before the bounds are
  // measured.
  UISystem::Get().FlushLayout();
  UpdateBounds();
  const float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
  // The inverse of the getters: 0.25 with 200 hidden puts the content's minimum edge 50 below the
  // view's.
  const float contentMin = viewBounds_.min[axis] - value * hidden;
  Vector2 ap = content->anchoredPosition();
  const float target = ap[axis] + contentMin - contentBounds_.min[axis];
  if (std::fabs(ap[axis] - target) > 0.01f) {
    ap[axis] = target;
    content->SetAnchoredPosition(ap);
    // Otherwise a glide in progress would carry content away from the position just set.
    velocity_[axis] = 0;
    UpdateBounds();
  }
}

bool ScrollRect::ScreenToView(Vector2 screen, Vector2& local) const {
  RectTransform* view = viewRect();
  if (!view) return false;
  Vector3 origin(screen, 0.0f), direction(0, 0, 1);
  const Canvas* canvas = GetComponentInParent<Canvas>();
  // World units match screen pixels except on a world-space canvas, where the ray has to come from
  // UISystem and may not be available.
  if (canvas && canvas->rootCanvas()->renderMode() == Canvas::RenderMode::WorldSpace &&
      !UISystem::Get().ScreenRay(screen, origin, direction))
    return false;
  float t;
  return view->RaycastPlane(origin, direction, local, t);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {0, 0}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (!IsActive() || !content_) return;
  UpdateBounds();
  // Without a start point dragging_ isn't set, so the following OnDrag calls do nothing.
  if (!ScreenToView(e.position, pointerStart_)) return;
  contentStart_ = content_->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || !IsActive() || !content_) return;
  Vector2 local;
  if (!ScreenToView(e.position, local)) return;
  UpdateBounds();
  // Measured from the start of the drag, not from the last event, so corrections at the bounds
  // don't add up and content meets the pointer again on the way back.
  Vector2 position = contentStart_ + (local - pointerStart_);
  const Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
  // First pulled fully back to the bound; elastic movement then gives part of it back. An offset
  // of -100 in a view of 100 ends about 35 past the bound.
  position += offset;
  if (movementType_ == MovementType::Elastic) {
    if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {0, 0};
}

void ScrollRect::LateUpdate() {
  RectTransform* content = content_.get();
  if (!content) return;
  UISystem::Get().FlushLayout();
  UpdateBounds();
  const float dt = Time::unscaledDeltaTime();
  Vector2 offset = CalculateOffset({0, 0});
  // Guards the division by dt below; with no time passed, just the change check runs.
  if (dt > 0) {
    if (!dragging_ && (offset != Vector2(0, 0) || velocity_ != Vector2(0, 0))) {
      Vector2 position = content->anchoredPosition();
      for (int axis = 0; axis < 2; ++axis) {
        if (movementType_ == MovementType::Elastic && offset[axis] != 0) {
          // Spring back inside the bounds.
          float speed = velocity_[axis];
          position[axis] = Mathf::SmoothDamp(content->anchoredPosition()[axis],
                                             content->anchoredPosition()[axis] + offset[axis], speed,
                                             elasticity_, std::numeric_limits<float>::infinity(), dt);
          // Speeds under 1 unit per second count as rest, so the motion comes to an end.
          if (std::fabs(speed) < 1) speed = 0;
          velocity_[axis] = speed;
        } else if (inertia_) {
          // Raising the rate to dt makes the decay independent of frame rate: at a rate of 0.1, a
          // speed of 1000 is 100 after one second, however many frames that took.
          velocity_[axis] *= std::pow(decelerationRate_, dt);
          if (std::fabs(velocity_[axis]) < 1) velocity_[axis] = 0;
          position[axis] += velocity_[axis] * dt;
        } else {
          velocity_[axis] = 0;
        }
      }
      if (movementType_ == MovementType::Clamped) {
        // Tested at the new position, so a glide that would cross the bound this frame stops on
        // it.
        offset = CalculateOffset(position - content->anchoredPosition());
        position += offset;
      }
      SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_) {
      // prevPosition_ still holds the position recorded by an earlier LateUpdate, so this has to
      // come before the update below.
      const Vector2 newVelocity = (content->anchoredPosition() - prevPosition_) / dt;
      // Blending smooths out jerky pointer input: a frame of 0.02 s takes over 20% of the new
      // speed, and from 0.1 s on all of it.
      velocity_ = glm::mix(velocity_, newVelocity, std::min(1.0f, dt * 10));
    }
  }
  if (!hasPrevious_ || viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ ||
      content->anchoredPosition() != prevPosition_) {
    // The first pass just records a state to compare with and reports nothing.
    const bool notify = hasPrevious_;
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    prevPosition_ = content->anchoredPosition();
    hasPrevious_ = true;
    if (notify) onValueChanged.Invoke(normalizedPosition());  // last: a listener may destroy us
  }
}

}  // namespace engine
