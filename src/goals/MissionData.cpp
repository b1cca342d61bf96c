/*
 * Translates mission kinds, states and rewards between their names in the files and enums, and
 * indexes the mission table and the save by id. After loading, ParseNames fills the enum fields
 * and Init builds the lookups. The table's lookups hold pointers into its arrays, while the save's
 * hold positions, because the save's arrays grow during play. SaveMission and SaveBatchMission
 * update a record or append one, and ToJsonText writes the records back with names made from the
 * enums.
 */
#include <array>

#include "core/Log.h"
#include "goals/Mission.h"

namespace {
// A name's position is its enum value, so the order has to match MissionConditionType:
// "UnlockParkingLot" at index 1 becomes the value 1. A name inserted in the middle without the
// same change in the enum would shift all the later kinds.
constexpr std::array<std::string_view, 68> kKindNames = {
    "MissionComplete", "UnlockParkingLot", "UnlockReceptionist", "UnlockDressingRoom", "UnlockMemorialRoom",
    "UnlockCremationStove", "UnlockBoneAshRoom", "UpgradeParkingLotSpace", "UpgradeReceptionist",
    "UpgradeReceptionTime", "UpgradeFlowers", "UpgradePassengerFlowTime", "UpgradeNewCustomerCD",
    "UpgradeDressingRoom", "UpgradeUsedRoomTime", "UpgradeChurchTable", "UpgradeChurchChargeTable",
    "UpgradeBuryRow", "UpgradeBuryColumn", "UpgradeBuryProfit", "UpgradeBuryResetTime", "UpgradeBuryCarCount",
    "UpgradeBuryCarProfit", "UpgradeBuryDiggingTime", "UpgradeBuryBuryTime", "UpgradeStaffCount",
    "UpgradeStaffIdleTime", "UpgradeStaffSpeed", "UpgradeStaffProfit", "UpgradeVaultMoney",
    "UpgradeVaultOfflineEarn", "UpgradeMemorialRoom", "UpgradeMemorialefficiency", "UpgradeCremationStove",
    "UpgradeCremationTime", "UpgradePickupAshes", "UpgradeCremationCD", "UpgradeCremationIdleSeat",
    "UpgradeIdleSeatIncome", "UpgradeBoneAshRoom", "UpgradeBoneAshRoomCapacity", "UpgradeBoneAshRoomCD",
    "UpgradeWhiteCarCount", "UpgradeWhiteCarIncome", "UpgradeParking", "UpgradeHall", "UpgradeFarewell",
    "UpgradeEmbalming", "UpgradeCemetery", "UpgradeStaff", "UpgradeVault", "UpgradeMemorial",
    "UpgradeCremation", "UpgradeCremationIdle", "UpgradeBoneAsh", "UpgradeWhiteCar", "UpgradeAny",
    "ClickNewCustomer", "ClickGetTips", "UseMoney", "EarnMoney", "ClickAddSpeed", "CompletedBury",
    "UnlockManager", "UpgradeManager", "UpgradeManagerCount", "GetManagerCard", "RenovateCount"};
// The same position rule holds for MissionState. These spellings are written into saves, so they
// have to stay as they are for existing saves to load.
constexpr std::array<std::string_view, 5> kStateNames = {"NotUnLock", "NotAccept", "HasAccepedButNoFinish",
                                                         "HasFinishedButNoGetRewards", "HasGotRewards"};

template <class E, size_t N>
std::optional<E> ByName(const std::array<std::string_view, N>& names, std::string_view name) {
  // The match is exact, including case.
  for (size_t i = 0; i < N; ++i)
    if (names[i] == name) return static_cast<E>(i);
  return std::nullopt;
}

template <size_t N>
std::string_view NameOf(const std::array<std::string_view, N>& names, int v) {
  // A value outside the table gives an empty view instead of reading past the array.
  return v >= 0 && static_cast<size_t>(v) < N ? names[static_cast<size_t>(v)] : std::string_view{};
}

// Leaves `out` untouched when the name is unknown. Missions and batches share it, so the error
// says "mission" for both.
bool ParseReward(const std::string& name, ResourcesType& out, std::string& error, int id) {
  auto t = ParseResourcesType(name);
  if (!t) {
    error = "mission " + std::to_string(id) + ": unknown reward \"" + name + "\"";
    return false;
  }
  out = *t;
  return true;
}
}  // namespace

