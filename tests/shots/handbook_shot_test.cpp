// A window-mode picture of the handbook: the world's collection mission is taken as rewarded (the
// HUD shows its "Book" button), two customers and a relic are collected, and a script tap on
// the button opens the book on the customers' tab. The drawn frame shows the window, a collected
// entry's picture and a covered one. The picture goes to $STILLWATER_SHOT_DIR (default ./shots).
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "config/G.h"
#include "config/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "hud/PlayUI.h"
#include "managers/HandBookCtrl.h"
#include "managers/HandBookPanel.h"
#include "shots/ShotSupport.h"

namespace {

constexpr int kFrames = 960;     // the shot: a second after the tap
constexpr double kTapAt = 15.0;  // seconds
// The "Book" button's centre on the 540x960 window (origin bottom left), as the HUD lays it out.
constexpr int kTapX = 58, kTapY = 210;

struct Watch {
  std::string problem;
  bool buttonUnderTap = false;
  bool open = false;
  shots::PixelBox window, collected, covered;
  engine::Color windowColour, collectedColour, coverColour;
  std::string collectedName, coveredName, header;
  int frame = 0;

  void operator()(engine::Engine& e) {
    ++frame;
    const int before = static_cast<int>(kTapAt * 60);
    if (frame != before - 60 && frame != before - 1 && frame != kFrames) return;
    PlayUI* hud = engine::GameObject::FindObjectOfType<PlayUI>();
    HandBookCtrl* book = hud ? hud->handBookCtrl.get() : nullptr;
    if (!book || !book->handBookPanel) {
      problem = "the HUD has no handbook";
      return;
    }
    if (frame == before - 60) {
      hud->MissionCompletUpdataUI(G::dc.gd->missionUnlockSetting.CollectionMissonId);
      book->NewUnlock("Customer", 1);
      book->NewUnlock("Customer", 2);
      book->NewUnlock("Relics", 1);
    } else if (frame == before - 1) {
      buttonUnderTap = shots::UnderTap(book->ShowPanelBtn.get(), kTapX, kTapY);
    } else {
      Measure(e, *book->handBookPanel);
    }
  }

  void Measure(engine::Engine& e, HandBookPanel& panel) {
    open = panel.gameObject()->activeInHierarchy();
    engine::Transform* win = panel.transform()->Find("Window");
    if (!win || panel.handbookItems_Customer.size() < 3) {
      problem = "the book has no window or entries";
      return;
    }
    window = shots::BoxOf(win, e.screenHeight());
    windowColour = shots::Painted(win->gameObject()->GetComponent<engine::Image>());
    HandBookItem* got = panel.handbookItems_Customer[0].get();
    HandBookItem* locked = panel.handbookItems_Customer[2].get();
    collected = shots::BoxOf(got->iconImg->transform(), e.screenHeight());
    collectedColour = shots::Painted(got->iconImg.get());
    covered = shots::BoxOf(locked->itemBGMask->transform(), e.screenHeight());
    coverColour = shots::Painted(locked->itemBGMask.get());
    collectedName = got->NameText->text();
    coveredName = locked->NameText->text();
    header = panel.DataText ? panel.DataText->text() : "";
  }
};

}  // namespace

TEST(Shots, TheBookOpensOnItsCustomersWithCollectedAndCoveredEntries) {
  SHOTS_SKIP_WITHOUT_GL();
  Watch watch;
  std::filesystem::path file;
  shots::Picture picture;
  shots::TakeTappedShot("handbook_after_tap.png", kTapAt, kTapX, kTapY, kFrames,
                        [&watch](engine::Engine& e) { watch(e); }, picture, file);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(watch.problem.empty()) << watch.problem;
  ASSERT_TRUE(watch.buttonUnderTap) << "the scripted tap misses the Book button";
  ASSERT_TRUE(watch.open) << "the tap did not open the book";
  EXPECT_EQ(watch.header, "2/" + std::to_string(G::dc.gd->collectionCustomer.size()));
  EXPECT_EQ(watch.coveredName, "???");
  EXPECT_NE(watch.collectedName, "???");

  int win = 0, winSamples = 0;
  ASSERT_TRUE(shots::CountMatching(picture, watch.window, watch.windowColour, {0.3f, 0.5f, 0.7f}, {0.015f, 0.985f},
                                   win, winSamples));
  EXPECT_EQ(win, winSamples) << win << " of " << winSamples << " pixels show the window";
  int got = 0, gotSamples = 0;
  ASSERT_TRUE(shots::CountMatching(picture, watch.collected, watch.collectedColour, {0.2f, 0.8f}, {0.2f, 0.8f}, got,
                                   gotSamples));
  EXPECT_EQ(got, gotSamples) << got << " of " << gotSamples << " pixels show the collected picture";
  // The cover's top corners, clear of its silhouette and of the lock at its lower right.
  int cover = 0, coverSamples = 0;
  ASSERT_TRUE(shots::CountMatching(picture, watch.covered, watch.coverColour, {0.1f}, {0.1f, 0.9f}, cover,
                                   coverSamples));
  EXPECT_EQ(cover, coverSamples) << cover << " of " << coverSamples << " pixels show the cover";
  std::cout << "handbook shot: " << win << "/" << winSamples << " window, " << got << "/" << gotSamples
            << " collected picture, " << cover << "/" << coverSamples << " cover pixels, " << file.string() << "\n";
}
