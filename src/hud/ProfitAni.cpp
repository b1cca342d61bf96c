/*
 * Plays a short rise-and-sink motion on a text, then hands the whole object back to its pool.
 * Anishow finds the text and passes it to FlyTo, which lays out the moves and fades. home must be
 * set before FlyTo runs.
 */
#include "hud/ProfitAni.h"

#include "engine/core/Transform.h"
#include "engine/motion/Tweens.h"


namespace {
engine::TweenPtr FadeText(engine::Text* t, float alpha, float duration) {
  return engine::Tweens::To<float>(
      t, [t] { return t->color().a; },
      [t](const float& v) {
        engine::Color c = t->color();
        c.a = v;
        t->SetColor(c);
      },
      alpha, duration);
}
}  // namespace

void ProfitAni::Anishow() {
  if (!text) {
    if (engine::Transform* first = transform()->GetChild(0)) text = first->gameObject()->GetComponent<engine::Text>();
  }
  if (engine::Text* t = text.get()) FlyTo(t, t->color());
}

void ProfitAni::FlyTo(engine::Text* graphic, const engine::Color& c) {
  engine::Color start = c;
  start.a = 0;
  graphic->SetColor(start);
  engine::Transform* t = graphic->transform();
  const float y0 = t->position().y;
  auto seq = engine::Tweens::CreateSequence();
  seq->SetTarget(graphic);
  seq->Append(engine::Tweens::MoveY(t, y0 + 1.5f, 0.5f));
  seq->Join(FadeText(graphic, 1, 0.1f));
  seq->AppendInterval(0.2f);
  seq->Append(engine::Tweens::MoveY(t, y0, 0.5f));
  seq->Join(FadeText(graphic, 0, 0.5f));
  engine::GameObject* self = gameObject();
  // Carries the return because 3 s outlasts the 1.2 s sequence (0.5 + 0.2 + 0.5); home is copied
  // when the callback is built.
  engine::Tweens::Scale(transform(), 0.0f, 3.0f)->OnComplete([self, home = home] { home.Return(self); });
}
