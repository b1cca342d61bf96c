#pragma once
// A small reception table read through the game's own loader, a hub the test sets and reads,
// and a building model that records its own steps.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "config/WorldTables.h"
#include "config/BuildingLevelData.h"
#include "config/DataManager.h"
#include "config/G.h"
#include "config/GameData.h"
#include "core/GM.h"
#include "core/IEventListener.h"
#include "core/LogicNodeMgr.h"
#include "core/UIServices.h"
#include "engine/core/Engine.h"
#include "engine/data/PlayerPrefs.h"
#include "upgrades/BuildingBase.h"
#include "upgrades/UnlockManager.h"
#include "upgrades/UpgradeBtn.h"

namespace upgrades_test {

// Building 11 with four data ids. 11011 and 11021 are free to unlock (11021 once 11011 stands);
// 11012 needs 11011 at level 2; 11031 costs 30 to buy, adds no star value and is capped by
// manager 3 until that manager reaches level 1. Row 2's limits are equal; row 3 is the last and
// lets 11012 reach 3.
inline constexpr const char* kWorld = R"({
  "buildingModle": [{"buildingID": 11, "name": "Reception"}],
  "unitModle": [
    {"unitID": 1101, "name": "Counter", "icon": "unit_1101", "lockIcon": "unit_1101_lock",
     "describe": "serves", "buyDescribe": "opens a counter"},
    {"unitID": 1102, "name": "Service", "icon": "unit_1102", "describe": "faster"},
    {"unitID": 1103, "name": "Billboard", "icon": "unit_1103", "describe": "more guests", "upgradelimitId": 5}],
  "unitData": [
    {"id": 11011, "unitID": 1101, "unlockCost": 0, "unlockValue": 1.0, "dataType": 0, "upgradeDataID": 10},
    {"id": 11012, "unitID": 1101, "unlockCost": 40, "unlockValue": 0.5, "dataType": 0, "upgradeDataID": 11,
     "predecessorDataID": 11011, "predecessorLevel": 2},
    {"id": 11021, "unitID": 1102, "unlockCost": 0, "dataType": 1, "upgradeDataID": 20,
     "predecessorDataID": 11011, "predecessorLevel": 1},
    {"id": 11031, "unitID": 1103, "unlockCost": 30, "unlockValue": 0, "dataType": 3, "upgradeDataID": 30}],
  "unitUpgradeLimits": [{"id": 5, "managerId": 3, "limitLv": [1, 2], "managerLv": [1, 2]}],
  "hallTable": [
    {"level": 1, "upgradeCost": 100, "upgradeValue": 2.5, "unlockStar": 0,
     "unitDataIDList": [11011, 11012, 11021, 11031], "minLevel": [0, 0, 0, 0], "maxLevel": [3, 2, 2, 2]},
    {"level": 2, "upgradeCost": 200, "upgradeValue": 0, "unlockStar": 8,
     "unitDataIDList": [11011, 11012, 11021, 11031], "minLevel": [3, 2, 2, 2], "maxLevel": [3, 2, 2, 2]},
    {"level": 3, "unitDataIDList": [11011, 11012, 11021, 11031], "minLevel": [3, 2, 2, 2], "maxLevel": [3, 3, 2, 2]}],
  "upgradeChargeTables": [
    {"id": 10, "chargeTables": [{"level": 1, "upgradeCost": 1000, "unitReward": 1.5, "charge": 5},
                                {"level": 2, "upgradeCost": 99, "unitReward": 0.25, "charge": 7},
                                {"level": 3, "upgradeCost": 300, "unitReward": 2.5, "charge": 9}]},
    {"id": 11, "chargeTables": [{"level": 1, "upgradeCost": 60, "charge": 3}, {"level": 2, "upgradeCost": 70, "charge": 4}]}],
  "upgradeTimeTables": [{"id": 20, "timeTables": [{"level": 1, "upgradeCost": 10, "unitReward": 0.5, "time": 12},
                                                  {"level": 2, "upgradeCost": 20, "time": 10.5},
                                                  {"level": 3, "upgradeCost": 30, "time": 10.5}]}],
  "upgradeSpeedTables": [{"id": 30, "speedTables": [{"level": 1, "upgradeCost": 15, "speed": 2.0},
                                                    {"level": 2, "upgradeCost": 25, "speed": 2.5}]}],
  "Adsratiomsg": {"ReduceCostssatio": 0.8}
})";

