// Missions against the shipped table: restoring a save, progress by kind, claims that pay once
// (also across a kill right after the claim), stray batch claims, the camera guide and the
// reward gate.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <random>
#include <vector>

#include "config/ConfigEnums.h"
#include "core/GameEventKey.h"
#include "core/LogicNodeMgr.h"
#include "core/UIServices.h"
#include "core/UpdateCanmeraMsg.h"
#include "engine/core/Engine.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/SqlitePrefsStore.h"
#include "goals/MissionMgr.h"
#include "offers/AdsManager.h"
#include "services/DesktopZorvikSDK.h"

using engine::PlayerPrefs;

namespace {

// One recorded GetReward call, kept in call order so that tests can check both the number of
// payments and their content.
struct Paid {
  ResourcesType type;
  int value;
  std::string channel;
};

// Takes the place of the game's services: payments and unlocks are only written down, so a test
// can tell a refused claim from a paid one. The fourth argument of GetReward is dropped and cannot
// be checked here.
class RecordingServices : public UIServices {
 public:
  std::vector<Paid> paid;
  std::vector<int> unlocked;
  void GetReward(ResourcesType type, int value, const std::string& channel, int) override {
    paid.push_back({type, value, channel});
  }
  void MissionRewardUnlock(int id) override { unlocked.push_back(id); }
  // Stays 0 until a test sets it, and is handed out unchanged as the play time.
  int64_t playSeconds = 0;
  int64_t PlayTimeCounter() const override { return playSeconds; }
};

// Listens for what the manager sends.
class Probe : public IEventListener {
 public:
  // Every delivered event is kept in arrival order, repeats included, which is what lets Count
  // prove that something was sent exactly once or not at all.
  std::vector<uint32_t> keys;
  std::vector<UpdateCanmeraMsg> camera;
  bool HandleEvent(uint32_t key, const ParamList* p) override {
    keys.push_back(key);
    // The null and empty checks must come before the index. The cast throws std::bad_any_cast if
    // the first parameter is of another type.
    if (key == GameEventKey::UpdateCamera && p && !p->empty()) camera.push_back(std::any_cast<UpdateCanmeraMsg>((*p)[0]));
    return true;
  }
  int GetListenerPriority(uint32_t) override { return 0; }
  size_t Count(uint32_t key) const { return static_cast<size_t>(std::count(keys.begin(), keys.end(), key)); }
};

// Two random numbers in the name keep test runs from sharing a store file; the fixture removes the
// directory at the end.
std::filesystem::path FreshDir() {
  std::random_device rd;
  auto p = std::filesystem::temp_directory_path() / ("stillwater-missions-" + std::to_string(rd()) + std::to_string(rd()));
  std::filesystem::create_directories(p);
  return p;
}

// Holds one engine at a time and drives the manager through events and frames, as the game does.
// NewProcess imitates a restart, and Start then loads a world.
class MissionsTest : public ::testing::Test {
 protected:
  MissionsTest() : dir(FreshDir()) { NewProcess(false); }
  // The services pointer is withdrawn first, then the engine goes, and only then the directory in
  // which its store file may lie. The error_code overload keeps a failed removal from throwing out
  // of a destructor.
  ~MissionsTest() override {
    UIServices::Install(nullptr);
    engine.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  // A fresh engine; with `disk` the preferences live in a store file in `dir`.
  void NewProcess(bool disk) {
    UIServices::Install(nullptr);
    // Without this reset, the assignment below would build the new engine while the old one still
    // exists.
    engine.reset();
    engine::EngineConfig cfg;
    cfg.dataDir = dir;
    // This is the shipped data, so the mission and batch ids, targets and rewards expected in
    // these tests change with the table.
    cfg.resourceRoot = STILLWATER_SOURCE_DATA_DIR;
    engine = std::make_unique<engine::Engine>(cfg);
    if (disk) engine->SetPrefsStore(engine::SqlitePrefsStore::Open(dir));
    // Assigning a fresh object drops earlier payments and the play time but keeps the address that
    // is installed next.
    services = RecordingServices{};
    UIServices::Install(&services);
  }
  // The probe is attached before InitMissions so that events sent while the world loads are
  // counted as well. The two frames let them arrive.
  MissionMgr& Start(int world = 1) {
    probe = Probe{};
    for (uint32_t k : {GameEventKey::UpdateTaskPanel, GameEventKey::MissionFinish, GameEventKey::UpdateCamera,
                       GameEventKey::UpdateMunicipalPanel})
      LogicNodeMgr::Instance()->AttachListener(k, &probe);
    MissionMgr* m = MissionMgr::Instance();
    m->InitMissions(world);
    Frames(2);
    return *m;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Frame(1.0 / 60);
  }
  void Send(uint32_t key, ParamList p) {
    LogicNodeMgr::Instance()->SendEvent(key, std::move(p));
    Frames(2);  // delivered in the frame after the one it was sent in
  }
  void Report(MissionConditionType kind, int value) { Send(GameEventKey::UpdateMission, ParamList{kind, value}); }
  // State and Progress dereference the result unchecked, so pass only ids the manager knows. For a
  // possibly unknown id, call GetMission and test the pointer.
  MissionState State(int id) { return MissionMgr::Instance()->GetMission(id)->m_missionState; }
  int Progress(int id) { return MissionMgr::Instance()->GetMission(id)->progressValue; }

  // Members are destroyed in reverse order, so services and probe would go before the engine; that
  // is why the destructor resets the engine itself.
  std::filesystem::path dir;
  std::unique_ptr<engine::Engine> engine;
  RecordingServices services;
  Probe probe;
};

TEST_F(MissionsTest, AFreshWorldSavesAtOnceAndOpensItsFirstBatch) {
  MissionMgr& m = Start();
  ASSERT_NE(m.ActiveBatch(), nullptr);
  EXPECT_EQ(m.ActiveBatch()->id, 11);
  for (int id : {101, 102, 103}) EXPECT_EQ(State(id), MissionState::HasAccepedButNoFinish) << id;
  EXPECT_EQ(State(104), MissionState::NotUnLock);
  // Id 0 counts as already claimed.
  EXPECT_EQ(State(0), MissionState::HasGotRewards);
  const std::string save = PlayerPrefs::GetString("1Missions_Save");
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. The
  // text still says NotUnLock although 101 is accepted in memory: it was written before the batch
  // opened.
  EXPECT_EQ(save.rfind(R"({"batchMissionSaves":[{"missionID":11,"progressValue":0,"missionStateStr":"NotUnLock"})", 0), 0u)
      << save;
  EXPECT_NE(save.find(R"({"missionID":101,"progressValue":0,"missionStateStr":"NotUnLock"})"), std::string::npos);
  EXPECT_TRUE(PlayerPrefs::GetString("2Missions_Save").empty());
  EXPECT_GE(probe.Count(GameEventKey::UpdateTaskPanel), 1u);

  // The other world keeps a save of its own.
  MissionMgr::Instance()->OnDestroy();
  // The copy is taken after OnDestroy, so anything written while the first world closes does not
  // count as a change made by the second.
  const std::string first = PlayerPrefs::GetString("1Missions_Save");
  MissionMgr& second = Start(2);
  ASSERT_NE(second.ActiveBatch(), nullptr);
  EXPECT_EQ(second.ActiveBatch()->id, 21);
  EXPECT_EQ(State(201), MissionState::HasAccepedButNoFinish);
  EXPECT_EQ(PlayerPrefs::GetString("1Missions_Save"), first);
  EXPECT_FALSE(PlayerPrefs::GetString("2Missions_Save").empty());
}

TEST_F(MissionsTest, RestoresASaveInTheExactShapeAndKeepsACorruptOne) {
  // Batch 11 is claimed and 12 is not, so 12 must become the active one. Mission 105 has no record
  // on purpose.
  PlayerPrefs::SetString("1Missions_Save", R"({"batchMissionSaves":[
      {"missionID":11,"progressValue":0,"missionStateStr":"HasGotRewards"},
      {"missionID":12,"progressValue":0,"missionStateStr":"NotUnLock"}],
    "missionSaves":[
      {"missionID":101,"progressValue":1,"missionStateStr":"HasGotRewards"},
      {"missionID":104,"progressValue":2,"missionStateStr":"NotAccept"},
      {"missionID":106,"progressValue":350,"missionStateStr":"HasAccepedButNoFinish"}]})");
  MissionMgr& m = Start();
  EXPECT_EQ(State(101), MissionState::HasGotRewards);
  EXPECT_EQ(State(104), MissionState::HasAccepedButNoFinish);  // a saved NotAccept is accepted
  EXPECT_EQ(Progress(104), 2);
  EXPECT_EQ(Progress(106), 350);
  EXPECT_EQ(State(105), MissionState::HasAccepedButNoFinish);  // no record: opened with its batch
  ASSERT_NE(m.ActiveBatch(), nullptr);
  EXPECT_EQ(m.ActiveBatch()->id, 12);

