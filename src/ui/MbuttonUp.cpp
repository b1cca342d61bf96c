#include "ui/MbuttonUp.h"

#include <memory>

#include <fmt/format.h>

#include "config/G.h"
#include "core/ObjectPoolManager.h"
#include "engine/core/GameObject.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

void MbuttonUp::Init(float number, float delay) {
  if (!gameObject()->activeInHierarchy()) {
    // Under a hidden button its tweens never run: it would never come home, and every burial
    // would copy a new one.
    ObjectPoolManager::instance().RemoveGameObject(G::MUNICIPAL_POOL, gameObject(), true);
    return;
  }
  auto* rect = dynamic_cast<engine::RectTransform*>(transform());
  if (rect) rect->SetAnchoredPosition({0, -30});
  oldy = -30;
  if (!texts.empty())
    if (engine::Text* label = texts.front().get()) label->SetText("+" + fmt::format("{}", number));
  SetAlpha(0);
  xs = Targety - oldy;
  if (!rect) return;
  engine::Ref<MbuttonUp> self(this);
  engine::UITweens::AnchorPos(rect, {rect->anchoredPosition().x, Targety}, 1.0f)
      ->SetDelay(delay)
      .OnUpdate([self, rect] {
        MbuttonUp* up = self.get();
        // A label that does not move (target at the start) shows at once.
        if (up) up->SetAlpha(up->xs != 0 ? (rect->anchoredPosition().y - up->oldy) / up->xs : 1.0f);
      })
      .OnComplete([self] {
        if (MbuttonUp* up = self.get()) up->FadeOut();
      });
}

void MbuttonUp::SetAlpha(float alpha) {
  const engine::Color white(1, 1, 1, alpha);
  for (const auto& img : images)
    if (engine::Image* i = img.get()) i->SetColor(white);
  for (const auto& text : texts)
    if (engine::Text* t = text.get()) t->SetColor(white);
}

// The first image leads the fade; everything else takes its colour on each step.
void MbuttonUp::FadeOut() {
  engine::Ref<MbuttonUp> self(this);
  float alpha = 1;
  if (!images.empty())
    if (engine::Image* lead = images.front().get()) alpha = lead->color().a;
  auto shared = std::make_shared<float>(alpha);
  engine::Tweens::To<float>(
      gameObject(), [shared] { return *shared; },
      [self, shared](const float& a) {
        *shared = a;
        if (MbuttonUp* up = self.get()) up->SetAlpha(a);
      },
      0.0f, 0.5f)
      ->SetDelay(0.5f)
      .OnComplete([self] {
        if (MbuttonUp* up = self.get())
          ObjectPoolManager::instance().RemoveGameObject(G::MUNICIPAL_POOL, up->gameObject(), true);
      });
}
