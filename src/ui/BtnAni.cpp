/*
 * Plays the bounce as two chained tweens, to 0.9 and back to 1.0 at 0.08 each, with isOnBtn set
 * from the click until the second one completes.
 */
#include "ui/BtnAni.h"

#include "engine/core/GameObject.h"
#include "engine/motion/Tweens.h"

void BtnAni::Start() {
  BTN = GetComponent<engine::Button>();
  if (engine::Button* button = BTN.get()) button->onClick.AddListener([this] { AnitoButton(); });
}

void BtnAni::OnDestroy() {
  if (engine::Button* button = BTN.get()) button->onClick.RemoveAllListeners();
}

void BtnAni::AnitoButton() {
  if (isOnBtn) return;
  isOnBtn = true;
  engine::Transform* t = transform();
  // The callbacks run later, when the component or its transform may be gone, so they hold Refs
  // and check them before use.
  engine::Ref<BtnAni> self(this);
  engine::Ref<engine::Transform> target(t);
  engine::Tweens::Scale(t, 0.9f, 0.08f)->SetEase(engine::Ease::Linear).OnComplete([self, target] {
    engine::Transform* back = target.get();
    if (!back) return;
    engine::Tweens::Scale(back, 1.0f, 0.08f)->SetEase(engine::Ease::Linear).OnComplete([self] {
      if (BtnAni* b = self.get()) b->isOnBtn = false;
    });
  });
}
