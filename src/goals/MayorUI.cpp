/*
 * Plays the mayor's entrance and then an endless run of spoken lines. Show resets everything and
 * starts Appear, which pops in the portrait, then the bubble and name plate, and hands over to
 * TallsShow. With the delays of 0.3, 0.2 and 0.2 seconds the first line starts about 0.7 seconds
 * after Show. The routines share mayorData and the typer, so only one chain may run at a time.
 */
#include "goals/MayorUI.h"

#include "config/G.h"
#include "config/GameData.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/Random.h"

namespace {
void PopIn(engine::GameObject* go, float seconds, engine::Ease ease) {
  if (!go) return;
  engine::Transform* t = go->transform();
  // An earlier tween still running would fight the new one over the scale. The scale is zeroed
  // before the object is activated, so it isn't seen at full size first.
  engine::Tweens::KillTweensOf(t);
  t->SetLocalScale({0, 0, 0});
  go->SetActive(true);
  engine::Tweens::Scale(t, 1.0f, seconds)->SetEase(ease);
}

void Hide(engine::GameObject* go) {
  if (go) go->SetActive(false);
}
}  // namespace

void MayorUI::Start() {
  // Show calls this too, and a second pass would add the finish listener twice.
  if (started_) return;
  started_ = true;
  if (const GameData* gd = G::dc.gd.get(); gd && !gd->mayors.empty()) mayorData = gd->mayors.front();
  if (engine::Text* t = nameText.get()) t->SetText(mayorData.name);
  if (TrendsText* typer = tallText.get()) {
    engine::Ref<MayorUI> self(this);
    typer->m_FinishCallBack.AddListener([self] {
      if (MayorUI* m = self.get()) m->TallShowFinish();
    });
  }
}

void MayorUI::Show() {
  // The panel may open before this object ever ran its own start.
  Start();
  // Ends the line loop of an earlier opening, which has no exit of its own once it has lines.
  StopAllRoutines();
  if (TrendsText* typer = tallText.get()) typer->Stop();
  isTallFinish = false;
  Hide(mayorIcon ? mayorIcon->gameObject() : nullptr);
  Hide(tallObj.get());
  Hide(nameObj.get());
  if (engine::Text* t = tallShowText.get()) t->SetText("");
  RandomHeadIcon();
  StartRoutine(Appear());
}

engine::Routine MayorUI::Appear() {
  PopIn(mayorIcon ? mayorIcon->gameObject() : nullptr, kPortraitSeconds, engine::Ease::OutCubic);
  co_await engine::WaitForSeconds(kPortraitSeconds);
  PopIn(tallObj.get(), kBubbleSeconds, engine::Ease::OutQuad);
  PopIn(nameObj.get(), kBubbleSeconds, engine::Ease::OutQuad);
  co_await engine::WaitForSeconds(kBubbleSeconds);
  StartRoutine(TallsShow(kFirstLineDelay));
}

engine::Routine MayorUI::TallsShow(float delay) {
  if (TrendsText* typer = tallText.get()) {
    typer->Stop();
    if (engine::Text* label = typer->m_Conetnt.get()) label->SetText("");
  }
  co_await engine::WaitForSeconds(delay);
  // Without lines there is nothing to say.
  if (mayorData.talls.empty()) co_return;
  for (bool first = true;; first = false) {
    // The first line keeps the portrait that Show already picked.
    if (!first) RandomHeadIcon();
    const Tall line = RandomeTall();
    isTallFinish = false;
    if (TrendsText* typer = tallText.get()) {
      // The line's duration alone sets the pace, not isTallFinish, so typing that takes longer is
      // cut off here.
      typer->Stop();
      typer->Play(line.value);
    }
    // A line without a duration still gives the next one a frame.
    co_await engine::WaitForSeconds(line.duration > 0 ? line.duration : engine::Time::deltaTime());
  }
}

void MayorUI::RandomHeadIcon() {
  engine::Image* portrait = mayorIcon.get();
  if (!portrait || icons.empty()) return;
  portrait->SetSprite(icons[static_cast<size_t>(engine::Random::Global().Range(0, static_cast<int>(icons.size())))]);
}

Tall MayorUI::RandomeTall() {
  if (mayorData.talls.empty()) return {};
  const auto& lines = mayorData.talls;
  return lines[static_cast<size_t>(engine::Random::Global().Range(0, static_cast<int>(lines.size())))];
}
