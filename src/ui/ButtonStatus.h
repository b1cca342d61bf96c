#pragma once
// A two-state tab button: selected shows one object and sprite, unselected the other pair.
#include <string>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"

class ButtonStatus : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> selecteObj;
  engine::Ref<engine::GameObject> noSelecteObj;
  std::string selecteSprite;
  std::string noSelecteSprite;
  engine::Ref<engine::Image> btnImage;  // its own, taken on first use

  void SelecteStatus();
  void NoSelecteStatus();

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(ButtonStatus, selecteObj), SW_FIELD(ButtonStatus, noSelecteObj),
                      SW_FIELD(ButtonStatus, selecteSprite), SW_FIELD(ButtonStatus, noSelecteSprite)};
  }
  static constexpr auto Calls() {
    return std::tuple{SW_CALL(ButtonStatus, SelecteStatus), SW_CALL(ButtonStatus, NoSelecteStatus)};
  }

 private:
  void Show(bool selected);
};
