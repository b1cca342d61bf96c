/*
 * Gives manager and chest tests a small loaded world without the real hub. A test derives from
 * ManagerTest, fills the row vectors with Row and Manager, and calls Build, which copies them into
 * the shared G::dc tables and returns the initialised DirectorManager. While the test runs,
 * FakeHub is the installed UIServices, so costs and grants land in its balance map. Rows and saved
 * preferences have to be in place before Build. Tests that need scene posts call Posts first.
 */
#pragma once
// Managers and chests on a small table of their own: a hall building whose level the test raises,
// a hub whose coins and money the test sets and reads, and the managers built from the table.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/BuildingLevelData.h"
#include "config/DataManager.h"
#include "config/G.h"
#include "config/GameData.h"
#include "core/UIServices.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "facilities/arrivals/DirectorPost.h"
#include "managers/ChestCtrl.h"
#include "managers/DirectorManager.h"

namespace managers_test {

// Three hall levels, the last without an upgradeCost because nothing follows it. Test rows name
// their building by the names here; "Garden", for one, is not among them.
inline constexpr const char* kWorld = R"({
  "buildingModle": [{"buildingID": 10, "name": "Parking"}, {"buildingID": 11, "name": "Hall"},
                    {"buildingID": 22, "name": "Special"}],
  "unitModle": [{"unitID": 1101, "name": "Counter"}],
  "unitData": [{"id": 11011, "unitID": 1101, "unlockCost": 0, "dataType": 0, "upgradeDataID": 10}],
  "hallTable": [{"level": 1, "upgradeCost": 100, "unitDataIDList": [11011], "minLevel": [0], "maxLevel": [3]},
                {"level": 2, "upgradeCost": 100, "unitDataIDList": [11011], "minLevel": [0], "maxLevel": [3]},
                {"level": 3, "unitDataIDList": [11011], "minLevel": [0], "maxLevel": [3]}],
  "upgradeChargeTables": [{"id": 10, "chargeTables": [{"level": 1, "upgradeCost": 10, "charge": 5}]}]
})";

class FakeHub : public UIServices {
 public:
  std::map<ResourcesType, int> balance;
  int64_t moneyAdded = 0;
  bool HasHub() const override { return true; }
  int WorldID() const override { return 1; }
  // A type the test never set reads as 0, and the lookup adds no entry to the map.
  int GetCurResources(ResourcesType type) const override {
    auto it = balance.find(type);
    return it == balance.end() ? 0 : it->second;
  }
  // Zero, negative and unaffordable counts are refused with the balance untouched, so a failed
  // purchase can be checked by its unchanged coins.
  bool UseResources(ResourcesType type, int count, const std::string&) override {
    if (count <= 0 || GetCurResources(type) < count) return false;
    balance[type] -= count;
    return true;
  }
  bool AddResources(ResourcesType type, int count) override {
    balance[type] += count;
    return true;
  }
  // Coin and diamond grants with the channel each names.
  std::vector<std::pair<ResourcesType, std::string>> grants;
  // The grant is noted here and not in AddResources, so a direct AddResources call changes the
  // balance but leaves no entry in grants.
  bool AddCoin(int count, const std::string& channel) override {
    grants.emplace_back(ResourcesType::Coin, channel);
    return AddResources(ResourcesType::Coin, count);
  }
  bool AddDiamonds(int amount, const std::string& channel) override {
    grants.emplace_back(ResourcesType::Diamond, channel);
    return AddResources(ResourcesType::Diamond, amount);
  }
  // moneyAdded is a 64-bit total of credited money only, apart from any balance the test sets
  // itself.
  bool AddMoney(int amount, const std::string&, bool) override {
    moneyAdded += amount;
    balance[ResourcesType::Money] += amount;
    return true;
  }
};

// Effect values are in ten-thousandths: 1000 is a share of 0.1. The coin and card needs are the
// price of leaving this row's level for the next. The level itself is filled in by Manager.
inline DirectorUpgradeData Row(std::vector<std::string> effects, std::vector<int> values, int needCoin, int needExp) {
  DirectorUpgradeData r;
  r.effect = std::move(effects);
  r.effectValues = std::move(values);
  r.needCoin = needCoin;
  r.needExp = needExp;
  return r;
}

inline DirectorData Manager(int id, DirectorQuality q, std::string build, std::string employ, int condition,
                            int unlockCount, std::vector<DirectorUpgradeData> rows) {
  DirectorData d;
  d.id = id;
  d.name = "M" + std::to_string(id);
  d.headIconName = "director_" + std::to_string(id);
  d.modelName = "Director_" + std::to_string(id);
  d.quality = q;
  d.buildType = std::move(build);
  d.employType = std::move(employ);
  d.employCondition = condition;
  d.unlockCount = unlockCount;
  // Levels follow position, the first row being level 1, and must be numbered before rows is moved
  // from.
  for (size_t i = 0; i < rows.size(); ++i) rows[i].level = static_cast<int>(i) + 1;
  d.directorUpgradeData = std::move(rows);
  return d;
}

class ManagerTest : public ::testing::Test {
 protected:
  engine::Engine engine_;
  FakeHub hub_;
  // Copied by Build, so later changes to these vectors do not reach the loaded tables.
  std::vector<DirectorData> managers;
  std::vector<TreasureChestData> chests;
  std::vector<ChestItem> chestItems;
  int firstFreeCard = 0;

  void SetUp() override {
    // The tables, the hub and the charge hook are global, so they are cleared on both sides of a
    // test.
    G::dc.gd.reset();
    UIServices::Install(&hub_);
    ChestCtrl::oneVisitorCharge = nullptr;
  }
  void TearDown() override {
    ChestCtrl::oneVisitorCharge = nullptr;
    // hub_ dies with the fixture; the global pointer to it must be gone by then.
    UIServices::Install(nullptr);
    G::dc.gd.reset();
  }
  // Loads the tables and the saved hall level, then builds the managers.
  DirectorManager* Build() {
    auto base = std::make_unique<GameData>();
    auto world = std::make_unique<GameData>();
    DataManager::ReadResult r;
    // EXPECT rather than ASSERT, since ASSERT needs a function returning void.
    EXPECT_TRUE(DataManager::ReadInto(engine::Json::parse(kWorld), *world, "world", r)) << r.error;
    base->directorDatas = managers;
    base->chests = chests;
    base->chestItems = chestItems;
    base->startConfig.firstFreeChestCardId = firstFreeCard;
    base->InitGameSceneData(std::move(*world));
    base->Init();
    G::dc.gd = std::move(base);
    G::dc.gameDataId = 1;
    BuildingLevelData::InitUnitLevel(1);
    DirectorManager* m = DirectorManager::Instance();
    m->Init();
    return m;
  }
  // The scene's manager root with one post per id (root / "Posts" / group / post), made before
  // Build so that the managers bind them.
  std::vector<DirectorPost*> Posts(std::vector<int> ids) {
    DirectorPost::ConnectLinks();  // as the hub does at start
    engine::GameObject* root = engine::GameObject::Create("DirectorManager");
    engine::GameObject* parent = engine::GameObject::Create("Posts", root->transform());
    std::vector<DirectorPost*> out;
    for (int id : ids) {
      engine::GameObject* group = engine::GameObject::Create("Group", parent->transform());
      engine::GameObject* go = engine::GameObject::Create("post", group->transform());
      auto* post = go->AddComponent<DirectorPost>();
      post->id = id;
      post->npcType = NPCType::Director;
      out.push_back(post);
    }
    // Added last, when each post already exists and carries its id.
    root->AddComponent<DirectorManager>();
    return out;
  }
};

}  // namespace managers_test
