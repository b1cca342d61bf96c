#pragma once
// A whole road run in one process, for the road's checks and benchmarks: the world scene on the
// shipped data and a save in a data directory, a manual clock that moves with the frames, a buyer
// that spends as a player tapping the upgrade panel would, and the figures a timeline records.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "config/BuildingLevelData.h"
#include "config/G.h"
#include "core/Counters.h"
#include "core/GameEventKey.h"
#include "core/LogicNodeMgr.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/SqlitePrefsStore.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/platform/Clock.h"
#include "engine/scene/SceneManager.h"
#include "facilities/arrivals/Actor.h"
#include "hub/GameManager.h"
#include "hub/StartupComponents.h"
#include "upgrades/BuildingBase.h"
#include "upgrades/UpgradeCtrl.h"

namespace roadrun {

inline constexpr double kFrame = 1.0 / 60.0;

// "2h05": game seconds as hours and minutes; "-" for a time not reached.
inline std::string Hm(double seconds) {
  if (seconds < 0) return "-";
  const int m = static_cast<int>(seconds / 60);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%dh%02d", m / 60, m % 60);
  return buf;
}
inline constexpr int kFirstBuilding = 10, kLastBuilding = 21;

struct Purchase {
  int building = 0;
  int dataId = 0;
  int cost = INT_MAX;
  bool first = false;  // the data id's first purchase
};

class Road {
 public:
  // The world scene of `world` on a save in `dataDir` (kept in memory only without one).
  // The clock starts at `startMs` (UTC epoch milliseconds).
  Road(const std::filesystem::path& dataDir, int world, const std::filesystem::path& resources, uint64_t seed = 7,
       int64_t startMs = 1'800'000'000'000)
      : clock_(std::make_shared<engine::ManualClock>(startMs)), engine_(Config(dataDir, resources, seed)) {
    engine_.SetClock(clock_);
    if (!dataDir.empty()) engine_.SetPrefsStore(engine::SqlitePrefsStore::Open(dataDir, &engine_.clock()));
    StartupComponents::Register();
    GameManager::login = false;
    GameManager::isDailyRefresh = false;
    G::dc.gd.reset();
    ok_ = G::dc.Load(world) &&
          engine::SceneManager::LoadSceneNow(world == 2 ? "PlayScene_2" : "PlayScene", &error_);
    if (ok_) Frame();
  }
  ~Road() {
    engine::Report::Clear();
    G::dc.gd.reset();
  }
  Road(const Road&) = delete;
  Road& operator=(const Road&) = delete;

  bool ok() const { return ok_ && Hub(); }
  const std::string& error() const { return error_; }
  engine::Engine& engine() { return engine_; }
  double seconds() const { return seconds_; }
  int64_t clockMs() const { return clock_->UtcNowMs(); }

  void Frame() {
    engine_.Frame(frameDelta_);
    clock_->AdvanceSeconds(frameDelta_);
    seconds_ += frameDelta_;
  }
  // A fast-forward run may take longer frames; fixed steps stay 0.02 s of game time.
  void SetFrameDelta(double seconds) { frameDelta_ = seconds > 0 ? seconds : kFrame; }
  double frameDelta() const { return frameDelta_; }
  void Run(double seconds) {
    for (double end = seconds_ + seconds; seconds_ < end;) Frame();
  }

  GameManager* Hub() const { return GameManager::Existing(); }
  int Money() const { return Hub() ? Hub()->curMoney : 0; }
  UpgradeCtrl* Upgrades() const { return Hub() ? Hub()->m_upgradeCtrl.get() : nullptr; }

  // The building's level, and the levels of the units its current row shows, summed.
  static int BuildingLevel(int building) { return BuildingLevelData::GetLevelByID(building, 1); }
  int UnitLevels(int building) const {
    BuildingBase* model = Upgrades() ? Upgrades()->ModelOf(building) : nullptr;
    if (!model) return -1;
    int sum = 0;
    for (const auto& card : model->unitViewModles)
      if (card) sum += std::max(0, BuildingLevelData::GetLevelByDataID(card->uID));
    return sum;
  }
  std::vector<int> Buildings() const {
    std::vector<int> out;
    for (int b = kFirstBuilding; b <= kLastBuilding; ++b)
      if (Upgrades() && Upgrades()->ModelOf(b)) out.push_back(b);
    return out;
  }

