/*
 * Keeps the upgrade state of one building, turns it into view models for the upgrade panel and
 * carries out purchases of units and building levels. InitValue comes first: it loads the level
 * row and builds the cards that later refreshes update in place. A purchase takes the payment,
 * raises the stored level, refreshes the models and then tells the panel, missions and counters.
 * The methods share m_iCurAllLevel, the sum of unit levels behind the building's progress, and
 * unitViewModle, the card being filled at the moment. Delayed callbacks hold a weak reference to
 * alive_ and check it before they touch the building.
 */
#include "upgrades/BuildingBase.h"

#include <limits>
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "config/BuildingLevelData.h"
#include "config/G.h"
#include "config/GameData.h"
#include "core/BuildingType.h"
#include "core/AudioManager.h"
#include "core/Counters.h"
#include "core/GM.h"
#include "core/GameEventKey.h"
#include "core/Log.h"
#include "core/LogicNodeMgr.h"
#include "core/NumberCast.h"
#include "core/UIServices.h"
#include "core/UpdateCanmeraMsg.h"
#include "engine/data/PlayerPrefs.h"
#include "managers/DirectorManager.h"
#include "services/GameGAEvent.h"
#include "upgrades/LockUI.h"
#include "upgrades/UpgradeBtn.h"

using engine::PlayerPrefs;

namespace {

constexpr float kStarValueEpsilon = 0.0001f;
constexpr float kPanelReturnSeconds = 1.2f;
constexpr float kSceneSwapSeconds = 0.7f;
constexpr int kDeveloperStarBonus = 5;
constexpr const char* kGuideOpenManager = "guide_open_manager";
// Units and building levels bought in this run, for the headless summary.
constexpr const char* kUpgradesCounter = "upgrades";

GameData* Config() { return G::dc.gd.get(); }
UIServices& Hub() { return UIServices::Current(); }
LogicNodeMgr* Bus() { return LogicNodeMgr::Instance(); }

template <class T>
const T* Find(const std::map<int, T*>& dict, int id) {
  auto it = dict.find(id);
  return it == dict.end() ? nullptr : it->second;
}

// A missing id reads 0. For a maximum this means the card counts as full and UpgardeUnit refuses
// to buy it.
int LevelIn(const std::map<int, int>& dict, int id) {
  auto it = dict.find(id);
  return it == dict.end() ? 0 : it->second;
}

// The neutral values stand while the scene has no manager system.
DirectorManager* Directors() { return DirectorManager::InstanceNull() ? nullptr : DirectorManager::Instance(); }

// The shortest text that reads back as the value (2.5, 12).
std::string General(float v) { return fmt::format("{}", v); }

// Up to two decimals, trailing zeros dropped (0.5, 1.25, 3).
std::string TwoPlaces(float v) {
  std::string s = fmt::format("{:.2f}", v);
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  // A tiny negative such as -0.001 is formatted as "-0.00" and stripped to "-0". The plain "0"
  // matters to NextAdd, which hides a change with that text: 0.004 becomes "0" and is not shown.
  return s == "-0" ? "0" : s;
}

// Takes a member function so that callers need no check of their own: without an audio manager the
// sound is skipped.
void PlaySound(void (AudioManager::*sound)()) {
  if (AudioManager* audio = AudioManager::instance.get()) (audio->*sound)();
}

}  // namespace

BuildingBase::BuildingBase() = default;

BuildingBase::~BuildingBase() {
  *alive_ = false;
  // The other delayed callbacks are not cancelled here; they find alive_ expired instead.
  if (sceneSwap_) sceneSwap_->Cancel();
}

int BuildingBase::GetBuildingID() const { return buildingDataBuffer ? buildingDataBuffer->buildingID : 0; }

int BuildingBase::Stars() { return PlayerPrefs::GetIntIn(G::SCENE_STAR + std::to_string(Hub().WorldID()), 0, 0, std::numeric_limits<int>::max()); }

// ---- reading the level row ----------------------------------------------------------------------

