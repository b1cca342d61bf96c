#pragma once
// The records of the mission table "GameData/MissionData" and of a world's mission save: task
// missions, their batches, the municipal milestones and the saved states. Kinds and states are
// written by name in both files; code reads the parsed enum fields only.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "config/ConfigEnums.h"
#include "config/JsonBase.h"
#include "core/MissionConditionType.h"
#include "engine/data/Record.h"
#include "goals/MissionState.h"

std::string_view MissionConditionTypeName(MissionConditionType t);
std::optional<MissionConditionType> ParseMissionConditionType(std::string_view name);
std::string_view MissionStateName(MissionState s);
std::optional<MissionState> ParseMissionState(std::string_view name);

struct Mission {
  int id = 0;
  std::string desc;
  std::string conditionTypeStr;
  int conditionValue = 0;
  std::string rewardTypeStr;
  int rewardValue = 0;
  int rewardId = 0;  // the manager id of a card reward
  // Not in the file.
  MissionState m_missionState = MissionState::NotUnLock;
  MissionConditionType m_conditionType = MissionConditionType::MissionComplete;
  ResourcesType m_rewardType = ResourcesType::None;
  int progressValue = 0;

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(Mission, id),          SW_FIELD(Mission, desc),
                      SW_FIELD(Mission, conditionTypeStr), SW_FIELD(Mission, conditionValue),
                      SW_FIELD(Mission, rewardTypeStr),    SW_FIELD(Mission, rewardValue),
                      SW_FIELD(Mission, rewardId)};
  }
  bool IsConditionComplete() const { return progressValue >= conditionValue; }
  void InitProgressValues() { progressValue = 0; }
  // Parses both names; false (and `error` set) when one names no value.
  bool ParseNames(std::string& error);
  void BeforeWrite();
};

struct BatchMission {
  int id = 0;
  std::string desc;
  std::string tips;
  std::vector<int> missionIds;
  std::string rewardTypeStr;
  int rewardValue = 0;
  MissionState m_missionState = MissionState::NotUnLock;
  ResourcesType m_rewardType = ResourcesType::None;

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(BatchMission, id),         SW_FIELD(BatchMission, desc),
                      SW_FIELD(BatchMission, tips),       SW_FIELD(BatchMission, missionIds),
                      SW_FIELD(BatchMission, rewardTypeStr), SW_FIELD(BatchMission, rewardValue)};
  }
  bool ParseNames(std::string& error);
};

struct WorldMission {
  int id = 0;
  int municipalMissionId = 0;
  std::vector<int> batchMissionIds;  // play order
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(WorldMission, id), SW_FIELD(WorldMission, municipalMissionId),
                      SW_FIELD(WorldMission, batchMissionIds)};
  }
};

struct BatchMissionGroup {
  std::string desc;
  std::string tips;
  std::vector<BatchMission> batchMissions;
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(BatchMissionGroup, desc), SW_FIELD(BatchMissionGroup, tips),
                      SW_FIELD(BatchMissionGroup, batchMissions)};
  }
};

struct MunicipalMission {
  int id = 0;
  std::vector<Mission> missions;  // milestone order
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(MunicipalMission, id), SW_FIELD(MunicipalMission, missions)};
  }
};

// Shapes of the mission vocabulary that no table holds today.
struct MissionCompleteCondition {
  int id = 0;
  std::string desc;
  std::string missionConditionTypeStr;
  int value = 0;
  MissionConditionType m_conditionType = MissionConditionType::MissionComplete;
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(MissionCompleteCondition, id), SW_FIELD(MissionCompleteCondition, desc),
                      SW_FIELD(MissionCompleteCondition, missionConditionTypeStr),
                      SW_FIELD(MissionCompleteCondition, value)};
  }
  void OnAfterRead() {
    if (auto k = ParseMissionConditionType(missionConditionTypeStr)) m_conditionType = *k;
  }
};

struct MissionReward {
  int id = 0;
  std::string desc;
  float rewardValue = 0;
  std::string rewardTypeStr;
  ResourcesType m_rewardType = ResourcesType::None;
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(MissionReward, id), SW_FIELD(MissionReward, desc),
                      SW_FIELD(MissionReward, rewardValue), SW_FIELD(MissionReward, rewardTypeStr)};
  }
  void OnAfterRead() {
    if (auto t = ParseResourcesType(rewardTypeStr)) m_rewardType = *t;
  }
};

struct MissionUnlockPrecondition {
  int id = 0;
  std::string desc;
  int preMissionID = 0;
  MissionState preMissionState = MissionState::HasGotRewards;
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(MissionUnlockPrecondition, id), SW_FIELD(MissionUnlockPrecondition, desc),
                      SW_FIELD(MissionUnlockPrecondition, preMissionID)};
  }
};

// The mission table. Indexes point into the arrays, which are never resized after Init.
class MissionData : public JsonBase {
 public:
  std::vector<WorldMission> worldMissions;
  BatchMissionGroup batchMissionGroup;
  std::vector<Mission> missions;
  std::vector<MunicipalMission> municipalMissionGroup;

  std::map<int, WorldMission*> idWorldMissionDic;
  std::map<int, BatchMission*> idBatchMissionDic;
  // Insertion order matters to the save, so the id map is kept beside an ordered list.
  std::map<int, Mission*> idMissionDic;
  std::vector<Mission*> missionOrder;
  std::map<int, MunicipalMission*> idMunicipalDic;
  std::map<int, std::vector<int>> worldBatchMissionIDDic;

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(MissionData, worldMissions), SW_FIELD(MissionData, batchMissionGroup),
                      SW_FIELD(MissionData, missions), SW_FIELD(MissionData, municipalMissionGroup)};
  }
  // Parses every kind and reward name; false with `error` at the first bad one.
  bool ParseNames(std::string& error);
  void Init() override;
  void SetMisssion(Mission* mission);
  Mission* GetMission(int id) const;
};

struct MissionSave {
  int missionID = 0;
  int progressValue = 0;
  std::string missionStateStr;
  MissionState m_missionState = MissionState::NotUnLock;

  MissionSave() = default;
  MissionSave(int id, int progress, MissionState state) { SaveMission(id, progress, state); }
  void SaveMission(int id, int progress, MissionState state) {
    missionID = id;
    progressValue = progress;
    m_missionState = state;
  }
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(MissionSave, missionID), SW_FIELD(MissionSave, progressValue),
                      SW_FIELD(MissionSave, missionStateStr)};
  }
};

// A world's saved mission states. New records are appended to the arrays, so an array is never
// shorter than its index and writing it writes every record.
class MissionSaveData : public JsonBase {
 public:
  std::vector<MissionSave> batchMissionSaves;
  std::vector<MissionSave> missionSaves;
  std::map<int, size_t> idMissionSaveDic;
  std::map<int, size_t> batchMissionSaveDic;

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(MissionSaveData, batchMissionSaves), SW_FIELD(MissionSaveData, missionSaves)};
  }
  // Parses every state name; false with `error` at the first bad one.
  bool ParseNames(std::string& error);
  void Init() override;
  MissionSave& GetBatchMissionSave(int id, MissionState defaultState);
  const MissionSave* GetMissionSave(int id) const;
  void SaveBatchMission(int id, MissionState state);
  void SaveMission(int id, int progress, MissionState state);
  bool IsEmpty() const { return idMissionSaveDic.empty(); }
  void ClearMissionData();
  // The save text: the two arrays in this order, each record's members in field order.
  std::string ToJsonText();
};
