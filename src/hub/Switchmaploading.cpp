/*
 * Runs the loading screen between two worlds. SwitchMap resets the screen, starts the held load
 * and fills the bar to 0.9; Update waits for both that fill and the load, fills the rest and then
 * lets the scene activate.
 */
#include "hub/Switchmaploading.h"

#include "hub/App.h"
#include "config/G.h"
#include "hub/Prepareloading.h"
#include "core/Scenes.h"
#include "engine/core/Engine.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/Log.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/SceneManager.h"

namespace {
// Zero without a configuration, so callers need no test of their own.
float MinLoadtime() { return G::dc.gd ? G::dc.gd->loadingConfig.MinLoadtime : 0.0f; }
}  // namespace

void Switchmaploading::Awake() {
  // Loads only when no configuration is there yet.
  if (!G::dc.gd && !G::dc.Load(1))
    App::Fatal("The game's configuration could not be loaded (see the errors above); the game cannot start.");
}

void Switchmaploading::SwitchMap(const std::string& sceneName) {
  if (progress) progress->SetFillAmount(0);
  if (loading) loading->SetActive(false);
  AdvanceTipTimer();
  ChangeImgAndTxt(sceneName);
  mintime = MinLoadtime();
  if (loading) loading->SetActive(true);
  once = false;
  isrefresh = true;
  asyncOperation = engine::SceneManager::LoadSceneAsync(sceneName);
  asyncOperation->allowSceneActivation = false;
  // The fill may end after this component is gone, so the callback tests the reference.
  engine::Ref<Switchmaploading> self(this);
  auto finished = [self] {
    if (self) self->isfinish = true;
  };
  Prepareloading::FillBar(progress.get(), 0.9f, mintime)->OnComplete(finished);
}

void Switchmaploading::Update() {
  if (isfinish && asyncOperation && asyncOperation->progress() >= 0.89f) {
    const float t = MinLoadtime();
    Prepareloading::FillBar(progress.get(), 1.0f, t);
    // The callback holds its own share of the operation, which keeps it alive whatever happens to
    // the member.
    std::shared_ptr<engine::AsyncOperation> op = asyncOperation;
    engine::Tweens::CreateSequence()->AppendInterval(t).AppendCallback([op] { op->allowSceneActivation = true; });
    // Cleared so that later frames don't start the ending again.
    isfinish = false;
  }
  if (isrefresh) AdvanceTipTimer();
}

void Switchmaploading::AdvanceTipTimer() {
  timer += engine::Time::deltaTime();
  if (G::dc.gd && timer > G::dc.gd->loadingConfig.RefreshTime) {
    timer = 0;
    Prepareloading::ChooseTip(tipstextdata, TipText.get());
  }
}

void Switchmaploading::ChangeImgAndTxt(const std::string& sceneName) {
  Prepareloading::ChooseTip(tipstextdata, TipText.get());
  const GameData* gd = G::dc.gd.get();
  // Any other scene name leaves the card unchanged.
  if (sceneName == Scenes::PLAY_SCENE_1) {
    if (worldicon) worldicon->SetSprite("UI/world_card_1");
    if (worldname && gd) worldname->SetText(gd->loadingConfig.LoadingWorld_1NameText);
  } else if (sceneName == Scenes::PLAY_SCENE_2) {
    if (worldicon) worldicon->SetSprite("UI/world_card_2");
    if (worldname && gd) worldname->SetText(gd->loadingConfig.LoadingWorld_2NameText);
  }
}
