#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Sprite.h"

namespace engine {

// A sprite (from the sprite catalogue) drawn in the rectangle, tinted by the colour; either
// whole (Simple) or partly (Filled: the fill amount of it, growing from the fill origin).
class Image : public Graphic, public ILayoutElement {
 public:
  enum class Type { Simple = 0, Filled = 1 };
  enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
  // Fill origins by method. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
  // Radial90: 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right (the centre's corner).
  // Radial180: 0 bottom, 1 left, 2 top, 3 right (the centre's edge).
  // Radial360: 0 bottom, 1 right, 2 top, 3 left (where the sweep starts).

  std::string typeName() const override { return "Image"; }

  // Never null: the default sprite when none is set or the path is unknown.
  const std::shared_ptr<const Sprite>& sprite() const;
  bool hasSprite() const { return sprite_ != nullptr; }
  const std::string& spritePath() const { return spritePath_; }
  // A sprite of the catalogue by path; an empty path clears it.
  void SetSprite(std::string_view path);
  void SetSprite(std::shared_ptr<const Sprite> sprite);

  Type type() const { return type_; }
  void SetType(Type t);
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m);
  // 0..1; values outside are clamped.
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float f);
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin);
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool cw);
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool p);

  // Makes the rectangle the sprite's native size (anchors collapse to the minimum anchor).
  void SetNativeSize();
  // The rectangle the sprite covers, in local coordinates (narrower when keeping its aspect).
  Rect GetDrawingRect() const;
  // The visible part in local coordinates as a triangle fan around the first vertex; the whole
  // drawing rectangle for Simple images, empty when the fill amount is zero.
  std::vector<Vector2> GetFillPolygon() const;

  float preferredWidth() const override;
  float preferredHeight() const override;

  void OnAfterRead();
  static constexpr auto Fields() {
    return std::tuple_cat(GraphicFields<Image>(),
                          std::tuple{SW_UI_FIELD(Image, "sprite", spritePath_),
                                     SW_UI_FIELD(Image, "type", type_),
                                     SW_UI_FIELD(Image, "fillMethod", fillMethod_),
                                     SW_UI_FIELD(Image, "fillAmount", fillAmount_),
                                     SW_UI_FIELD(Image, "fillOrigin", fillOrigin_),
                                     SW_UI_FIELD(Image, "fillClockwise", fillClockwise_),
                                     SW_UI_FIELD(Image, "preserveAspect", preserveAspect_)});
  }

 private:
  std::string spritePath_;
  std::shared_ptr<const Sprite> sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
};

}  // namespace engine
