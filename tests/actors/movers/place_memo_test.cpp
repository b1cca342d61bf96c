// The position memo of the movers' bubbles against the write it stands for: whenever it says a
// write would store what the transform holds, SetPosition leaves the transform as it is.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "facilities/arrivals/TurnMemo.h"

namespace {

// Checks that leaving out a position write gives the same result as making it. The first test asks
// PlaceMemo before each write whether the write would change anything, then writes anyway and
// looks at the transform; the second drives two equal trees, one through SetPosition and one
// through memo::SetPosition. Positions are compared by their bytes, because == takes -0 and 0 for
// equal and would hide a wrongly skipped write.
bool SameBits(const engine::Vector3& a, const engine::Vector3& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(PlaceMemo, HoldsOnlyWhenTheWriteWouldStoreWhatIsThere) {
  engine::Engine e;
  engine::Transform* canvas = engine::RectTransform::Create("Canvas");
  canvas->SetPosition({3, 1, -2});
  canvas->SetLocalEulerAngles({10, 35, 0});
  canvas->SetLocalScale({0.01f, 0.01f, 0.01f});
  engine::Transform* other = engine::GameObject::Create("Other")->transform();
  other->SetPosition({-1, 0, 4});
  engine::Transform* bubble = engine::RectTransform::Create("Bubble", canvas);
  engine::RectTransform::Create("Content", bubble);
  engine::Vector3 at{1.25f, 3, -0.5f};
  PlaceMemo memo;

  struct Step {
    const char* what;
    std::function<void()> act;
    // The answer expected after act has run but before this step's own write.
    bool holds;
  };
  // Each step starts from the write that ended the one before, so an empty act expects true once
  // something has been written. With at.z going from 0 to -0.0f the expected answer is false
  // although the two compare equal, while setting the canvas to its own position must not lose the
  // answer.
  const Step steps[] = {
      {"never written", [] {}, false},
      {"the same place again", [] {}, true},
      {"and again", [] {}, true},
      {"another place", [&] { at.x += 0.001f; }, false},
      {"standing there", [] {}, true},
      {"-0 for 0", [&] { at.z = 0; }, false},
      {"0 written", [] {}, true},
      {"0 again as -0", [&] { at.z = -0.0f; }, false},
      {"the parent moved", [&] { canvas->SetPosition({3, 1.5f, -2}); }, false},
      {"the parent turned", [&] { canvas->SetLocalEulerAngles({10, 36, 0}); }, false},
      {"the parent scaled", [&] { canvas->SetLocalScale({0.02f, 0.01f, 0.01f}); }, false},
      {"the parent set to where it is", [&] { canvas->SetPosition(canvas->position()); }, true},
      {"moved by someone else", [&] { bubble->SetLocalPosition({0, 0, 0}); }, false},
      {"a new parent", [&] { bubble->SetParent(other, true); }, false},
      {"under it", [] {}, true},
      {"a root", [&] { bubble->SetParent(nullptr, true); }, false},
      {"a root standing", [] {}, true},
      {"a root moved by someone else", [&] { bubble->SetLocalPosition({9, 9, 9}); }, false},
      {"back under the canvas", [&] { bubble->SetParent(canvas, false); }, false},
      {"standing under it", [] {}, true},
      {"another bubble in its place",
       [&] {
         // The new bubble has the same name, parent and target as the old one, and may even reuse
         // its memory, yet nothing has been written to it, so the memo must not answer for it.
         engine::Destroy(bubble->gameObject());
         e.Frame(0.02);
         bubble = engine::RectTransform::Create("Bubble", canvas);
       },
       false},
  };
  for (const Step& s : steps) {
    s.act();
    // Asked before the write, since afterwards the bubble would stand at the point in any case.
    const bool holds = memo.Holds(*bubble, at);
    EXPECT_EQ(holds, s.holds) << s.what;
    const engine::Vector3 before = bubble->localPosition();
    const engine::Vector3 world = bubble->position();
    bubble->SetPosition(at);
    // Only a yes is tested against the write. After a no the write may still happen to store the
    // same bits, which costs time but does no harm.
    if (holds) {
      EXPECT_TRUE(SameBits(bubble->localPosition(), before)) << s.what;
      EXPECT_TRUE(SameBits(bubble->position(), world)) << s.what;
    }
    // Recorded after a held write too, so the next step is judged against the latest one.
    memo.Wrote(*bubble, at);
  }
}

// The skipping write against the plain one, on twin trees: every step leaves both holding the
// same positions to the bit, and it skips only where the plain write stores what is there.
TEST(PlaceMemo, SkippedPositionWriteLeavesWhatThePlainOneLeaves) {
  engine::Engine e;
  struct Tree {
    engine::Transform* parent;
    engine::Transform* mover;
    engine::Transform* model;
  };
  auto make = [] {
    engine::Transform* parent = engine::GameObject::Create("Road")->transform();
    parent->SetPosition({3.1f, 0.2f, -7.3f});
    parent->SetLocalEulerAngles({0, 37.5f, 0});
    parent->SetLocalScale({1.3f, 1, 0.7f});
    engine::Transform* mover = engine::GameObject::Create("Mover", parent)->transform();
    engine::Transform* model = engine::GameObject::Create("Model", mover)->transform();
    // The offset child shows whether what hangs under the mover ends up in the same place in both
    // trees.
    model->SetLocalPosition({0, 0.5f, 0});
    return Tree{parent, mover, model};
  };
  const Tree plain = make(), skip = make();
  engine::Vector3 at{1.37f, 0, -2.9f};
  const engine::Vector3 dir = engine::Vec3::Normalized(engine::Vector3{0.3f, 0, -1});
  int skipped = 0;
  // Rounds 0 to 39 walk, 40 to 79 stand still, and so on. Round 38 steps 0.013 * 3 = 0.039, while
  // multiples of 7 give a zero step even in a walking stretch.
  for (int i = 0; i < 400; ++i) {
    // Walks, stands still a while (steps of zero), walks on; the parent moves now and then.
    const float step = (i / 40) % 2 == 0 ? 0.013f * static_cast<float>(i % 7) : 0.0f;
    // Happens in rounds 0, 97, 194, 291 and 388; the last two fall in standing stretches, so the
    // parent also moves under a mover that takes no step.
    if (i % 97 == 0)
      for (const Tree* t : {&plain, &skip}) t->parent->SetPosition(t->parent->position() + engine::Vector3{0.01f, 0, 0});
    // Read after the parent has moved and from the plain tree alone, so both trees are given the
    // same point.
    at = plain.mover->position() + dir * step;
    const engine::Vector3 before = skip.mover->localPosition();
    plain.mover->SetPosition(at);
    memo::SetPosition(*skip.mover, at);
    // Counts by outcome: the local position kept its bits, whichever way the call got there.
    if (SameBits(skip.mover->localPosition(), before)) ++skipped;
    ASSERT_TRUE(SameBits(plain.mover->localPosition(), skip.mover->localPosition())) << i;
    ASSERT_TRUE(SameBits(plain.mover->position(), skip.mover->position())) << i;
    ASSERT_TRUE(SameBits(plain.model->position(), skip.model->position())) << i;
  }
  // Half of the 400 rounds stand still, so this makes sure the unchanged case really came up
  // often.
  EXPECT_GT(skipped, 100);
  // A root stores the point itself: -0 is not taken for 0.
  engine::Transform* root = engine::GameObject::Create("Root")->transform();
  root->SetPosition({0, 0, 0});
  memo::SetPosition(*root, {-0.0f, 0, 0});
  // The sign bit is checked because a comparison with 0 would pass for either zero.
  EXPECT_TRUE(std::signbit(root->localPosition().x));
}

}  // namespace
