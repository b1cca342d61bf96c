#pragma once
// A click bounce for a button: the button shrinks a little and springs back. Clicks during a
// bounce start no second one (the button's other listeners still run).
#include <tuple>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"

class BtnAni : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> BTN;
  float time = 0;        // authored; not read
  bool isOnBtn = false;  // a bounce is running

  void AnitoButton();

  static constexpr auto Fields() { return std::tuple{SW_FIELD(BtnAni, time)}; }
  static constexpr auto Calls() { return std::tuple{SW_CALL(BtnAni, AnitoButton)}; }

 protected:
  void Start() override;
  void OnDestroy() override;
};
