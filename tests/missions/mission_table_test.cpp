// The mission table as it is read: group texts, world batch order, reward names, and the
// save's separate worlds.
#include <gtest/gtest.h>

#include <climits>

#include <nlohmann/json.hpp>

#include "engine/data/Record.h"
#include "goals/Mission.h"
#include "offers/AdsItems.h"

namespace {

// Each oddity here serves one assertion: world 1 lists a batch 99 that is defined nowhere, batch 1
// has texts of its own beside the group's, and mission 9001 sits only in the municipal group. The
// bad-name check searches this text for exact fragments, spacing included, so reformatting the
// JSON breaks it.
constexpr const char* kTable = R"({
  "worldMissions": [{"id": 1, "municipalMissionId": 1, "batchMissionIds": [1, 99, 2]}],
  "batchMissionGroup": {"desc": "group desc", "tips": "group tips", "batchMissions": [
    {"id": 1, "desc": "own", "tips": "own", "missionIds": [101], "rewardTypeStr": "", "rewardValue": 5},
    {"id": 2, "missionIds": [102], "rewardTypeStr": "Diamond", "rewardValue": 10}]},
  "missions": [
    {"id": 101, "conditionTypeStr": "UpgradeHall", "conditionValue": 3, "rewardTypeStr": "Money", "rewardValue": 500},
    {"id": 102, "conditionTypeStr": "EarnMoney", "conditionValue": 1000, "rewardTypeStr": "Coin", "rewardValue": 5}],
  "municipalMissionGroup": [{"id": 1, "missions": [
    {"id": 9001, "conditionTypeStr": "CompletedBury", "conditionValue": 50, "rewardTypeStr": "Diamond", "rewardValue": 20}]}]
})";

// The load has three steps in a fixed order: ParseRecord reads the JSON, ParseNames checks the
// type names, and Init comes before any lookup is read. The ASSERTs stop the test before a null
// table is dereferenced.
TEST(MissionTable, IndexesAsTheManagerExpects) {
  std::string error;
  auto table = engine::ParseRecord<MissionData>(kTable, "table", error);
  ASSERT_TRUE(table) << error;
  ASSERT_TRUE(table->ParseNames(error)) << error;
  table->Init();
  EXPECT_EQ(table->worldBatchMissionIDDic[1], (std::vector<int>{1, 2}));  // 99 is skipped
  BatchMission* first = table->idBatchMissionDic[1];
  // Batch 1 says "own" in the JSON, so this shows that the group's text wins over a batch's text.
  EXPECT_EQ(first->desc, "group desc");
  EXPECT_EQ(first->tips, "group tips");
  EXPECT_EQ(first->m_rewardType, ResourcesType::None);
  EXPECT_EQ(table->GetMission(101)->m_conditionType, MissionConditionType::UpgradeHall);
  EXPECT_EQ(table->GetMission(9001), nullptr);  // municipal missions join with their world
  // The first call adds 9001 behind 101 and 102, which makes three. The second passes the same id,
  // and the count must stay at three.
  table->SetMisssion(&table->municipalMissionGroup[0].missions[0]);
  table->SetMisssion(&table->municipalMissionGroup[0].missions[0]);  // refused, logged
  EXPECT_EQ(table->missionOrder.size(), 3u);

  // A wrong kind or reward name fails the load.
  for (const char* bad : {R"("conditionTypeStr": "UpgradeHall")", R"("rewardTypeStr": "Money")"}) {
    // Every pass starts from the intact table, so just one name is wrong at a time.
    std::string text = kTable;
    const std::string from = bad;
    std::string to = from;
    // The last character of the fragment is its closing quote, so the X lands inside the name:
    // "UpgradeHall" becomes "UpgradeHallX" and the JSON stays well formed.
    to.insert(to.size() - 1, "X");
    text.replace(text.find(from), from.size(), to);
    auto broken = engine::ParseRecord<MissionData>(text, "table", error);
    // Parsing still succeeds because names are plain strings at this stage; refusing them is the
    // job of ParseNames.
    ASSERT_TRUE(broken);
    EXPECT_FALSE(broken->ParseNames(error)) << bad;
  }
}

