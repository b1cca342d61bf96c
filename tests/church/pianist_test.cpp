// The pianist's notes on a small scene: the cap on notes on show, spots running out, a tapped
// note paying once and freeing its own spot, the pool a note goes back to, the chance per
// church level, and the relic prop's room number.
#include <glm/glm.hpp>

#include <algorithm>

#include "ChurchSupport.h"
#include "config/G.h"
#include "facilities/arrivals/Pianoplayer.h"
#include "facilities/arrivals/Prop.h"
#include "engine/motion/Tweens.h"
#include "facilities/arrivals/Vault.h"
#include "managers/DirectorManager.h"

namespace church_test {
namespace {

// Adds to the church scene a pianist whose spots, cap and chance are known, so that the tests can
// count placements exactly. They drive it through ShowRewardNote or IsShowNote and take notes back
// through the prop or GetNoteReward.
struct PianistTest : ChurchTest {
  Pianoplayer* piano = nullptr;

  PianistTest() { G::dc.gd.reset(); }  // chances as the test sets them, not the tables'

  // Four note templates "Note1".."Note4", each with a tappable child carrying the prop, and
  // `spots` note spots under the spot root.
  Pianoplayer* MakePianist(int spots, int cap) {
    engine::GameObject* go = engine::GameObject::Create("Pianist");
    // The object stays inactive until its notes, spots and player are assigned, so that the
    // component starts up with all of them in place.
    go->SetActive(false);
    piano = go->AddComponent<Pianoplayer>();
    for (int i = 1; i <= 4; ++i) {
      engine::Transform* note = Node("Note" + std::to_string(i), go->transform(), {});
      Node("Tap", note, {})->gameObject()->AddComponent<Prop>()->propType = PropType::PianoNote;
      note->gameObject()->SetActive(false);
      piano->Notes.emplace_back(note->gameObject());
    }
    engine::Transform* root = Node("Spots", go->transform(), {});
    for (int i = 0; i < spots; ++i) Node("Spot" + std::to_string(i), root, {2.0f * i, 0, 3});
    piano->transparent = root;
    piano->Player = Node("Player", go->transform(), {0, 0, -1})->gameObject();
    go->SetActive(true);
    Step();
    piano->InitPianoCs();
    // Set after InitPianoCs so that the test's values stand. Draws run from 0 to 99 and succeed at
    // or below the ratio, so 100 makes every attempt succeed.
    piano->PianoNoteMaxNumber = cap;
    piano->PianoNoteratio = 100;
    return piano;
  }

