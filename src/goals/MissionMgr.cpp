/*
 * Turns the mission table, the stored save and incoming events into mission states. InitMissions
 * loads the table, lays the save over it and files mission ids by state and by condition kind.
 * After that HandleEvent drives the work: a progress report runs through RefreshMissions and
 * MissionProgress to ModifyMissionState, and a claim pays out, saves and schedules the next batch.
 * The Mission and BatchMission pointers kept here point into m_missionData, so they are valid only
 * while that table lives and are rebuilt or cleared along with it.
 */
#include "goals/MissionMgr.h"

#include <algorithm>
#include <any>

#include "core/GameEventKey.h"
#include "core/Log.h"
#include "core/LogicNodeMgr.h"
#include "core/Timer.h"
#include "core/UIServices.h"
#include "core/UpdateCanmeraMsg.h"
#include "engine/core/Engine.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/Resources.h"
#include "engine/headless/HeadlessDriver.h"
#include "services/GameGAEvent.h"

using engine::PlayerPrefs;

namespace {
// Seconds between progress writes, counted from the last write of either sort, since a claim's
// save restarts the clock too.
constexpr float kProgressSaveInterval = 1.0f;

// The three values are passed to UpdateCanmeraMsg in this order.
struct GuideTarget {
  int tag, param1, param2;
};

// Where the camera goes for a task of each kind; a zero tag sends nothing.
constexpr GuideTarget GuideFor(int kind) {
  // The position in the table is the numeric condition kind, so entries can't be reordered or
  // dropped. It covers kinds 0 to 62: entry 58 is {16, 16, 4} and entry 62, the last, is {14,
  // 1401, 4}.
  constexpr GuideTarget table[] = {
      {0, 0, 0},          {10, 10, 2},        {11, 1101, 2},      {13, 1301, 2},      {17, 1701, 2},
      {18, 1801, 2},      {20, 2001, 2},      {10, 10, 3},        {11, 1101, 3},      {11, 1102, 3},
      {11, 1105, 1},      {11, 1103, 1},      {11, 1104, 1},      {13, 1301, 3},      {13, 1302, 1},
      {12, 1201, 1},      {12, 1202, 1},      {14, 1401, 1},      {14, 1402, 1},      {14, 1403, 1},
      {14, 1404, 1},      {14, 1405, 1},      {14, 1406, 1},      {14, 1407, 1},      {14, 1408, 1},
      {15, 1501, 1},      {15, 1502, 1},      {15, 1503, 1},      {15, 1504, 1},      {16, 1601, 1},
      {16, 1602, 1},      {17, 1701, 3},      {17, 1702, 1},      {18, 1801, 3},      {18, 1802, 1},
      {18, 1803, 1},      {18, 1804, 1},      {19, 1901, 1},      {19, 1902, 1},      {20, 2001, 3},
      {20, 2002, 1},      {20, 2003, 1},      {21, 2101, 1},      {21, 2102, 1},      {10, 10, 1},
      {11, 11, 1},        {12, 12, 1},        {13, 13, 1},        {14, 14, 1},        {15, 15, 1},
      {16, 16, 1},        {17, 17, 1},        {18, 18, 1},        {19, 19, 1},        {20, 20, 1},
      {21, 21, 1},        {0, 0, 0},          {0, 0, 0},          {16, 16, 4},        {0, 0, 0},
      {0, 0, 0},          {0, 0, 0},          {14, 1401, 4}};
  // A kind outside the table, such as -1 or 63, gets the zero target, and MissionTipGuide then
  // sends nothing.
  return kind >= 0 && kind < static_cast<int>(std::size(table)) ? table[kind] : GuideTarget{0, 0, 0};
}

// Answers null for a missing list, a short list or a value of another type, because the pointer
// form of any_cast does not throw. The type must match exactly. The result points into the list
// and must not outlive it.
template <class T>
const T* Param(const ParamList* params, size_t i) {
  return params && params->size() > i ? std::any_cast<T>(&(*params)[i]) : nullptr;
}

// any_cast does not convert between an enum and an int, so both forms of sender are tried. -1
// means no kind was given, which keeps it apart from 0, the request to check the batch.
int KindParam(const ParamList* params) {
  if (const auto* k = Param<MissionConditionType>(params, 0)) return static_cast<int>(*k);
  if (const int* k = Param<int>(params, 0)) return *k;
  return -1;
}

void RemoveId(std::vector<int>& list, int id) { list.erase(std::remove(list.begin(), list.end(), id), list.end()); }
bool Holds(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }
}  // namespace