std::string_view MissionConditionTypeName(MissionConditionType t) { return NameOf(kKindNames, static_cast<int>(t)); }
std::optional<MissionConditionType> ParseMissionConditionType(std::string_view name) {
  return ByName<MissionConditionType>(kKindNames, name);
}
std::string_view MissionStateName(MissionState s) { return NameOf(kStateNames, static_cast<int>(s)); }
std::optional<MissionState> ParseMissionState(std::string_view name) { return ByName<MissionState>(kStateNames, name); }

bool Mission::ParseNames(std::string& error) {
  auto k = ParseMissionConditionType(conditionTypeStr);
  if (!k) {
    error = "mission " + std::to_string(id) + ": unknown condition \"" + conditionTypeStr + "\"";
    return false;
  }
  m_conditionType = *k;
  // State and progress are not in the table, so a parse puts them back to the start.
  m_missionState = MissionState::NotUnLock;
  progressValue = 0;
  return ParseReward(rewardTypeStr, m_rewardType, error, id);
}

// The reverse of ParseNames: code changes the enums, so the strings are refreshed from them before
// a write.
void Mission::BeforeWrite() {
  conditionTypeStr = std::string(MissionConditionTypeName(m_conditionType));
  rewardTypeStr = std::string(ResourcesTypeName(m_rewardType));
}

bool BatchMission::ParseNames(std::string& error) {
  m_missionState = MissionState::NotUnLock;
  // A batch may leave its reward out, which counts as "None"; a plain mission gets no such
  // default.
  if (rewardTypeStr.empty()) rewardTypeStr = "None";
  return ParseReward(rewardTypeStr, m_rewardType, error, id);
}

// Stops at the first bad name, with the records before it already parsed.
bool MissionData::ParseNames(std::string& error) {
  for (Mission& m : missions)
    if (!m.ParseNames(error)) return false;
  for (BatchMission& b : batchMissionGroup.batchMissions)
    if (!b.ParseNames(error)) return false;
  for (MunicipalMission& g : municipalMissionGroup)
    for (Mission& m : g.missions)
      if (!m.ParseNames(error)) return false;
  return true;
}

void MissionData::Init() {
  idMissionDic.clear();
  missionOrder.clear();
  for (Mission& m : missions) {
    // For a repeated id the later record wins but takes the earlier one's place in the order. With
    // ids 5, 7, 5 the list ends as the second 5, then 7, so the map and the list point to the same
    // record.
    auto [it, added] = idMissionDic.insert_or_assign(m.id, &m);
    if (added) {
      missionOrder.push_back(&m);
    } else {
      for (Mission*& slot : missionOrder)
        if (slot->id == m.id) slot = &m;
    }
  }
  for (BatchMission& b : batchMissionGroup.batchMissions) {
    // The group's texts replace whatever a batch carried itself.
    b.desc = batchMissionGroup.desc;
    b.tips = batchMissionGroup.tips;
    idBatchMissionDic[b.id] = &b;
  }
  for (MunicipalMission& g : municipalMissionGroup) idMunicipalDic[g.id] = &g;
  // Worlds come after the batches because each batch id is checked against idBatchMissionDic. An
  // unknown id is logged and skipped, and the others keep their play order.
  for (WorldMission& w : worldMissions) {
    idWorldMissionDic[w.id] = &w;
    for (int id : w.batchMissionIds) {
      if (!idBatchMissionDic.contains(id)) {
        Log::Error("worldMissions 配置中的批任务 {} 数据中不存在", id);
        continue;
      }
      worldBatchMissionIDDic[w.id].push_back(id);
    }
  }
}

void MissionData::SetMisssion(Mission* mission) {
  if (!mission) return;
  // Unlike Init, a repeated id is refused and the first mission stays. The table stores the bare
  // pointer, so the mission has to live as long as the table uses it.
  if (idMissionDic.contains(mission->id)) {
    Log::Error("不能存在相同id的任务");
    return;
  }
  idMissionDic[mission->id] = mission;
  missionOrder.push_back(mission);
}

