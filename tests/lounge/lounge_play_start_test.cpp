// The staff lounge of both world scenes started the way play starts it: the hub's start builds the
// rooms before the lounge's own start has run. Every bench still gets its rest board, and a crew
// that rests shows its countdown there, whose skip a tap reaches.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "facilities/arrivals/StaffLounge.h"
#include "hub/HubFixture.h"

namespace {

class LoungePlayStartTest : public HubFixture {};

}  // namespace

TEST_F(LoungePlayStartTest, EveryBenchHasItsRestBoardAndARestingCrewShowsIt) {
  for (const std::string scene : {"PlayScene", "PlayScene_2"}) {
    SCOPED_TRACE(scene);
    Start(scene);
    Step(3);
    StaffLounge* lounge = engine::GameObject::FindObjectOfType<StaffLounge>();
    ASSERT_TRUE(lounge);
    ASSERT_FALSE(lounge->lounges.empty());
    LoungeSeat* open = nullptr;
    for (int r = 0; r < static_cast<int>(lounge->lounges.size()); ++r)
      for (int b = 0; b < 2; ++b) {
        LoungeSeat* bench = lounge->Bench(r, b);
        ASSERT_TRUE(bench);
        EXPECT_TRUE(bench->timeText.get()) << "room " << r << " bench " << b << " has no rest board";
        if (bench->unlock && !open) open = bench;
      }
    ASSERT_TRUE(open) << "no bench is open at the start";
    // A crew back from a job rests: the board comes up with the time left.
    open->blackMenState = BlackMenState::Idle;
    open->ildeTime = 0;
    open->restedTime = 30;
    Step(60);
    ASSERT_TRUE(open->timeText.get());
    EXPECT_TRUE(open->timeText->activeSelf()) << "the resting crew's board is hidden";

    // A tap on the board's skip, with the camera over the bench, pays and ends the rest.
    engine::Button* skip = open->timeText->GetComponentInChildren<engine::Button>();
    ASSERT_TRUE(skip && skip->gameObject()->activeInHierarchy()) << "the board shows no skip";
    const engine::Vector3 seat = open->seat[0]->position();
    Camera()->SetCameraPos(seat + engine::Vector3(-15.6f, 20.0f - seat.y, 15.22f));
    Step(5);
    Hub()->curDiamonds = 1000;
    const auto k = dynamic_cast<engine::RectTransform*>(skip->transform())->GetWorldCorners();
    Tap(ScreenOf((k[0] + k[2]) * 0.5f));
    Step(2);
    EXPECT_EQ(open->blackMenState, BlackMenState::Rested) << "the skip did not end the rest";
    EXPECT_LT(Hub()->curDiamonds, 1000) << "the skip was not paid";
    EXPECT_FALSE(open->timeText->activeSelf());
  }
}