void BuildingBase::InitValue(int buildingId) {
  // Money is read and the level sum cleared before the cards are built, because UpdateUnitValue
  // compares costs with curMoney and the loop below adds the levels up again.
  curMoney = Hub().GetCurResources(ResourcesType::Money);
  m_iCurAllLevel = 0;
  GameData* gd = Config();
  buildingDataBuffer = gd ? Find(gd->idBuilingDict, buildingId) : nullptr;
  if (!buildingDataBuffer) Log::Error("BuildingBase::InitValue -> no building record {}", buildingId);
  buildingDataTable = BuildingLevelData::GetBuildingData(buildingId, m_bIsBuildingMaxLevel);
  // A stored level past the table shows the building at its top with no cards.
  if (!buildingDataTable) {
    Log::Error("BuildingBase::InitValue -> no level row for building {}", buildingId);
    m_bIsBuildingMaxLevel = true;
  }
  // Must run before the card loop, since UpdateUnitValue clamps levels to these limits.
  UpdateMaxMinLevelDic();

  dataIDModleDict.clear();
  unitViewModles.clear();
  // Gives unitViewModle a valid object even when there is no row and the loop does not run.
  unitViewModle = std::make_shared<UnitViewModle>();
  if (buildingDataTable) {
    for (int dataId : buildingDataTable->unitDataIDList) {
      int level = 0;
      std::shared_ptr<UnitViewModle> card = GetViewModle(dataId, level);
      unitViewModles.push_back(card);
      // The list and the dictionary share the same card object, so a refresh through the
      // dictionary also changes what the panel receives from the list.
      dataIDModleDict[card->uID] = card;
      // A unit given for free returns 0 here because UpdateUnitValue has already raised the sum.
      // Stored levels 3 and 0, the second one given free, make 3 + 1 = 4.
      m_iCurAllLevel += level;
    }
  }

  const int need = buildingDataTable ? buildingDataTable->upgradeCost : 0;
  const int unlockStar = buildingDataTable ? buildingDataTable->unlockStar : 0;
  const int buildingLevel = BuildingLevelData::GetLevelByID(buildingId, 1);
  // Progress starts at 0 as a placeholder; UpdateBuilingValue sets the real figure at the next
  // refresh.
  buildingViewModle = std::make_shared<BuildingViewModle>(
      buildingId, buildingDataBuffer ? std::string(BuildingWord(buildingDataBuffer->name)) : std::string(),
      std::to_string(buildingLevel), 0.0f,
      m_bIsBuildingMaxLevel, need, unlockStar);
  // The panel shares this view model and may keep it longer than the building lives, so the
  // callback checks the token before using this.
  std::weak_ptr<bool> alive = alive_;
  buildingViewModle->updateMsgCallback = [this, alive](bool isShow) {
    if (!alive.expired()) UpdateUIView(isShow, 0, false);
  };
  buildingViewModle->bIsUnlock = Stars() >= unlockStar;
  LockUI::UpdateStatus(buildingId, buildingLevel);
}

// Limit lists shorter than the id list are filled up with 0. Ids from an earlier row keep their
// entries, and ids that occur again are overwritten.
void BuildingBase::UpdateMaxMinLevelDic() {
  if (!buildingDataTable) return;
  const BuildingDataTable& row = *buildingDataTable;
  for (size_t i = 0; i < row.unitDataIDList.size(); ++i) {
    const int id = row.unitDataIDList[i];
    unitDataIDMinLevelDic[id] = i < row.minLevel.size() ? row.minLevel[i] : 0;
    unitDataIDMaxLevelDic[id] = i < row.maxLevel.size() ? row.maxLevel[i] : 0;
  }
}

// Replaces unitViewModle with a fresh card, lets UpdateUnitValue fill it and returns that same
// card; its level comes back through the reference.
std::shared_ptr<UnitViewModle> BuildingBase::GetViewModle(int dataId, int& level) {
  unitViewModle = std::make_shared<UnitViewModle>();
  level = UpdateUnitValue(dataId);
  return unitViewModle;
}