Mission* MissionData::GetMission(int id) const {
  auto it = idMissionDic.find(id);
  if (it == idMissionDic.end()) {
    Log::Error("不存在{}的任务", id);
    return nullptr;
  }
  return it->second;
}

bool MissionSaveData::ParseNames(std::string& error) {
  for (auto* list : {&batchMissionSaves, &missionSaves})
    for (MissionSave& s : *list) {
      auto st = ParseMissionState(s.missionStateStr);
      if (!st) {
        error = "mission save " + std::to_string(s.missionID) + ": unknown state \"" + s.missionStateStr + "\"";
        return false;
      }
      s.m_missionState = *st;
    }
  return true;
}

void MissionSaveData::Init() {
  idMissionSaveDic.clear();
  batchMissionSaveDic.clear();
  // When an id occurs twice, the later record is the one found.
  for (size_t i = 0; i < missionSaves.size(); ++i) idMissionSaveDic[missionSaves[i].missionID] = i;
  for (size_t i = 0; i < batchMissionSaves.size(); ++i) batchMissionSaveDic[batchMissionSaves[i].missionID] = i;
}

MissionSave& MissionSaveData::GetBatchMissionSave(int id, MissionState defaultState) {
  auto it = batchMissionSaveDic.find(id);
  if (it != batchMissionSaveDic.end()) return batchMissionSaves[it->second];
  // The size before the append is the new record's position: with 3 records it is stored as 3. The
  // returned reference holds only until the next append, which may move the array.
  batchMissionSaveDic[id] = batchMissionSaves.size();
  return batchMissionSaves.emplace_back(id, 0, defaultState);
}

const MissionSave* MissionSaveData::GetMissionSave(int id) const {
  auto it = idMissionSaveDic.find(id);
  return it == idMissionSaveDic.end() ? nullptr : &missionSaves[it->second];
}

void MissionSaveData::SaveBatchMission(int id, MissionState state) {
  // A new record is created with this state and an existing one is overwritten; batches keep no
  // progress, so it is 0.
  GetBatchMissionSave(id, state).SaveMission(id, 0, state);
}

void MissionSaveData::SaveMission(int id, int progress, MissionState state) {
  auto it = idMissionSaveDic.find(id);
  if (it != idMissionSaveDic.end()) {
    missionSaves[it->second].SaveMission(id, progress, state);
    return;
  }
  idMissionSaveDic[id] = missionSaves.size();
  missionSaves.emplace_back(id, progress, state);
}

// Clears the task missions and leaves the batch records, after which IsEmpty is true.
void MissionSaveData::ClearMissionData() {
  missionSaves.clear();
  idMissionSaveDic.clear();
}

std::string MissionSaveData::ToJsonText() {
  // Written every few seconds of play: the text the JSON library's compact dump gives, without
  // building its tree. The state names are plain identifiers, so no character needs escaping.
  std::string out = "{";
  auto list = [&out](const char* key, std::vector<MissionSave>& saves) {
    out += '"';
    out += key;
    out += "\":[";
    for (size_t i = 0; i < saves.size(); ++i) {
      MissionSave& s = saves[i];
      // The name is taken from the enum at each write, since SaveMission changes only the enum.
      // This is why the list is passed as non-const.
      s.missionStateStr = std::string(MissionStateName(s.m_missionState));
      if (i) out += ',';
      // Mission 3 with progress 2 and its reward taken comes out as
      // {"missionID":3,"progressValue":2,"missionStateStr":"HasGotRewards"}.
      out += "{\"missionID\":";
      out += std::to_string(s.missionID);
      out += ",\"progressValue\":";
      out += std::to_string(s.progressValue);
      out += ",\"missionStateStr\":\"";
      out += s.missionStateStr;
      out += "\"}";
    }
    out += ']';
  };
  list("batchMissionSaves", batchMissionSaves);
  out += ',';
  list("missionSaves", missionSaves);
  out += '}';
  return out;
}
