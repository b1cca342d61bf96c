/*
 * Plays the star effect as a chain in which each stage starts the next: a sequence scales the
 * spark, glow shows it with the two layers, fly sends it to the target, and land lights the slot
 * and resets the parts. The callbacks run after FXShow has returned, so they hold their own copies
 * of the references and test them before use.
 */
#include "ui/StarUIAni.h"

#include "core/EffectManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/motion/Tweens.h"


void StarUIAni::Update() {
  if (!StartTrans) StartTrans = transform();
}

void StarUIAni::FXShow(engine::Transform* aimpos, const std::vector<engine::Ref<engine::Image>>& Starimg, int index,
                       const std::string& img) {
  using engine::Tweens;
  engine::Ref<engine::Image> slot;
  // An index outside the list leaves the slot empty: nothing is lit, but the flight still runs and
  // reports the index.
  if (index >= 0 && index < static_cast<int>(Starimg.size())) slot = Starimg[static_cast<size_t>(index)];
  engine::GameObject* spark = fx.get();
  engine::Image* white = Star_W.get();
  engine::Image* yellow = Star_Y.get();
  if (!spark || !white || !yellow || !aimpos) {
    // Without its parts the effect only lights the slot.
    if (engine::Image* s = slot.get()) s->SetSprite(img);
    return;
  }
  // FXShow may run before the first Update, and land needs this place to send the spark home.
  if (!StartTrans) StartTrans = transform();
  if (engine::GameObject* all = Effect.get()) all->SetActive(true);
  // A finished play leaves the layers at 0.4 and 0.3.
  white->transform()->SetLocalScale({0, 0, 0});
  yellow->transform()->SetLocalScale({0, 0, 0});
  engine::Transform* f = spark->transform();
  engine::Ref<engine::GameObject> sparkRef(spark), effectRef = Effect;
  engine::Ref<engine::Transform> aim(aimpos), home = StartTrans;
  engine::Ref<engine::Image> whiteRef(white), yellowRef(yellow);

  auto land = [slot, img, index, sparkRef, effectRef, home] {
    if (engine::Image* s = slot.get()) s->SetSprite(img);
    if (!EffectManager::InstanceNull()) EffectManager::Instance()->OneStarShow(index);
    if (engine::GameObject* all = effectRef.get()) all->SetActive(false);
    if (engine::GameObject* sp = sparkRef.get()) {
      sp->SetActive(false);
      if (home) sp->transform()->SetPosition(home->position());
    }
  };
  auto fly = [sparkRef, aim, land] {
    engine::GameObject* sp = sparkRef.get();
    if (!sp || !aim) {
      // With the spark or the target gone there is no flight, but the slot still lights.
      land();
      return;
    }
    engine::Transform* t = sp->transform();
    Tweens::Scale(t, 0.1f, 0.5f)->SetEase(engine::Ease::Linear);
    Tweens::Rotate(t, {0, 0, 360}, 0.5f, engine::RotateMode::Fast)->SetEase(engine::Ease::Linear);
    Tweens::Move(t, aim->position(), 0.5f)->OnComplete(land);
  };
  auto glow = [sparkRef, whiteRef, yellowRef, fly] {
    if (engine::GameObject* sp = sparkRef.get()) sp->SetActive(true);
    if (engine::Image* y = yellowRef.get())
      Tweens::Scale(y->transform(), 0.3f, 0.1f)->SetEase(engine::Ease::OutElastic);
    if (engine::Image* w = whiteRef.get())
      Tweens::Scale(w->transform(), 0.4f, 0.2f)->SetEase(engine::Ease::OutElastic).OnComplete(fly);
    else fly();
  };
  auto seq = Tweens::CreateSequence();
  seq->SetTarget(f);
  // 0.4 s and 0.1 s here, 0.2 s of white glow and 0.5 s of flight make up the 1.2 s.
  seq->Append(Tweens::Scale(f, 0.0f, 0.4f));
  seq->Append(Tweens::Scale(f, 1.5f, 0.1f));
  seq->AppendCallback(glow);
}