// Fills the card that unitViewModle points to, so the caller has to set that pointer first.
// Besides the card it may raise the stored level and m_iCurAllLevel, and it may set
// m_bIsUnitCanUpgrade. Without unit data the card gets just its id and the level counts as 0.
int BuildingBase::UpdateUnitValue(int dataId) {
  UnitViewModle& card = *unitViewModle;
  GameData* gd = Config();
  const UnitData* d = gd ? Find(gd->idUnitDict, dataId) : nullptr;
  if (!d) {
    Log::Error("BuildingBase::UpdateUnitValue -> no unit data {}", dataId);
    card.uID = dataId;
    return 0;
  }
  // A missing unit record falls back to this default one, so the card still gets its level and
  // cost. It is static because m refers to it.
  static const UnitModle kNoUnit;
  const UnitModle* found = Find(gd->idUnitModleDict, d->unitID);
  if (!found) Log::Error("BuildingBase::UpdateUnitValue -> no unit record {}", d->unitID);
  const UnitModle& m = found ? *found : kNoUnit;

  const bool unlocked = BuildingLevelData::PredecessorEnable(d->id);
  const int max = LevelIn(unitDataIDMaxLevelDic, d->id);
  const int min = LevelIn(unitDataIDMinLevelDic, d->id);
  // A data id missing from the store reads -1 and is lifted to the row's minimum.
  const int level = std::min(std::max(BuildingLevelData::GetLevelByDataID(d->id), min), max);
  int cost = BuildingLevelData::GetItemCost(d->dataType, d->upgradeDataID, level);

  int cur = level;
  if (level == 0 && unlocked) {
    cost = d->unlockCost;
    // A data id that costs nothing to unlock is given on its first computation.
    if (d->unlockCost == 0 && BuildingLevelData::AddLevelByDataID(d->id)) {
      ++m_iCurAllLevel;
      cost = BuildingLevelData::GetItemCost(d->dataType, d->upgradeDataID, 1);
      // The card is built from cur, so it already shows level 1 with the cost of the next one,
      // while level keeps the 0 for the return value.
      cur = 1;
    }
  }
  // gd can't be null here, because the unit data was found through it. UpgardeUnit charges from
  // this reduced cost and then applies the managers' reduction: 80 at a ratio of 0.5 is 40, and a
  // further reduction of 0.25 leaves 30.
  if (Hub().IsADSReduceCosts()) cost = TruncateToInt(static_cast<float>(cost) * gd->Adsratiomsg.ReduceCostssatio);

  card.uID = d->id;
  card.uUnitID = d->unitID;
  card.uName = m.name;
  // The remainder numbers the copies of a unit: data id 1003 of unit 100 gets the suffix " 3".
  // Unit id 0 is excluded because it would divide by zero.
  if (!m.IsSingle && d->unitID != 0) card.uName += " " + std::to_string(d->id % d->unitID);
  card.uDescribe = cur == 0 && !m.buyDescribe.empty() ? m.buyDescribe : m.describe;
  card.uIcon = cur <= 0 && !m.lockIcon.empty() ? m.lockIcon : m.icon;
  card.uLevel = std::to_string(cur) + "/" + std::to_string(max);
  // Level 3 between 1 and 5 gives (3 - 1) / (5 - 1) = 0.5. The test also prevents a division by
  // zero: after the clamp, cur can be below max only when min is below it too.
  card.uProgress = cur < max ? static_cast<float>(cur - min) / static_cast<float>(max - min) : 1.0f;
  card.uUpgradeCost = cost;
  card.uCurEarn = CurEarn(d->dataType, d->upgradeDataID, cur, m.unitID);
  card.uNextEarn = cur + 1 == max ? "MAX" : CurEarn(d->dataType, d->upgradeDataID, cur + 1, m.unitID);
  card.uNextAdd = cur < max ? NextAdd(d->dataType, d->upgradeDataID, cur) : "";
  card.uIsUnlock = unlocked;
  card.uIsMaxLevel = cur >= max;
  card.uIsEnough = curMoney >= cost;
  card.uIsBuy = cur > 0;
  // The call also writes the manager id and the manager level needed into the card, for the panel
  // to show.
  card.uIsManagerLimit = !IsCanUpgrade(m.upgradelimitId, cur, card.uLimitManagetLv, card.uLimitManagerID);
  // This method only raises the flag; UpdateViewValue lowers it before its pass, so afterwards it
  // tells whether at least one card is affordable and below its maximum.
  if (card.uIsEnough && !card.uIsMaxLevel) m_bIsUnitCanUpgrade = true;
  // Reopens the card for buying: UpgardeUnit sets this flag and the refresh that follows clears it
  // here.
  card.uIsBeUsed = false;
  return level;  // 0 for one given on the spot, which is counted above
}

