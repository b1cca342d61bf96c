// The cemetery's VIP rows and worship visits, the row reset as it runs (its length by manager
// efficiency, its resume after time away across a real save and reload, its fence), a column
// bought during a row's last burial, and the developer's fence key.
#include "../data/TempDir.h"
#include "../hub/HubFixture.h"
#include "CemeterySupport.h"

#include <cmath>

#include "core/Counters.h"
#include "core/GM.h"
#include "core/GameLinks.h"
#include "engine/core/Transform.h"
#include "engine/data/SqlitePrefsStore.h"
#include "facilities/arrivals/Actor.h"
#include "facilities/arrivals/Factory.h"
#include "facilities/arrivals/NPC.h"
#include "facilities/arrivals/Vault.h"
#include "facilities/final_rest/Cemetery.h"
#include "managers/DirectorManager.h"

namespace {

using engine::Vector3;

// Runs the whole hub scene frame by frame and reads the results from the rows' own fields, the
// saved preference keys and the Counters tallies. Most tests fill a row through keys or flags,
// start a burial or a reset, then step until the state settles. Pointers from Ground() belong to
// the scene that is loaded, so they are fetched again after another Start() or Load(). GameLinks
// and the developer flag are static and outlive a scene, so the destructor puts them back for the
// next test.
class VipAndResetTest : public HubFixture {
 protected:
  ~VipAndResetTest() override {
    GameLinks::Reset();
    GM::developer = false;
  }
  Cemetery* Ground() { return Hub() ? Hub()->gameSceneManager->cemetery.get() : nullptr; }
  Actor* Family(const Vector3& at, bool vip = false) { return MakeFamily(at, vip); }
  // A child that does not exist reads as hidden, so a false result means either absent or switched
  // off.
  static bool Shown(const engine::Transform* plot, const char* child) {
    const engine::Transform* c = plot->Find(child);
    return c && c->gameObject()->activeSelf();
  }
  // A plot's entry may still be null; that counts as no tombstone, the same as an inactive one.
  static bool TombShown(const CemeteryList& row, int plot) {
    const auto& t = row.tombsTones[static_cast<size_t>(plot)];
    return t && t->gameObject()->activeSelf();
  }
  // Checks the condition before each frame and gives up silently once the game time is spent.
  // Callers therefore assert the condition again afterwards, or a timeout would go unnoticed.
  void Until(const std::function<bool()>& done, double seconds) {
    for (int f = 0; f < static_cast<int>(seconds / kStep) && !done(); ++f) Step();
  }
};

TEST_F(VipAndResetTest, AVipFamilyGoesStraightToAFreeVipPlotWhileOrdinaryFamiliesWait) {
  // Set to 1 before the scene starts; the burial is expected to write it back to 0.
  engine::PlayerPrefs::SetInt("vip_goin1", 1);
  Start();
  Cemetery* g = Ground();
  ASSERT_TRUE(g);
  ASSERT_EQ(g->vipCemeteryLists.size(), 2u);
  EXPECT_EQ(g->GetVipPlotCount(), 8);
  EXPECT_EQ(g->GetVipUsedCount(), 0);
  const CemeteryList& vipRow = *g->vipCemeteryLists[0];
  EXPECT_TRUE(Shown(vipRow.seats[0].get(), "vipFence")) << "a free VIP plot stands fenced";
  EXPECT_FALSE(TombShown(vipRow, 0));
  // Every ordinary row is busy: an ordinary family waits in the queue.
  for (auto& row : g->cemeteryLists) row->state = CemeteryListState::Resetting;
  Actor* waiting = Family(g->transform()->position());
  g->GetIntoCemetery(waiting);
  // Half a second of frames gives the queue its chance to seat the family. Still being in `actors`
  // afterwards shows that it found no row.
  Step(static_cast<int>(0.5 / kStep));
  ASSERT_EQ(g->actors.size(), 1u);

  // Cleared here so that the burial and fee counts below come from the VIP visit alone.
  Counters::Reset();
  Actor* vip = Family(g->transform()->position(), true);
  // Read while the family is still at hand, because the fee is compared only after the burial is
  // over.
  const int ratio = vip->GetProfitRatio();
  // No frame is stepped before the checks that follow, so the seat has to be taken within this
  // call.
  g->IntoVipCemeterySeat(vip);
  EXPECT_EQ(vipRow.actor.get(), vip) << "seated at once, the queue untouched";
  EXPECT_TRUE(vipRow.used[0]);
  ASSERT_EQ(g->actors.size(), 1u);
  EXPECT_EQ(g->actors[0].get(), waiting);
  ASSERT_TRUE(vipRow.npc);
  EXPECT_TRUE(vipRow.npc->gameObject()->activeSelf()) << "the VIP digger comes out";
  Until([] { return Counters::Get("buried") == 1; }, 200);
  ASSERT_EQ(Counters::Get("buried"), 1);
  Step(2);
  // The whole amount, charge times the family's ratio, goes through CemeteryCharge and lands in
  // the VIP channel; the ordinary channel has to stay at 0.
  EXPECT_EQ(Counters::Get("fees.vip_cemetery"), Cemetery::CemeteryCharge(CemeteryList::charge * ratio));
  EXPECT_EQ(Counters::Get("fees.cemetery"), 0);
  EXPECT_TRUE(TombShown(vipRow, 0));
  EXPECT_FALSE(Shown(vipRow.seats[0].get(), "vipFence"));
  EXPECT_FALSE(vipRow.npc->gameObject()->activeSelf()) << "and goes again";
  EXPECT_EQ(Cemetery::VIPnumber, 1);
  // The key ends in the row id and the plot: 14091 is the first VIP row, 0 its first plot. This is
  // the record the reload below rebuilds the grave from.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("1_14091_0", 0), 1);
  // The default is 1, so a missing key fails as well: the 0 must really have been stored.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("vip_goin1", 1), 0);
  EXPECT_EQ(vipRow.state, CemeteryListState::Idle) << "a VIP row never closes";
  ASSERT_EQ(g->actors.size(), 1u) << "the ordinary family still waits";
  for (const auto& row : g->cemeteryLists) EXPECT_EQ(row->FirstFreePlot(), 0);

  // The next start restores the grave: tombstone up, fence down; the free plots stay fenced.
  Load();
  Step();
  // `vipRow` and the old `g` refer to the scene before the load and must not be used from here on.
  g = Ground();
  ASSERT_TRUE(g);
  const CemeteryList& again = *g->vipCemeteryLists[0];
  EXPECT_TRUE(again.used[0]);
  EXPECT_TRUE(TombShown(again, 0));
  EXPECT_FALSE(Shown(again.seats[0].get(), "vipFence"));
  EXPECT_FALSE(TombShown(again, 1));
  EXPECT_TRUE(Shown(again.seats[1].get(), "vipFence"));
  // The count is static and so survives the load; adding the restored grave on top of the earlier
  // one would give 2.
  EXPECT_EQ(Cemetery::VIPnumber, 1);
}

TEST_F(VipAndResetTest, AWorshipVisitPaysThreeTipsOfTheVaultsTipThreeSecondsApart) {
  engine::PlayerPrefs::SetInt("1_14092_0", 1);  // a VIP grave in the second VIP row
  Start();
  Cemetery* g = Ground();
  Factory* factory = engine::GameObject::FindObjectOfType<Factory>();
  Vault* vault = engine::GameObject::FindObjectOfType<Vault>();
  ASSERT_TRUE(g && factory && vault);
  // Payments are whole numbers, so the vault's tip is cut to an integer before comparing. It must
  // be above 0, since the loop below notices a payment only by a change in the counter.
  const int tip = static_cast<int>(std::trunc(vault->GetACustomerTip()));
  ASSERT_GT(tip, 0);
  Counters::Reset();
  // The add-guest press sends a worship visitor while a VIP grave exists.
  factory->AddCarBtnOnClick();
  ASSERT_TRUE(factory->WorshipBisitor);
  // A second reference to the visitor, kept apart from the factory's own, so the end of the test
  // can tell that the actor itself is gone and not just the factory's link.
  engine::Ref<Actor> visitor = factory->WorshipBisitor;
  factory->AddCarBtnOnClick();
  EXPECT_EQ(factory->WorshipBisitor.get(), visitor.get()) << "one worship visitor at a time";
  std::vector<std::pair<double, int64_t>> tips;
  double t = 0;
  // Ends when the factory lets go of its visitor, or after 300 s of game time if that does not
  // happen.
  for (int f = 0; f < static_cast<int>(300 / kStep) && factory->WorshipBisitor; ++f) {
    const int64_t before = Counters::Get("fees.vip_worship");
    Step();
    t += kStep;
    // Records the time and the increase per frame. Two tips paid in one frame would merge into a
    // single entry of double the amount and fail the checks below.
    if (Counters::Get("fees.vip_worship") != before) tips.emplace_back(t, Counters::Get("fees.vip_worship") - before);
  }
  ASSERT_EQ(tips.size(), 3u);
  for (const auto& [at, amount] : tips) EXPECT_EQ(amount, tip);
  EXPECT_NEAR(tips[1].first - tips[0].first, 3.0, 0.05);
  EXPECT_NEAR(tips[2].first - tips[1].first, 3.0, 0.05);
  EXPECT_FALSE(factory->WorshipBisitor) << "cleared once the visitor has driven away";
  EXPECT_FALSE(visitor);
}

TEST_F(VipAndResetTest, TheResetOfThreePlotsOfTenSecondsByManagerEfficiency) {
  Start();
  Cemetery* g = Ground();
  DirectorManager* d = DirectorManager::Instance();
  ASSERT_TRUE(g && d);
  CemeteryList& row = *g->cemeteryLists[0];
  ASSERT_EQ(row.UnlockedCount(), 3);
  CemeteryList::resetTime = 10;
  struct Case {
    float efficiency;
    float firstBoard;  // the first seconds the board shows; -1: it never counts
    double resetAt;    // seconds from the last grave to the empty row
  };
  // The figures fit 3 s of closing plus 3 plots * 10 s * (2 - efficiency). At 1.2 that is 30 * 0.8
  // = 24 s, so the board starts at 23 and the row is empty at 27 s. From 2 upwards nothing is left
  // to count and just the 3 s remain.
  const Case cases[] = {{1, 29, 33}, {1.2f, 23, 27}, {2, -1, 3}, {2.5f, -1, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.efficiency);
    d->cemeteryEfficiencyRatio = c.efficiency;
    // Fills the row by hand, both the flags in memory and the saved keys, as three burials would
    // leave it.
    for (int p = 0; p < 3; ++p) {
      row.used[static_cast<size_t>(p)] = true;
      engine::PlayerPrefs::SetInt("1_14011_" + std::to_string(p), 1);
    }
    // The routine has to take the row out of Idle before the first frame, because the loop below
    // stops as soon as it sees Idle.
    g->StartRoutine(g->CemeteryListClean(&row));
    float first = -1;
    double t = 0;
    for (int f = 0; f < static_cast<int>(60 / kStep) && row.state != CemeteryListState::Idle; ++f) {
      Step();
      t += kStep;
      // Catches the first positive value saved. If the countdown is skipped, `first` keeps its -1,
      // which the last two cases expect.
      const float saved = engine::PlayerPrefs::GetFloat("1_14011_reset_time", 0);
      if (first < 0 && saved > 0) first = saved;
    }
    EXPECT_EQ(row.state, CemeteryListState::Idle);
    EXPECT_FLOAT_EQ(first, c.firstBoard);
    EXPECT_NEAR(t, c.resetAt, 0.05);
    EXPECT_EQ(row.FirstFreePlot(), 0);
  }
  // The manager is a shared instance, so the last case's 2.5 is not left behind on it.
  d->cemeteryEfficiencyRatio = 1;
}

TEST_F(VipAndResetTest, ASavedCountdownResumesLessTheTimeAwayAfterASaveAndReload) {
  struct Case {
    const char* what;
    double awaySeconds;
    bool resetAtOnce;
  };
  const Case cases[] = {{"back after 10 s", 10, false}, {"back after longer than the countdown", 1000, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new folder for each case, so the second starts from an empty store and not from the first
    // one's countdown.
    TempDir dir;
    engine_.SetPrefsStore(engine::SqlitePrefsStore::Open(dir.path(), clock_.get()));
    // The game was left with row 0 full: it closes and counts down.
    for (int p = 0; p < 3; ++p) engine::PlayerPrefs::SetInt("1_14011_" + std::to_string(p), 1);
    Start();
    Cemetery* g = Ground();
    ASSERT_TRUE(g);
    ASSERT_EQ(g->cemeteryLists[0]->state, CemeteryListState::Resetting);
    Step(static_cast<int>(8.0 / kStep));
    const float left = engine::PlayerPrefs::GetFloat("1_14011_reset_time", 0);
    // More than 15 s must be left for the short absence to end in mid-countdown: 15 - 10 - 1 is
    // still above 0.
    ASSERT_GT(left, 15);
    // Writes the store to its file while it is still installed; the reopened store can read back
    // only what has reached the file.
    ASSERT_TRUE(engine_.prefs().Commit());

    // A new process: the store is read back from its file; the hub measures the time away.
    engine_.SetPrefsStore(nullptr);
    // The clock moves while no store is installed, so the absence falls between the two runs.
    clock_->AdvanceSeconds(c.awaySeconds);
    engine_.SetPrefsStore(engine::SqlitePrefsStore::Open(dir.path(), clock_.get()));
    Start();
    g = Ground();
    ASSERT_TRUE(g);
    CemeteryList& row = *g->cemeteryLists[0];
    EXPECT_EQ(row.state, CemeteryListState::Resetting) << "full at start";
    // At the start the saved value is untouched; the time away comes off only after the 3 s of
    // closing.
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("1_14011_reset_time", 0), left);
    // Two frames beyond the 3 s let the countdown save its first value, already one second down.
    // With 20 s left and 10 s away that would be 9.
    Step(static_cast<int>(3.0 / kStep) + 2);
    if (c.resetAtOnce) {
      EXPECT_EQ(row.state, CemeteryListState::Idle) << "reset 3 s after the start";
      EXPECT_EQ(engine::PlayerPrefs::GetFloat("1_14011_reset_time", 1), 0);
      EXPECT_EQ(row.FirstFreePlot(), 0);
    } else {
      EXPECT_EQ(row.state, CemeteryListState::Resetting);
      EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("1_14011_reset_time", 0),
                      left - static_cast<float>(c.awaySeconds) - 1);
    }
    // Detaches the store before `dir` goes out of scope at the end of the pass.
    engine_.SetPrefsStore(nullptr);
  }
}