  std::vector<engine::GameObject*> NotesOnShow() const {
    std::vector<engine::GameObject*> out;
    for (auto& [note, spot] : piano->onShow) out.push_back(note.get());
    return out;
  }
  static Prop* PropOf(engine::GameObject* note) { return note->GetComponentInChildren<Prop>(); }
};

TEST_F(PianistTest, TheCapHoldsNotesOnShowUntilOneIsTapped) {
  MakePianist(5, 3);
  // Five attempts against a cap of 3 with five spots: three notes are placed and two spots stay
  // free.
  for (int i = 0; i < 5; ++i) piano->ShowRewardNote();
  EXPECT_EQ(piano->number, 3);
  EXPECT_EQ(piano->showtrans.size(), 2u) << "failed placements take no spot";
  EXPECT_EQ(NotesOnShow().size(), 3u);
  Run(1.5);  // the notes land
  PropOf(NotesOnShow()[0])->TriggerEffect();
  EXPECT_EQ(piano->number, 2);
  EXPECT_EQ(piano->showtrans.size(), 3u);
  piano->ShowRewardNote();
  EXPECT_EQ(piano->number, 3) << "after a tap the next placement succeeds";
}

TEST_F(PianistTest, WithNoFreeSpotASucceedingAttemptPlacesNothingAndStillPauses) {
  // Two spots under a cap of 5, so that the spots run out before the cap does.
  MakePianist(2, 5);
  EXPECT_TRUE(piano->IsShowNote());
  // A successful attempt raises this flag. Clearing it by hand each time proves that the third
  // attempt raises it again.
  piano->isStarttimer = false;
  EXPECT_TRUE(piano->IsShowNote());
  piano->isStarttimer = false;
  EXPECT_EQ(piano->number, 2);
  EXPECT_TRUE(piano->showtrans.empty());
  EXPECT_TRUE(piano->IsShowNote()) << "the attempt succeeds";
  EXPECT_EQ(piano->number, 2) << "but places nothing";
  EXPECT_TRUE(piano->isStarttimer) << "and the pause starts";
}

TEST_F(PianistTest, ATappedNotePaysOnceAndFreesTheSpotItWasSentToEvenInFlight) {
  engine::GameObject::Create("Vault")->AddComponent<Vault>();
  // The numbers tell the two roundings apart: int(7.9) is 7 and 1.5 x 7 = 10.5 pays 10, whereas
  // 1.5 x 7.9 = 11.85 would pay 11.
  Vault::gratuityCoefficient_A = 0;
  Vault::gratuityCoefficient_B = 7.9f;
  DirectorManager::Instance()->pianoplayerChargeRatio = 1.5f;
  MakePianist(1, 3);
  // Copied before the note is placed, because a placed note takes its spot out of showtrans.
  const engine::Vector3 spot = piano->showtrans[0];
  piano->ShowRewardNote();
  engine::GameObject* note = NotesOnShow().at(0);
  Run(0.4);  // in the air, away from its spot
  ASSERT_GT(glm::length(note->transform()->position() - spot), 0.5f);
  Prop* prop = PropOf(note);
  prop->TriggerEffect();
  prop->TriggerEffect();
  // A third claim, this time straight to the pianist, so that the single payment does not rest on
  // the prop alone.
  piano->GetNoteReward(note);
  ASSERT_EQ(hub.paid.size(), 1u) << "one note, one payment";
  EXPECT_EQ(hub.paid[0], (std::pair<std::string, int>{"church_note", 10})) << "int(1.5 x int(7.9))";
  EXPECT_EQ(piano->number, 0);
  ASSERT_EQ(piano->showtrans.size(), 1u);
  EXPECT_LT(glm::length(piano->showtrans[0] - spot), 1e-4f) << "the spot, not where the note was caught";
  EXPECT_FALSE(note->activeSelf());
  // If the flight still ran after the tap, it would go on moving the hidden note; its position is
  // compared again after 1.5 s.
  const engine::Vector3 caught = note->transform()->position();
  Run(1.5);
  EXPECT_FALSE(note->activeSelf());
  EXPECT_EQ(note->transform()->position(), caught) << "its flight ended with the tap";
  for (int i = 0; i < 6; ++i) {  // caught half grown, again and again: three pools recycle
    piano->ShowRewardNote();
    Run(0.1);
    // Each catch has to hand back the one spot. Otherwise the next round would place nothing and
    // at(0) would throw.
    piano->GetNoteReward(NotesOnShow().at(0));
  }
  piano->ShowRewardNote();
  Run(1.5);
  EXPECT_EQ(NotesOnShow().at(0)->transform()->localScale(), engine::Vector3(1)) << "a recycled note grows to full size";
  // The coefficients are static, so they go back to 1 for the tests that follow.
  Vault::gratuityCoefficient_A = Vault::gratuityCoefficient_B = 1.0f;
}

TEST_F(PianistTest, ANoteGoesBackToThePoolOfItsNamesFifthCharacter) {
  // The fifth character must be a digit. What follows it, such as the clone suffix, does not
  // matter, and a shorter name or a letter in that place gives -1.
  struct Row {
    const char* name;
    int pool;
  } rows[] = {{"Note3", 3}, {"Note3(Clone)", 3}, {"Note1", 1}, {"Note", -1}, {"NoteX", -1}, {"", -1}};
  for (const Row& r : rows) EXPECT_EQ(Pianoplayer::PoolOf(r.name), r.pool) << r.name;

  MakePianist(3, 3);
  for (int i = 0; i < 3; ++i) piano->ShowRewardNote();
  for (engine::GameObject* note : NotesOnShow()) {
    const int pool = Pianoplayer::PoolOf(note->name());
    ASSERT_GE(pool, 2) << "pool 0 is never drawn";
    PropOf(note)->TriggerEffect();
    // Pool numbers count from 1 and the list from 0: a note named Note3 has to lie idle in
    // NotesPool[2].
    auto& idle = piano->NotesPool[static_cast<size_t>(pool - 1)].deathPool;
    EXPECT_TRUE(std::find(idle.begin(), idle.end(), note) != idle.end()) << note->name();
  }
}

TEST_F(PianistTest, APlacedNotePausesThePianistAndFailedAttemptsRetryEveryRenewTime) {
  MakePianist(6, 6);
  piano->IntervalTime = 3;
  piano->RenewTime = 2;
  piano->PianoNoteratio = -1;  // no draw from 0 to 99 is at or below it
  piano->ShowPianoPlayer();
  EXPECT_TRUE(piano->Player->activeSelf());
  EXPECT_EQ(piano->number, 0);
  EXPECT_TRUE(piano->isRenewtimer) << "a failed first attempt starts the attempt timer";
  // Seen from the first attempt at 0 s, this stops at 1.9 s, just short of the 2 s retry. The
  // chance is raised here, and the retry falls within the next 0.2 s.
  Run(1.9);
  piano->PianoNoteratio = 100;
  EXPECT_EQ(piano->number, 0);
  Run(0.2);
  EXPECT_EQ(piano->number, 1) << "the attempt after RenewTime succeeds";
  EXPECT_FALSE(piano->isRenewtimer);
  EXPECT_TRUE(piano->isStarttimer) << "and the pause starts";
  // The pause of 3 s began at about 2 s. This runs to 4.9 s, still inside it, and the next 0.3 s
  // passes its end at about 5 s.
  Run(2.8);
  EXPECT_EQ(piano->number, 1) << "no note during the pause";
  Run(0.3);
  EXPECT_EQ(piano->number, 2) << "the pianist plays again with an attempt at once";
  EXPECT_TRUE(piano->isStarttimer);
}

TEST(PianistChance, EachChurchLevelReadsItsRowAndLevelsPastTheTableTakeTheLast) {
  const std::vector<float> table{0.2f, 0.25f, 0.3f};
  struct Row {
    int level;
    float percent;
  } rows[] = {{1, 20}, {2, 25}, {3, 30}, {4, 30}, {9, 30}, {0, 20}};
  // Level n reads entry n - 1 as a percentage, so level 2 gives 0.25 x 100 = 25. Levels outside
  // the table take the nearest end: 9 reads the last row and 0 the first. An empty table gives 0.
  for (const Row& r : rows) EXPECT_FLOAT_EQ(Pianoplayer::GetRatio(table, r.level), r.percent) << r.level;
  EXPECT_EQ(Pianoplayer::GetRatio({}, 2), 0);
}

TEST(RelicProp, TheRoomNumberIsTheTwelfthCharacterOfTheRoomsName) {
  // In "DressingRm_3" the twelfth character is the 3. A name with fewer characters, or with no
  // digit in that place, gives -1.
  EXPECT_EQ(Prop::RoomOf("DressingRm_3"), 3);
  EXPECT_EQ(Prop::RoomOf("Room_Relic_1_x"), 1);
  EXPECT_EQ(Prop::RoomOf("Short_3"), -1);
  EXPECT_EQ(Prop::RoomOf("DressingRoom"), -1);
}

}  // namespace
}  // namespace church_test
