/*
 * Tests the overlay that floats over the game's scene: countdown boards with paid or free skips,
 * progress bars, money labels, emoji bubbles and capacity counters. A board is made with a cost, a
 * duration and a callback; SetTimeText updates its time and price, and ResetBoard then either
 * spends diamonds or plays an ad before it runs the callback. Free skips are held back by
 * cooldowns that count down on the hub's once-a-second clock, so tests move them with hub.Tick,
 * while labels and toasts move with engine frames. The formatting and price functions are static
 * and are tested without an engine.
 */
#include <cmath>
#include <cstdio>
#include <limits>

#include "UiFoundSupport.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/SceneCanvas.h"
#include "ui/Toast.h"
#include "ui/ToastManager.h"

namespace uifound {
namespace {

class SceneCanvasTest : public UiTest {
 protected:
  SceneCanvas* sc = nullptr;
  engine::GameObject* toast = nullptr;
  int skips = 0;

  void SetUp() override {
    MakeHudWithToast(&toast);
    sc = LoadWith<SceneCanvas>("UI/SceneCanvas");
    ASSERT_TRUE(sc);
    // Two different lengths, so that a test can tell which cooldown was started.
    sc->cemeteryCdTime.cdTime = 30;
    sc->loungeCdTime.cdTime = 60;
    Step();  // the overlay hangs its cooldowns on the hub's clock
    // One handler serves both cooldowns. It runs only when a test calls hub.Tick, so engine frames
    // alone don't shorten them.
    ASSERT_EQ(hub.perSecond.size(), 1u);
  }