  // A save that does not parse is kept aside and the world starts afresh.
  for (const char* bad : {"{not json", R"({"batchMissionSaves":[],"missionSaves":[{"missionID":101,"progressValue":1,"missionStateStr":"Paid"}]})"}) {
    // The previous run is ended before the bad text goes in, so it cannot save over it. The second
    // text is valid JSON with an unknown state name, which must reject the whole save just like
    // broken JSON.
    MissionMgr::Instance()->OnDestroy();
    PlayerPrefs::SetString("1Missions_Save", bad);
    MissionMgr& fresh = Start();
    // On the second pass this key must hold the second text, so a newer corrupt save replaces the
    // one kept earlier.
    EXPECT_EQ(PlayerPrefs::GetString("1Missions_Save.corrupt"), bad);
    EXPECT_EQ(State(101), MissionState::HasAccepedButNoFinish) << bad;
    ASSERT_NE(fresh.ActiveBatch(), nullptr);
    EXPECT_EQ(fresh.ActiveBatch()->id, 11);
    EXPECT_NE(PlayerPrefs::GetString("1Missions_Save").find("batchMissionSaves"), std::string::npos);
  }
}

TEST_F(MissionsTest, ProgressFollowsTheRuleOfEachKind) {
  Start();
  struct Case {
    MissionConditionType kind;
    std::vector<int> values;
    int mission, progress;
    MissionState state;
  };
  // All cases run against one manager, so progress carries over from row to row. EarnMoney 150 and
  // then 5000 would sum to 5150 but stops at the target of 200. UpgradeHall 3 is cut to its target
  // of 2, and the later 2 changes nothing.
  const Case cases[] = {
      // sums add up, in an open batch
      {MissionConditionType::ClickNewCustomer, {1}, 101, 1, MissionState::HasFinishedButNoGetRewards},
      // levels keep the best and stop at the target
      {MissionConditionType::UpgradeReceptionist, {1, 0}, 102, 1, MissionState::HasAccepedButNoFinish},
      {MissionConditionType::EarnMoney, {150, 5000}, 103, 200, MissionState::HasFinishedButNoGetRewards},
      // a sum kind does not count for a locked batch; a level kind does
      {MissionConditionType::CompletedBury, {5}, 104, 0, MissionState::NotUnLock},
      {MissionConditionType::UpgradeHall, {3, 2}, 107, 2, MissionState::HasFinishedButNoGetRewards},
  };
  for (const Case& c : cases) {
    for (int v : c.values) Report(c.kind, v);
    EXPECT_EQ(Progress(c.mission), c.progress) << c.mission;
    EXPECT_EQ(State(c.mission), c.state) << c.mission;
  }
  EXPECT_GE(probe.Count(GameEventKey::UpdateMunicipalPanel), 1u);
  // The cases send eight reports, so seven is a floor, not an exact count.
  EXPECT_GE(probe.Count(GameEventKey::UpdateTaskPanel), 7u);
}

