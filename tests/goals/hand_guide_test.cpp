// The pointing hand on the first world: the manager tour's key (absent never starts it, 0 starts
// it once), the tour walked by a player's taps from the manager button to the hire, and the
// hint hand that the next press removes.
#include "core/GameEventKey.h"
#include "goals/HandGuide.h"
#include "goals/TasksPanel.h"
#include "panels/PanelFixture.h"

using engine::PlayerPrefs;

namespace {
class HandGuideTest : public PanelFixture {
 protected:
  HandGuide& Hand() { return *Hud().handGuide.get(); }
  engine::Transform* HandT() { return Hand().onclickButton->transform(); }
  engine::Vector2 TouchArea() { return dynamic_cast<engine::RectTransform*>(HandT())->sizeDelta(); }
  bool HandImageShows() { return HandT()->GetChild(0)->gameObject()->activeSelf(); }
  int Key() { return PlayerPrefs::GetInt(HandGuide::OPEN_MANAGER, -1); }
  void TaskPanelClosed() {
    LogicNodeMgr::Instance()->SendEvent(GameEventKey::TaskCloseOnClick);
    Step(2);
  }
  // A tap far from every button: the top left corner of the screen.
  void TapAside() { Tap({20, static_cast<float>(engine::Screen::height()) - 20}); }
  void UnlockManagers() { Hud().MissionCompletUpdataUI(Data().missionUnlockSetting.directorMissonId); }
};
}  // namespace

TEST_F(HandGuideTest, TheTourStartsOnlyAfterTheManagerUnlockAndOnlyOnce) {
  ASSERT_NE(Hud().handGuide.get(), nullptr) << "the HUD finds the hand under Additional/HandGuide";
  // Managers still locked: closing the task panel leads nowhere.
  PlayerPrefs::DeleteKey(HandGuide::OPEN_MANAGER);
  TaskPanelClosed();
  Seconds(1.5);
  EXPECT_EQ(Key(), -1);
  EXPECT_FALSE(Hand().IsShowing());
  EXPECT_FALSE(PanelStatus::IsPopUpShow());

  UnlockManagers();
  ASSERT_EQ(Key(), 0);
  TaskPanelClosed();
  EXPECT_EQ(Key(), 1) << "marked as soon as it starts";
  EXPECT_TRUE(PanelStatus::IsPopUpShow()) << "the advisor's line is up";
  EXPECT_EQ(Hand().TourStep(), -1);
  EXPECT_FALSE(Hand().IsShowing()) << "the hand waits a second behind the line";
  Seconds(1.1);
  ASSERT_TRUE(Hand().IsShowing());
  TapAside();
  ASSERT_EQ(Hand().TourStep(), 0);

  // Closing the task panel again neither restarts the tour nor rewinds it.
  TaskPanelClosed();
  Seconds(1.5);
  EXPECT_EQ(Key(), 1);
  EXPECT_EQ(Hand().TourStep(), 0);
  EXPECT_TRUE(Hand().IsShowing());
}

TEST_F(HandGuideTest, APlayerIsWalkedFromTheManagerButtonToTheFirstHire) {
  Directors().AddDirectorCards(1, 5, "test");
  UnlockManagers();
  TasksPanel* tasks = engine::GameObject::FindObjectOfType<TasksPanel>();
  ASSERT_NE(tasks, nullptr);
  TapOn(tasks->openBtn.get());
  Seconds(0.5);  // the panel grows open
  ASSERT_TRUE(tasks->IsOpen());
  TapOn(tasks->closeBtn.get());
  Step();
  EXPECT_EQ(Key(), 1);
  Seconds(1.1);

  // The line is up and the hand, still unseen, takes a tap anywhere on the screen.
  ASSERT_TRUE(Hand().IsShowing());
  EXPECT_FALSE(HandImageShows());
  EXPECT_EQ(TouchArea(), engine::Vector2(HandGuide::kFullScreenSide, HandGuide::kFullScreenSide));
  TapAside();
  EXPECT_EQ(Hand().TourStep(), 0);
  EXPECT_TRUE(HandImageShows());
  EXPECT_EQ(TouchArea(), engine::Vector2(HandGuide::kPointSide, HandGuide::kPointSide));
  EXPECT_FALSE(PanelStatus::IsPopUpShow()) << "the line closed";
  EXPECT_FALSE(Managers().panel->activeSelf()) << "the first tap only uncovers the hand";

  Step(2);
  ASSERT_EQ(HandT()->parent(), Hud().managerButton->transform());
  ASSERT_TRUE(Hand().IsShowing());
  TapAside();
  EXPECT_EQ(Hand().TourStep(), 0) << "now only a tap on the hand counts";
  TapOn(HandT());
  EXPECT_EQ(Hand().TourStep(), 1);
  ASSERT_TRUE(Managers().panel->activeSelf());

  Seconds(0.2);
  engine::Transform* card = Managers().managerModulesDict.at(1)->CardOf(1);
  ASSERT_EQ(HandT()->parent(), card->Find("State/UnlockButton"));
  TapOn(HandT());
  EXPECT_EQ(Hand().TourStep(), 2);
  ASSERT_TRUE(Managers().CareState()->gameObject()->activeInHierarchy());
  EXPECT_EQ(Managers().careDirectorId(), 1);

  Seconds(0.4);
  ASSERT_EQ(HandT()->parent(), Managers().CareState()->Find("UpgradeState/ClickButton/Unlock"));
  TapOn(HandT());
  EXPECT_EQ(Hand().TourStep(), 3);
  EXPECT_EQ(Directors().Find(1)->state, DirectorState::Unlock) << "the hand pressed the real hire";
  EXPECT_EQ(Directors().Find(1)->level, 1);
  EXPECT_EQ(HandT()->parent(), Hand().bg->transform()) << "the hand went home";
  EXPECT_FALSE(Hand().IsShowing());
}

TEST_F(HandGuideTest, AHintHandGoesAtTheNextPressAndAPointingHandOnlyWhenTapped) {
  const engine::Vector3 centre(static_cast<float>(engine::Screen::width()) * 0.5f,
                               static_cast<float>(engine::Screen::height()) * 0.5f, 0);
  Hand().ShowHandGuide(centre, engine::Vector3(0, 0, 0), false);
  EXPECT_FALSE(Hand().onclickButton->enabled()) << "a hint is no button";
  Step(5);
  EXPECT_TRUE(Hand().IsShowing()) << "it waits for a press";
  Tap({20, 20});
  EXPECT_FALSE(Hand().IsShowing());

  // A pointing hand shown over a hint that was left standing keeps it until its own tap.
  int taps = 0;
  Hand().ShowHandGuide(centre, engine::Vector3(0, 0, 0), false);
  Hand().ShowHandGuide(centre, [&taps] { ++taps; });
  EXPECT_TRUE(Hand().onclickButton->enabled());
  TapAside();
  EXPECT_TRUE(Hand().IsShowing());
  EXPECT_EQ(taps, 0);
  TapOn(HandT());
  EXPECT_EQ(taps, 1);
  EXPECT_FALSE(Hand().IsShowing());
}
