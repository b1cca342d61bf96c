#pragma once
#include <string>
#include <tuple>

#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIFields.h"

namespace engine {

// Clips drawing and pointer hits of everything below it to its rectangle. Its own graphic
// is drawn only with showMaskGraphic (it still catches the pointer either way).
class Mask : public UIBehaviour {
 public:
  std::string typeName() const override { return "Mask"; }
  bool showMaskGraphic() const { return showMaskGraphic_; }
  void SetShowMaskGraphic(bool s) { showMaskGraphic_ = s; }

  static constexpr auto Fields() {
    return std::tuple{SW_UI_FIELD(Mask, "showMaskGraphic", showMaskGraphic_)};
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool showMaskGraphic_ = true;
};

}  // namespace engine
