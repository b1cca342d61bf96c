#pragma once
// A floating +amount number beside a HUD counter: rises and fades in, sinks and fades out, and
// shrinks away over 3 s before going back to the HUD's pool.
#include "core/GameObjectPool.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"

class ProfitAni : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> text;  // the first child's text, looked up on first use
  PoolHome home;                    // set by the pool's owner when it hands this out

  void Anishow();
  void FlyTo(engine::Text* graphic, const engine::Color& c);

  static constexpr auto Fields() { return std::tuple{SW_FIELD(ProfitAni, text)}; }
};