// Balances and flags the test sets; a record of what the model asked for.
class FakeHub : public UIServices {
 public:
  std::map<ResourcesType, int> balance;
  int64_t playSeconds = 0;
  int64_t PlayTimeCounter() const override { return playSeconds; }
  struct Spend {
    ResourcesType type;
    int amount;
    std::string channel;
  };
  std::vector<Spend> spends;
  float starSum = 0;
  int starSumStores = 0;
  bool reduceCosts = false;
  bool vipDone = true;
  int starFlights = 0;
  int mapProgress = 0;
  bool evaluate = false;
  bool tapsLocked = false;
  std::vector<bool> hudFades;
  std::vector<std::pair<float, std::function<void()>>> delayed;

  bool HasHub() const override { return true; }
  int world = 1;
  int WorldID() const override { return world; }
  int GetCurResources(ResourcesType type) const override {
    auto it = balance.find(type);
    return it == balance.end() ? 0 : it->second;
  }
  bool UseResources(ResourcesType type, int count, const std::string& channel) override {
    if (count <= 0 || GetCurResources(type) < count) return false;
    balance[type] -= count;
    spends.push_back({type, count, channel});
    return true;
  }
  float SumOfAllUnits() const override { return starSum; }
  void SetSumOfAllUnits(float sum) override {
    starSum = sum;
    ++starSumStores;
  }
  void AllowEvaluate() override { evaluate = true; }
  void LockSceneTaps(bool lock) override { tapsLocked = lock; }
  void DelayAction(float seconds, std::function<void()> action) override { delayed.emplace_back(seconds, std::move(action)); }
  void AllMapProgress(int) override { ++mapProgress; }
  void FlyStars(int) override { ++starFlights; }
  void BuildingUpgradeUI(bool enable) override { hudFades.push_back(enable); }
  bool IsADSReduceCosts() const override { return reduceCosts; }
  bool IsVIPEndOfProcess() const override { return vipDone; }
};

// Records every event of the keys it is attached to, in delivery order.
class Recorder : public IEventListener {
 public:
  std::vector<std::pair<uint32_t, ParamList>> events;
  bool HandleEvent(uint32_t key, const ParamList* params) override {
    events.emplace_back(key, params ? *params : ParamList{});
    return true;
  }
  int GetListenerPriority(uint32_t) override { return 0; }
  std::vector<uint32_t> Keys() const {
    std::vector<uint32_t> out;
    for (const auto& e : events) out.push_back(e.first);
    return out;
  }
};

// The base model with the steps a building's own model fills, counted.
class ProbeBuilding : public BuildingBase {
 public:
  std::vector<std::pair<int, int>> unitSteps;  // (data id, level)
  std::vector<int> buildingSteps;
  explicit ProbeBuilding(int buildingId = 11) { InitValue(buildingId); }
  std::string ModelName() const override { return "ProbeBuilding"; }

 protected:
  void UnitStep(int dataId, int, int level, CostStatus) override { unitSteps.emplace_back(dataId, level); }
  void BuildingStep(int level) override { buildingSteps.push_back(level); }
};

inline void ResetProcessState() {
  G::dc.gd.reset();
  G::dc.gameDataId = 0;
  G::UPGRADE_UI_HIDE_OFFSET_TIME = 0;
  GM::cancelStars = false;
  GM::companyUpLevel = false;
  UpgradeBtn::mouseDown = false;
  UnlockManager::isInit = false;
  UnlockManager::unlockDataDict.clear();
}

class UpgradeModelTest : public ::testing::Test {
 protected:
  engine::Engine engine_;
  FakeHub hub_;
  Recorder recorder_;

  void SetUp() override {
    ResetProcessState();
    ASSERT_TRUE(InstallWorldTables(kWorld));
    UIServices::Install(&hub_);
  }
  void TearDown() override {
    UIServices::Install(nullptr);
    ResetProcessState();
  }
  // The saved levels are read as the world starts.
  void LoadLevels() { BuildingLevelData::InitUnitLevel(1); }
  void Listen(std::initializer_list<uint32_t> keys) {
    for (uint32_t k : keys) LogicNodeMgr::Instance()->AttachListener(k, &recorder_);
  }
  // Two frames: a root made during the test takes its first step in the second.
  void Frame() {
    engine_.Frame(0.02);
    engine_.Frame(0.02);
  }
};

}  // namespace upgrades_test
