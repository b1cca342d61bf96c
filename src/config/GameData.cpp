/*
 * Turns freshly read rows into the form the game looks up: per-world tables are laid over the base
 * ones, then dictionaries, an ordered unlock list and derived values are built from the result.
 * The dictionaries hold pointers into this object's own row vectors. InitGameSceneData must
 * therefore run before Init, and a vector resized or replaced later leaves its dictionary dangling
 * until Init runs again.
 */
#include "config/GameData.h"

#include <algorithm>

#include "core/Log.h"
#include "core/NumberCast.h"
#include "core/GameLinks.h"

namespace {

// Each row under its key; a later row with the same key wins.
template <class Row, class Key>
void Index(std::vector<Row>& rows, std::map<int, Row*>& dict, Key key) {
  dict.clear();
  // The loop goes by reference because the map stores the rows' addresses; a copy would be gone
  // after each pass. Rows with keys 4, 7, 4 give two entries, and 4 points to the third row.
  for (Row& r : rows) dict[key(r)] = &r;
}

// A null present takes every listed field. Otherwise a field is moved only if its key was in the
// per-world JSON, so a table written there as empty still replaces the base one.
template <class Fields>
void TakeFields(GameData& self, GameData& world, const GameData::KeySet* present, const Fields& fields) {
  std::apply(
      [&](auto... f) {
        auto takeOne = [&](auto field) {
          if (present && !present->contains(field.name)) {
            Log::Warn("Per-world table lacks \"{}\"; the base table's value stays", field.name);
            return;
          }
          self.*(field.member) = std::move(world.*(field.member));
        };
        (takeOne(f), ...);
      },
      fields);
}

}  // namespace

void GameData::InitGameSceneData(GameData&& gameData, const KeySet* present) {
  TakeFields(*this, gameData, present, ReplacedFieldsBeforePrepare());
  // Runs between the two passes: fields of the first list are already in place for t.Init(), and
  // those of the second are replaced only after it.
  for (UpgradeUnlockCountTable& t : upgradeUnlockCountTables) t.Init();
  TakeFields(*this, gameData, present, ReplacedFieldsAfterPrepare());
}

