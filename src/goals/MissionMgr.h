#pragma once
// The mission service of a world's scene: loads the mission table and the world's save, files
// missions by state, advances them on progress reports (event 106), pays claims (107, 108),
// opens the next batch and points the camera at a task (110). Claims are saved at once and
// progress at most once a second, so a kill never lets a mission be paid twice.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/IEventListener.h"
#include "core/ILogic.h"
#include "core/SingletonAutoMono.h"
#include "goals/Mission.h"

class MissionMgr : public SingletonAutoMono<MissionMgr>, public IEventListener, public ILogic {
 public:
  static constexpr const char* missionDataPath = "GameData/MissionData";
  // The preference that holds a world's save.
  static std::string SaveKey(int worldId) { return std::to_string(worldId) + "Missions_Save"; }
  // Claims paid in this process, for the headless summary.
  static int64_t ClaimsPaid() { return claimsPaid_; }

  void InitMissions(int worldId);
  void SaveMissions();
  void ClearMission(int worldId);
  // Id 0 always reads as rewarded (a feature that is on from the start).
  virtual std::shared_ptr<Mission> GetMission(int id);
  bool TryGetMission(int id, std::shared_ptr<Mission>& mission);
  bool IsExistMission(int id) const { return keyMissionDic.contains(id); }
  bool IsNeedUpdate(MissionConditionType kind) const;

  BatchMission* GetBatchMission();
  BatchMission* ActiveBatch() const { return batchMission; }
  const std::vector<BatchMission*>& BatchMissions() const { return batchMissionList; }
  void UpdateBatchMission();
  void UpdateMissionProgress(BatchMission* batch);
  void MissionProgress(Mission* mission);
  MunicipalMission* GetMunicipalMission();

  static bool IsProgressType(MissionConditionType kind);
  static bool IsSumType(MissionConditionType kind);
  static bool IsFocusOnType(MissionConditionType kind);
  static bool IsHasMisssionGuide(MissionConditionType kind);

  void ModifyMissionState(int id, MissionState state);
  void UnlockMission(int id) { ModifyMissionState(id, MissionState::NotAccept); }
  void AcceptMission(int id) { ModifyMissionState(id, MissionState::HasAccepedButNoFinish); }
  void FinishMission(int id) { ModifyMissionState(id, MissionState::HasFinishedButNoGetRewards); }

  bool HandleEvent(uint32_t key, const ParamList* paramList) override;
  int GetListenerPriority(uint32_t) override { return 0; }
  void OnFixedUpdate() override {}
  void OnUpdate() override;
  void OnLateUpdate() override {}

  void Start() override;
  void OnDestroy() override;

 private:
  static constexpr uint32_t kKeys[] = {106, 107, 108, 110};
  inline static int64_t claimsPaid_ = 0;

  bool LoadMissions();
  bool InitCurWorldMission();
  void ClassifyAddList(Mission* m);
  void DivideByMissions(Mission* m);
  void UpdateLockMissionsStatus();
  void RefreshMissions(const std::vector<int>& ids, MissionConditionType kind, int value);
  void GetMissionRewards(int id, int multiple);
  void GetBatchMissionRewards(int id, int multiple);
  void MissionTipGuide(int id);
  void Send(uint32_t key);
  // The next batch opens two frames after a claim.
  void NextBatchSoon();
  float PlayTimeSeconds() const;
  // SaveMissions flushes the store; progress saved during play waits for the engine's commit.
  void WriteMissions(bool flush);

  int m_iWorldID = 1;
  std::shared_ptr<MissionData> m_missionData;
  MissionSaveData m_missionSaveData;
  std::map<int, Mission*> keyMissionDic;
  std::vector<int> keyMissionOrder;
  std::vector<BatchMission*> batchMissionList;
  std::vector<int> batchMissionIDList;
  BatchMission* batchMission = nullptr;
  MunicipalMission* municipalMission = nullptr;
  std::vector<int> notUnLockMissionIDList, acceptNotGetRewardsIDList, hasGotRewarsIDList;
  std::map<MissionConditionType, std::vector<int>> conditionTypeCdDic;

  bool attached_ = false;
  bool progressDirty_ = false;
  float lastSaveTime_ = -1e9f;
};
