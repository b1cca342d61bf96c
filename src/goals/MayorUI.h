#pragma once
// The town's mayor on the municipal panel: a portrait that pops in with a speech bubble and a
// name plate, then random lines typed one after another, each held for its own duration, with a
// new random portrait for every line, for as long as the panel stays open.
#include <string>
#include <tuple>
#include <vector>

#include "config/GoalRecords.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/TrendsText.h"

class MayorUI : public engine::Behaviour {
 public:
  static constexpr float kPortraitSeconds = 0.3f;
  static constexpr float kBubbleSeconds = 0.2f;
  static constexpr float kFirstLineDelay = 0.2f;

  engine::Ref<engine::Image> mayorIcon;
  engine::Ref<engine::GameObject> nameObj;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::GameObject> tallObj;
  engine::Ref<engine::Text> tallShowText;
  engine::Ref<TrendsText> tallText;
  std::vector<std::string> icons;  // portrait sprites
  MayorData mayorData;
  bool isTallFinish = false;

  void Show();
  engine::Routine TallsShow(float delay);
  void RandomHeadIcon();
  Tall RandomeTall();
  void TallShowFinish() { isTallFinish = true; }

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(MayorUI, mayorIcon), SW_FIELD(MayorUI, nameObj),      SW_FIELD(MayorUI, nameText),
                      SW_FIELD(MayorUI, tallObj),   SW_FIELD(MayorUI, tallShowText), SW_FIELD(MayorUI, tallText),
                      SW_FIELD(MayorUI, icons)};
  }

 protected:
  void Start() override;

 private:
  engine::Routine Appear();
  bool started_ = false;
};