TEST_F(VipAndResetTest, TheFenceCoversExactlyTheUnlockedPlots) {
  Start();
  Cemetery* g = Ground();
  ASSERT_TRUE(g);
  // A small row of six plots with its fence: a frame of five segments and an end piece.
  engine::GameObject* slot = engine::GameObject::Create("SmallRow");
  slot->transform()->SetPosition(Vector3(0, 0, -60));
  // A local row that is not in the cemetery's own lists; it is handed straight to the fence
  // methods.
  CemeteryList row(0);
  for (int i = 0; i < 6; ++i) {
    engine::GameObject* plot = engine::GameObject::Create("Plot_" + std::to_string(i));
    plot->transform()->SetParent(slot->transform(), false);
    plot->transform()->SetLocalPosition(Vector3(g->cemeterySpacing * static_cast<float>(i), 0, 0));
    row.seats.emplace_back(plot->transform());
    row.used.push_back(false);
    row.unlock.push_back(false);
  }
  engine::GameObject* board = engine::GameObject::Create("Board");
  board->transform()->SetParent(row.seats[0].get(), false);
  engine::GameObject* frame = engine::GameObject::Create("Frame");
  frame->transform()->SetParent(board->transform(), false);
  engine::GameObject* segments = engine::GameObject::Create("Segments");
  segments->transform()->SetParent(frame->transform(), false);
  for (int k = 0; k < 5; ++k)
    engine::GameObject::Create("Segment_" + std::to_string(k))->transform()->SetParent(segments->transform(), false);
  engine::GameObject* end = engine::GameObject::Create("End");
  end->transform()->SetParent(frame->transform(), false);
  // Starts hidden, so the first check proves that showing the fence switches the board on.
  board->SetActive(false);
  row.fence = board->transform();
  struct Case {
    int unlocked;
    std::vector<bool> segments;
    int endBeside;
  };
  // With n plots unlocked, n - 1 segments show and the end piece stands beside plot n - 1: 4 plots
  // give segments 0 to 2 and plot 3. Going 4, 6, 1 makes the same fence both grow and shrink, so
  // segments must be switched off as well as on.
  const Case cases[] = {{4, {true, true, true, false, false}, 3},
                        {6, {true, true, true, true, true}, 5},
                        {1, {false, false, false, false, false}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unlocked);
    for (int i = 0; i < 6; ++i) row.unlock[static_cast<size_t>(i)] = i < c.unlocked;
    g->ShowCemeteryFence(row);
    EXPECT_TRUE(board->activeSelf());
    std::vector<bool> shown;
    for (int k = 0; k < 5; ++k) shown.push_back(segments->transform()->GetChild(k)->gameObject()->activeSelf());
    EXPECT_EQ(shown, c.segments);
    const engine::Transform* p = row.seats[static_cast<size_t>(c.endBeside)].get();
    // The end piece sits 3.5 to the right of the last unlocked plot, 1.75 behind it and 1 up,
    // measured along the plot's own axes except for the height.
    const Vector3 expect = p->position() + p->right() * 3.5f - p->forward() * 1.75f + Vector3(0, 1, 0);
    EXPECT_NEAR(engine::Vec3::Distance(end->transform()->position(), expect), 0, 1e-4);
    g->HideCemeteryFence(row);
    EXPECT_FALSE(board->activeSelf());
  }
}

