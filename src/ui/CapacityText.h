#pragma once
// The occupancy counters over the buildings ("03/12"): white while there is room, red when
// full.
#include <tuple>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "ui/BuildType.h"

class CapacityText : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> parkingLotText, receptionText, churchText, morgueText, cemeteryText, vipCemeteryText,
      staffText, bone_1, bone_2;

  // A kind without a counter is ignored.
  void SetCapacityText(int use, int max, BuildType buildType);
  // Index 1 is the first columbarium room, any other the second; that counter is shown.
  void SetCapacityBoneText(int use, int max, int index);

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(CapacityText, parkingLotText), SW_FIELD(CapacityText, receptionText),
                      SW_FIELD(CapacityText, churchText),     SW_FIELD(CapacityText, morgueText),
                      SW_FIELD(CapacityText, cemeteryText),   SW_FIELD(CapacityText, vipCemeteryText),
                      SW_FIELD(CapacityText, staffText),      SW_FIELD(CapacityText, bone_1),
                      SW_FIELD(CapacityText, bone_2)};
  }

 private:
  static void Write(engine::Text* text, int use, int max);
};
