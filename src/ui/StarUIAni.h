#pragma once
// The star-earned effect: a spark gathers, glows and flies to a star slot of the HUD's bar,
// which lights when it lands (about 1.2 s).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"

class StarUIAni : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> Star_W, Star_Y;  // the two glow layers
  engine::Ref<engine::GameObject> fx;         // the flying spark
  engine::Ref<engine::GameObject> Effect;     // the whole effect
  engine::Ref<engine::Transform> StartTrans;  // taken on the first update

  void Update() override;
  void FXShow(engine::Transform* aimpos, const std::vector<engine::Ref<engine::Image>>& Starimg, int index,
              const std::string& img);

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(StarUIAni, Star_W), SW_FIELD(StarUIAni, Star_Y), SW_FIELD(StarUIAni, fx),
                      SW_FIELD(StarUIAni, Effect)};
  }
};