TEST_F(VipAndResetTest, AColumnBoughtDuringTheLastBurialKeepsTheRowOpen) {
  for (bool upgrade : {false, true}) {
    SCOPED_TRACE(upgrade ? "column bought during the burial" : "no column bought");
    // The passes share the preferences; without this the second would start with the grave saved
    // by the first.
    engine::PlayerPrefs::DeleteAll();
    // Two of the three open plots are taken, so the next family gets plot 2 and its burial fills
    // the row.
    engine::PlayerPrefs::SetInt("1_14011_0", 1);
    engine::PlayerPrefs::SetInt("1_14011_1", 1);
    Start();
    Cemetery* g = Ground();
    ASSERT_TRUE(g);
    CemeteryList& row = *g->cemeteryLists[0];
    Counters::Reset();
    Actor* leader = Family(g->transform()->position());
    ASSERT_TRUE(g->ApllyIntoCemeterySeat(leader));
    ASSERT_TRUE(row.used[2]) << "the last unlocked plot";
    // The family reaches its plot and the digging begins.
    Until([leader] { return leader->GetPathCount() == 0; }, 60);
    Step(static_cast<int>(1.0 / kStep));
    ASSERT_EQ(Counters::Get("buried"), 0) << "still burying";
    // Four columns open plot index 3 while the digger is still busy, so whether the row is full
    // has to be judged when the burial ends, not when it begins.
    if (upgrade) g->CemeteryColumnUpgrade(4);
    Until([] { return Counters::Get("buried") == 1; }, 200);
    ASSERT_EQ(Counters::Get("buried"), 1);
    Step(2);
    if (!upgrade) {
      EXPECT_EQ(row.state, CemeteryListState::Resetting);
      continue;
    }
    EXPECT_EQ(row.state, CemeteryListState::Idle) << "the digger moves on instead of closing the row";
    EXPECT_TRUE(row.unlock[3]);
    EXPECT_EQ(row.FirstFreePlot(), 3);
    Step(static_cast<int>(10.0 / kStep));
    // Compared in local x, so the row's place in the scene does not matter; the 10 s before it
    // give the digger time to walk over.
    EXPECT_NEAR(row.npc->transform()->localPosition().x, row.seats[0]->localPosition().x + 3 * g->cemeterySpacing, 1e-2)
        << "beside plot 3";
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("1_14011_reset_time", 0), 0) << "no countdown ran";
  }
}

TEST_F(VipAndResetTest, TheDeveloperKeyRPutsUpTheFirstRowsFenceOnlyInDeveloperMode) {
  for (bool developer : {false, true}) {
    SCOPED_TRACE(developer);
    // Set before the scene starts and compared with the fence below, so one expectation covers
    // both modes.
    GM::developer = developer;
    Start();
    Cemetery* g = Ground();
    ASSERT_TRUE(g);
    engine::Transform* fence = g->cemeteryLists[0]->fence.get();
    ASSERT_TRUE(fence);
    EXPECT_FALSE(fence->gameObject()->activeSelf());
    Feed([](engine::InputState& in) { in.Key(engine::KeyCode::R, true); });
    // The key is released again so that the next pass begins with a fresh press.
    Feed([](engine::InputState& in) { in.Key(engine::KeyCode::R, false); });
    EXPECT_EQ(fence->gameObject()->activeSelf(), developer);
    EXPECT_EQ(g->cemeteryLists[0]->state, CemeteryListState::Idle) << "nothing else changes";
  }
}

}  // namespace