// ---- loading ---------------------------------------------------------------------------------

void MissionMgr::InitMissions(int worldId) {
  // The lists and maps are emptied first, so a second call for another world neither mixes ids nor
  // keeps pointers into the old table.
  notUnLockMissionIDList.clear();
  acceptNotGetRewardsIDList.clear();
  hasGotRewarsIDList.clear();
  conditionTypeCdDic.clear();
  keyMissionDic.clear();
  keyMissionOrder.clear();
  batchMissionList.clear();
  batchMissionIDList.clear();
  batchMission = nullptr;
  municipalMission = nullptr;
  // Must be set before LoadMissions, which picks both the batches and the save key by it.
  m_iWorldID = worldId;
  engine::Report::SetFigure("missions_claimed", [] { return static_cast<double>(claimsPaid_); });

  // A failed load is logged and the set-up goes on with whatever missions were filed by then,
  // possibly none.
  if (!LoadMissions()) Log::Error("读取任务数据表失败");
  for (int id : keyMissionOrder) {
    Mission* m = keyMissionDic[id];
    // A mission loaded as NotAccept is moved on to accepted inside this call and is filed by kind
    // there already. The DivideByMissions below then finds its id in the list and adds no second
    // one.
    ClassifyAddList(m);
    DivideByMissions(m);
  }
  // Runs after the filing, because opening a batch moves ids out of the lists built above.
  UpdateLockMissionsStatus();
}

bool MissionMgr::LoadMissions() {
  std::string error;
  auto table = engine::Resources::LoadRecord<MissionData>(missionDataPath, &error);
  if (!table) {
    Log::Error("MissionMgr: {}", error);
    return false;
  }
  // The table gets its final place on the heap before InitCurWorldMission takes pointers into it.
  m_missionData = std::make_shared<MissionData>(std::move(*table));
  if (!m_missionData->ParseNames(error)) {
    Log::Error("MissionMgr: {}", error);
    // With no table GetMission finds no mission except id 0 and WriteMissions stops early, so the
    // stored save is not overwritten.
    m_missionData.reset();
    return false;
  }
  m_missionData->Init();
  // Has to come before the save is applied, since the loop over batchMissionList below needs the
  // batches of this world.
  if (!InitCurWorldMission()) return false;

  const std::string key = SaveKey(m_iWorldID);
  const std::string text = PlayerPrefs::GetString(key, "");
  m_missionSaveData = MissionSaveData{};
  if (!text.empty()) {
    auto save = engine::ParseRecord<MissionSaveData>(text, key, error);
    if (save && save->ParseNames(error)) {
      m_missionSaveData = std::move(*save);
      m_missionSaveData.Init();
    } else {
      // The bad text stays beside the store for a look later; the world starts afresh.
      Log::Error("读取任务数据表失败");
      Log::Error("MissionMgr: {}; kept as {}.corrupt", error, key);
      PlayerPrefs::SetString(key + ".corrupt", text);
      m_missionSaveData = MissionSaveData{};
    }
  }
  // With nothing saved the table's own states become the first save, and there is nothing to read
  // back.
  if (m_missionSaveData.IsEmpty()) {
    SaveMissions();
    return true;
  }
  for (BatchMission* b : batchMissionList)
    b->m_missionState = m_missionSaveData.GetBatchMissionSave(b->id, b->m_missionState).m_missionState;
  // A mission the save doesn't know keeps the progress and state from the table. States are set
  // directly here, without ModifyMissionState, because InitMissions files the missions only
  // afterwards.
  for (Mission* m : m_missionData->missionOrder) {
    if (const MissionSave* s = m_missionSaveData.GetMissionSave(m->id)) {
      m->progressValue = s->progressValue;
      m->m_missionState = s->m_missionState;
    }
  }
  return true;
}