  // The callback counts skips in the fixture, so the count runs over all boards of a test unless
  // the test resets it.
  engine::GameObject* Board(BuildType type, bool isCanPlayAd, int cost = 20, float timeMax = 120) {
    engine::GameObject* b = sc->CreateTimeText({1, 2, 3}, cost, timeMax, [this] { ++skips; }, type,
                                               "cemetery_resettime", "cemetery_reset", isCanPlayAd);
    b->SetActive(true);
    return b;
  }
  // Reads the object's own flag and not its parents'; a missing component counts as not shown.
  static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeSelf(); }
  // The price is hidden by switching off the parent of its text, so the text's own flag would say
  // nothing.
  static bool PriceShown(const BulletinBoard& b) { return b.costText->transform()->parent()->gameObject()->activeSelf(); }
  // Empty while the toast is hidden, so a message left from earlier can't satisfy a check.
  std::string ToastText() const { return toast->activeSelf() ? toast->GetComponent<Toast>()->toastText->text() : ""; }
  // Long enough for a toast to go away, so that the next message seen is a new one.
  void ClearToast() { Run(1.6); }
};

TEST(SceneCanvasFormat, CountdownInWholeSecondsAsHoursMinutesSeconds) {
  // Rounded to the nearest second, halves upwards, before it is split into fields: 59.6 becomes 60
  // and carries into the minutes, and 3599.5 carries into the hours. Negative times show as zero.
  const std::pair<float, const char*> cases[] = {
      {125.4f, "00:02:05"}, {59.6f, "00:01:00"}, {59.4f, "00:00:59"}, {7200, "02:00:00"},
      {3599.5f, "01:00:00"}, {0, "00:00:00"},   {-1, "00:00:00"},
  };
  for (auto [seconds, text] : cases) EXPECT_EQ(SceneCanvas::FormatCountdown(seconds), text) << seconds;
  // Every whole second of the first days and a long way beyond, against the zero-padded fields.
  auto expected = [](long long t) {
    char buf[64];
    // Two digits are a minimum: the hours grow past 99, so 399999 s reads 111:06:39.
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", t / 3600, t % 3600 / 60, t % 60);
    return std::string(buf);
  };
  // A float holds each of these whole numbers exactly, as they are far below 2 to the 24th.
  for (long long t = 0; t < 400000; t += 1) ASSERT_EQ(SceneCanvas::FormatCountdown(static_cast<float>(t)), expected(t)) << t;
  // Includes a carry into two-digit hours (35999.6 gives 10:00:00), the step to three digits
  // (360000 gives 100:00:00), and values at and beyond the cap.
  for (float f : {35999.6f, 360000.0f, 3.6e9f, 1e12f, 1e13f, std::numeric_limits<float>::infinity()}) {
    // Worked out in double, so that the added half isn't lost. The cap is tested before the cast,
    // because casting infinity to an integer is undefined.
    const double r = std::floor(static_cast<double>(f) + 0.5);
    EXPECT_EQ(SceneCanvas::FormatCountdown(f), expected(r > 1e12 ? 1000000000000LL : static_cast<long long>(r))) << f;
  }
  // NaN fails every ordered comparison, so a simple range check could let it through; it has to
  // read as zero.
  EXPECT_EQ(SceneCanvas::FormatCountdown(std::numeric_limits<float>::quiet_NaN()), "00:00:00");
}

TEST(SceneCanvasFormat, PriceStepsByTenthsOfTheDurationInSinglePrecision) {
  struct Case {
    float second, timeMax;
    int originalCost;
    bool isFive;
    int price;
  };
  // The time left is rounded up to a tenth of the duration and the price follows that step. 61 of
  // 120 s is just over 5 tenths, so step 6: 6 x 0.1 x 20 = 12. With isFive the result goes up to
  // the next multiple of five, here 15. Exactly 60 of 120 s stays at step 5 and costs 10.
  const Case cases[] = {
      {60, 120, 20, true, 10},  {61, 120, 20, true, 15}, {61, 120, 20, false, 12},
      {55, 100, 100, false, 61},  // step 6: 6 x 0.1 x 100 lands just above 60
      {55, 100, 100, true, 65},   {100, 100, 100, false, 100}, {0, 100, 100, false, 0},
      {30, 0, 40, true, 40},      // no duration yet: the full price
  };
  for (const Case& c : cases)
    EXPECT_EQ(SceneCanvas::SkipCost(c.second, c.timeMax, c.originalCost, c.isFive), c.price)
        << c.second << " of " << c.timeMax;
}

TEST_F(SceneCanvasTest, BoardUpdateShowsTimeAndPriceAndWhatTheDiamondsAllow) {
  engine::GameObject* board = Board(BuildType::Cemetery, true, 20, 120);
  const BulletinBoard& b = *sc->FindBoard(board);
  hub.balance[ResourcesType::Diamond] = 100;
  // The last argument asks for prices in fives: 15 here, where the plain price would be 12.
  sc->SetTimeText(board, 61, true);
  EXPECT_EQ(b.timeText->text(), "00:01:01");
  EXPECT_EQ(b.costText->text(), "15");
  EXPECT_EQ(sc->GetCostDiamond(board), 15);
  EXPECT_TRUE(PriceShown(b));
  // 100 diamonds cover the price, so the button for the free way stays hidden; with 5 diamonds it
  // appears.
  EXPECT_FALSE(Shown(b.showAdImageButton.get()));

  hub.balance[ResourcesType::Diamond] = 5;
  sc->SetTimeText(board, 61, true);
  EXPECT_TRUE(Shown(b.showAdImageButton.get()));

  sc->SetTimeText(board, -2, true);
  EXPECT_EQ(b.timeText->text(), "00:00:00");
  EXPECT_EQ(sc->GetCostDiamond(board), 15);  // a finished countdown changes nothing else

  sc->SetTimeText(nullptr, 10, true);  // unknown boards are ignored
}

TEST_F(SceneCanvasTest, FreeSkipOnlyWhereOfferedAfterTheMissionAndOffCooldown) {
  struct Case {
    bool isCanPlayAd, missionComplete, cooldownRunning;
    bool granted;
  };
  // Only the first row meets all the conditions. The others each miss one, except the fourth,
  // which is neither offered nor past the mission.
  const Case cases[] = {
      {true, true, false, true},   {false, true, false, false}, {true, false, false, false},
      {false, false, false, false}, {true, true, true, false},
  };
  // Too few for the full price of 20, so the paid way is closed in all the rows.
  hub.balance[ResourcesType::Diamond] = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.isCanPlayAd << c.missionComplete << c.cooldownRunning);
    // The last case's toast must be gone first, or its text could pass for this one's.
    ClearToast();
    skips = 0;
    hub.ads.clear();
    sc->isMissionComplet = c.missionComplete;
    sc->cemeteryCdTime.time = c.cooldownRunning ? 10 : 0;
    engine::GameObject* board = Board(BuildType::Cemetery, c.isCanPlayAd);
    sc->SetTimeText(board, 120, false);
    sc->ResetBoard(board);
    EXPECT_EQ(skips, c.granted ? 1 : 0);
    EXPECT_EQ(hub.ads.size(), c.granted ? 1u : 0u);
    EXPECT_EQ(hub.balance[ResourcesType::Diamond], 3);
    if (c.granted) {
      EXPECT_EQ(hub.ads[0], "1:cemetery_resettime");
      // A granted skip starts the cooldown at its full length.
      EXPECT_FLOAT_EQ(sc->cemeteryCdTime.time, 30);
    } else if (!c.cooldownRunning) {
      // Not checked for a refusal by the cooldown, which is reported in the log, as the next test
      // shows.
      EXPECT_EQ(ToastText(), "Not enough diamond :(");
    }
  }
}