  // The cheapest unit the money covers, looked up as a player would: each building's panel
  // opened (event 102) and its cards read.
  Purchase Cheapest() {
    Purchase best;
    lowest_ = INT_MAX;
    for (int b : Buildings()) {
      Send(GameEventKey::SelectBuilding, ParamList{b});
      BuildingBase* model = Upgrades()->ModelOf(b);
      for (const auto& card : model->unitViewModles) {
        if (!card || !card->uIsUnlock || card->uIsMaxLevel || card->uIsManagerLimit || card->uIsBeUsed) continue;
        lowest_ = std::min(lowest_, card->uUpgradeCost);
        if (card->uUpgradeCost > Money() || card->uUpgradeCost >= best.cost) continue;
        best = {b, card->uID, card->uUpgradeCost, !card->uIsBuy};
      }
    }
    Send(GameEventKey::HideUpgradePanel, ParamList{true});
    return best;
  }
  // Buys it through the panel's buy button's own event (102 then 104); true when the level rose.
  bool Buy(const Purchase& p) {
    if (p.dataId == 0) return false;
    const int before = BuildingLevelData::GetLevelByDataID(p.dataId);
    const int money = Money();
    Send(GameEventKey::SelectBuilding, ParamList{p.building});
    Send(GameEventKey::UnitUpgrade, ParamList{p.dataId, p.first ? CostStatus::Buy : CostStatus::Upgrade});
    Send(GameEventKey::HideUpgradePanel, ParamList{true});
    if (BuildingLevelData::GetLevelByDataID(p.dataId) <= before) return false;
    spent_ += money - Money();
    return true;
  }
  // Levels up the first building whose panel allows it (its units complete, coins and stars
  // enough), through the panel's level-up event (102 then 101); true when one rose.
  bool LevelUpAny() {
    for (int b : Buildings()) {
      Send(GameEventKey::SelectBuilding, ParamList{b});
      if (!Upgrades()->ModelOf(b)->m_bIsBuildingCanUpgrade) continue;
      const int before = BuildingLevel(b);
      Send(GameEventKey::BuildingUpgrade, ParamList{b, false});
      Send(GameEventKey::HideUpgradePanel, ParamList{true});
      if (BuildingLevel(b) > before) return true;
    }
    Send(GameEventKey::HideUpgradePanel, ParamList{true});
    return false;
  }
  int Coins() const { return Hub() ? Hub()->curCoin : 0; }
  // The lowest price the last Cheapest() saw, affordable or not (INT_MAX: nothing left to buy).
  int LowestCost() const { return lowest_; }

  // Money earned so far: the balance plus what the buyer spent.
  int64_t Earned() const { return static_cast<int64_t>(Money()) + spent_; }

  // Customers whose family leader is still in the scene, and the road's counters.
  static int Alive() {
    int n = 0;
    for (Actor* a : Actor::FindAllLive())
      if (a->gameObject()->name().rfind("Visitor_", 0) == 0) ++n;
    return n;
  }
  static int People() { return static_cast<int>(Actor::FindAllLive().size()); }
  static int64_t Count(const char* name) { return Counters::Get(name); }

 private:
  static engine::EngineConfig Config(const std::filesystem::path& dataDir, const std::filesystem::path& resources,
                                     uint64_t seed) {
    engine::EngineConfig c;
    c.dataDir = dataDir;
    c.resourceRoot = resources;
    c.seed = seed;
    return c;
  }
  static void Send(uint32_t key, ParamList params) { LogicNodeMgr::Instance()->SendEventNow(key, params); }

  std::shared_ptr<engine::ManualClock> clock_;
  engine::Engine engine_;
  bool ok_ = false;
  std::string error_;
  double seconds_ = 0;
  double frameDelta_ = kFrame;
  int64_t spent_ = 0;
  int lowest_ = INT_MAX;
};

}  // namespace roadrun
