// The birds: the fly-through schedules, six perching birds, the arc and its height, the hop
// only after long waits, a flight that still goes when every perch is near, and a flight that
// lands in about a second.
#include <glm/glm.hpp>

#include "ChurchSupport.h"
#include "engine/platform/Random.h"
#include "facilities/arrivals/Bird.h"
#include "facilities/arrivals/BirdPool.h"

namespace church_test {
namespace {

// Steps birds by hand on a bare engine and checks when they appear, when they take off and where
// they land. A bird waits idle, picks a perch through ChangePath, follows a cubic Bezier arc in
// Fly and turns idle again on landing. The pool test watches the schedule of a whole flock; the
// others drive one bird, or just the curve, directly.
struct BirdTest : ChurchTest {
  // A bird template: a root with the model child that carries the bird.
  engine::GameObject* Template() {
    engine::GameObject* root = engine::GameObject::Create("BirdTemplate");
    engine::GameObject::Create("Model")->transform()->SetParent(root->transform(), false);
    root->transform()->GetChild(0)->gameObject()->AddComponent<Bird>();
    // Left inactive, so the template itself does not act as a bird in the scene.
    root->SetActive(false);
    return root;
  }
  std::vector<engine::Ref<engine::Transform>> Perches(std::initializer_list<engine::Vector3> at) {
    std::vector<engine::Ref<engine::Transform>> out;
    for (const auto& p : at) out.emplace_back(Node("Perch", nullptr, p));
    return out;
  }
  Bird* MakeBird(engine::Vector3 at) {
    engine::Transform* root = Node("Bird", nullptr, at);
    return Node("Model", root, {})->gameObject()->AddComponent<Bird>();
  }
};

TEST_F(BirdTest, SixBirdsPerchAndFlyThroughBirdsComeAtTenThirtyFortyFiftyAndTwoAtSeventy) {
  engine::GameObject* go = engine::GameObject::Create("Birds");
  // Inactive while the fields are set, so the pool already has its template and perches when it
  // wakes.
  go->SetActive(false);
  BirdPool* pool = go->AddComponent<BirdPool>();
  pool->bird = Template();
  pool->path = Perches({{0, 3, 0}, {20, 3, 0}, {0, 3, 20}});
  go->SetActive(true);
  Step();
  ASSERT_EQ(pool->birdPool.livePool.size(), 6u);
  for (auto& b : pool->birdPool.livePool) EXPECT_EQ(b->GetComponentInChildren<Bird>()->birdStatus, BirdStatus::Idle);
  struct Row {
    double until;
    size_t flyThrough;  // made so far
  } rows[] = {{9.9, 0}, {10.1, 2}, {29.9, 2}, {30.1, 3}, {39.9, 3}, {40.1, 4}, {50.1, 5}, {69.9, 5}, {70.1, 7}};
  // The Step() above has already used one frame of 1/60 s.
  double now = 1.0 / 60;
  for (const Row& r : rows) {
    // Run rounds up to whole 0.05 s steps: the first row takes 198 of them and stops near 9.92 s.
    // The rows lie 0.1 s either side of each due time to leave room for this.
    Run(r.until - now, 0.05);
    now = r.until;
    EXPECT_EQ(pool->birdPool.livePool.size() - 6, r.flyThrough) << "at " << r.until << " s";
  }
  // The first six entries are the perching birds; those added later are the fly-through ones,
  // which keep to height 10 and do not settle.
  for (size_t i = 6; i < pool->birdPool.livePool.size(); ++i) {
    engine::Transform* t = pool->birdPool.livePool[i]->transform();
    EXPECT_FLOAT_EQ(t->position().y, 10);
    EXPECT_EQ(t->GetComponentInChildren<Bird>()->birdStatus, BirdStatus::KeepFlying);
  }
}

TEST(BirdArc, TheCubicBezierRunsEndToEndAndPeaksAtThreeQuartersOfItsHeight) {
  const engine::Vector3 p0{0, 0, 0}, p3{100, 0, 0};
  // Height grows with distance: 10 plus a hundredth of the 100 flown.
  const float h = 10 + 0.01f * 100;
  EXPECT_FLOAT_EQ(h, 11);
  const engine::Vector3 p1 = p0 + engine::Vector3(0, h, 0), p2 = p3 + engine::Vector3(0, h, 0);
  EXPECT_EQ(Bird::Bezier(p0, p1, p2, p3, 0), p0);
  EXPECT_EQ(Bird::Bezier(p0, p1, p2, p3, 1), p3);
  EXPECT_EQ(Bird::Bezier(p0, p1, p2, p3, -1), p0) << "t is clamped";
  EXPECT_EQ(Bird::Bezier(p0, p1, p2, p3, 2), p3);
  // With both control points at height h, y is 3t(1 - t)h, so halfway it is 0.75 * 11 = 8.25.
  EXPECT_NEAR(Bird::Bezier(p0, p1, p2, p3, 0.5f).y, 8.25f, 1e-4f);
  EXPECT_NEAR(Bird::Bezier(p0, p1, p2, p3, 0.5f).x, 50, 1e-4f);
}

TEST_F(BirdTest, AHopIsScheduledOnlyWhenTheWaitIsLongerThanTenSeconds) {
  struct Row {
    float wait;
    bool hop;
  } rows[] = {{3, false}, {10, false}, {10.5f, true}, {20, true}};
  // A wait of exactly 10 s gives no hop; the limit itself is excluded.
  for (const Row& r : rows) {
    Bird* b = MakeBird({0, 0, 0});
    b->SetPath(Perches({{50, 0, 0}}));
    b->ScheduleFlight(r.wait);
    EXPECT_EQ(b->IsInvoking("Idle2"), r.hop) << r.wait;
    EXPECT_TRUE(b->IsInvoking("ChangePath")) << r.wait;
    // Stops 0.1 s short of the wait, and the next run carries it 0.1 s past, which pins down the
    // take-off.
    Run(r.wait - 0.1f, 0.05);
    EXPECT_NE(b->birdStatus, BirdStatus::Fly) << r.wait;
    Run(0.2f, 0.05);
    EXPECT_EQ(b->birdStatus, BirdStatus::Fly) << "flies after " << r.wait << " s";
  }
}

TEST_F(BirdTest, WithEveryPerchNearTheBirdStillFliesToOneOfThem) {
  // Makes the draw repeatable, though the check below accepts either perch.
  engine::Random::Global().Seed(11);
  Bird* b = MakeBird({0, 0, 0});
  b->SetPath(Perches({{1, 0, 0}, {0, 0, 2}}));
  b->ChangePath();
  EXPECT_EQ(b->birdStatus, BirdStatus::Fly);
  // The top point lies flyHeight above the chosen perch, so taking the height off gives the perch
  // back.
  const engine::Vector3 perch = b->endTopPoint - engine::Vector3(0, b->flyHeight, 0);
  const bool onePerch = glm::length(perch - engine::Vector3(1, 0, 0)) < 1e-4f ||
                        glm::length(perch - engine::Vector3(0, 0, 2)) < 1e-4f;
  EXPECT_TRUE(onePerch) << "the last perch drawn";
  // The bird starts at the origin, so the perch's length is the distance flown: 10.01 or 10.02.
  EXPECT_FLOAT_EQ(b->flyHeight, 10 + 0.01f * glm::length(perch));
}

TEST_F(BirdTest, AFlightLandsNearThePerchInAboutOneSecondOfFrames) {
  Bird* b = MakeBird({0, 0, 0});
  b->Fly({100, 0, 0});
  EXPECT_FLOAT_EQ(b->flyHeight, 11);
  float peak = 0;
  int frames = 0;
  // The cap of 200 frames turns a flight that does not land into a failed check instead of an
  // endless loop.
  while (b->birdStatus == BirdStatus::Fly && frames < 200) {
    Step();
    ++frames;
    peak = std::max(peak, b->Root()->position().y);
  }
  EXPECT_EQ(b->birdStatus, BirdStatus::Idle);
  EXPECT_NEAR(frames, 60, 3);
  EXPECT_NEAR(peak, 8.25f, 0.1f);
  // Landing is judged by nearness: the bird may stop up to 0.5 short of endPoint, and endPoint may
  // itself lie up to 1.5 from the requested spot.
  EXPECT_LT(glm::length(b->Root()->position() - b->endPoint), 0.5f);
  EXPECT_LE(glm::length(b->endPoint - engine::Vector3(100, 0, 0)), 1.5f);
}

}  // namespace
}  // namespace church_test
