#pragma once
// A multiplier badge over the scene ("x2" picture or an "x<number>" text): it rises and fades
// in, rises further and fades out, and goes back to the HUD's pool 3 s after it started.
#include <string>

#include "core/GameObjectPool.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class X2HeadAni : public engine::Behaviour {
 public:
  static constexpr float kLifetime = 3.0f;

  engine::Ref<engine::Image> img;  // the x2 picture
  engine::Ref<engine::Text> text;
  PoolHome home;  // set by the pool's owner when it hands this out

  void Anishowimg();
  void Anishowtext(float number);
  // "x" and the number in its shortest form: 2 gives "x2", 1.5 gives "x1.5".
  static std::string MultiplierText(float number);

  static constexpr auto Fields() { return std::tuple{SW_FIELD(X2HeadAni, img), SW_FIELD(X2HeadAni, text)}; }

 private:
  void Play(engine::Graphic* graphic);
  engine::Routine ReturnLater();
};