TEST(MissionTable, ASaveRebuildsItsArraysAndKeepsTheRecordShape) {
  MissionSaveData save;
  save.SaveBatchMission(1, MissionState::HasGotRewards);
  save.SaveMission(101, 3, MissionState::HasGotRewards);
  save.SaveMission(101, 3, MissionState::HasGotRewards);  // overwritten, not repeated
  save.SaveMission(102, 350, MissionState::NotAccept);
  // The whole text is compared, so key order and the lack of spaces are fixed too. A batch record
  // carries progress 0, as SaveBatchMission takes no progress.
  EXPECT_EQ(save.ToJsonText(),
            R"({"batchMissionSaves":[{"missionID":1,"progressValue":0,"missionStateStr":"HasGotRewards"}],)"
            R"("missionSaves":[{"missionID":101,"progressValue":3,"missionStateStr":"HasGotRewards"},)"
            R"({"missionID":102,"progressValue":350,"missionStateStr":"NotAccept"}]})");
  EXPECT_FALSE(save.IsEmpty());
  save.ClearMissionData();
  EXPECT_TRUE(save.IsEmpty());
}

// The save text is the JSON library's compact dump of the two arrays, in every shape a save
// takes: empty arrays, either one alone, every state, a state outside the names, extreme numbers.
TEST(MissionTable, ASaveWritesWhatTheJsonLibraryDumps) {
  // Builds the expected text from m_missionState, not from missionStateStr, so a stale name in the
  // record cannot hide a wrong one in the output.
  auto dumped = [](MissionSaveData& save) {
    auto list = [](const std::vector<MissionSave>& saves) {
      // A default-constructed value would dump as null; the explicit array makes an empty list
      // dump as [].
      nlohmann::ordered_json a = nlohmann::ordered_json::array();
      for (const MissionSave& s : saves) {
        // The ordered type keeps insertion order. The plain json type sorts its keys and would put
        // missionStateStr before progressValue.
        nlohmann::ordered_json r;
        r["missionID"] = s.missionID;
        r["progressValue"] = s.progressValue;
        r["missionStateStr"] = std::string(MissionStateName(s.m_missionState));
        a.push_back(std::move(r));
      }
      return a;
    };
    nlohmann::ordered_json j;
    j["batchMissionSaves"] = list(save.batchMissionSaves);
    j["missionSaves"] = list(save.missionSaves);
    return j.dump();
  };
  struct Case {
    const char* what;
    std::vector<MissionSave> batches, missions;
  };
  // INT_MIN has no positive counterpart in int, so a number writer that negates first would show
  // up here.
  const Case cases[] = {
      {"nothing saved", {}, {}},
      {"batches only", {{1, 0, MissionState::NotAccept}, {2, 0, MissionState::HasGotRewards}}, {}},
      {"missions only", {}, {{101, 7, MissionState::HasAccepedButNoFinish}}},
      {"every state",
       {{1, 0, MissionState::NotUnLock}},
       {{1, 0, MissionState::NotUnLock},
        {2, 1, MissionState::NotAccept},
        {3, 2, MissionState::HasAccepedButNoFinish},
        {4, 3, MissionState::HasFinishedButNoGetRewards},
        {5, 4, MissionState::HasGotRewards}}},
      {"a state outside the names", {}, {{9, 1, static_cast<MissionState>(17)}}},
      {"extreme numbers", {{INT_MIN, INT_MAX, MissionState::NotAccept}}, {{-1, INT_MIN, MissionState::NotUnLock}, {0, -250, MissionState::HasGotRewards}}},
  };
  for (const Case& c : cases) {
    MissionSaveData save;
    save.batchMissionSaves = c.batches;
    save.missionSaves = c.missions;
    const std::string expected = dumped(save);
    EXPECT_EQ(save.ToJsonText(), expected) << c.what;
    for (const MissionSave& s : save.missionSaves)
      EXPECT_EQ(s.missionStateStr, MissionStateName(s.m_missionState)) << c.what << ": the record keeps its state's name";
  }
}

TEST(MissionTable, OffersNameTheirPlacements) {
  // The names cannot be derived from the enumerators: Ads_ASumOfMoney maps to "Ads_Money", for
  // instance. The cast value 9 must give an empty name.
  const std::pair<ADSTag, const char*> cases[] = {
      {ADSTag::Ads_ASumOfMoney, "Ads_Money"}, {ADSTag::Ads_VIP, "Ads_VIP"},          {ADSTag::Ads_SpeedFast, "Ads_Speed"},
      {ADSTag::Ads_ReduceCosts, "Ads_ReduceCosts"}, {ADSTag::Ads_Double, "Ads_Double"},
      {ADSTag::Ads_ASumOfDiamonds, "Ads_Diamonds"}, {ADSTag::Ads_CustomerFlows, "Ads_Flows"},
      {ADSTag::Ads_ASumOfCoin, "Ads_Coin"},         {static_cast<ADSTag>(9), ""}};
  for (auto [tag, name] : cases) EXPECT_EQ(AdsItems::AdsManageStr(tag), name);
}

}  // namespace