// Collects the world's missions in play order, batch by batch and then the municipal ones. Fails
// if the world has no batch list, no world entry or no municipal group.
bool MissionMgr::InitCurWorldMission() {
  batchMissionList.clear();
  MissionData& data = *m_missionData;
  auto ids = data.worldBatchMissionIDDic.find(m_iWorldID);
  auto world = data.idWorldMissionDic.find(m_iWorldID);
  if (ids == data.worldBatchMissionIDDic.end() || world == data.idWorldMissionDic.end()) return false;
  batchMissionIDList = ids->second;
  auto group = data.idMunicipalDic.find(world->second->municipalMissionId);
  for (int id : batchMissionIDList) {
    BatchMission* b = data.idBatchMissionDic[id];
    batchMissionList.push_back(b);
    for (int mid : b->missionIds)
      if (Mission* m = data.GetMission(mid); m && !keyMissionDic.contains(mid)) {
        // An id that appears in two batches is taken once, at its first place, so InitMissions
        // classifies it once.
        keyMissionDic[mid] = m;
        keyMissionOrder.push_back(mid);
      }
  }
  if (group == data.idMunicipalDic.end()) return false;
  municipalMission = group->second;
  // By reference, because the addresses are kept: the missions container must not grow or be
  // replaced while keyMissionDic points into it.
  for (Mission& m : municipalMission->missions) {
    data.SetMisssion(&m);
    if (!keyMissionDic.contains(m.id)) {
      keyMissionDic[m.id] = &m;
      keyMissionOrder.push_back(m.id);
    }
  }
  return true;
}

// ---- saving ----------------------------------------------------------------------------------

void MissionMgr::SaveMissions() { WriteMissions(true); }

// Copies the live states into the save record and stores it as text. With flush the store is
// committed at once, without it the text waits for the next commit.
void MissionMgr::WriteMissions(bool flush) {
  if (!m_missionData) {
    Log::Error("保存任务数据表失败");
    return;
  }
  for (BatchMission* b : batchMissionList) m_missionSaveData.SaveBatchMission(b->id, b->m_missionState);
  for (Mission* m : m_missionData->missionOrder)
    m_missionSaveData.SaveMission(m->id, m->progressValue, m->m_missionState);
  PlayerPrefs::SetString(SaveKey(m_iWorldID), m_missionSaveData.ToJsonText());
  if (flush) PlayerPrefs::Save();
  // Both sorts of write clear the flag and restart the clock: after a claim saved at 10.0 s, new
  // progress is written at 11.0 s at the earliest.
  progressDirty_ = false;
  lastSaveTime_ = engine::Time::unscaledTime();
}

// Touches only the stored text. Missions in memory keep their state, and a later write for the
// same world fills the key again.
void MissionMgr::ClearMission(int worldId) { PlayerPrefs::SetString(SaveKey(worldId), ""); }

// A change made 0.4 s after the last write waits about 0.6 s more, and reports arriving meanwhile
// share that one write.
void MissionMgr::OnUpdate() {
  // Progress made in play reaches the store with the engine's next commit, like any other value.
  if (progressDirty_ && engine::Time::unscaledTime() - lastSaveTime_ >= kProgressSaveInterval) WriteMissions(false);
}

// ---- lookups ---------------------------------------------------------------------------------

std::shared_ptr<Mission> MissionMgr::GetMission(int id) {
  // Each call makes a new object that belongs to no table, so changes to it are lost.
  if (id == 0) {
    auto m = std::make_shared<Mission>();
    m->m_missionState = MissionState::HasGotRewards;
    return m;
  }
  if (!m_missionData) return nullptr;
  Mission* m = m_missionData->GetMission(id);
  // The pointer shares ownership of the whole table, not of the single mission. A caller that
  // still holds it after OnDestroy keeps the table alive instead of holding a dangling pointer.
  return m ? std::shared_ptr<Mission>(m_missionData, m) : nullptr;
}

// On failure the caller's pointer is overwritten with null, whatever it held before.
bool MissionMgr::TryGetMission(int id, std::shared_ptr<Mission>& mission) {
  mission = GetMission(id);
  return mission != nullptr;
}

// True once a mission of this kind has been filed, even if it has finished since: a state change
// takes ids out of the state lists but not out of this map.
bool MissionMgr::IsNeedUpdate(MissionConditionType kind) const {
  auto it = conditionTypeCdDic.find(kind);
  return it != conditionTypeCdDic.end() && !it->second.empty();
}

// For these kinds a report is an amount to add, for the others a level reached. Kind 64 lies
// between the two ranges and is not summed.
bool MissionMgr::IsSumType(MissionConditionType kind) {
  const int k = static_cast<int>(kind);
  return (k >= 56 && k <= 63) || (k >= 65 && k <= 67);
}
bool MissionMgr::IsProgressType(MissionConditionType kind) { return IsSumType(kind); }
bool MissionMgr::IsFocusOnType(MissionConditionType kind) {
  const int k = static_cast<int>(kind);
  return k < 56 || k > 62;
}
// Kinds 58 and 62 are let through because GuideFor has targets for them, while 56, 57 and 59 to 61
// have zero tags there.
bool MissionMgr::IsHasMisssionGuide(MissionConditionType kind) {
  const int k = static_cast<int>(kind);
  return k < 56 || k == 58 || k == 62 || k > 67;
}

