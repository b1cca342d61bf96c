/*
 * Checks MathUtilLite's static helpers against hand-worked values: easing curves, time stamps,
 * text and colour formats, enum names, vector geometry, child placement and a weighted chance.
 * Most calls need nothing but their arguments. The tests for the current time, child placement and
 * chance first build an engine::Engine on the stack, which has to outlive the calls made under it.
 * No test leaves data behind for another, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/MathUtilLite.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"

using engine::Vector3;

namespace {

// Every curve starts at start and ends at end, except the exponential ones, which never reach
// their ends (2^-10 short of them).
TEST(Eases, EveryCurveAtItsEnds) {
  // The span c is 5, so the exponential gap of c / 1024 is about 0.0049. That is far above the
  // 1e-4 tolerance, which is why those curves need their own expected ends.
  const float start = 2, end = 7, c = end - start;
  // The bound 32 has to follow the enum: a curve added with a higher number would go untested
  // here.
  for (int i = 0; i < 32; ++i) {
    auto type = static_cast<EaseType>(i);
    float at0 = start, at1 = end;
    if (type == EaseType::easeInExpo) at0 = start + c / 1024;
    if (type == EaseType::easeOutExpo) at1 = end - c / 1024;
    // The in-out form meets its gap at both ends, each over half the span: 2.5 / 1024, about
    // 0.0024.
    if (type == EaseType::easeInOutExpo) {
      at0 = start + c / 2 / 1024;
      at1 = end - c / 2 / 1024;
    }
    EXPECT_NEAR(MathUtilLite::GetEaseValue(type, start, end, 0), at0, 1e-4) << "ease " << i;
    EXPECT_NEAR(MathUtilLite::GetEaseValue(type, start, end, 1), at1, 1e-4) << "ease " << i;
  }
}

TEST(Eases, ShapesBetweenTheEnds) {
  EXPECT_FLOAT_EQ(MathUtilLite::easeInQuad(0, 1, 0.5f), 0.25f);
  EXPECT_FLOAT_EQ(MathUtilLite::easeOutQuad(0, 1, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(MathUtilLite::easeInOutCubic(0, 1, 0.5f), 0.5f);
  EXPECT_FLOAT_EQ(MathUtilLite::easeOutBounce(0, 1, 1), 1.0f);
  EXPECT_LT(MathUtilLite::easeInBack(0, 1, 0.5f), 0.0f);   // the back swing
  EXPECT_GT(MathUtilLite::easeOutElastic(0, 1, 0.1f), 1.0f);  // the overshoot
  EXPECT_FLOAT_EQ(MathUtilLite::linear(0, 10, 2), 10);     // limited to 0..1
  // 40 names no curve, and the result is a plain 0, not the start value 3.
  EXPECT_FLOAT_EQ(MathUtilLite::GetEaseValue(static_cast<EaseType>(40), 3, 9, 0.5f), 0);
  // From 350 to 10 the short way is +20 degrees, so halfway is 360, and it is not wrapped back to
  // 0. The next line goes -20 degrees from 10 and lands on 0.
  EXPECT_FLOAT_EQ(MathUtilLite::clerp(350, 10, 0.5f), 360);  // the short way round
  EXPECT_FLOAT_EQ(MathUtilLite::clerp(10, 350, 0.5f), 0);
  EXPECT_FLOAT_EQ(MathUtilLite::punch(2, 0), 0);
  EXPECT_FLOAT_EQ(MathUtilLite::punch(2, 1), 0);
}

TEST(TimeStamps, CalendarTimesAreUtcMilliseconds) {
  EXPECT_EQ(MathUtilLite::GetTimeStamp(1970, 1, 1, 0, 0, 1, 0), 1000);
  EXPECT_EQ(MathUtilLite::GetTimeStamp(2000, 1, 1, 0, 0, 0, 0), 946684800000);
  // 13:30:15.250 is 48615 s and 250 ms after midnight, so 48615250 is added to the midnight stamp.
  EXPECT_EQ(MathUtilLite::GetTimeStamp(2000, 1, 1, 13, 30, 15, 250),
            946684800000 + ((13 * 60 + 30) * 60 + 15) * 1000 + 250);
}

TEST(TimeStamps, NowAndTodayComeFromTheEnginesClock) {
  engine::Engine e;
  const int64_t now = 946684800000 + 13 * 3600 * 1000 + 7;  // 2000-01-01 13:00:00.007 UTC
  // The clock's second argument, 8 * 3600, must not move either result: the expected day start
  // below is midnight UTC.
  e.SetClock(std::make_shared<engine::ManualClock>(now, 8 * 3600));
  EXPECT_EQ(MathUtilLite::GetTimeStamp(), now);
  EXPECT_EQ(MathUtilLite::GetTodayTimeStamp(0, 0, 0, 0), 946684800000);
}

TEST(TextFormats, NumbersAndTimes) {
  struct Case {
    int num;
    const char* text;
  };
  // The limits are exclusive: 1000 and 1000000 still print in the smaller form, and one more
  // switches the unit. Negative numbers are never shortened.
  for (Case c : {Case{999, "999"}, Case{1000, "1000"}, Case{1001, "1.0K"}, Case{1000000, "1000.0K"},
                 Case{1000001, "1.0M"}, Case{1500000000, "1.5B"}, Case{-5000, "-5000"}})
    EXPECT_EQ(MathUtilLite::FormatNum(c.num), c.text) << c.num;
  EXPECT_EQ(MathUtilLite::FormatTime(75), "01:15");
  // Minutes do not roll over into hours.
  EXPECT_EQ(MathUtilLite::FormatTime(3600), "60:00");
}

TEST(TextFormats, ColourText) {
  // The last two hex digits are alpha: 80 hex is 128, giving 128 / 255. Without them alpha is 1,
  // as the next check shows.
  engine::Color half = MathUtilLite::Color16ToColor("#FF000080");
  EXPECT_EQ(half, engine::Color(1, 0, 0, 128 / 255.0f));
  EXPECT_EQ(MathUtilLite::Color16ToColor("#00ff00"), engine::Color(0, 1, 0, 1));
  EXPECT_EQ(MathUtilLite::Color16ToColor("Orange"), engine::Color(1, 165 / 255.0f, 0, 1));
  // A wrong length, digits outside hex, an empty string and an unknown colour name all end in the
  // same transparent black, so a caller cannot tell them apart.
  for (const char* bad : {"#12345", "#GG0000", "", "sky"})
    EXPECT_EQ(MathUtilLite::Color16ToColor(bad), engine::Color(0, 0, 0, 0)) << bad;
  // Alpha is dropped and no leading # is written. 0.5 * 255 is 127.5, which comes out as 128, or
  // 80 hex.
  EXPECT_EQ(MathUtilLite::ColorToColor16(engine::Color(1, 0.5f, 0, 0.2f)), "FF8000");
}

TEST(TextFormats, EnumNames) {
  EaseType ease = EaseType::linear;
  EXPECT_TRUE(MathUtilLite::TrySwitchStrToEnum("easeOutBack", ease));
  EXPECT_EQ(ease, EaseType::easeOutBack);
  EXPECT_FALSE(MathUtilLite::TrySwitchStrToEnum("", ease));
  // Capturing starts after the empty name was tried, so the single line counted below belongs to
  // the unknown name alone. A failed lookup also leaves ease at its last value.
  engine::LogCapture cap;
  EXPECT_FALSE(MathUtilLite::TrySwitchStrToEnum("easeSideways", ease));
  EXPECT_EQ(ease, EaseType::easeOutBack);
  EXPECT_EQ(cap.lines().size(), 1u);
}

TEST(Geometry, MovesDistancesAndComparisons) {
  bool arrived = true;
  // Speed 2 over 0.5 s is a step of 1, short of the 10 to go. arrived starts as true, so reading
  // false proves that the call wrote it.
  Vector3 step = MathUtilLite::TryToMoveToPosWithSpeed(Vector3(10, 0, 0), Vector3(0), 2, 0.5f, arrived);
  EXPECT_FALSE(arrived);
  EXPECT_NEAR(step.x, 1, 1e-6);
  // Only 0.5 is left and the step is 1, so the result is the target itself and not a point beyond
  // it.
  Vector3 last = MathUtilLite::TryToMoveToPosWithSpeed(Vector3(10, 0, 0), Vector3(9.5f, 0, 0), 2, 0.5f, arrived);
  EXPECT_TRUE(arrived);
  EXPECT_EQ(last, Vector3(10, 0, 0));

  Vector3 v(3, 0, 4);
  // Normalize changes its argument in place and returns the length it had before, here 5 for (3,
  // 0, 4). A zero vector returns 0.
  EXPECT_FLOAT_EQ(MathUtilLite::Normalize(v), 5);
  EXPECT_NEAR(glm::length(v), 1, 1e-6);
  Vector3 zero(0);
  EXPECT_EQ(MathUtilLite::Normalize(zero), 0);
  // Height is ignored: the 18 units between the y values do not count, and 3 and 4 give 5.
  EXPECT_FLOAT_EQ(MathUtilLite::DistanceXZ(Vector3(0, 9, 0), Vector3(3, -9, 4)), 5);
  EXPECT_FLOAT_EQ(MathUtilLite::GetAngleXZ(Vector3(0), Vector3(0, 5, 1)), 90);
  EXPECT_TRUE(MathUtilLite::IsEqualVector3(Vector3(1, 2, 3), Vector3(1.0005f, 2, 3), MathUtilLite::EPSILON));
  EXPECT_FALSE(MathUtilLite::IsEqualFloat(1, 1.001f, MathUtilLite::EPSILON));
}

TEST(Geometry, ChildIndexInParentClampsAfterTheMove) {
  engine::Engine e;
  engine::Transform* parent = engine::GameObject::Create("list")->transform();
  engine::GameObject::Create("a", parent);
  engine::GameObject::Create("b", parent);
  engine::Transform* child = engine::GameObject::Create("item")->transform();
  child->SetPosition(Vector3(5, 6, 7));
  // A negative index leaves the child where it was, without a parent.
  MathUtilLite::SetChildIndexInParent(parent, child, -1);
  EXPECT_EQ(child->parent(), nullptr);
  // The child counts as one of three once it has moved in, so 99 is cut to index 2. Cutting
  // against the two earlier children would put it at 1.
  MathUtilLite::SetChildIndexInParent(parent, child, 99);
  EXPECT_EQ(child->parent(), parent);
  EXPECT_EQ(child->GetSiblingIndex(), 2);
  EXPECT_NEAR(child->position().y, 6, 1e-5);
  MathUtilLite::SetChildIndexInParent(parent, child, 0);
  EXPECT_EQ(child->GetSiblingIndex(), 0);
}

TEST(Chance, GuessFollowsItsProbability) {
  engine::Engine e;
  int hits = 0, never = 0, always = 0;
  for (int i = 0; i < 10000; ++i) {
    hits += MathUtilLite::Guess(0.3f);
    never += MathUtilLite::Guess(0);
    always += MathUtilLite::Guess(1);
  }
  // With 10000 draws at 0.3 the standard deviation is about 46, so a margin of 200 is more than
  // four of them. The checks for 0 and 1 each tolerate one stray draw at the edge of the range.
  EXPECT_NEAR(hits, 3000, 200);
  EXPECT_LE(never, 1);
  EXPECT_GE(always, 9999);
}

}  // namespace
