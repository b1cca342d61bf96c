/*
 * Drives the loading screen from configuration to world scene. Awake makes sure the configuration
 * is loaded and installs the callback that opens the login gate; Start closes that gate and
 * launches the LoadScene routine, which waits on it. Update changes the tip meanwhile if isrefresh
 * is set. CloseLoading later finishes the bar and destroys the object.
 */
#include "hub/Prepareloading.h"

#include "hub/App.h"
#include "config/G.h"
#include "hub/Prepare.h"
#include "core/GameLinks.h"
#include "core/Scenes.h"
#include "engine/core/Engine.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/Log.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/SceneManager.h"

// Not bound to the image: a bar removed early must not keep its completion (which unfreezes the
// game or lets the next scene in) from running.
engine::TweenPtr Prepareloading::FillBar(engine::Image* image, float to, float duration) {
  engine::Ref<engine::Image> bar(image);
  return engine::Tweens::To<float>(
      [bar] { return bar ? bar->fillAmount() : 0.0f; },
      [bar](const float& v) {
        if (bar) bar->SetFillAmount(v);
      },
      to, duration);
}

void Prepareloading::ChooseTip(std::vector<std::string>& tips, engine::Text* text) {
  const GameData* gd = G::dc.gd.get();
  tips = gd ? gd->loadingConfig.LoadingTipText : std::vector<std::string>{};
  if (!text) return;
  if (tips.empty()) {
    text->SetText("");
    return;
  }
  // The empty list has already returned above, so there is at least one tip to draw from.
  const int i = engine::Engine::Get().random().Range(0, static_cast<int>(tips.size()));
  text->SetText(tips[static_cast<size_t>(i)]);
}

void Prepareloading::Awake() {
  if (!G::dc.gd && !G::dc.Load(1)) {
    App::Fatal("The game's configuration could not be loaded (see the errors above); the game cannot start.");
    return;
  }
  if (!transform()->parent()) engine::DontDestroyOnLoad(gameObject());
  // The SDK's login answer lets the loading go on.
  GameLinks::openStartupGate = [] {
    // The instance is looked up when the answer arrives, not captured, so an answer after the
    // screen has gone does nothing.
    if (Prepareloading* p = Instance()) p->isload = false;
  };
}

void Prepareloading::Start() {
  if (progress) progress->SetFillAmount(0);
  ChooseTip(tipstextdata, TipText.get());
  // Must be set before the routine starts: LoadScene passes its WaitWhile as soon as this is
  // false.
  isload = true;
  StartRoutine(LoadScene(), "LoadScene");
}

void Prepareloading::Update() {
  if (!isrefresh || !G::dc.gd) return;
  timer += engine::Time::deltaTime();
  if (timer > G::dc.gd->loadingConfig.RefreshTime) {
    timer = 0;
    ChooseTip(tipstextdata, TipText.get());
  }
}

engine::Routine Prepareloading::LoadScene() {
  co_await engine::NextFrame();
  co_await engine::WaitForSeconds(0.15);
  while (!Prepare::IsCanLoadScene) co_await engine::NextFrame();
  const float minTime = MinLoadSeconds(G::dc.gd ? G::dc.gd->loadingConfig.MinLoadtime : 0.0f);
  // The tween runs alongside the wait below, not before it: with 4 s configured, the bar reaches
  // 0.9 as the 4 s end, then rests there while the gate is closed.
  if (progress) FillBar(progress.get(), 0.9f, minTime);
  co_await engine::WaitForSeconds(minTime);
  co_await engine::WaitWhile([this] { return isload; });
  const std::string scene = Scenes::GetSceneName(engine::PlayerPrefs::GetInt("World", 1));
  engine::Log::Info("Loading {}", scene);
  std::shared_ptr<engine::AsyncOperation> op = engine::SceneManager::LoadSceneAsync(scene);
  while (!op->isDone()) co_await engine::NextFrame();
  // Without its world the game would sit on this screen for ever.
  if (!op->error().empty())
    App::Fatal("The world scene '" + scene + "' could not be loaded (" + op->error() + "); the game cannot start.");
}

// For example, -2 gives 0, 4 stays 4 and 25 is cut to 10.
float Prepareloading::MinLoadSeconds(float configured) {
  if (!(configured >= 0.0f)) return 0.0f;  // negative or NaN
  if (configured > kMaxMinLoadSeconds) {
    engine::Log::Warn("Minimum loading time {} s is past {} s; using {} s", configured, kMaxMinLoadSeconds, kMaxMinLoadSeconds);
    return kMaxMinLoadSeconds;
  }
  return configured;
}

void Prepareloading::CloseLoading() {
  engine::Time::SetTimeScale(0);
  engine::Ref<engine::GameObject> self(gameObject());
  auto done = [self] {
    // Time is restored before the object is tested, so the game unfreezes even if the screen was
    // destroyed early.
    engine::Time::SetTimeScale(1);
    if (self) engine::Destroy(self.get());
  };
  // SetUpdate(true) runs the tween on unscaled time; at time scale 0 it would otherwise never
  // advance, and done would never unfreeze the game.
  FillBar(progress.get(), 1.0f, kCloseSeconds)->SetEase(engine::Ease::Linear).SetUpdate(true).OnComplete(done);
}
