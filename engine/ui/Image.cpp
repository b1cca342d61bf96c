/*
 * Turns a sprite and its fill settings into the polygon to draw, in the rectangle's local
 * coordinates. GetDrawingRect first fits the sprite's aspect into the rectangle if asked, then
 * GetFillPolygon cuts that result down to a quad or a pie-shaped fan. Setters return early on an
 * unchanged value and otherwise mark the vertices dirty; changing the sprite also dirties the
 * layout, since the preferred size comes from it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteCatalog.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
// Where a ray from `c` at `degrees` leaves the rectangle `r` (c lies inside or on it).
Vector2 EdgePoint(const Rect& r, Vector2 c, float degrees) {
  const float rad = degrees * Mathf::Deg2Rad;
  const Vector2 d(std::cos(rad), std::sin(rad));
  float t = std::numeric_limits<float>::max();
  // The nearest edge the ray heads towards gives the smallest t. The threshold drops components
  // that are only rounding noise: the float sine of 180 degrees is about 1e-7 in size, and for a
  // centre on the bottom edge it could otherwise give t = 0 and collapse the point onto the
  // centre.
  if (d.x > 1e-6f) t = std::min(t, (r.xMax() - c.x) / d.x);
  if (d.x < -1e-6f) t = std::min(t, (r.xMin() - c.x) / d.x);
  if (d.y > 1e-6f) t = std::min(t, (r.yMax() - c.y) / d.y);
  if (d.y < -1e-6f) t = std::min(t, (r.yMin() - c.y) / d.y);
  return c + d * std::max(0.0f, t);
}

// The fan of a pie slice of `r` around `c` from angle `lo` to `hi` (degrees, counter-clockwise).
std::vector<Vector2> PieFan(const Rect& r, Vector2 c, float lo, float hi) {
  std::vector<float> angles{lo, hi};
  const Vector2 corners[4] = {r.min(), {r.xMax(), r.yMin()}, r.max(), {r.xMin(), r.yMax()}};
  // Corners inside the slice must become vertices, or the outline would cut straight across them.
  for (const Vector2& k : corners) {
    Vector2 d = k - c;
    // A centre lying on a corner has no direction to it.
    if (glm::dot(d, d) < 1e-8f) continue;
    // atan2 gives -180 to 180, so the angle is shifted into the turn starting at lo. For a slice
    // from 180 to 270, a corner at -135 becomes 225 and is kept.
    float a = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
    while (a < lo) a += 360.0f;
    while (a >= lo + 360.0f) a -= 360.0f;
    if (a > lo && a < hi) angles.push_back(a);
  }
  std::sort(angles.begin(), angles.end());
  std::vector<Vector2> fan{c};
  for (float a : angles) fan.push_back(EdgePoint(r, c, a));
  return fan;
}
}  // namespace

const std::shared_ptr<const Sprite>& Image::sprite() const {
  // Fetched once, on first use; being static, it outlives the call and can be returned by
  // reference.
  static const std::shared_ptr<const Sprite> kDefault = SpriteCatalog::DefaultSprite();
  return sprite_ ? sprite_ : kDefault;
}

void Image::SetSprite(std::string_view path) {
  SetSprite(path.empty() ? nullptr : UISystem::Get().sprites().Get(path));
  // Set last because the other overload replaces spritePath_ with the sprite's own path, or
  // empties it. The requested path is thus remembered even when the lookup gives null.
  spritePath_ = std::string(path);
}

void Image::SetSprite(std::shared_ptr<const Sprite> sprite) {
  if (sprite == sprite_) return;
  sprite_ = std::move(sprite);
  spritePath_ = sprite_ ? sprite_->path : std::string();
  SetVerticesDirty();
  SetLayoutDirty();
}

void Image::SetType(Type t) {
  if (t == type_) return;
  type_ = t;
  SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod m) {
  if (m == fillMethod_) return;
  fillMethod_ = m;
  SetVerticesDirty();
}

void Image::SetFillAmount(float f) {
  // NaN is mapped to 0 because it compares unequal to everything, itself included, and would
  // defeat the early return below.
  f = std::isnan(f) ? 0.0f : Mathf::Clamp01(f);
  if (f == fillAmount_) return;
  fillAmount_ = f;
  SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
  // GetFillPolygon uses the origin as an index into four-entry arrays, so it must stay within 0 to
  // 3.
  origin = Mathf::Clamp(origin, 0, 3);
  if (origin == fillOrigin_) return;
  fillOrigin_ = origin;
  SetVerticesDirty();
}

void Image::SetFillClockwise(bool cw) {
  if (cw == fillClockwise_) return;
  fillClockwise_ = cw;
  SetVerticesDirty();
}

void Image::SetPreserveAspect(bool p) {
  if (p == preserveAspect_) return;
  preserveAspect_ = p;
  SetVerticesDirty();
}

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt || !sprite_) return;
  // Once both anchors coincide, the size delta is the rectangle's size itself.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta(sprite_->size);
}

Rect Image::GetDrawingRect() const {
  const RectTransform* rt = rectTransform();
  if (!rt) return {};
  Rect r = rt->rect();
  if (!preserveAspect_ || !sprite_ || r.width <= 0 || r.height <= 0) return r;
  const float spriteRatio = sprite_->size.x / sprite_->size.y;
  const float rectRatio = r.width / r.height;
  // The sprite is relatively wider, so width is kept and height shrinks. A 200x100 sprite in a
  // 100x100 rectangle gets height 50, and with pivot y 0.5 its bottom rises by 25, which keeps the
  // pivot point in place.
  if (spriteRatio > rectRatio) {
    const float old = r.height;
    r.height = r.width / spriteRatio;
    r.y += (old - r.height) * rt->pivot().y;
  } else {
    const float old = r.width;
    r.width = r.height * spriteRatio;
    r.x += (old - r.width) * rt->pivot().x;
  }
  return r;
}

std::vector<Vector2> Image::GetFillPolygon() const {
  const Rect r = GetDrawingRect();
  auto quad = [](const Rect& q) {
    return std::vector<Vector2>{q.min(), {q.xMax(), q.yMin()}, q.max(), {q.xMin(), q.yMax()}};
  };
  if (type_ == Type::Simple) return quad(r);
  const float f = fillAmount_;
  if (f <= 0) return {};
  switch (fillMethod_) {
    case FillMethod::Horizontal: {
      const float w = r.width * f;
      return quad(fillOrigin_ == 1 ? Rect(r.xMax() - w, r.y, w, r.height) : Rect(r.x, r.y, w, r.height));
    }
    case FillMethod::Vertical: {
      const float h = r.height * f;
      return quad(fillOrigin_ == 1 ? Rect(r.x, r.yMax() - h, r.width, h) : Rect(r.x, r.y, r.width, h));
    }
    case FillMethod::Radial90: {
      // Centre corner and the low end of the quarter it covers.
      const Vector2 centres[4] = {r.min(), {r.xMin(), r.yMax()}, r.max(), {r.xMax(), r.yMin()}};
      // Angles are counter-clockwise from the positive x axis; the top-right corner, for example,
      // covers 180 to 270.
      const float low[4] = {0, -90, 180, 90};
      const float lo = low[fillOrigin_], span = 90 * f;
      // A clockwise fill starts at the high end of the range. At half fill from the bottom left it
      // covers 45 to 90 degrees, and counter-clockwise 0 to 45.
      return fillClockwise_ ? PieFan(r, centres[fillOrigin_], lo + 90 - span, lo + 90)
                            : PieFan(r, centres[fillOrigin_], lo, lo + span);
    }
    case FillMethod::Radial180: {
      const Vector2 c = r.center();
      const Vector2 centres[4] = {{c.x, r.yMin()}, {r.xMin(), c.y}, {c.x, r.yMax()}, {r.xMax(), c.y}};
      const float low[4] = {0, -90, 180, 90};
      const float lo = low[fillOrigin_], span = 180 * f;
      return fillClockwise_ ? PieFan(r, centres[fillOrigin_], lo + 180 - span, lo + 180)
                            : PieFan(r, centres[fillOrigin_], lo, lo + span);
    }
    case FillMethod::Radial360: {
      // Here the origin is the starting direction, 270 being straight down. A clockwise quarter
      // from the bottom spans 180 to 270, the lower left.
      const float start[4] = {270, 0, 90, 180};
      const float s = start[fillOrigin_], span = 360 * f;
      return fillClockwise_ ? PieFan(r, r.center(), s - span, s) : PieFan(r, r.center(), s, s + span);
    }
  }
  return {};
}

float Image::preferredWidth() const { return sprite_ ? sprite_->size.x : 0.0f; }
float Image::preferredHeight() const { return sprite_ ? sprite_->size.y : 0.0f; }

// Restores the limits the setters enforce, since values read into the fields do not pass through
// them, and looks the sprite up again from its path.
void Image::OnAfterRead() {
  fillAmount_ = std::isnan(fillAmount_) ? 0.0f : Mathf::Clamp01(fillAmount_);
  fillOrigin_ = Mathf::Clamp(fillOrigin_, 0, 3);
  std::string path = spritePath_;
  sprite_ = path.empty() ? nullptr : UISystem::Get().sprites().Get(path);
  spritePath_ = path;
  SetVerticesDirty();
  SetLayoutDirty();
}

}  // namespace engine