// ---- value texts --------------------------------------------------------------------------------

std::string BuildingBase::CurEarn(DataType type, int tableId, int level, int unitId) const {
  switch (type) {
    case DataType::Charage: return std::to_string(BuildingLevelData::GetCharge(tableId, level));
    case DataType::Time: return General(BuildingLevelData::GetTime(tableId, level)) + "s";
    case DataType::Speed: return General(BuildingLevelData::GetSpeed(tableId, level)) + "m/s";
    case DataType::UnlckCount: {
      GameData* gd = Config();
      int64_t count = 0;
      if (gd)
        if (auto it = gd->unitIDInitValueDic.find(unitId); it != gd->unitIDInitValueDic.end()) count = it->second;
      // Each row below the current level adds its count to the initial value. With an initial 2
      // and rows of 1 and 3, level 1 reads 2, level 2 reads 3 and level 3 reads 6.
      for (int lv = 1; lv < level; ++lv) count += BuildingLevelData::GetUnlcokCount(tableId, lv);
      return std::to_string(count);
    }
    default: return "";
  }
}

// Gives the bracketed change to the next level, or an empty text when the table reads 0 for that
// level, which is taken as no further level.
std::string BuildingBase::NextAdd(DataType type, int tableId, int level) const {
  // A level that changes nothing shows no "(+0)".
  auto change = [](const std::string& sign, const std::string& amount) {
    return amount == "0" ? std::string() : "(" + sign + amount + ")";
  };
  switch (type) {
    case DataType::Charage: {
      const int next = BuildingLevelData::GetCharge(tableId, level + 1);
      if (next == 0) return "";
      return change("+", std::to_string(next - BuildingLevelData::GetCharge(tableId, level)));
    }
    case DataType::Time: {
      const float next = BuildingLevelData::GetTime(tableId, level + 1);
      if (next == 0) return "";
      const float cur = BuildingLevelData::GetTime(tableId, level);
      // Time may fall as the level rises, so the sign comes from the comparison: 2.5 to 2 reads
      // "(-0.5)".
      return change(GetSymbol(cur, next), TwoPlaces(std::fabs(next - cur)));
    }
    case DataType::Speed: {
      const float next = BuildingLevelData::GetSpeed(tableId, level + 1);
      if (next == 0) return "";
      return change("+", TwoPlaces(std::fabs(next - BuildingLevelData::GetSpeed(tableId, level))));
    }
    case DataType::UnlckCount: {
      if (BuildingLevelData::GetUnlcokCount(tableId, level + 1) == 0) return "";
      // The gain is the current row's count, because CurEarn sums the rows below the level: going
      // from 2 to 3 adds row 2.
      return change("+", TwoPlaces(static_cast<float>(BuildingLevelData::GetUnlcokCount(tableId, level))));
    }
    default: return "";
  }
}

std::string BuildingBase::GetSymbol(float cur, float next) {
  if (cur > next) return "-";
  if (cur < next) return "+";
  return "";
}

// ---- caps, building card, refresh ---------------------------------------------------------------

