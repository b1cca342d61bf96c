#pragma once
// Helpers for the interface tests: an engine over the game's data, services standing in for the
// game hub, and prefab instances of the game's UI.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/ToastManager.h"
#include "config/G.h"
#include "core/UIServices.h"
#include "hub/UIComponents.h"
#include "ui/SceneCanvas.h"

namespace uifound {

// A hub with balances the test sets, a once-a-second clock the test ticks, and a record of what
// the interface asked of it.
class FakeHub : public UIServices {
 public:
  bool hub = true;
  int world = 1;
  std::map<ResourcesType, int> balance;
  int diamondSpendLimit = 20000;  // the hub refuses larger diamond spends
  std::map<ResourcesType, bool> refuse;  // spends of that kind fail
  std::vector<std::function<void()>> perSecond;
  std::vector<std::string> ads;
  std::vector<std::pair<ResourcesType, int>> spends;
  engine::GameObject* hud = nullptr;
  bool adsDouble = false;
  std::vector<std::pair<engine::Vector3, float>> vipBadges;
  std::vector<engine::Vector3> x2Badges;
  SceneCanvas* canvas = nullptr;
  int reloads = 0;
  bool inTargetArea = false;

  bool HasHub() const override { return hub; }
  int WorldID() const override { return world; }
  int GetCurResources(ResourcesType type) const override {
    auto it = balance.find(type);
    return it == balance.end() ? 0 : it->second;
  }
  bool UseResources(ResourcesType type, int count, const std::string&) override {
    if (count <= 0 || refuse[type] || GetCurResources(type) < count) return false;
    if (type == ResourcesType::Diamond && count > diamondSpendLimit) return false;
    balance[type] -= count;
    spends.emplace_back(type, count);
    return true;
  }
  bool AddResources(ResourcesType type, int count) override {
    if (count <= 0) return false;
    balance[type] += count;
    return true;
  }
  bool UseDiamonds(int amount, const std::string& channel) override {
    return UseResources(ResourcesType::Diamond, amount, channel);
  }
  void PlayAd(const std::string& placement, const std::function<void()>& reward) override {
    ads.push_back(placement);
    if (reward) reward();
  }
  void AddPerSecond(std::function<void()> handler, const engine::Object*) override {
    perSecond.push_back(std::move(handler));
  }
  void Tick(int seconds = 1) {
    for (int i = 0; i < seconds; ++i)
      for (auto& h : perSecond) h();
  }
  engine::GameObject* HudCanvas() const override { return hud; }
  bool IsADSDouble() const override { return adsDouble; }
  void ShowVipHeadAni(const engine::Vector3& p, float n) override { vipBadges.emplace_back(p, n); }
  void ShowX2Ani(const engine::Vector3& p) override { x2Badges.push_back(p); }
  SceneCanvas* GetSceneCanvas() const override { return canvas; }
  void ShowMoneyText(const engine::Vector3& p, int amount) override {
    if (canvas) canvas->ShowMoneyText(p, amount);
  }
  int VipMoneyMultiple() const override { return G::dc.gd ? G::dc.gd->GetMultipleVIPPmoney() : 1; }
  std::optional<engine::Vector3> CameraForward() const override { return std::nullopt; }
  void ReloadLevel() override { ++reloads; }
  bool InTargetArea() const override { return inTargetArea; }
};

inline engine::EngineConfig GameDataConfig() {
  engine::EngineConfig c;
  c.resourceRoot = STILLWATER_SOURCE_DATA_DIR;
  return c;
}

// An engine over the game's data with a fake hub installed for the test's length.
struct UiTest : ::testing::Test {
  engine::Engine engine{GameDataConfig()};
  FakeHub hub;

  UiTest() {
    UIComponents::Register();
    UIServices::Install(&hub);
  }
  ~UiTest() override { UIServices::Install(nullptr); }

  void Step(double dt = 1.0 / 60.0) { engine.Frame(dt); }
  void Run(double seconds, double dt = 1.0 / 60.0) {
    for (double t = 0; t < seconds - 1e-9; t += dt) engine.Frame(dt);
  }

  // A screen canvas as the HUD and the loading screen have.
  engine::GameObject* MakeCanvas(const std::string& name) {
    engine::RectTransform* root = engine::RectTransform::Create(name);
    root->gameObject()->AddComponent<engine::Canvas>();
    return root->gameObject();
  }

  // The HUD's canvas with its toast, as the game scenes have them; the hub answers with it.
  engine::GameObject* MakeHudWithToast(engine::GameObject** toast) {
    engine::GameObject* hud = MakeCanvas("Canvas");
    *toast = Load("UI/Toast", hud->transform());
    (*toast)->SetName("Toast");
    hub.hud = hud;
    ToastManager::canvas.reset();  // looked up afresh, as after a scene change
    return hud;
  }

  // An instance of a game UI prefab; fails the test if it doesn't load.
  engine::GameObject* Load(const std::string& path, engine::Transform* parent = nullptr) {
    std::string error;
    auto prefab = engine::Prefab::Load(path, &error);
    EXPECT_TRUE(prefab) << path << ": " << error;
    if (!prefab) return nullptr;
    engine::GameObject* go = engine::Instantiate(*prefab, parent);
    EXPECT_TRUE(go) << path;
    return go;
  }

  template <class T>
  T* LoadWith(const std::string& path, engine::Transform* parent = nullptr) {
    engine::GameObject* go = Load(path, parent);
    T* t = go ? go->GetComponentInChildren<T>(true) : nullptr;
    EXPECT_TRUE(t) << path;
    return t;
  }
};

}  // namespace uifound