TEST_F(MissionsTest, AClaimPaysOnceAndABatchOnlyWhenFinished) {
  MissionMgr& m = Start();
  // A stray batch claim pays nothing: the batch is not finished.
  Send(GameEventKey::GetBatchMissionReward, ParamList{11, 1});
  EXPECT_TRUE(services.paid.empty());

  Report(MissionConditionType::ClickNewCustomer, 1);
  // The second parameter multiplies the reward. The repeat uses 1, so a second payment would show
  // as an extra entry of 20 after the 40.
  Send(GameEventKey::GetMissionReward, ParamList{101, 2});
  Send(GameEventKey::GetMissionReward, ParamList{101, 1});
  ASSERT_EQ(services.paid.size(), 1u);
  EXPECT_EQ(services.paid[0].value, 40);  // doubled
  EXPECT_EQ(services.paid[0].channel, "mission_101");
  EXPECT_EQ(services.unlocked, std::vector<int>{101});
  EXPECT_EQ(probe.Count(GameEventKey::MissionFinish), 1u);

  // Finish the rest, claim, then the batch.
  Report(MissionConditionType::UpgradeReceptionist, 2);
  Report(MissionConditionType::EarnMoney, 200);
  Send(GameEventKey::GetMissionReward, ParamList{102, 1});
  Send(GameEventKey::GetMissionReward, ParamList{103, 1});
  // The batch has a condition of its own, and this report is what completes it. The same batch
  // claim sent at the start of the test came too early and paid nothing.
  Report(MissionConditionType::MissionComplete, 1);
  EXPECT_EQ(m.ActiveBatch()->m_missionState, MissionState::HasFinishedButNoGetRewards);
  Send(GameEventKey::GetBatchMissionReward, ParamList{11, 1});
  Send(GameEventKey::GetBatchMissionReward, ParamList{11, 1});
  // Three missions and one batch make four payments; the repeated batch claim adds none.
  ASSERT_EQ(services.paid.size(), 4u);
  EXPECT_EQ(services.paid[3].type, ResourcesType::Diamond);
  EXPECT_EQ(services.paid[3].value, 10);
  Frames(3);
  ASSERT_NE(m.ActiveBatch(), nullptr);
  EXPECT_EQ(m.ActiveBatch()->id, 12);
  EXPECT_EQ(State(104), MissionState::HasAccepedButNoFinish);
  // The counter is static and may already hold claims from earlier tests in the same process, so
  // only a lower bound is checked.
  EXPECT_EQ(MissionMgr::ClaimsPaid() >= 4, true);
}