bool BuildingBase::IsCanUpgrade(int limitId, int level, int& managerLv, int& managerId) {
  managerLv = 0;
  managerId = 1;
  // Without a limit id, or while the guide key is unset or -1, managers put no cap on the unit.
  if (limitId <= 0 || PlayerPrefs::GetInt(kGuideOpenManager, -1) == -1) return true;
  GameData* gd = Config();
  const UnitUpgradeLimit* limit = gd ? Find(gd->idUnitUpgradeLimitDict, limitId) : nullptr;
  if (!limit) {
    Log::Error("BuildingBase::IsCanUpgrade -> no upgrade limit {}", limitId);
    return true;
  }
  managerId = limit->managerId;
  DirectorManager* directors = Directors();
  // Without a manager system the manager counts as level 0.
  const int lv = directors ? directors->GetDiretorLevel(limit->managerId) : 0;
  // Finds the first tier the manager has not reached; its cap applies, and its level is reported
  // as the one needed next. This relies on managerLv rising. With manager levels {2, 4} and caps
  // {10, 20}, a manager at level 3 stops at 4 and the unit may be upgraded while below 20. Past
  // the last tier there is no cap and managerLv stays 0.
  for (size_t i = 0; i < limit->managerLv.size(); ++i) {
    if (lv < limit->managerLv[i]) {
      managerLv = limit->managerLv[i];
      return i < limit->limitLv.size() ? level < limit->limitLv[i] : true;
    }
  }
  return true;
}

void BuildingBase::UpdateBuilingValue() {
  if (!buildingViewModle) return;
  BuildingViewModle& b = *buildingViewModle;
  int sumMin = 0;
  int sumMax = 0;
  if (buildingDataTable) {
    for (size_t i = 0; i < buildingDataTable->unitDataIDList.size(); ++i) {
      if (i < buildingDataTable->minLevel.size()) sumMin += buildingDataTable->minLevel[i];
      if (i < buildingDataTable->maxLevel.size()) sumMax += buildingDataTable->maxLevel[i];
    }
  }
  // A row whose limits are equal has nothing left to buy: it reads complete.
  float progress = 1.0f;
  // Unit levels summing to 6, between minimums of 2 and maximums of 10, give (6 - 2) / (10 - 2) =
  // 0.5.
  if (!b.bIsMaxLevel && sumMax != sumMin)
    progress = static_cast<float>(m_iCurAllLevel - sumMin) / static_cast<float>(sumMax - sumMin);
  b.SetProgress(progress);
  b.bIsEnough = Hub().GetCurResources(ResourcesType::Coin) >= b.bNeedResources;
  const int unlockStar = buildingDataTable ? buildingDataTable->unlockStar : 0;
  const int stars = Stars();
  const bool complete = b.bProgress >= 1.0f;
  // Until the units are complete the flag keeps its earlier value. The developer bonus counts for
  // this flag alone; the upgrade test below uses the stored stars.
  if (complete) b.bIsUnlock = stars + (GM::cancelStars ? kDeveloperStarBonus : 0) >= unlockStar;
  m_bIsBuildingCanUpgrade = b.bIsEnough && complete && !b.bIsMaxLevel && stars >= unlockStar;
}

void BuildingBase::UpdateViewValue() {
  m_bIsUnitCanUpgrade = false;
  unitCostList.clear();
  // The balance is read once, so the cards in this pass are judged against the same amount.
  curMoney = Hub().GetCurResources(ResourcesType::Money);
  if (!buildingDataTable) return;
  for (int dataId : buildingDataTable->unitDataIDList) {
    auto it = dataIDModleDict.find(dataId);
    if (it == dataIDModleDict.end()) continue;
    unitViewModle = it->second;
    // Works on the existing card through unitViewModle, so a panel that holds the card sees the
    // new values.
    UpdateUnitValue(dataId);
    if (unitViewModle->uIsUnlock && !unitViewModle->uIsMaxLevel)
      unitCostList.push_back(static_cast<float>(unitViewModle->uUpgradeCost));
  }
}

void BuildingBase::UpdateBuildingMessage() {
  UpdateBuilingValue();
  UpdateViewValue();
}

