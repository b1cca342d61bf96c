#pragma once
// The configuration root: every table of the game, read from the base table "game_data" with
// the world's table "GameData/game_scene_data_<world>" over it, then indexed by Init.
//
// The maps built by Init point at the rows of the arrays (as the game reads them, a row reached
// through a map is the array's own row): a GameData is therefore never copied, and its arrays are
// not changed after Init.
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "config/ConfigRecords.h"
#include "config/GoalRecords.h"
#include "config/ManagerRecords.h"
#include "config/ShopRecords.h"
#include "config/UpgradeRecords.h"
#include "engine/data/Record.h"

class GameData {
 public:
  // Top-level keys that a table holds.
  using KeySet = std::set<std::string, std::less<>>;

  GameData() = default;
  GameData(const GameData&) = delete;
  GameData& operator=(const GameData&) = delete;
  GameData(GameData&&) = default;
  GameData& operator=(GameData&&) = default;

  // ---- Taken from the base table -------------------------------------------------------------
  std::vector<LevelData> levels;
  std::vector<WorldConfig> worldConfigs;
  AdsConfig adsConfig;
  LoadingConfig loadingConfig;
  StartConfig startConfig;
  std::vector<UnlockData> unlockDatas;
  UITextMsg uitextmsg;
  std::vector<MayorData> mayors;
  std::vector<Collectionmsg> collectionCustomer;
  std::vector<Collectionmsg> collectionRelics;
  std::vector<CollectionRewards> collectionRelicsRewards;
  std::vector<CollectionRewards> collectionCustomerRewards;
  ShopData shopData;
  std::vector<DailyLoginData> dailyLoginData;
  ShopTextData shopTextData;
  std::vector<TreasureChestData> chests;
  std::vector<ChestItem> chestItems;
  std::vector<DirectorData> directorDatas;
  DirectorTextData directorTextData;
  DiamondsValue diamondsValue;
  CDTimeData cdTimeData;

  // ---- Replaced by the world's table ---------------------------------------------------------
  OfflineConfig offlineConfig;
  SpeedSettingData speedSettingData;
  TimeSettingData timeSettingData;
  CostSettingData costSettingData;
  PropMsg propmsg;
  GuideTall guideTalls;
  std::vector<BuildingModle> buildingModle;
  std::vector<UnitModle> unitModle;
  std::vector<UnitData> unitData;
  std::vector<UnitUpgradeLimit> unitUpgradeLimits;
  std::vector<BuildingDataTable> parkingTable;        // building 10
  std::vector<BuildingDataTable> hallTable;           // 11
  std::vector<BuildingDataTable> farewellTable;       // 12
  std::vector<BuildingDataTable> embalmingTable;      // 13
  std::vector<BuildingDataTable> cemeteryTable;       // 14
  std::vector<BuildingDataTable> staffTable;          // 15
  std::vector<BuildingDataTable> vaultTable;          // 16
  std::vector<BuildingDataTable> memorialTable;       // 17
  std::vector<BuildingDataTable> cremationTable;      // 18
  std::vector<BuildingDataTable> cremationIdleTable;  // 19
  std::vector<BuildingDataTable> boneAshTable;        // 20
  std::vector<BuildingDataTable> whiteCarTable;       // 21
  std::vector<UpgradeChargeTable> upgradeChargeTables;
  std::vector<UpgradeTimeTable> upgradeTimeTables;
  std::vector<UpgradeSpeedTable> upgradeSpeedTables;
  std::vector<UpgradeUnlockCountTable> upgradeUnlockCountTables;
  RepairTable repairTable;
  RepairEventTable repairEventTable;
  std::vector<StarReward> starRewards;
  std::vector<StarLevelRelationConfig> starLevelRelationConfig;
  std::vector<ADSMessage> adsmessage;
  OriginBuildData originBuildData;
  ADSRatioMsg Adsratiomsg;
  UserControl userControl;
  MissionUnlockSetting missionUnlockSetting;
  std::vector<SceneModuleUnlockData> sceneModuleUnlockDatas;
  std::vector<ModuleRatio> moduleRatios;

  // ---- Built by Init -------------------------------------------------------------------------
  std::map<int, LevelData*> levelDict;
  std::map<int, UnlockData*> unlockDatasDict;
  std::map<int, WorldConfig*> worldMessageDic;
  std::vector<UnlockData*> unlockDataList;  // by order, then id
  int maxRetryAdSeqId = 0;
  std::map<int, ADSMessage*> adsmessageDict;
  std::map<int, Collectionmsg*> collectionCustomerDict;
  std::map<int, Collectionmsg*> collectionRelicsDict;
  std::map<int, CollectionRewards*> collectionRelicsRewardsDict;
  std::map<int, CollectionRewards*> collectionCustomerRewardsDict;
  std::map<int, BuildingModle*> idBuilingDict;
  std::map<int, UnitModle*> idUnitModleDict;
  std::map<int, UnitData*> idUnitDict;
  std::map<int, UnitUpgradeLimit*> idUnitUpgradeLimitDict;
  std::map<int, UpgradeChargeTable*> idChargeTableDict;
  std::map<int, UpgradeTimeTable*> idTimeTableDict;
  std::map<int, UpgradeSpeedTable*> idSpeedTableDict;
  std::map<int, UpgradeUnlockCountTable*> idUnlockCountTableDict;
  std::map<int, int> unitIDInitValueDic;  // starting amounts of six count units
  std::map<int, StarLevelRelationConfig*> starLevelRelationConfigDict;
  std::map<int, TreasureChestData*> chestDic;
  std::map<int, ChestItem*> chestItemDic;
  std::map<int, DirectorData*> directorDatasDict;
  std::map<int, SceneModuleUnlockData*> sceneModuleUnlockDatasDict;
  std::map<int, StarReward*> starRewardDic;
  std::map<int, ModuleRatio*> moduleRatiosDict;