TEST_F(SceneCanvasTest, CooldownsAreSharedPerFacilityAndCountDownOnTheClock) {
  engine::LogCapture log;
  // Without diamonds the resets below can go through only by the free way.
  hub.balance[ResourcesType::Diamond] = 0;
  sc->isMissionComplet = true;
  engine::GameObject* cemetery = Board(BuildType::Cemetery, true);
  engine::GameObject* otherRow = Board(BuildType::Cemetery, true);
  engine::GameObject* lounge = Board(BuildType::StaffLounge, true);
  engine::GameObject* furnace = Board(BuildType::Cremation, true);

  sc->ResetBoard(cemetery);
  EXPECT_EQ(skips, 1);
  sc->ResetBoard(otherRow);  // same cooldown
  EXPECT_EQ(skips, 1);
  EXPECT_TRUE(log.Contains("重置冷却中-"));
  // The refused board is left showing its price, not the free offer.
  EXPECT_TRUE(PriceShown(*sc->FindBoard(otherRow)));

  sc->ResetBoard(lounge);  // its own cooldown, its own length
  EXPECT_EQ(skips, 2);
  EXPECT_FLOAT_EQ(sc->loungeCdTime.time, 60);

  sc->ResetBoard(furnace);  // the other facilities have no cooldown
  sc->ResetBoard(furnace);
  // Two more skips in a row, 2 + 2 = 4, with no wait between them.
  EXPECT_EQ(skips, 4);

  // 29 of the 30 s have passed, so one is left and the reset is still refused; the next tick frees
  // it.
  hub.Tick(29);
  sc->ResetBoard(cemetery);
  EXPECT_EQ(skips, 4);
  hub.Tick(1);
  sc->ResetBoard(cemetery);
  EXPECT_EQ(skips, 5);
}

TEST_F(SceneCanvasTest, PaidSkipSpendsFirstAndRunsOnlyWhenPaid) {
  engine::GameObject* board = Board(BuildType::Cemetery, true, 40, 100);
  hub.balance[ResourcesType::Diamond] = 100;
  // 55 of 100 s is step 6, and 6 x 0.1 x 40 = 24, not raised to a multiple of five.
  sc->SetTimeText(board, 55, false);  // 24 diamonds
  hub.diamondSpendLimit = 10;          // the hub refuses this spend
  sc->ResetBoard(board);
  // The refused spend must stop the skip, though the balance alone would have covered it.
  EXPECT_EQ(skips, 0);
  EXPECT_EQ(hub.balance[ResourcesType::Diamond], 100);

  hub.diamondSpendLimit = 20000;
  sc->ResetBoard(board);
  EXPECT_EQ(skips, 1);
  // 100 - 24 = 76, taken once although two resets were tried.
  EXPECT_EQ(hub.balance[ResourcesType::Diamond], 76);
  EXPECT_TRUE(hub.ads.empty());
}