// ---- filing and batches ----------------------------------------------------------------------

void MissionMgr::ClassifyAddList(Mission* m) {
  switch (m->m_missionState) {
    case MissionState::NotUnLock: notUnLockMissionIDList.push_back(m->id); break;
    // NotAccept has no list of its own. ModifyMissionState moves the mission on at once and calls
    // back here with the accepted state, so unlocking a mission also accepts it.
    case MissionState::NotAccept: ModifyMissionState(m->id, MissionState::HasAccepedButNoFinish); break;
    case MissionState::HasAccepedButNoFinish:
    case MissionState::HasFinishedButNoGetRewards: acceptNotGetRewardsIDList.push_back(m->id); break;
    case MissionState::HasGotRewards: hasGotRewarsIDList.push_back(m->id); break;
  }
}

// Files a mission under the kind whose reports advance it. Locked missions are included, so most
// kinds can gather progress before their batch opens.
void MissionMgr::DivideByMissions(Mission* m) {
  if (m->m_missionState != MissionState::NotUnLock && m->m_missionState != MissionState::HasAccepedButNoFinish)
    return;
  std::vector<int>& list = conditionTypeCdDic[m->m_conditionType];
  // The same mission comes by while locked and again when accepted, and a double entry would add
  // each report twice.
  if (!Holds(list, m->id)) list.push_back(m->id);
}

// The way a mission changes state in play: it leaves its old list, takes the new state and is
// filed again. Setting the state field alone would leave the lists out of step.
void MissionMgr::ModifyMissionState(int id, MissionState state) {
  std::shared_ptr<Mission> m = GetMission(id);
  if (!m) {
    Log::Error("MissionMgr::ModifyMissionState-> id {} 任务不存在！", id);
    return;
  }
  // Without this a repeated call would take the id out and file it again at the end of its list.
  if (m->m_missionState == state) return;
  for (std::vector<int>* list : {&notUnLockMissionIDList, &acceptNotGetRewardsIDList, &hasGotRewarsIDList})
    if (Holds(*list, id)) {
      RemoveId(*list, id);
      break;
    }
  // Set before the two filing calls, as both read the state from the mission.
  m->m_missionState = state;
  ClassifyAddList(m.get());
  DivideByMissions(m.get());
}

// The first batch in table order that isn't paid yet, which includes one that is finished but
// unclaimed. Null means that all are paid or that none exist.
BatchMission* MissionMgr::GetBatchMission() {
  if (batchMissionList.empty()) {
    Log::Error("不存在任何批任务，请检查配置！");
    return nullptr;
  }
  for (BatchMission* b : batchMissionList)
    if (b->m_missionState != MissionState::HasGotRewards && Holds(batchMissionIDList, b->id)) return b;
  return nullptr;
}

void MissionMgr::UpdateLockMissionsStatus() {
  // The active batch stays until its own reward is claimed, so the next one can't open over an
  // unpaid one.
  if (batchMission && batchMission->m_missionState != MissionState::HasGotRewards) return;
  batchMission = GetBatchMission();
  // Missions that finished while still locked keep their state, so their reward can be claimed as
  // soon as the batch opens.
  if (batchMission)
    for (int id : batchMission->missionIds)
      if (std::shared_ptr<Mission> m = GetMission(id); m && (m->m_missionState == MissionState::NotUnLock ||
                                                             m->m_missionState == MissionState::NotAccept))
        ModifyMissionState(id, MissionState::NotAccept);
  Send(GameEventKey::UpdateTaskPanel);
}

// A batch is finished when its missions are claimed, not merely finished. An id without a mission
// holds the batch back, and a batch with no ids counts as finished.
void MissionMgr::UpdateBatchMission() {
  if (!batchMission || batchMission->m_missionState == MissionState::HasGotRewards) return;
  for (int id : batchMission->missionIds) {
    std::shared_ptr<Mission> m = GetMission(id);
    if (!m || m->m_missionState != MissionState::HasGotRewards) return;
  }
  batchMission->m_missionState = MissionState::HasFinishedButNoGetRewards;
}

