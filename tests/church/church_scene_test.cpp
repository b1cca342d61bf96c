// The church, the pianist and the birds in the world scenes as they are authored, with their
// real hub: what the church binds to, a note tapped on screen paying into the hub's money, and
// perching birds that take off by their idle clip's own call.
#include <glm/glm.hpp>

#include "../hub/HubFixture.h"
#include "config/BuildingLevelData.h"
#include "config/G.h"
#include "engine/data/PlayerPrefs.h"
#include "core/GameLinks.h"
#include "engine/core/Transform.h"
#include "facilities/arrivals/Bird.h"
#include "facilities/arrivals/BirdPool.h"
#include "facilities/arrivals/Church.h"
#include "facilities/arrivals/Pianoplayer.h"
#include "facilities/arrivals/Prop.h"
#include "facilities/arrivals/SeatShowWithLevel.h"
#include "engine/ui/Text.h"
#include "facilities/arrivals/Actor.h"
#include "hub/GameManager.h"
#include "hub/GameSceneManager.h"
#include "ui/SceneCanvas.h"

namespace {

// Runs on the real hub that HubFixture brings up. The members reset in the destructor are static,
// so they outlive the scene: a church left full or a link left connected in one test would
// otherwise be the starting state of the next.
class ChurchSceneTest : public HubFixture {
 protected:
  ~ChurchSceneTest() override {
    G::dc.gd.reset();  // the world's tables stay with the world
    GameLinks::Reset();
    Church::full = false;
  }
};

TEST_F(ChurchSceneTest, BothWorldsGiveTheChurchItsPewsRoutesAnchorAndLevelRootsAndThePianistItsNotes) {
  for (const char* scene : {"PlayScene", "PlayScene_2"}) {
    // Both worlds run through the same lines, so a failure has to carry the scene's name to tell
    // them apart.
    SCOPED_TRACE(scene);
    Start(scene);
    Church* church = engine::GameObject::FindObjectOfType<Church>();
    ASSERT_TRUE(church);
    ASSERT_GE(church->builds.size(), 8u) << "the tutorial's pew 7";
    for (size_t k = 0; k < church->builds.size(); ++k) {
      engine::Transform* slot = church->builds[k].build.get();
      ASSERT_TRUE(slot) << k;
      // Pew numbers are indexes into builds, so the authored order has to agree with the
      // hierarchy: builds[k] must be child k of its parent.
      EXPECT_EQ(slot->GetSiblingIndex(), static_cast<int>(k));
      EXPECT_TRUE(slot->gameObject()->GetComponent<SeatShowWithLevel>()) << k;
      // The pews bought before start are open, the rest closed.
      EXPECT_EQ(slot->gameObject()->activeSelf(), static_cast<int>(k) < church->curSeatCount) << k;
    }
    ASSERT_EQ(church->actorInPath.size(), 1u);
    ASSERT_EQ(church->actorOutPath.size(), 2u);
    EXPECT_GE(church->GetOutChurchPath(1).size(), 1u);
    EXPECT_TRUE(church->camerOffsetPoint);
    ASSERT_EQ(church->scenes.size(), church->scenesName.size());
    // Levels count from 1 and the list from 0, so level 2 has its root in scenes[1]. The step
    // after each change lets a replaced model go at the end of the frame before the children are
    // read.
    for (size_t lv = 1; lv <= church->scenes.size(); ++lv) {
      church->UpgradeScene(static_cast<int>(lv), true);
      Step();
      engine::Transform* root = church->scenes[lv - 1]->transform();
      ASSERT_GT(root->childCount(), 0) << "level " << lv;
      // The level's model is read as the last child of its root. Its Seat node needs one child for
      // each pew slot, or a slot would have no seat to show at that level.
      engine::Transform* seats = root->GetChild(root->childCount() - 1)->Find("Seat");
      ASSERT_TRUE(seats) << "level " << lv;
      EXPECT_EQ(seats->childCount(), static_cast<int>(church->builds.size())) << "level " << lv;
    }

    Pianoplayer* piano = engine::GameObject::FindObjectOfType<Pianoplayer>(true);
    ASSERT_TRUE(piano);
    ASSERT_EQ(piano->Notes.size(), 4u);
    for (size_t i = 0; i < piano->Notes.size(); ++i) {
      // A note's pool comes from its name, so the authored names must follow the list order: the
      // note at index 2 has to resolve to pool 3.
      EXPECT_EQ(Pianoplayer::PoolOf(piano->Notes[i]->name()), static_cast<int>(i) + 1);
      Prop* prop = piano->Notes[i]->GetComponentInChildren<Prop>(true);
      ASSERT_TRUE(prop) << i;
      EXPECT_EQ(prop->gameObject()->layer(), 13) << "the props' tap layer";
    }
    EXPECT_GE(piano->showtrans.size(), 3u) << "the spots were read at start";
    EXPECT_FALSE(piano->Player->activeSelf()) << "no pianist before church level 2";
  }
}

TEST_F(ChurchSceneTest, ANoteTappedOnScreenPaysTheHubOnceAndFreesItsSpot) {
  Start();
  Pianoplayer* piano = engine::GameObject::FindObjectOfType<Pianoplayer>(true);
  ASSERT_TRUE(piano);
  // The cap is set by hand so that placing the note does not hang on the authored value.
  piano->PianoNoteMaxNumber = 3;
  // Counted while every spot is still free; the last check compares against it to show that the
  // tapped note gave its spot back.
  const size_t spots = piano->showtrans.size();
  piano->ShowRewardNote();
  ASSERT_EQ(piano->number, 1);
  // At the 50 frames a second used in the bird test, 80 frames are 1.6 s.
  Step(80);  // the note lands
  engine::GameObject* note = piano->onShow.at(0).first.get();
  // The tap goes through the screen, so the camera's parent is first moved to bring the note into
  // view, and one step passes before the position is projected.
  engine::Transform* rig = Camera()->transform()->parent();
  rig->SetPosition(note->transform()->position() + engine::Vector3(-15.6f, 20, 15.22f));
  Step();
  const int before = Hub()->curMoney;
  // Taken from the child that carries the prop, and stored because the second tap must hit the
  // same place after the note has been taken.
  const engine::Vector3 at = note->GetComponentInChildren<Prop>()->transform()->position();
  Tap(ScreenOf(at));
  Step(2);
  EXPECT_GT(Hub()->curMoney, before) << "paid on church_note";
  const int after = Hub()->curMoney;
  Tap(ScreenOf(at));
  Step(2);
  EXPECT_EQ(Hub()->curMoney, after) << "a taken note pays nothing more";
  EXPECT_EQ(piano->number, 0);
  EXPECT_EQ(piano->showtrans.size(), spots);
}

TEST_F(ChurchSceneTest, SixBirdsPerchAndTakeOffByTheirIdleClip) {
  Start();
  BirdPool* pool = engine::GameObject::FindObjectOfType<BirdPool>();
  ASSERT_TRUE(pool);
  Step();
  ASSERT_EQ(pool->birdPool.livePool.size(), 6u);
  std::vector<engine::Vector3> from;
  for (auto& b : pool->birdPool.livePool) from.push_back(b->transform()->position());
  int flew = 0;
  // 25 s at 50 frames a second, 1250 frames in all.
  for (int frame = 0; frame < 25 * 50; ++frame) {
    Step();
    for (size_t i = 0; i < 6; ++i)
      if (glm::length(pool->birdPool.livePool[i]->transform()->position() - from[i]) > 3) {
        ++flew;
        from[i] = engine::Vector3(1e6f);
      }
  }
  EXPECT_GE(flew, 3) << "most birds changed perch within 25 s (waits of 3 to 20 s after a 1.9 s clip)";
}

TEST_F(ChurchSceneTest, TheOverlaysChurchCounterShowsSeatedFamiliesOfOpenPews) {
  Start();
  Church* church = engine::GameObject::FindObjectOfType<Church>();
  SceneCanvas* overlay = Hub()->gameSceneManager->sceneCanvas.get();
  ASSERT_TRUE(church && overlay && overlay->capacityText && overlay->capacityText->churchText);
  church->SetChurchSeat(8, 5);
  engine::Text* counter = overlay->capacityText->churchText.get();
  // The text gives seated families over open pews with two digits each. It is read right after
  // each call, without a step, so the church has to refresh it within SetChurchSeat,
  // ApplyIntoChurch and LeaveChurch.
  EXPECT_EQ(counter->text(), "00/08");
  Actor* visitor = engine::GameObject::Create("Visitor")->AddComponent<Actor>();
  ASSERT_TRUE(church->ApplyIntoChurch(visitor));
  EXPECT_EQ(counter->text(), "01/08");
  church->LeaveChurch(visitor, false);
  EXPECT_EQ(counter->text(), "00/08");
}

TEST_F(ChurchSceneTest, FromChurchLevelTwoTheLevelModelBringsThePianistWhoTriesANoteEachTime) {
  struct Row {
    int level;
    bool pianist;
  } rows[] = {{1, false}, {2, true}, {3, true}};
  for (const Row& r : rows) {
    // Written before Start so that the scene comes up with this level; the ChurchLevel() check
    // below proves that it was picked up.
    engine::PlayerPrefs::SetInt("1_12", r.level);  // the church's saved building level
    Start();
    Church* church = engine::GameObject::FindObjectOfType<Church>();
    Pianoplayer* piano = engine::GameObject::FindObjectOfType<Pianoplayer>(true);
    ASSERT_TRUE(church && piano);
    ASSERT_EQ(BuildingLevelData::ChurchLevel(), r.level);
    church->UpgradeScene(r.level, true);
    EXPECT_EQ(piano->Player->activeSelf(), r.pianist) << "level " << r.level;
    // A successful attempt starts the pause (isStarttimer) and a failed one the retry timer
    // (isRenewtimer). Either flag therefore shows that an attempt was made, whatever the random
    // draw gave.
    EXPECT_EQ(piano->isStarttimer || piano->isRenewtimer, r.pianist) << "an attempt at level " << r.level;
  }
}

}  // namespace