// Refreshes before sending, so listeners get current figures. Before InitValue there is no
// building model, and nothing is sent.
void BuildingBase::UpdateUIView(bool isShow, int selectUnitTag, bool isSelecteMangager) {
  UpdateBuildingMessage();
  if (!buildingViewModle) return;
  buildingViewModle->bCurSelecteTag = selectUnitTag;
  const UpgradePanelMsg msg{buildingViewModle, unitViewModles, nullptr, isSelecteMangager};
  if (isShow)
    Bus()->SendEventNow(GameEventKey::ShowUpgradePanel, msg.ShowParams());
  else
    // The panel and the renovation points come later than the models; until one listens there
    // is nobody to tell.
    if (Bus()->HasListener(GameEventKey::UpdateUpgradePanel)) Bus()->SendEventNow(GameEventKey::UpdateUpgradePanel, msg.UpdateParams());
}

// A light check that recomputes no cards: the current money is compared with the unit costs
// collected by the last UpdateViewValue, while the building's part uses the coin test and progress
// from the last refresh.
void BuildingBase::UpdateBuildingStatus() {
  curMoney = Hub().GetCurResources(ResourcesType::Money);
  const bool units =
      std::any_of(unitCostList.begin(), unitCostList.end(), [&](float c) { return c <= static_cast<float>(curMoney); });
  const BuildingViewModle* b = buildingViewModle.get();
  const int unlockStar = buildingDataTable ? buildingDataTable->unlockStar : 0;
  const bool building = b && b->bIsEnough && b->bProgress >= 1.0f && !b->bIsMaxLevel && Stars() >= unlockStar;
  Bus()->SendEventNow(GameEventKey::BuildingStatus, ParamList{GetBuildingID(), building || units});
}

// Changes the cost that Upgarde will charge. The building model keeps the cost it was created with
// until InitValue builds a new one.
void BuildingBase::SetBuildingCost(int cost) {
  if (buildingDataTable) buildingDataTable->upgradeCost = cost;
}

// ---- finders ------------------------------------------------------------------------------------

bool BuildingBase::TryGetBuildingUnlockDataIdByUnitId(int unitId, int& dataId) {
  dataId = 0;
  bool found = false;
  for (const auto& card : unitViewModles) {
    if (card->uUnitID != unitId || !card->uIsUnlock) continue;
    dataId = card->uID;
    found = true;
    if (BuildingLevelData::GetLevelByDataID(card->uID) == 0) return true;
  }
  return found;
}

bool BuildingBase::TryGetBuildingMaxLevelDataIdByUnitId(int unitId, int& dataId) {
  dataId = 0;
  int best = 0;
  int bestLevel = 0;
  int last = 0;
  for (const auto& card : unitViewModles) {
    if (card->uUnitID != unitId || !card->uIsUnlock) continue;
    const int level = BuildingLevelData::GetLevelByDataID(card->uID);
    // The strict comparison lets the first card win a tie: levels 3, 5, 5 select the second. If no
    // card is above 0, the last unlocked one is returned.
    if (level > bestLevel) {
      best = card->uID;
      bestLevel = level;
    }
    last = card->uID;
  }
  if (last == 0) return false;
  dataId = bestLevel > 0 ? best : last;
  return true;
}

// ---- purchases ----------------------------------------------------------------------------------

void BuildingBase::AddToStarSum(float value) const { Hub().SetSumOfAllUnits(Hub().SumOfAllUnits() + value); }

void BuildingBase::StarFlight() const {
  if (!Hub().IsVIPEndOfProcess()) return;
  Hub().FlyStars(0);
  PlaySound(&AudioManager::Star);
}

void BuildingBase::SendValueUpdate() {
  if (Bus()->HasListener(GameEventKey::UpgradeValueUpdate)) Bus()->SendEvent(GameEventKey::UpgradeValueUpdate);
}

void BuildingBase::SendMission(MissionConditionType type, int amount) {
  Bus()->SendEvent(GameEventKey::UpdateMission, ParamList{type, amount});
}

