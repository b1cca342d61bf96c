// The position memo of the movers' bubbles against the write it stands for: whenever it says a
// write would store what the transform holds, SetPosition leaves the transform as it is.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "facilities/arrivals/TurnMemo.h"

namespace {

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
    bool holds;
  };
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
         engine::Destroy(bubble->gameObject());
         e.Frame(0.02);
         bubble = engine::RectTransform::Create("Bubble", canvas);
       },
       false},
  };
  for (const Step& s : steps) {
    s.act();
    const bool holds = memo.Holds(*bubble, at);
    EXPECT_EQ(holds, s.holds) << s.what;
    const engine::Vector3 before = bubble->localPosition();
    const engine::Vector3 world = bubble->position();
    bubble->SetPosition(at);
    if (holds) {
      EXPECT_TRUE(SameBits(bubble->localPosition(), before)) << s.what;
      EXPECT_TRUE(SameBits(bubble->position(), world)) << s.what;
    }
    memo.Wrote(*bubble, at);
  }
}

}  // namespace