  // Takes the per-world fields of a world's table over this one (the world's values are moved
  // out), in their fixed order, preparing every unlock-count table in between. With `present`,
  // a field whose key the world's table lacks keeps this table's value (and is logged).
  void InitGameSceneData(GameData&& gameData, const KeySet* present = nullptr);
  // Builds the maps and derived values; once per load, after InitGameSceneData.
  void Init();
  // The VIP visitor's money factor for the number of used VIP graves.
  int GetMultipleVIPPmoney() const;

  // The building table of a building id 10..21, or null.
  std::vector<BuildingDataTable>* BuildingTable(int buildingId);
  const std::vector<BuildingDataTable>* BuildingTable(int buildingId) const;

  static constexpr auto BaseFields() {
    return std::tuple{SW_FIELD(GameData, levels),
                      SW_FIELD(GameData, worldConfigs),
                      SW_FIELD(GameData, adsConfig),
                      SW_FIELD(GameData, loadingConfig),
                      SW_FIELD(GameData, startConfig),
                      SW_FIELD(GameData, unlockDatas),
                      SW_FIELD(GameData, uitextmsg),
                      SW_FIELD(GameData, mayors),
                      SW_FIELD(GameData, collectionCustomer),
                      SW_FIELD(GameData, collectionRelics),
                      SW_FIELD(GameData, collectionRelicsRewards),
                      SW_FIELD(GameData, collectionCustomerRewards),
                      SW_FIELD(GameData, shopData),
                      SW_FIELD(GameData, dailyLoginData),
                      SW_FIELD(GameData, shopTextData),
                      SW_FIELD(GameData, chests),
                      SW_FIELD(GameData, chestItems),
                      SW_FIELD(GameData, directorDatas),
                      SW_FIELD(GameData, directorTextData),
                      SW_FIELD(GameData, diamondsValue),
                      SW_FIELD(GameData, cdTimeData)};
  }
  // The per-world fields taken before the unlock-count tables are prepared, in order.
  static constexpr auto ReplacedFieldsBeforePrepare() {
    return std::tuple{SW_FIELD(GameData, offlineConfig),
                      SW_FIELD(GameData, speedSettingData),
                      SW_FIELD(GameData, timeSettingData),
                      SW_FIELD(GameData, costSettingData),
                      SW_FIELD(GameData, propmsg),
                      SW_FIELD(GameData, guideTalls),
                      SW_FIELD(GameData, buildingModle),
                      SW_FIELD(GameData, unitModle),
                      SW_FIELD(GameData, unitData),
                      SW_FIELD(GameData, unitUpgradeLimits),
                      SW_FIELD(GameData, parkingTable),
                      SW_FIELD(GameData, hallTable),
                      SW_FIELD(GameData, farewellTable),
                      SW_FIELD(GameData, embalmingTable),
                      SW_FIELD(GameData, cemeteryTable),
                      SW_FIELD(GameData, staffTable),
                      SW_FIELD(GameData, vaultTable),
                      SW_FIELD(GameData, memorialTable),
                      SW_FIELD(GameData, cremationTable),
                      SW_FIELD(GameData, cremationIdleTable),
                      SW_FIELD(GameData, boneAshTable),
                      SW_FIELD(GameData, whiteCarTable),
                      SW_FIELD(GameData, upgradeChargeTables),
                      SW_FIELD(GameData, upgradeTimeTables),
                      SW_FIELD(GameData, upgradeSpeedTables),
                      SW_FIELD(GameData, upgradeUnlockCountTables),
                      SW_FIELD(GameData, repairTable),
                      SW_FIELD(GameData, repairEventTable),
                      SW_FIELD(GameData, starRewards)};
  }
  // The per-world fields taken after the unlock-count tables are prepared, in order.
  static constexpr auto ReplacedFieldsAfterPrepare() {
    return std::tuple{SW_FIELD(GameData, starLevelRelationConfig),
                      SW_FIELD(GameData, adsmessage),
                      SW_FIELD(GameData, originBuildData),
                      SW_FIELD(GameData, Adsratiomsg),
                      SW_FIELD(GameData, userControl),
                      SW_FIELD(GameData, missionUnlockSetting),
                      SW_FIELD(GameData, sceneModuleUnlockDatas),
                      SW_FIELD(GameData, moduleRatios)};
  }
  static constexpr auto Fields() {
    return std::tuple_cat(BaseFields(), ReplacedFieldsBeforePrepare(), ReplacedFieldsAfterPrepare());
  }
};
