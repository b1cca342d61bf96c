// Half an hour of play from an empty save by the player who only taps: the tutorial through its
// pointers, then purchases on the upgrade panels, claims on the task panel and the pop-ups'
// buttons, all by screen points. Any target it needs and cannot press fails the test with its
// scene path, the reason and a picture in the shot folder.
#include <gtest/gtest.h>

#include "data/TempDir.h"
#include "road/GreedyPlayer.h"
#include "road/TapPlayer.h"
#include "road/TapShot.h"

namespace {

TEST(TapRoad, HalfAnHourFromAnEmptySaveThroughTheScreenAlone) {
  TempDir dir;
  ASSERT_TRUE(greedy::FreshSave(dir.path()));
  Counters::Reset();
  PanelStatus::IsPopUpShow(false);
  roadrun::Road road(dir.path(), 1, STILLWATER_SOURCE_DATA_DIR, 7);
  ASSERT_TRUE(road.ok()) << road.error();
  tapplay::Player player(road, 7, tapplay::PictureOnFailure(road, "tap_road_stuck"));
  player.Play(25 * 60);
  if (const auto& f = player.failure())
    FAIL() << "stuck at " << f->at << " s on " << f->path << ": " << f->reason << " (" << f->detail << "), picture " << f->picture;
  EXPECT_GE(player.TutorialEnd(1), 0) << "the tutorial did not end";
  const tapplay::Tally& t = player.tally();
  EXPECT_GT(t.bought, 40);
  EXPECT_GE(t.missions, 1);
  EXPECT_GE(t.coinPlanes + t.coinBags, 1);
  // Every building of the first rows was opened by a tap on it, and bought on by its panel's button.
  for (const char* place : {"scene:Site/ParkingLot", "scene:Site/Reception", "scene:Site/Church", "scene:Site/Morgue",
                            "scene:Site/Cemetery", "scene:Site/Vault",
                            "Canvas/PlayUI/UpgradePanel/UpgageUI/ItemObj/UnitItem/UpgradeBtn",
                            "Canvas/PlayUI/TasksPanel/TaskButton"})
    EXPECT_TRUE(player.pressed().contains(place)) << place;
}

}  // namespace
