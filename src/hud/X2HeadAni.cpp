/*
 * Shows one of two graphics, hides the other and runs the same timed motion on the one shown. Both
 * entry points lead to Play, which clears earlier motion, starts a new sequence and restarts the
 * timer. That timer gives the object back through home.
 */
#include "hud/X2HeadAni.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/UITweens.h"


std::string X2HeadAni::MultiplierText(float number) { return fmt::format("x{}", number); }

void X2HeadAni::Anishowimg() {
  if (engine::Text* t = text.get()) t->gameObject()->SetActive(false);
  if (engine::Image* i = img.get()) Play(i);
}

void X2HeadAni::Anishowtext(float number) {
  if (engine::Image* i = img.get()) i->gameObject()->SetActive(false);
  if (engine::Text* t = text.get()) {
    t->SetText(MultiplierText(number));
    Play(t);
  }
}

void X2HeadAni::Play(engine::Graphic* graphic) {
  using engine::Tweens;
  using engine::UITweens;
  engine::Transform* t = graphic->transform();
  graphic->gameObject()->SetActive(true);
  // Both targets are cleared so leftover tweens cannot pull against the new ones.
  Tweens::KillTweensOf(graphic);
  Tweens::KillTweensOf(t);
  t->SetLocalPosition({0, 0, 0});
  engine::Color shown = graphic->color();
  shown.a = 1;
  auto seq = Tweens::CreateSequence();
  seq->SetTarget(graphic);
  seq->Append(Tweens::LocalMoveY(t, 0.5f, 0.5f));
  seq->Join(UITweens::ToColor(graphic, shown, 0.1f));
  seq->AppendInterval(0.2f);
  seq->Append(Tweens::LocalMoveY(t, 1.2f, 0.5f));
  seq->Join(UITweens::Fade(graphic, 0, 0.5f));
  // A timer left from an earlier play would return this one too soon.
  StopAllRoutines();
  StartRoutine(ReturnLater());
}

engine::Routine X2HeadAni::ReturnLater() {
  co_await engine::WaitForSeconds(kLifetime);
  home.Return(gameObject());
}