// Buys one level of a unit. The checks and the payment come before the stored level changes; the
// star sum, the refresh and the events follow once the level is stored. False means that no level
// was bought.
bool BuildingBase::UpgardeUnit(int dataId, CostStatus status) {
  auto it = dataIDModleDict.find(dataId);
  if (it == dataIDModleDict.end()) {
    Log::Warn("BuildingBase::UpgardeUnit -> data id {} is not shown by building {}", dataId, GetBuildingID());
    return false;
  }
  UnitViewModle& card = *it->second;
  if (card.uIsBeUsed || card.uIsManagerLimit) return false;
  const int old = BuildingLevelData::GetLevelByDataID(dataId);
  // A stored -1 can pass this test, so the check for missing data follows separately.
  if (old >= LevelIn(unitDataIDMaxLevelDic, dataId)) return false;
  if (old < 0) {
    Log::Warn("ReceptionBuilding::Upgarde -> id {}is not Exist data", dataId);
    return false;
  }
  // The charge comes first: a refused payment leaves the level, the star sum and the events alone.
  if (PaysMoney(status) && card.uUpgradeCost >= 1) {
    const float reduction = Directors() ? Directors()->upgradeCostReduction : 0.0f;
    // The lower bound keeps a reduction above 1 from producing a negative charge. A charge of 0
    // skips the payment and the purchase goes on.
    const int charge = std::max(TruncateToInt((1.0f - reduction) * static_cast<float>(card.uUpgradeCost)), 0);
    if (charge > 0 && !Hub().UseResources(ResourcesType::Money, charge, "item_upgarde_" + std::to_string(dataId))) {
      Log::Warn("BuildingBase::UpgardeUnit -> {} money for {} refused, nothing bought", charge, dataId);
      return false;
    }
  }
  if (!BuildingLevelData::AddLevelByDataID(dataId)) {
    Log::Warn("ReceptionBuilding::Upgarde -> id {}is not Exist data", dataId);
    return false;
  }
  if (card.uUpgradeCost == 0) Log::Error("UpgardeUnit->花费为零！");
  // Raised before UpdateUIView, which works out the building's progress from this sum.
  ++m_iCurAllLevel;
  card.uIsBeUsed = true;

  if (status == CostStatus::Buy) {
    PlaySound(&AudioManager::Unlock);
    const float value = BuildingLevelData::GetUnlockValueByDataID(dataId);
    if (value > kStarValueEpsilon) {
      AddToStarSum(value);
      StarFlight();
    }
  } else {
    float sum = Hub().SumOfAllUnits();
    const float before = sum;
    // The reward is worked out from the level before the purchase, so old has to be read before
    // AddLevelByDataID. The total is written back only if it changed.
    BuildingLevelData::SumRewardBydataID(dataId, old, sum);
    if (sum != before) Hub().SetSumOfAllUnits(sum);
    StarFlight();
  }
  Hub().AllMapProgress(Hub().WorldID());
  UpdateUIView(false, 0, false);
  // The card was recomputed by the refresh above, so uIsEnough now refers to the cost of the next
  // level.
  if (!card.uIsEnough) UpgradeBtn::mouseDown = false;
  SendMission(MissionConditionType::UpgradeAny, 1);
  SendValueUpdate();

  const int unitId = BuildingLevelData::GetUnitIDByDataID(dataId);
  Counters::Add(kUpgradesCounter, 1);
  UnitStep(dataId, unitId, BuildingLevelData::GetLevelByDataID(dataId), status);
  return true;
}