// Compares the progress already gathered with the targets, without adding any.
void MissionMgr::UpdateMissionProgress(BatchMission* batch) {
  if (!batch || batch->m_missionState == MissionState::HasFinishedButNoGetRewards ||
      batch->m_missionState == MissionState::HasGotRewards)
    return;
  for (int id : batch->missionIds)
    if (std::shared_ptr<Mission> m = GetMission(id)) MissionProgress(m.get());
}

void MissionMgr::MissionProgress(Mission* m) {
  if (!m || m->m_missionState == MissionState::HasFinishedButNoGetRewards ||
      m->m_missionState == MissionState::HasGotRewards)
    return;
  // Reaching the target is enough: with a target of 5, progress 5 finishes the mission and 4 does
  // not.
  if (m->progressValue >= m->conditionValue) FinishMission(m->id);
}

// Not a plain getter: it also opens milestones that are still locked, which ends with them
// accepted. Later calls find nothing left to open.
MunicipalMission* MissionMgr::GetMunicipalMission() {
  if (!municipalMission) return nullptr;
  for (Mission& m : municipalMission->missions)
    if (m.m_missionState == MissionState::NotUnLock || m.m_missionState == MissionState::NotAccept)
      ModifyMissionState(m.id, MissionState::NotAccept);
  return municipalMission;
}

// ---- events ----------------------------------------------------------------------------------

void MissionMgr::Start() {
  LogicNodeMgr* root = LogicNodeMgr::Instance();
  root->AttachLogic(this, LogicNode::LogicType::Default, 0);
  for (uint32_t key : kKeys) root->AttachListener(key, this);
  attached_ = true;
}

void MissionMgr::OnDestroy() {
  // Detaches only what Start attached, and asks for the bus only while it is initialized.
  if (attached_ && LogicNodeMgr::IsInitialized()) {
    LogicNodeMgr* root = LogicNodeMgr::Instance();
    root->DetachLogic(this);
    for (uint32_t key : kKeys) root->DetachListener(key, this);
  }
  attached_ = false;
  // Saved before anything is cleared, since the write reads both the table and the batch list.
  if (m_missionData) SaveMissions();
  m_missionData.reset();
  m_missionSaveData = MissionSaveData{};
  // These pointers led into the table just released, so they go with it.
  batchMission = nullptr;
  municipalMission = nullptr;
  batchMissionIDList.clear();
  batchMissionList.clear();
  keyMissionDic.clear();
  keyMissionOrder.clear();
}

void MissionMgr::NextBatchSoon() {
  // The flag is shared with the callback and so outlives this object, which lets the callback read
  // it before it touches any member.
  std::shared_ptr<bool> alive = logicLife();
  Timer::FrameTimer(2, [this, alive] {
    if (*alive) UpdateLockMissionsStatus();
  });
}

// The panels that refresh on these come later than the missions; until one listens there is
// nobody to tell.
void MissionMgr::Send(uint32_t key) {
  LogicNodeMgr* root = LogicNodeMgr::Instance();
  if (root->HasListener(key)) root->SendEvent(key);
}

float MissionMgr::PlayTimeSeconds() const {
  // The counter already holds seconds, as the tutorial's events send them.
  return static_cast<float>(UIServices::Current().PlayTimeCounter());
}

bool MissionMgr::HandleEvent(uint32_t key, const ParamList* params) {
  switch (key) {
    case GameEventKey::UpdateMission: {
      const int kind = KindParam(params);
      const int* value = Param<int>(params, 1);
      // Kind 0 carries no progress and asks for the batch check. A missing kind (-1) skips both
      // branches and still refreshes the task panel.
      if (kind == 0) {
        UpdateBatchMission();
      } else if (kind > 0) {
        const auto k = static_cast<MissionConditionType>(kind);
        // Looked up with find, so a report that no mission waits for leaves no empty entry behind.
        // A missing value counts as 0.
        if (auto it = conditionTypeCdDic.find(k); it != conditionTypeCdDic.end())
          RefreshMissions(it->second, k, value ? *value : 0);
        if (k == MissionConditionType::CompletedBury) Send(GameEventKey::UpdateMunicipalPanel);
      }
      Send(GameEventKey::UpdateTaskPanel);
      break;
    }
    case GameEventKey::GetMissionReward: {
      const int* id = Param<int>(params, 0);
      const int* multiple = Param<int>(params, 1);
      if (id) GetMissionRewards(*id, multiple ? *multiple : 1);
      break;
    }
    case GameEventKey::GetBatchMissionReward: {
      const int* id = Param<int>(params, 0);
      const int* multiple = Param<int>(params, 1);
      // The id may be missing because it only labels the payment and the statistics. The active
      // batch decides what is paid.
      GetBatchMissionRewards(id ? *id : 0, multiple ? *multiple : 1);
      break;
    }
    case GameEventKey::MissionGuide:
      if (const int* id = Param<int>(params, 0)) MissionTipGuide(*id);
      break;
    default: break;
  }
  return true;
}