TEST_F(SceneCanvasTest, SwitchEntersFreeModeOnlyWhereOffered) {
  hub.balance[ResourcesType::Diamond] = 0;
  sc->isMissionComplet = true;
  engine::GameObject* unlock = Board(BuildType::Cremation, false);
  const BulletinBoard& u = *sc->FindBoard(unlock);
  // This board offers no free skip, so the switch only gives the message about diamonds and
  // changes nothing on the board.
  sc->SwitchBoard(unlock);
  EXPECT_EQ(ToastText(), "Not enough diamond :(");
  EXPECT_FALSE(Shown(u.adImage.get()));

  ClearToast();
  engine::GameObject* bone = Board(BuildType::BoneAsh, true);
  const BulletinBoard& b = *sc->FindBoard(bone);
  sc->SetTimeText(bone, 60, true);
  // Free mode puts the ad marker in place of both the price and the button that led here.
  sc->SwitchBoard(bone);
  EXPECT_TRUE(Shown(b.adImage.get()));
  EXPECT_FALSE(Shown(b.showAdImageButton.get()));
  EXPECT_FALSE(PriceShown(b));
  sc->SetTimeText(bone, 59, true);  // the marker becomes the free label
  EXPECT_FALSE(Shown(b.adImage.get()));
  EXPECT_TRUE(b.freeText->activeSelf());
  sc->ResetBoard(bone);
  // This kind of facility has no cooldown, and the mission is complete, so the free skip runs at
  // once.
  EXPECT_EQ(skips, 1);
}

// A facility's service: the bar shows what is left of it.
class ServiceTimer : public engine::Behaviour {
 public:
  SceneCanvas* canvas = nullptr;
  engine::GameObject* bar = nullptr;
  float total = 4, left = 4;
  void Update() override {
    // Runs on below zero once the service is over, so the bar is also given negative shares.
    left -= engine::Time::deltaTime();
    canvas->SetBarProgress(bar, left / total);
  }
};

TEST_F(SceneCanvasTest, BarFillFollowsItsTimer) {
  engine::GameObject* bar = sc->CreateBar({5, 1, 5});
  ASSERT_TRUE(bar);
  EXPECT_FALSE(bar->activeSelf());
  EXPECT_EQ(bar->transform()->position(), engine::Vector3(5, 1, 5));
  bar->SetActive(true);
  // The second child is the fill; its fillAmount runs from 0 to 1.
  auto* fill = bar->transform()->GetChild(1)->gameObject()->GetComponent<engine::Image>();
  auto* timer = engine::GameObject::Create("Service")->AddComponent<ServiceTimer>();
  timer->canvas = sc;
  timer->bar = bar;
  Run(1);
  // 3 of 4 s are left. The tolerance covers a frame more or less, which is about 0.004 of the bar.
  EXPECT_NEAR(fill->fillAmount(), 0.75f, 0.01f);
  Run(2);
  EXPECT_NEAR(fill->fillAmount(), 0.25f, 0.01f);
  Run(2);
  // After 5 s the share would be -1 / 4; the bar stops at empty.
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.0f);

  engine::GameObject* stranger = engine::GameObject::Create("NotABar");
  // An object that isn't one of the canvas's bars must be passed over.
  sc->SetBarProgress(stranger, 0.5f);  // ignored
}