// Buys the next building level, then rebuilds the models for the new row and closes the panel
// until the delayed action shows it again.
bool BuildingBase::Upgarde() {
  if (!buildingViewModle || buildingViewModle->bIsBeUsed || m_bIsBuildingMaxLevel || !buildingDataTable) return false;
  const int buildingId = GetBuildingID();
  if (BuildingLevelData::GetLevelByID(buildingId, 1) < 0) {
    Log::Warn("ReceptionBuilding::Upgarde -> id {}is not Exist data", buildingId);
    return false;
  }
  // Coins are tested and taken before the level rises; a diamond payment has zeroed the cost.
  const int cost = buildingDataTable->upgradeCost;
  // Read now because InitValue below replaces the row with the one for the new level.
  const float upgradeValue = buildingDataTable->upgradeValue;
  if (cost > 0 && !Hub().UseResources(ResourcesType::Coin, cost, "scnen_upgarde_" + std::to_string(buildingId))) {
    Log::Warn("BuildingBase::Upgarde -> {} coins for building {} refused, no level-up", cost, buildingId);
    return false;
  }
  if (!BuildingLevelData::AddLevelByID(buildingId, 1)) {
    Log::Warn("ReceptionBuilding::Upgarde -> id {}is not Exist data", buildingId);
    return false;
  }
  const int level = BuildingLevelData::GetLevelByID(buildingId, 1);
  // The differing defaults mean that an unset key passes at both levels; a stored 1 passes at
  // level 3 only and a stored 0 at level 2 only.
  if ((level == 3 && PlayerPrefs::GetInt(G::Evaluate, 1) == 1) || (level == 2 && PlayerPrefs::GetInt(G::Evaluate, 0) == 0))
    Hub().AllowEvaluate();
  // Marks the old model, which a panel may still hold; InitValue creates a new one.
  buildingViewModle->bIsBeUsed = true;
  if (upgradeValue > kStarValueEpsilon) {
    AddToStarSum(upgradeValue);
    StarFlight();
  }
  const int world = Hub().WorldID();
  Hub().AllMapProgress(world);

  // Has to follow AddLevelByID, so that the row, the limits and the cards belong to the new level.
  InitValue(buildingId);
  UpdateUIView(false, 0, false);
  Hub().SetCameraCanScale(true);
  Bus()->SendEvent(GameEventKey::HideUpgradePanel, ParamList{false});
  Bus()->SendEvent(GameEventKey::UpdateCamera, ParamList{UpdateCanmeraMsg(buildingId, buildingId, 0)});
  // The delayed action below lifts this lock again.
  Hub().LockSceneTaps(true);
  Hub().BuildingUpgradeUI(false);
  std::weak_ptr<bool> alive = alive_;
  Hub().DelayAction(static_cast<float>(G::UPGRADE_UI_HIDE_OFFSET_TIME) + kPanelReturnSeconds, [this, alive] {
    // The lock and the camera are released before the token is checked, so the scene becomes
    // usable again even if the building is gone by then.
    Hub().LockSceneTaps(false);
    Hub().ReleaseCameraAfterLevelUp();
    if (alive.expired() || !buildingViewModle) return;
    const UpgradePanelMsg msg{buildingViewModle, unitViewModles, [] { Hub().BuildingUpgradeUI(true); }, false};
    Bus()->SendEventNow(GameEventKey::ShowUpgradePanel, msg.ShowParams());
  });
  PlaySound(&AudioManager::Unlock);
  // bLevel comes from the rebuilt model and therefore names the new level.
  GameGAEvent::Event("World_" + std::to_string(world) + ":" + ModelName() + ":" + buildingViewModle->bLevel,
                     static_cast<float>(Hub().PlayTimeCounter()));  // seconds
  SendValueUpdate();
  if (DirectorManager* directors = Directors()) directors->UpdataAllDirectorState();

  Counters::Add(kUpgradesCounter, 1);
  BuildingStep(level);
  return true;
}

void BuildingBase::DelaySceneSwap(std::function<void(int level)> swap) {
  if (!swap) return;
  // A newer request replaces the one still waiting. An empty swap returns earlier and leaves the
  // waiting one in place.
  if (sceneSwap_) sceneSwap_->Cancel();
  std::weak_ptr<bool> alive = alive_;
  const int buildingId = GetBuildingID();
  sceneSwap_ = Timer::DelayTimer(kSceneSwapSeconds, [alive, buildingId, swap = std::move(swap)] {
    // The level is read when the timer fires, so the swap gets the level stored at that moment.
    // The id was copied beforehand, which spares the callback a pointer to the building.
    if (!alive.expired()) swap(BuildingLevelData::GetLevelByID(buildingId, 1));
  });
}
