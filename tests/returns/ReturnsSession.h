#pragma once
// One run of the game on a save in a directory, which also holds the run's other files: its own
// engine on a manual clock, the world scene with its hub, and a quit that stamps and commits as
// leaving the game does. Runs one after the other on one directory are a player coming back,
// the clock moved in between.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/BinaryDateTime.h"
#include "core/TimeManager.h"
#include "engine/data/SqlitePrefsStore.h"
#include "engine/ui/RectTransform.h"
#include "hub/HubFixture.h"
#include "offers/DailyLogin.h"
#include "offers/OfflinePanel.h"
#include "ui/PanelStatus.h"

class ReturnsSession {
 public:
  static constexpr double kStep = 0.02;

  engine::Engine engine;
  std::shared_ptr<engine::ManualClock> clock;
  std::shared_ptr<QueuedInput> input = std::make_shared<QueuedInput>();
  EventRecorder recorder;

  ReturnsSession(const std::filesystem::path& dir, int64_t utcMs, bool firstRun = false)
      : engine(EngineConfigIn(dir)), clock(std::make_shared<engine::ManualClock>(utcMs)) {
    engine.SetResourceRoot(STILLWATER_SOURCE_DATA_DIR);
    engine.SetClock(clock);
    engine.SetInputSource(input);
    engine.SetPrefsStore(engine::SqlitePrefsStore::Open(dir, clock.get()));
    StartupComponents::Register();
    // What a new process starts with.
    GameManager::login = false;
    GameManager::isDailyRefresh = false;
    TimeManager::isFirstLogin = firstRun;
    PanelStatus::IsPopUpShow(false);
  }
  ~ReturnsSession() { TimeManager::isFirstLogin = false; }

  // Loads the world scene and runs its first frame.
  void Start(const std::string& scene = "PlayScene") {
    std::string error;
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(scene, &error)) << error;
    Step();
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Frame(kStep);
  }
  void Listen(std::initializer_list<uint32_t> keys) {
    for (uint32_t k : keys) LogicNodeMgr::Instance()->AttachListener(k, &recorder);
  }
  // Leaving the game: focus goes, then the process quits; the store is on disk after it.
  void Quit() {
    engine.SetFocus(false);
    engine.Quit();
    ASSERT_TRUE(engine.prefs().Commit());
  }
  // A finger down and up on the middle of a UI element, in the next frame and the one after.
  void Tap(engine::Transform* t) {
    auto* rect = dynamic_cast<engine::RectTransform*>(t);
    ASSERT_NE(rect, nullptr);
    const auto c = rect->GetWorldCorners();
    const engine::Vector2 at((c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f);
    input->pending.push_back([at](engine::InputState& in) { in.TouchDown(0, at); });
    Step();
    input->pending.push_back([at](engine::InputState& in) { in.TouchUp(0, at); });
    Step();
  }

  GameManager* Hub() { return GameManager::Existing(); }
  OfflinePanel* Popup() { return engine::GameObject::FindObjectOfType<OfflinePanel>(true); }
  DailyLogin* Login() { return engine::GameObject::FindObjectOfType<DailyLogin>(true); }
};

// The first login on the day of `utcMs`, as start-up stores it.
inline void StampFirstLogin(int64_t utcMs) {
  engine::PlayerPrefs::SetString("first_login_time", BinaryDateTime::ToText(utcMs));
}
