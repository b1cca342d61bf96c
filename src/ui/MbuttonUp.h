#pragma once
// The rising "+N" label of the municipal button (burials, and the burials counted while away):
// it fades in while it rises, holds, fades out and goes back to the pool "municipal_pool".
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class MbuttonUp : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Image>> images;
  std::vector<engine::Ref<engine::Text>> texts;  // the first shows the number
  float oldy = 0;     // start height (anchored y)
  float Targety = 0;  // end height, authored
  float xs = 0;       // Targety - oldy

  // Shows "+number" and starts the rise after `delay` seconds of game time.
  void Init(float number, float delay);

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(MbuttonUp, images), SW_FIELD(MbuttonUp, texts), SW_FIELD(MbuttonUp, Targety)};
  }

 private:
  void SetAlpha(float alpha);
  void FadeOut();
};
