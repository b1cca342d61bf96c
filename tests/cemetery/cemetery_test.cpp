// The cemetery of world 1 as the scene authors it and its upgrade model opens it: which plot a
// family gets (saved plots included), when a queued family is seated, the burial's countdowns,
// and one family from the queue through the burial to its walk out.
#include "../hub/HubFixture.h"
#include "CemeterySupport.h"

#include "core/Counters.h"
#include "core/GameLinks.h"
#include "core/SpeedManager.h"
#include "engine/core/Transform.h"
#include "facilities/arrivals/Actor.h"
#include "facilities/arrivals/NPC.h"
#include "facilities/final_rest/Cemetery.h"
#include "managers/DirectorManager.h"

namespace {

class CemeteryTest : public HubFixture {
 protected:
  ~CemeteryTest() override { GameLinks::Reset(); }
  Cemetery* Ground() { return Hub() ? Hub()->gameSceneManager->cemetery.get() : nullptr; }
  // A family leader with its body, standing (no points left) where the test puts them.
  Actor* Family(const engine::Vector3& at) { return MakeFamily(at); }
  static int PlotOf(const CemeteryList& row, const Actor* leader) {
    // The newest plot is the number of used ones less one, which holds only while plots fill from
    // the front without gaps: three used gives plot 2. A row held by another leader gives -1.
    return row.actor.get() == leader ? static_cast<int>(std::count(row.used.begin(), row.used.end(), true)) - 1 : -1;
  }
};

TEST_F(CemeteryTest, AFamilyGetsTheFirstFreePlotOfTheFirstIdleRowSavedPlotsIncluded) {
  struct Case {
    const char* what;
    std::vector<int> savedRow0;  // plots of row 0 used when the game was left
    int row, plot;               // where the next family goes
    CemeteryListState row0;
  };
  const Case cases[] = {
      {"a fresh cemetery", {}, 0, 0, CemeteryListState::Occupy},
      {"two plots used", {0, 1}, 0, 2, CemeteryListState::Occupy},
      {"row 0 left full", {0, 1, 2}, 1, 0, CemeteryListState::Resetting},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from empty prefs, and its plots are written before Start because the rows
    // take over the saved state as the scene loads.
    engine::PlayerPrefs::DeleteAll();
    for (int p : c.savedRow0) engine::PlayerPrefs::SetInt("1_14011_" + std::to_string(p), 1);
    Start();
    Cemetery* g = Ground();
    ASSERT_TRUE(g);
    ASSERT_EQ(g->cemeteryLists.size(), 2u) << "two rows of three plots at start";
    CemeteryList& row0 = *g->cemeteryLists[0];
    // A row has eight plots but only three are open, and it is full when the open ones are used.
    // That is why the third case sends the family to row 1.
    ASSERT_EQ(row0.PlotCount(), 8);
    EXPECT_EQ(row0.UnlockedCount(), 3);
    for (int p = 0; p < 3; ++p)
      EXPECT_EQ(row0.used[static_cast<size_t>(p)],
                std::count(c.savedRow0.begin(), c.savedRow0.end(), p) > 0);
    if (c.savedRow0.size() == 2u) {
      // The digger stands beside the next free plot.
      ASSERT_TRUE(row0.npc);
      // With plots 0 and 1 used the next is plot 2, two spacings along from the first seat.
      EXPECT_NEAR(row0.npc->transform()->localPosition().x,
                  row0.seats[0]->localPosition().x + 2 * g->cemeterySpacing, 1e-3);
    }
    Actor* leader = Family(g->transform()->position());
    ASSERT_TRUE(g->ApllyIntoCemeterySeat(leader));
    CemeteryList& chosen = *g->cemeteryLists[static_cast<size_t>(c.row)];
    EXPECT_EQ(chosen.actor.get(), leader);
    EXPECT_EQ(chosen.state, CemeteryListState::Occupy);
    EXPECT_TRUE(chosen.used[static_cast<size_t>(c.plot)]);
    EXPECT_EQ(PlotOf(chosen, leader), c.plot);
    EXPECT_EQ(row0.state, c.row0);
    // A row being reset counts as busy like an occupied one: in the third case row 0 resets while
    // row 1 takes the family, which makes 2.
    EXPECT_EQ(g->BusyRows(), c.row0 == CemeteryListState::Occupy && c.row == 0 ? 1 : 2);
    // The family walks the gate path and on to its plot; the body is carried beside it.
    EXPECT_GE(leader->GetPathCount(), 3);
    EXPECT_GE(leader->relatedPerson->GetPathCount(), 3);
  }
}

TEST_F(CemeteryTest, TheQueueSeatsReadyFamiliesOnlyAndAFullCemeteryKeepsThemWaiting) {
  Start();
  Cemetery* g = Ground();
  ASSERT_TRUE(g);
  Actor* walking = Family(g->transform()->position());
  Actor* ready = Family(g->transform()->position());
  // A goal 200 units away keeps this leader walking through the short steps below, so it is not
  // ready although it was queued first.
  walking->SetPath(g->transform()->position() + engine::Vector3(200, 0, 0), false, false, false);
  g->GetIntoCemetery(walking);
  g->GetIntoCemetery(ready);
  Step(static_cast<int>(0.3 / kStep));
  EXPECT_EQ(g->cemeteryLists[0]->actor.get(), ready) << "the ready family is seated first";
  ASSERT_EQ(g->actors.size(), 1u);
  EXPECT_EQ(g->actors[0].get(), walking);

  // Every row busy: a ready family stays queued with the cemetery bubble on its body.
  walking->PathClear();
  // The states are set by hand, so both rows refuse families without waiting for a burial or a
  // reset to run.
  for (auto& row : g->cemeteryLists) row->state = CemeteryListState::Resetting;
  Step(static_cast<int>(0.3 / kStep));
  ASSERT_EQ(g->actors.size(), 1u);
  EXPECT_EQ(walking->relatedPerson->emojiType, EmojiType::Cemetery);
  // Opening one row is enough: the waiting leader, whose path was cleared above, is seated there
  // at the next look at the queue.
  g->cemeteryLists[1]->state = CemeteryListState::Idle;
  Step(static_cast<int>(0.3 / kStep));
  EXPECT_TRUE(g->actors.empty());
  EXPECT_EQ(g->cemeteryLists[1]->actor.get(), walking);
}

TEST_F(CemeteryTest, CountdownsOfDiggingFillingAndTheRowReset) {
  struct Case {
    float upgraded, flightLeft;
    bool tutorial;
    float expect;
  };
  // Digging starts with the full flight counter, filling with what is left of it.
  const Case phases[] = {{12, 2, false, 11}, {12, 2, true, 6}, {9, 0, true, 7}, {9, -0.01f, true, 7.005f},
                         {9, 0, false, 9}};
  // Half the flight counter comes off the phase: 12 - 2 / 2 = 11. In the tutorial 7 stands in for
  // the upgraded time, giving 6, and a counter slightly below zero adds a little, 7 + 0.005 =
  // 7.005.
  for (const Case& c : phases)
    EXPECT_NEAR(Cemetery::PhaseTime(c.upgraded, c.flightLeft, c.tutorial), c.expect, 1e-4)
        << c.upgraded << " " << c.flightLeft << " " << c.tutorial;
  struct Reset {
    float perPlot;
    int plots;
    float efficiency, expect;
  };
  const Reset resets[] = {{10, 3, 1, 30}, {10, 3, 1.2f, 24}, {10, 3, 2, 0}, {10, 5, 1, 50}};
  // Plots times seconds per plot, scaled by 2 less the efficiency: 10 x 3 x 0.8 = 24 at 1.2, and
  // nothing is left at 2.
  for (const Reset& r : resets)
    EXPECT_NEAR(Cemetery::ResetSeconds(r.perPlot, r.plots, r.efficiency), r.expect, 1e-4) << r.efficiency;
}

TEST_F(CemeteryTest, ABurialDigsFillsPaysAndSavesThePlotThenTheFamilyWalksOut) {
  Start();
  Cemetery* g = Ground();
  ASSERT_TRUE(g);
  Counters::Reset();
  Actor* leader = Family(g->transform()->position());
  ASSERT_TRUE(g->ApllyIntoCemeterySeat(leader));
  CemeteryList& row = *g->cemeteryLists[0];
  const float total = CemeteryList::diggingTime + CemeteryList::buryTime + 4;
  int frames = 0;
  // The limit is the two phases plus 120 s for walking, so a burial that never ends fails the next
  // check instead of hanging the test.
  while (Counters::Get("buried") == 0 && frames < static_cast<int>((total + 120) / kStep)) {
    Step();
    ++frames;
  }
  ASSERT_EQ(Counters::Get("buried"), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("1_14011_0", 0), 1);
  ASSERT_TRUE(row.tombsTones[0]);
  // The stone, the saved plot and the fee are read right after the burial is counted, so all three
  // must be done by that frame.
  EXPECT_TRUE(row.tombsTones[0]->gameObject()->activeSelf());
  EXPECT_EQ(Counters::Get("fees.cemetery"), Cemetery::CemeteryCharge(CemeteryList::charge));
  // The row is released only after the burial is counted, hence two more frames before its state
  // is read.
  Step(2);
  EXPECT_EQ(row.state, CemeteryListState::Idle) << "plot 1 is open: the digger moves on";
  EXPECT_FALSE(row.actor);
  EXPECT_GT(leader->GetPathCount(), 0) << "the family heads for its row's stop";
}

TEST_F(CemeteryTest, AVipFamilyWithNoVipPlotFreeIsBuriedInARowAndClearsTheVipFlag) {
  // Two rows of four plots are saved as used before Start, which fills all eight VIP plots.
  for (int row : {14091, 14092})
    for (int p = 0; p < 4; ++p) engine::PlayerPrefs::SetInt("1_" + std::to_string(row) + "_" + std::to_string(p), 1);
  Start();
  Cemetery* g = Ground();
  ASSERT_TRUE(g);
  ASSERT_EQ(g->GetVipUsedCount(), 8) << "every VIP plot used";
  EXPECT_EQ(Cemetery::VIPnumber, 8);
  Counters::Reset();
  engine::PlayerPrefs::SetInt("vip_goin1", 1);
  Actor* leader = Family(g->transform()->position());
  leader->actorType = ActorType::VipVisitor;
  g->IntoVipCemeterySeat(leader);
  // With no VIP plot free the family joins the same queue as everyone else, and the usual seating
  // takes over from there.
  ASSERT_EQ(g->actors.size(), 1u) << "queued for an ordinary row, not left standing";
  int frames = 0;
  while (Counters::Get("buried") == 0 && frames < static_cast<int>(200 / kStep)) {
    Step();
    ++frames;
  }
  ASSERT_EQ(Counters::Get("buried"), 1);
  EXPECT_TRUE(g->cemeteryLists[0]->used[0]);
  // Read with a default of 1, so a key that was merely deleted would fail; the flag has to be
  // written as 0.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("vip_goin1", 1), 0);
  EXPECT_EQ(Counters::Get("fees.cemetery"), 0) << "a VIP burial pays on the VIP channel";
  // The leader's own profit ratio still applies in an ordinary row; only the channel that receives
  // the fee differs.
  EXPECT_EQ(Counters::Get("fees.vip_cemetery"),
            Cemetery::CemeteryCharge(CemeteryList::charge * leader->GetProfitRatio()));
}

TEST_F(CemeteryTest, AFullRowClosesCountsItsResetDownAndOpensEmpty) {
  Start();
  Cemetery* g = Ground();
  ASSERT_TRUE(g);
  CemeteryList& row = *g->cemeteryLists[0];
  CemeteryList::resetTime = 10;
  // The three open plots are marked both in memory and in the prefs, since the reset has to clear
  // both.
  for (int p = 0; p < 3; ++p) {
    row.used[static_cast<size_t>(p)] = true;
    engine::PlayerPrefs::SetInt("1_14011_" + std::to_string(p), 1);
  }
  g->StartRoutine(g->CemeteryListClean(&row));
  Step(1);
  EXPECT_EQ(row.state, CemeteryListState::Resetting);
  EXPECT_EQ(g->BusyRows(), 1);
  // 3 s before the board shows, then 3 plots x 10 s.
  Step(static_cast<int>(4.5 / kStep));
  // About 1.5 s of the 30 have run by now. The saved time moves in steps, so the check allows a
  // second either way.
  EXPECT_NEAR(engine::PlayerPrefs::GetFloat("1_14011_reset_time", 0), 28, 1.01);
  // This brings the total to about 31.5 s, short of the 33 that the wait and the countdown take
  // together; the 3 s after it go past that.
  Step(static_cast<int>(27.0 / kStep));
  EXPECT_EQ(row.state, CemeteryListState::Resetting) << "about 33 s in all";
  Step(static_cast<int>(3.0 / kStep));
  EXPECT_EQ(row.state, CemeteryListState::Idle);
  for (int p = 0; p < 3; ++p) {
    EXPECT_FALSE(row.used[static_cast<size_t>(p)]);
    // The default of 1 makes a missing key fail, so each plot must have been saved as 0, and the
    // same goes for the reset time below.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("1_14011_" + std::to_string(p), 1), 0);
  }
  EXPECT_EQ(engine::PlayerPrefs::GetFloat("1_14011_reset_time", 1), 0);
  EXPECT_EQ(row.FirstFreePlot(), 0);
}

}  // namespace