TEST_F(SceneCanvasTest, MoneyLabelRisesAndGoesBackToItsPool) {
  sc->ShowMoneyText({0, 1, 0}, 120);
  ASSERT_EQ(sc->moneyTextObjPool.livePool.size(), 1u);
  engine::GameObject* label = sc->moneyTextObjPool.livePool[0].get();
  EXPECT_EQ(label->GetComponent<engine::Text>()->text(), "+120");
  EXPECT_FLOAT_EQ(label->transform()->localScale().x, 0.01f);
  Run(1.2);
  // By 1.2 s the label has risen 3 units from its start at y = 1 and grown from 0.01 to 0.014.
  EXPECT_NEAR(label->transform()->position().y, 4.0f, 1e-3f);
  EXPECT_NEAR(label->transform()->localScale().x, 0.014f, 1e-5f);
  Run(0.5);
  EXPECT_FALSE(label->activeSelf());
  sc->ShowMoneyText({2, 0, 0}, 7);
  // The same object is handed out again with a new text, so the pool doesn't grow for labels shown
  // one after another.
  EXPECT_EQ(sc->moneyTextObjPool.livePool[0].get(), label);
  EXPECT_EQ(label->GetComponent<engine::Text>()->text(), "+7");
}

TEST_F(SceneCanvasTest, BoardsFollowTheShowSwitchAndBubblesGetTheirPicture) {
  engine::GameObject* before = Board(BuildType::Church, false);
  sc->ShowOrHideTimeBulletinBoard(false);
  // Made while the boards are switched off: the switch has to hold for later boards as well as for
  // those already there.
  engine::GameObject* after = Board(BuildType::Church, false);
  // The switch acts on the first child, so the board object's own active flag is left out of it.
  EXPECT_FALSE(before->transform()->GetChild(0)->gameObject()->activeSelf());
  EXPECT_FALSE(after->transform()->GetChild(0)->gameObject()->activeSelf());
  sc->ShowOrHideTimeBulletinBoard(true);
  EXPECT_TRUE(after->transform()->GetChild(0)->gameObject()->activeSelf());

  engine::GameObject* bubble = sc->CreateEmojiFrame({0, 3, 0}, EmojiType::Lifter);
  ASSERT_TRUE(bubble);
  EXPECT_TRUE(bubble->activeSelf());
  auto* content = bubble->transform()->FindDeep("content")->gameObject()->GetComponent<engine::Image>();
  EXPECT_EQ(content->spritePath(), "UI/Emoji/lifter");
  // Asked repeatedly because the picture for a type may vary from call to call; each one has to
  // belong to the type asked for.
  for (int i = 0; i < 20; ++i) EXPECT_NE(sc->emoji->GetEmojiSprite(EmojiType::Work).find("work"), std::string::npos);
}

TEST_F(SceneCanvasTest, CapacityCountersShowUseOfMaxRedWhenFull) {
  CapacityText* cap = sc->capacityText.get();
  cap->SetCapacityText(12, 12, BuildType::Church);
  EXPECT_EQ(cap->churchText->text(), "12/12");
  EXPECT_EQ(cap->churchText->color(), engine::Color(1, 0, 0, 1));
  // Below the maximum the colour has to go back to white, and a single digit is padded to two.
  cap->SetCapacityText(5, 12, BuildType::Church);
  EXPECT_EQ(cap->churchText->text(), "05/12");
  EXPECT_EQ(cap->churchText->color(), engine::Color::White());
  cap->SetCapacityText(1, 2, BuildType::WhiteCar);  // no counter: ignored

  EXPECT_FALSE(cap->bone_2->gameObject()->activeSelf());
  // The third argument picks which bone counter is set. This one is hidden until it gets its first
  // value.
  cap->SetCapacityBoneText(3, 4, 2);
  EXPECT_TRUE(cap->bone_2->gameObject()->activeSelf());
  EXPECT_EQ(cap->bone_2->text(), "03/04");
}

}  // namespace
}  // namespace uifound
