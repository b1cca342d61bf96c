// The developer panel on the real first world, pressed by a finger: each button changes what it
// names and nothing else; the buttons that restart the scene store what they name first; the
// wipe asks, and clears only the game's own store.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "core/Counters.h"
#include "core/GameLinks.h"
#include "core/MissionConditionType.h"
#include "data/TempDir.h"
#include "core/GameEventKey.h"
#include "core/TimeManager.h"
#include "devtools/DevFixture.h"
#include "engine/data/PrefsStore.h"
#include "engine/data/SqlitePrefsStore.h"
#include "facilities/arrivals/Factory.h"
#include "config/BuildingLevelData.h"

namespace {

using Snapshot = std::map<std::string, std::string>;

std::string Active(const engine::Transform* t) { return t && t->gameObject()->activeSelf() ? "shown" : "hidden"; }

class DevPanel : public DevFixture {
 protected:
  void SetUp() override {
    DevFixture::SetUp();
    // No customer arrives by himself while the buttons are pressed: every visitor is the panel's.
    if (Factory* factory = Factory::Instance()) factory->CancelInvoke("InVokeVisitorCrossTheThreshold");
    Listen({GameEventKey::UpdateMission, GameEventKey::ShowMunicipalPanel});
  }

  // Everything a button of the panel may change, by name.
  Snapshot Take() {
    GMPanel* p = Panel();
    Snapshot s;
    if (!p) {
      ADD_FAILURE() << "no developer panel";
      return s;
    }
    // Customers already on the road keep paying fees; those are not the panel's.
    s["money"] = std::to_string(Hub()->GetCurResources(ResourcesType::Money) - Counters::Get("fees"));
    s["diamonds"] = std::to_string(Hub()->GetCurResources(ResourcesType::Diamond));
    s["coins"] = std::to_string(Hub()->GetCurResources(ResourcesType::Coin));
    s["stars"] = std::to_string(PlayUI::SavedStars(1));
    s["cards"] = std::to_string(Directors().GetDiretorCardCount(1) + Directors().GetDiretorCardCount(2));
    s["visitors"] = std::to_string(Counters::Get("spawned"));
    s["levelText"] = p->levelText ? p->levelText->text() : "";
    s["panel"] = Active(p->panel ? p->panel->transform() : nullptr);
    s["page"] = Active(Node("resourceSpace")) + Active(Node("functionSpace")) + Active(Node("settingSpace"));
    s["textPanel"] = Active(Node("textPanel"));
    s["fps"] = Active(Node("FPSCounter"));
    s["wipeConfirm"] = Active(Node("wipeConfirm"));
    s["hud"] = p->m_bIsShowUI ? "shown" : "hidden";
    s["guestButton"] = std::to_string(engine::PlayerPrefs::GetInt(GM::ADD_VISITOR_BUTTON, 1)) +
                       (GM::isShowAddVisitorButton ? " on" : " off");
    s["cancelStars"] = GM::cancelStars ? "on" : "off";
    s["companyUpLevel"] = GM::companyUpLevel ? "on" : "off";
    s["timeScale"] = std::to_string(engine::Time::timeScale());
    s["delay"] = std::to_string(G::UPGRADE_UI_HIDE_OFFSET_TIME) + " " + DelayCaption();
    DailyLogin* login = engine::GameObject::FindObjectOfType<DailyLogin>(true);
    s["dailyLogin"] = login && login->IsOpen() ? "open" : "shut";
    ChestPanel* chests = engine::GameObject::FindObjectOfType<ChestPanel>(true);
    s["chestPanel"] = chests ? Active(chests->popupUI ? chests->popupUI->transform() : nullptr) +
                                   Active(chests->panelUI ? chests->panelUI->transform() : nullptr)
                             : "none";
    s["municipal"] = std::to_string(BurialReports().size());
    s["event211"] = std::to_string(recorder_.Of(GameEventKey::ShowMunicipalPanel).size());
    s["scene"] = std::to_string(reinterpret_cast<uintptr_t>(Hub()));
    return s;
  }
  // The reports of completed burials (event 106 of kind 62) sent so far: the amounts.
  std::vector<int> BurialReports() {
    std::vector<int> out;
    for (const auto& e : recorder_.Of(GameEventKey::UpdateMission)) {
      if (e.params.size() != 2) continue;
      const auto* kind = std::any_cast<MissionConditionType>(&e.params[0]);
      const auto* amount = std::any_cast<int>(&e.params[1]);
      if (kind && amount && *kind == MissionConditionType::CompletedBury) out.push_back(*amount);
    }
    return out;
  }
  static std::string DelayCaption() {
    engine::Transform* button = Node("upgradeHideUIDelayBtn");
    engine::Text* caption = button ? button->gameObject()->GetComponentInChildren<engine::Text>(true) : nullptr;
    return caption ? caption->text() : "(none)";
  }
  static std::set<std::string> Changed(const Snapshot& a, const Snapshot& b) {
    std::set<std::string> out;
    for (const auto& [k, v] : a)
      if (b.at(k) != v) out.insert(k);
    return out;
  }
};

TEST_F(DevPanel, EachButtonChangesWhatItNamesAndNothingElse) {
  struct Case {
    const char* button;
    std::set<std::string> changes;  // must change; nothing else may
  };
  // In this order: each case starts from where the one before left the panel.
  const Case cases[] = {
      {"showPanelButton", {"panel"}},
      {"addlevel", {"levelText"}},
      {"lossLevel", {"levelText"}},
      {"lossLevel", {}},  // not below level 1
      {"addVisitor", {"visitors"}},
      {"add1Kbtn", {"money"}},
      {"addMoney", {"money"}},
      {"addDiamond", {"diamonds"}},
      {"addCoinButton", {"coins"}},
      {"addStar", {"stars"}},
      {"staranishow", {}},
      {"functionButton", {"page"}},
      {"addMunicipalProgress", {"municipal"}},
      {"addMunicipal50Progress", {"municipal"}},
      {"showMunicipalPanel", {"event211"}},
      {"fiveSpeedButton", {"timeScale"}},
      {"oneSpeedButton", {"timeScale"}},
      {"resetData", {"wipeConfirm"}},
      {"wipeNo", {"wipeConfirm"}},
      {"settingButton", {"page"}},
      {"addVisitorButton", {"guestButton"}},
      {"addVisitorButton", {"guestButton"}},
      {"textPanelBtn", {"textPanel"}},
      {"textPanelBtn", {"textPanel"}},
      {"fpsBtn", {"fps"}},
      {"fpsBtn", {"fps"}},
      {"upgradeHideUIDelayBtn", {"delay"}},
      {"upgradeHideUIDelayBtn", {"delay"}},
      {"showOrHideUIBtn", {"hud"}},
      {"showOrHideUIBtn", {"hud"}},
      {"cancelStarsButton", {"cancelStars"}},
      {"companyUpLevelButton", {"companyUpLevel"}},
      {"showDailyLogin", {"dailyLogin"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    const Snapshot before = Take();
    Press(c.button);
    if (HasFatalFailure()) return;
    Seconds(3);  // the star's flight lands, the chest shows
    const Snapshot after = Take();
    std::set<std::string> changed = Changed(before, after);
    for (const std::string& k : c.changes) EXPECT_TRUE(changed.erase(k)) << k << " stayed " << before.at(k);
    // Opening the panel to reach the button, or closing it with the button, is not a change.
    changed.erase("panel");
    changed.erase("page");
    for (const std::string& k : changed) ADD_FAILURE() << k << ": " << before.at(k) << " -> " << after.at(k);
  }
}

TEST_F(DevPanel, ChestsMunicipalDelayAndLevelsActAsTheirCaptionsSay) {
  // The level label stops at 1 and climbs from the player's level.
  Press("lossLevel");
  EXPECT_EQ(Panel()->levelText->text(), "Level:1");
  Press("addlevel");
  Press("addlevel");
  EXPECT_EQ(Panel()->levelText->text(), "Level:3");
  // Town +5 twice, then +50: reports of that many burials, each at once.
  for (int amount : {5, 5, 50}) {
    const size_t before = BurialReports().size();
    Press(amount == 5 ? "addMunicipalProgress" : "addMunicipal50Progress");
    const std::vector<int> reports = BurialReports();
    ASSERT_EQ(reports.size(), before + 1);
    EXPECT_EQ(reports.back(), amount);
  }
  // The delay toggle's captions.
  Press("upgradeHideUIDelayBtn");
  EXPECT_EQ(G::UPGRADE_UI_HIDE_OFFSET_TIME, 3);
  EXPECT_EQ(DelayCaption(), "取消延迟");
  Press("upgradeHideUIDelayBtn");
  EXPECT_EQ(G::UPGRADE_UI_HIDE_OFFSET_TIME, 0);
  EXPECT_EQ(DelayCaption(), "延迟3秒");
  // The guest toggle from a fresh install hides the HUD's guest button, and shows it again.
  Press("addVisitorButton");
  EXPECT_EQ(engine::PlayerPrefs::GetInt(GM::ADD_VISITOR_BUTTON, 1), 0);
  EXPECT_FALSE(GM::isShowAddVisitorButton);
  EXPECT_FALSE(Hud().newGuest->gameObject()->activeSelf());
  Seconds(40);  // longer than the guest button's wait: it stays away
  EXPECT_FALSE(Hud().newGuest->gameObject()->activeSelf());
  Press("addVisitorButton");
  EXPECT_EQ(engine::PlayerPrefs::GetInt(GM::ADD_VISITOR_BUTTON, 1), 1);
  EXPECT_TRUE(Hud().newGuest->gameObject()->activeSelf());
  // Every chest shows on the chest screen: two at once, two behind their price.
  for (const char* chest : {"openChest", "openChestTip", "epicChest", "specialChest"}) {
    SCOPED_TRACE(chest);
    Press(chest);
    Seconds(1);
    EXPECT_FALSE(Panel()->panel->activeSelf()) << "the panel closes";
    EXPECT_TRUE(Chests().popupUI->activeSelf() || Chests().panelUI->activeSelf());
    Chests().popupUI->SetActive(false);
    Chests().panelUI->SetActive(false);
    PanelStatus::IsPopUpShow(false);
  }
}

TEST_F(DevPanel, TheLevelButtonsStoreTheLevelAndRestartTheScene) {
  GameManager* before = Hub();
  Press("addlevel");
  Press("addlevel");
  Press("determineLevel");
  Seconds(1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Level"), 3);
  EXPECT_NE(Hub(), before) << "the scene restarted";
  ASSERT_NE(Panel(), nullptr) << "and the panel came back with it";
  Seconds(0.2);
  EXPECT_EQ(Panel()->levelText->text(), "Level:" + std::to_string(GameLinks::CurLevel()));
}

TEST_F(DevPanel, NextDayThreeTimesPutsTheDayIndexThreeDaysAhead) {
  const int today = TimeManager::GetTodayIndex();
  for (int i = 1; i <= 3; ++i) {
    Press("nextDayButton");
    Seconds(1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GM::GM_ADD_DAY), i);
    EXPECT_EQ(GM::GmDay, i) << "the reloaded panel took the offset";
    EXPECT_EQ(TimeManager::GetTodayIndex(), today + i);
    EXPECT_FALSE(TimeManager::isFirstLogin);
    // The daily login opens on the new day; it is not what this test looks at.
    if (DailyLogin* login = engine::GameObject::FindObjectOfType<DailyLogin>(true); login && login->IsOpen())
      login->HidePanel();
    PanelStatus::IsPopUpShow(false);
  }
}

TEST_F(DevPanel, SkippingTheTutorialMarksItDoneAndBuysTheFirstDeskAndTable) {
  engine::PlayerPrefs::DeleteKey("NewbieGuide1");
  const int desk = BuildingLevelData::GetLevelByDataID(11011), table = BuildingLevelData::GetLevelByDataID(13011);
  Press("cancelGuideButton");
  Seconds(1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("NewbieGuide1"), 1);
  EXPECT_GE(BuildingLevelData::GetLevelByDataID(11011), std::max(desk, 1));
  EXPECT_GE(BuildingLevelData::GetLevelByDataID(13011), std::max(table, 1));
}

TEST_F(DevPanel, TheWorldButtonsGoToTheirWorld) {
  Press("scene_2");
  Seconds(8);
  ASSERT_NE(Hub(), nullptr);
  EXPECT_EQ(Hub()->WorldID(), 2);
  Press("scene_1");
  Seconds(8);
  ASSERT_NE(Hub(), nullptr);
  EXPECT_EQ(Hub()->WorldID(), 1);
}

// The wipe on a save on disk: "Keep" leaves every key; "Wipe" empties the store, and the log and
// the service stand-ins' files beside it stay.
class DevPanelOnDisk : public DevPanel {
 protected:
  TempDir dir;
  void SetUp() override {
    engine_.SetPrefsStore(engine::SqlitePrefsStore::Open(dir.path()));
    std::ofstream(dir.path() / "stillwater.log") << "a line\n";
    std::ofstream(dir.path() / "analytics.jsonl") << "{}\n";
    DevPanel::SetUp();
  }
  void TearDown() override {
    DevPanel::TearDown();
    // The file store closes before its folder goes.
    engine_.SetPrefsStore(std::make_unique<engine::PrefsStore>());
  }
};

TEST_F(DevPanelOnDisk, TheWipeAsksFirstAndClearsOnlyTheGamesOwnStore) {
  engine::PlayerPrefs::SetInt("Level", 7);
  engine::PlayerPrefs::SetInt("director_level1", 4);
  engine::PlayerPrefs::SetString("1Missions_Save", "{\"kept\":1}");
  Press("resetData");
  EXPECT_TRUE(Node("wipeConfirm")->gameObject()->activeSelf());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Level"), 7) << "nothing goes before the answer";
  Press("wipeNo");
  Seconds(1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Level"), 7);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("director_level1"), 4);

  GameManager* before = Hub();
  Press("resetData");
  TapOn(Node("wipeYes"));
  Seconds(2);
  EXPECT_NE(Hub(), before) << "the scene restarted";
  EXPECT_NE(engine::PlayerPrefs::GetInt("Level", 1), 7);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("director_level1"));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("NewbieGuide1")) << "the tutorial starts again";
  EXPECT_NE(engine::PlayerPrefs::GetString("1Missions_Save"), "{\"kept\":1}");
  for (const char* file : {"stillwater.log", "analytics.jsonl", "prefs.sqlite3"})
    EXPECT_TRUE(std::filesystem::exists(dir.path() / file)) << file;
}

}  // namespace