void MissionMgr::RefreshMissions(const std::vector<int>& ids, MissionConditionType kind, int value) {
  const int k = static_cast<int>(kind);
  const std::vector<int> walk = ids;  // a state change may file into this very list
  for (int id : walk) {
    std::shared_ptr<Mission> m = GetMission(id);
    if (!m) continue;
    // Kinds 56 to 62 count only from the unlocking on, while the other kinds gather progress when
    // still locked.
    if (k >= 56 && k <= 62 && m->m_missionState == MissionState::NotUnLock) continue;
    // With progress 7 and a target of 10, a report of 5 gives 12, capped to 10, for a summed kind.
    // For another kind 7 stays, as the highest level counts. The 64-bit sum can't overflow before
    // the cap.
    const int64_t next = IsSumType(kind) ? static_cast<int64_t>(m->progressValue) + value
                                         : std::max<int64_t>(m->progressValue, value);
    m->progressValue = static_cast<int>(std::min<int64_t>(next, m->conditionValue));
    // Must follow the new value, which it compares with the target.
    MissionProgress(m.get());
    progressDirty_ = true;
  }
}

void MissionMgr::GetMissionRewards(int id, int multiple) {
  GameGAEvent::Event("World_" + std::to_string(m_iWorldID) + ":Task:" + std::to_string(id), PlayTimeSeconds());
  std::shared_ptr<Mission> m = GetMission(id);
  if (!m || m->m_missionState == MissionState::HasGotRewards) return;
  // Only a finished task pays, whoever asks.
  if (m->m_missionState != MissionState::HasFinishedButNoGetRewards) {
    Log::Warn("MissionMgr: a claim of task {} refused, it is not finished", id);
    return;
  }
  Send(GameEventKey::MissionFinish);
  // Multiplied in 64 bits and then clamped: 2 times 1,500,000,000 would overflow an int, and is
  // paid as 2,147,483,647.
  const int64_t amount = static_cast<int64_t>(multiple) * m->rewardValue;
  UIServices::Current().GetReward(m->m_rewardType, static_cast<int>(std::clamp<int64_t>(amount, 0, INT32_MAX)),
                                  "mission_" + std::to_string(id), m->rewardId);
  // Set before SaveMissions, so the save already holds the claim and a second request stops at the
  // checks above.
  ModifyMissionState(id, MissionState::HasGotRewards);
  ++claimsPaid_;
  SaveMissions();
  NextBatchSoon();
  UIServices::Current().MissionRewardUnlock(id);
}

void MissionMgr::GetBatchMissionRewards(int id, int multiple) {
  // Only a finished, unpaid active batch pays; a stray claim is ignored.
  if (!batchMission || batchMission->m_missionState != MissionState::HasFinishedButNoGetRewards) return;
  Send(GameEventKey::MissionFinish);
  const int64_t amount = static_cast<int64_t>(multiple) * batchMission->rewardValue;
  UIServices::Current().GetReward(batchMission->m_rewardType,
                                  static_cast<int>(std::clamp<int64_t>(amount, 0, INT32_MAX)),
                                  "mission_" + std::to_string(id), 0);
  // Set directly, because batches are not filed in the state lists that ModifyMissionState
  // maintains.
  batchMission->m_missionState = MissionState::HasGotRewards;
  ++claimsPaid_;
  SaveMissions();
  NextBatchSoon();
  GameGAEvent::Event("World_" + std::to_string(m_iWorldID) + ":BatchTask:" + std::to_string(id),
                     PlayTimeSeconds());
}

// Translates the mission's condition kind into a camera message. An unknown id or a kind without a
// target leaves the camera where it is.
void MissionMgr::MissionTipGuide(int id) {
  std::shared_ptr<Mission> m = GetMission(id);
  if (!m) return;
  const GuideTarget g = GuideFor(static_cast<int>(m->m_conditionType));
  if (g.tag == 0) return;
  LogicNodeMgr::Instance()->SendEvent(GameEventKey::UpdateCamera,
                                      ParamList{UpdateCanmeraMsg(g.tag, g.param1, g.param2)});
}
