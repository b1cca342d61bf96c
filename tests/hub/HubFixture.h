#pragma once
// A headless world scene with its hub: the engine on the game's data, a manual clock, and
// helpers that step frames, feed touches and listen on the bus.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hub/CameraManager.h"
#include "hub/GameManager.h"
#include "hub/GameSceneManager.h"
#include "hub/StartupComponents.h"
#include "core/IEventListener.h"
#include "core/LogicNodeMgr.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/platform/Clock.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"

// Records every event of the keys it is attached to.
class EventRecorder : public IEventListener {
 public:
  struct Event {
    uint32_t key;
    ParamList params;
  };
  std::vector<Event> events;
  bool HandleEvent(uint32_t key, const ParamList* paramList) override {
    events.push_back({key, paramList ? *paramList : ParamList{}});
    return true;
  }
  int GetListenerPriority(uint32_t) override { return 0; }
  std::vector<Event> Of(uint32_t key) const {
    std::vector<Event> out;
    for (const auto& e : events)
      if (e.key == key) out.push_back(e);
    return out;
  }
};

// Input changes queued by the test and applied at the start of the next frame, as a device
// would deliver them.
class QueuedInput : public engine::InputSource {
 public:
  std::vector<std::function<void(engine::InputState&)>> pending;
  void Feed(engine::Engine&, engine::InputState& input, double) override {
    for (auto& change : pending) change(input);
    pending.clear();
  }
};

// An engine that keeps its files (the analytics journal, ...) in `dataDir`; none when empty.
inline engine::EngineConfig EngineConfigIn(const std::filesystem::path& dataDir) {
  engine::EngineConfig config;
  config.dataDir = dataDir;
  return config;
}

class HubFixture : public ::testing::Test {
 protected:
  static constexpr double kStep = 0.02;  // one frame = one physics step

  engine::Engine engine_;
  std::shared_ptr<engine::ManualClock> clock_ = std::make_shared<engine::ManualClock>(1'700'000'000'000);
  EventRecorder recorder_;
  std::shared_ptr<QueuedInput> input_ = std::make_shared<QueuedInput>();

  HubFixture() : HubFixture(std::filesystem::path()) {}
  // With a data directory the run writes its files there (the analytics journal, ...).
  explicit HubFixture(const std::filesystem::path& dataDir) : engine_(EngineConfigIn(dataDir)) {
    engine_.SetResourceRoot(STILLWATER_SOURCE_DATA_DIR);
    engine_.SetClock(clock_);
    engine_.SetInputSource(input_);
    StartupComponents::Register();
    GameManager::login = false;
    GameManager::isDailyRefresh = false;
  }

  // Loads the scene now (the hub is created); its start runs in the first frame.
  void Load(const std::string& scene = "PlayScene") {
    std::string error;
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(scene, &error)) << error;
  }
  // Loads the scene and runs its first frame, with the tutorial of its world already done
  // unless told otherwise.
  void Start(const std::string& scene = "PlayScene", bool tutorialDone = true) {
    const int world = scene == "PlayScene_2" ? 2 : 1;
    if (tutorialDone) engine::PlayerPrefs::SetInt("NewbieGuide" + std::to_string(world), 1);
    Load(scene);
    Step();
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine_.Frame(kStep);
  }
  void Listen(std::initializer_list<uint32_t> keys) {
    for (uint32_t k : keys) LogicNodeMgr::Instance()->AttachListener(k, &recorder_);
  }
  GameManager* Hub() { return GameManager::Existing(); }
  CameraManager* Camera() { return Hub() ? Hub()->cameraManager.get() : nullptr; }

  // The screen point over a world point.
  engine::Vector2 ScreenOf(const engine::Vector3& world) {
    const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  // The middle of a UI element on the screen (a screen-space canvas: world units are pixels).
  static engine::Vector2 UiCentre(engine::Component* c) {
    const auto k = dynamic_cast<engine::RectTransform*>(c->transform())->GetWorldCorners();
    return {(k[0].x + k[2].x) / 2, (k[0].y + k[2].y) / 2};
  }
  // A finger goes down at `from`, moves to `to` in `moves` steps and lifts there.
  void Touch(engine::Vector2 from, engine::Vector2 to, int moves = 0) {
    Feed([from](engine::InputState& in) { in.TouchDown(0, from); });
    for (int i = 1; i <= moves; ++i) {
      const engine::Vector2 p = from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves));
      Feed([p](engine::InputState& in) { in.TouchMove(0, p); });
    }
    Feed([to](engine::InputState& in) { in.TouchUp(0, to); });
  }
  // Applies one input change in the next frame and runs that frame.
  void Feed(std::function<void(engine::InputState&)> change) {
    input_->pending.push_back(std::move(change));
    Step();
  }
  void Tap(engine::Vector2 at) { Touch(at, at); }
};