void GameData::Init() {
  // 1-2
  Index(levels, levelDict, [](const LevelData& r) { return r.id; });
  Index(unlockDatas, unlockDatasDict, [](const UnlockData& r) { return r.id; });

  // 3
  maxRetryAdSeqId = 0;
  for (int v : adsConfig.retryAdSeq)
    if (v > maxRetryAdSeqId) maxRetryAdSeqId = v;

  // 4-5
  Index(adsmessage, adsmessageDict, [](const ADSMessage& r) { return r.AdsID; });
  Index(starLevelRelationConfig, starLevelRelationConfigDict,
        [](const StarLevelRelationConfig& r) { return r.StartLevel; });
  Index(directorDatas, directorDatasDict, [](const DirectorData& r) { return r.id; });

  // 6. A stable sort on (order, id): rows that agree on both keep their table order.
  unlockDataList.clear();
  for (UnlockData& r : unlockDatas) unlockDataList.push_back(&r);
  std::stable_sort(unlockDataList.begin(), unlockDataList.end(), [](const UnlockData* a, const UnlockData* b) {
    return a->order != b->order ? a->order < b->order : a->id < b->id;
  });

  // 7. Each unlock of the sequence comes needLevel levels after the one before it.
  long long runningLevel = 1;
  // With needLevel 0, 2, 3 the levels become 1, 3, 6. A row with order below 1 neither gets a
  // level here nor advances the count.
  for (const UnlockData* r : unlockDataList) {
    if (r->order < 1) continue;
    runningLevel = ClampToInt(runningLevel + r->needLevel);
    // Written through the dictionary because r is const. unlockDatasDict must already be filled,
    // as operator[] on an absent id would insert a null pointer.
    unlockDatasDict[r->id]->level = static_cast<int>(runningLevel);
  }

  // 8 and 9: the unlock information and the vault's tip coefficients, kept by their owners
  GameLinks::TablesLoaded(*this);

  // 10
  Index(worldConfigs, worldMessageDic, [](const WorldConfig& r) { return r.id; });

  // 11
  unitIDInitValueDic.clear();
  unitIDInitValueDic[1501] = originBuildData.staffLoungeCount;
  unitIDInitValueDic[1201] = originBuildData.churchSeatCount;
  unitIDInitValueDic[1401] = originBuildData.cemeteryRowCount;
  unitIDInitValueDic[1402] = originBuildData.cemeteryColumnCount;
  unitIDInitValueDic[1405] = originBuildData.cemetertBusCount;
  unitIDInitValueDic[1601] = originBuildData.vaultMoney;

  // 12
  Index(buildingModle, idBuilingDict, [](const BuildingModle& r) { return r.buildingID; });
  Index(unitModle, idUnitModleDict, [](const UnitModle& r) { return r.unitID; });
  Index(unitData, idUnitDict, [](const UnitData& r) { return r.id; });
  Index(upgradeChargeTables, idChargeTableDict, [](const UpgradeChargeTable& r) { return r.id; });
  Index(upgradeTimeTables, idTimeTableDict, [](const UpgradeTimeTable& r) { return r.id; });
  Index(upgradeSpeedTables, idSpeedTableDict, [](const UpgradeSpeedTable& r) { return r.id; });
  Index(upgradeUnlockCountTables, idUnlockCountTableDict, [](const UpgradeUnlockCountTable& r) { return r.id; });
  Index(unitUpgradeLimits, idUnitUpgradeLimitDict, [](const UnitUpgradeLimit& r) { return r.id; });
  Index(chests, chestDic, [](const TreasureChestData& r) { return r.id; });
  Index(chestItems, chestItemDic, [](const ChestItem& r) { return r.id; });
  Index(collectionCustomer, collectionCustomerDict, [](const Collectionmsg& r) { return r.Id; });
  Index(collectionRelics, collectionRelicsDict, [](const Collectionmsg& r) { return r.Id; });
  Index(collectionRelicsRewards, collectionRelicsRewardsDict, [](const CollectionRewards& r) { return r.RewardId; });
  Index(collectionCustomerRewards, collectionCustomerRewardsDict,
        [](const CollectionRewards& r) { return r.RewardId; });
  Index(sceneModuleUnlockDatas, sceneModuleUnlockDatasDict, [](const SceneModuleUnlockData& r) { return r.id; });
  // Keyed by starCount, so of two rewards for the same count only the later is reachable here.
  Index(starRewards, starRewardDic, [](const StarReward& r) { return r.starCount; });
  Index(moduleRatios, moduleRatiosDict, [](const ModuleRatio& r) { return r.id; });
}

// The number of VIP graves in use is the index: with factors 1, 2, 3 and five graves in use, the
// last factor, 3, is chosen. An empty table has to return first, because size() - 1 would wrap
// around.
int GameData::GetMultipleVIPPmoney() const {
  const std::vector<float>& factors = Adsratiomsg.multipleVIPmoney;
  if (factors.empty()) {
    Log::Error("GameData::GetMultipleVIPPmoney -> multipleVIPmoney is empty; factor 1");
    return 1;
  }
  // More used VIP graves than the table covers read its last entry.
  const size_t last = factors.size() - 1;
  const int used = GameLinks::VipGraveCount();
  // A negative count is caught before the cast; as a size_t it would be huge and pick the last
  // factor instead of the first.
  const size_t index = used < 0 ? 0 : std::min(static_cast<size_t>(used), last);
  return TruncateToInt(factors[index]);
}

// The pointer refers to a member, so it lives only as long as this GameData. An unknown id gives
// null, which callers must check.
std::vector<BuildingDataTable>* GameData::BuildingTable(int buildingId) {
  switch (buildingId) {
    case 10: return &parkingTable;
    case 11: return &hallTable;
    case 12: return &farewellTable;
    case 13: return &embalmingTable;
    case 14: return &cemeteryTable;
    case 15: return &staffTable;
    case 16: return &vaultTable;
    case 17: return &memorialTable;
    case 18: return &cremationTable;
    case 19: return &cremationIdleTable;
    case 20: return &boneAshTable;
    case 21: return &whiteCarTable;
    default: return nullptr;
  }
}

// The cast is acceptable because the overload it calls only takes addresses and writes nothing;
// the result is const again on return.
const std::vector<BuildingDataTable>* GameData::BuildingTable(int buildingId) const {
  return const_cast<GameData*>(this)->BuildingTable(buildingId);
}
