#pragma once
#include <cstdint>
#include <string>
#include <tuple>

#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIFields.h"

namespace engine {

class Canvas;

// Something a canvas draws: a colour, and whether it catches the pointer (raycastTarget).
class Graphic : public UIBehaviour {
 public:
  const Color& color() const { return color_; }
  void SetColor(const Color& c);
  // Changes only the colour's alpha.
  void SetAlpha(float a);
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool r) { raycastTarget_ = r; }
  // A multiplier that transitions (button tints) apply on top of the colour; not saved.
  const Color& tintColor() const { return tint_; }
  void SetTintColor(const Color& c);

  // The canvas this graphic draws on: the nearest enabled one above it (or on its object).
  Canvas* canvas() const;
  // Colour alpha times tint alpha times every canvas group above.
  float EffectiveAlpha() const;
  // Colour times tint, with the effective alpha.
  Color EffectiveColor() const;

  // Bumps whenever what the graphic draws changed (the renderer rebuilds its quads then).
  uint64_t version() const { return version_; }
  void SetVerticesDirty() { ++version_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;
  void OnRectTransformDimensionsChange() override { SetVerticesDirty(); }

  template <class T>
  static constexpr auto GraphicFields() {
    return std::tuple{SW_UI_FIELD(T, "color", color_), SW_UI_FIELD(T, "raycastTarget", raycastTarget_)};
  }

  Color color_{1, 1, 1, 1};
  bool raycastTarget_ = true;

 private:
  Color tint_{1, 1, 1, 1};
  uint64_t version_ = 1;
};

}  // namespace engine