// The task and batch events carry the play time in seconds, the unit of the tutorial's events:
// also below 1,000 s.
TEST_F(MissionsTest, TheClaimEventsCarryThePlayTimeInSeconds) {
  Start();
  services.playSeconds = 640;
  // Forgets calls recorded so far, so the events found below come from this test's claims.
  DesktopZorvikSDK::getInstance().Reset();
  Report(MissionConditionType::ClickNewCustomer, 1);
  Send(GameEventKey::GetMissionReward, ParamList{101, 1});
  Report(MissionConditionType::UpgradeReceptionist, 2);
  Report(MissionConditionType::EarnMoney, 200);
  Send(GameEventKey::GetMissionReward, ParamList{102, 1});
  Send(GameEventKey::GetMissionReward, ParamList{103, 1});
  Report(MissionConditionType::MissionComplete, 1);
  Send(GameEventKey::GetBatchMissionReward, ParamList{11, 1});
  // Keyed by event name; if a name were sent twice, the later payload would remain.
  std::map<std::string, std::string> sent;
  for (const auto& c : DesktopZorvikSDK::getInstance().calls())
    if (c.method == "pushEvent" && c.args.size() >= 2) sent[c.args[0]] = c.args[1];
  for (const char* name : {"World_1:Task:101", "World_1:BatchTask:11"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(sent.count(name));
    // The payload repeats the event name as its key and gives the time as a string with one
    // decimal: {"World_1:Task:101":"640.0"}. Dividing 640 by 1,000 on the way would break the
    // match.
    EXPECT_EQ(sent[name], std::string(R"({")") + name + R"(":"640.0"})");
  }
}

// Only a finished task pays: a claim of one still running, locked or unknown is refused by the
// manager itself, whoever sends it.
TEST_F(MissionsTest, AClaimOfATaskNotFinishedPaysNothingAndChangesNothing) {
  Start();
  struct Case {
    const char* what;
    int id;
  };
  const Case cases[] = {
      {"accepted, not done", 102},
      {"in a locked batch", 104},
      {"not in the table", 999},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::shared_ptr<Mission> m = MissionMgr::Instance()->GetMission(c.id);
    // The pointer is null for the id outside the table. The fallback state only fills the
    // variable, as the comparison below is skipped then.
    const MissionState before = m ? m->m_missionState : MissionState::NotUnLock;
    const std::string save = PlayerPrefs::GetString("1Missions_Save");
    Send(GameEventKey::GetMissionReward, ParamList{c.id, 1});
    // Nothing is cleared between the cases, so a payment made in one of them would also fail those
    // after it.
    EXPECT_TRUE(services.paid.empty());
    EXPECT_TRUE(services.unlocked.empty());
    EXPECT_EQ(probe.Count(GameEventKey::MissionFinish), 0u);
    if (m) {
      EXPECT_EQ(State(c.id), before);
    }
    // The full text is compared, so a refused claim may not alter any other record either.
    EXPECT_EQ(PlayerPrefs::GetString("1Missions_Save"), save);
  }
  // Once done, the same task pays.
  Report(MissionConditionType::UpgradeReceptionist, 2);
  Send(GameEventKey::GetMissionReward, ParamList{102, 1});
  ASSERT_EQ(services.paid.size(), 1u);
  EXPECT_EQ(services.paid[0].value, 30);
  EXPECT_EQ(State(102), MissionState::HasGotRewards);
}

TEST_F(MissionsTest, ProgressIsSavedAtMostOnceASecondAndAClaimAtOnce) {
  Start();
  const std::string progressed = R"({"missionID":103,"progressValue":150,)";
  Report(MissionConditionType::EarnMoney, 150);
  // Report runs only two frames, about 0.03 s, so the new progress must not be in the store yet.
  EXPECT_EQ(PlayerPrefs::GetString("1Missions_Save").find(progressed), std::string::npos);
  // 65 frames of 1/60 s are about 1.08 s, just past the one-second limit.
  Frames(65);
  EXPECT_NE(PlayerPrefs::GetString("1Missions_Save").find(progressed), std::string::npos);

  Report(MissionConditionType::ClickNewCustomer, 1);
  Send(GameEventKey::GetMissionReward, ParamList{101, 1});
  // The claim must be stored within the two frames of Send, with no wait for the timed save.
  EXPECT_NE(PlayerPrefs::GetString("1Missions_Save").find(R"({"missionID":101,"progressValue":1,"missionStateStr":"HasGotRewards"})"),
            std::string::npos);
}

// The child claims and is killed at once; the reopened store never pays that mission again.
TEST_F(MissionsTest, AKillRightAfterAClaimNeverPaysTwice) {
  // The child's memory is lost with it, so the claim can reach the parent only through a store
  // file.
  NewProcess(true);
  Start();
  Report(MissionConditionType::ClickNewCustomer, 1);
  // The finished but unclaimed mission must be on disk before the fork. The engine is also gone by
  // then, so the child inherits no open SQLite connection, which must not be carried across a
  // fork.
  engine->Quit();
  engine.reset();

  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    NewProcess(true);
    Start();
    ASSERT_EQ(State(101), MissionState::HasFinishedButNoGetRewards);
    Send(GameEventKey::GetMissionReward, ParamList{101, 1});
    // _exit runs no destructors, so the child cannot delete the directory the parent still needs.
    // Code 3 means the claim did not pay exactly once; code 4 means the kill did not take effect.
    if (services.paid.size() != 1) _exit(3);
    // SIGKILL cannot be caught, so nothing is flushed or closed afterwards: only what the claim
    // has already written survives.
    raise(SIGKILL);
    _exit(4);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Only death by signal proves that the child got through its claim; an ordinary exit fails here
  // and shows its code.
  ASSERT_TRUE(WIFSIGNALED(status)) << "child exit " << WEXITSTATUS(status);

  // Also empties the recorded payments, so the check at the end sees only what the parent's own
  // claim pays.
  NewProcess(true);
  Start();
  EXPECT_EQ(State(101), MissionState::HasGotRewards);
  Send(GameEventKey::GetMissionReward, ParamList{101, 1});
  EXPECT_TRUE(services.paid.empty());
}

TEST_F(MissionsTest, TheGuideFramesTheTaskOfEachKind) {
  Start();
  // 101 ClickNewCustomer has no guide; 102 UpgradeReceptionist, 104 CompletedBury, 107 UpgradeHall do.
  for (int id : {101, 102, 104, 107, 999}) Send(GameEventKey::MissionGuide, ParamList{id});
  // Five requests give three messages: 101 has no guide and 999 is unknown. Missions 104 and 107
  // are guided although their batch is still locked. The ASSERT also protects the indexing below.
  ASSERT_EQ(probe.camera.size(), 3u);
  const int expected[][3] = {{11, 1101, 3}, {14, 1401, 4}, {11, 11, 1}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(probe.camera[i].updateTag, expected[i][0]);
    EXPECT_EQ(probe.camera[i].param1, expected[i][1]);
    EXPECT_EQ(probe.camera[i].param2, expected[i][2]);
  }
  EXPECT_FALSE(MissionMgr::IsHasMisssionGuide(MissionConditionType::ClickNewCustomer));
  EXPECT_TRUE(MissionMgr::IsHasMisssionGuide(MissionConditionType::ClickGetTips));
}

TEST_F(MissionsTest, TheRewardHandOffRunsOnceInTheNextFrame) {
  auto* ads = engine::GameObject::Create("Ads")->AddComponent<AdsManager>();
  Frames(1);
  EXPECT_TRUE(ads->IsAdReady());
  int grants = 0;
  // The callback is set before the flag, so the component never sees success without something to
  // run.
  ads->successCallback = [&] { ++grants; };
  ads->isSuccessCallback = true;
  // Three frames, not one, give a second run the chance to show itself; the callback must be
  // cleared after the first.
  Frames(3);
  EXPECT_EQ(grants, 1);
  EXPECT_FALSE(ads->successCallback);
}

}  // namespace
