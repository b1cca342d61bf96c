#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

using namespace engine;

namespace {
struct FixedCounter : Behaviour {
  int fixed = 0;
  void FixedUpdate() override { ++fixed; }
};
}  // namespace

TEST(Time, FixedStepsFollowScaledTime) {
  struct Case {
    double scale;
    int frames;
    double dt;
    int64_t steps;
  };
  // 51 fixed steps take 1.02 s of scaled time, whatever the frame rate or scale.
  const Case cases[] = {
      {1.0, 102, 0.01, 51},
      {1.0, 51, 0.02, 51},
      {5.0, 102, 0.002, 51},
      {0.0, 500, 0.02, 0},
      {1.0, 101, 0.01, 50},
  };
  for (const Case& c : cases) {
    Engine e;
    auto* counter = GameObject::Create("C")->AddComponent<FixedCounter>();
    Time::SetTimeScale(static_cast<float>(c.scale));
    for (int i = 0; i < c.frames; ++i) e.Frame(c.dt);
    EXPECT_EQ(e.time().fixedStepCount, c.steps) << "scale " << c.scale << " dt " << c.dt;
    // The first frame starts the behaviour, its fixed steps already count.
    EXPECT_EQ(counter->fixed, c.steps);
    EXPECT_NEAR(e.time().unscaledTime, c.frames * c.dt, 1e-9);
    EXPECT_NEAR(e.time().time, c.frames * c.dt * c.scale, 1e-9);
  }
}

TEST(Time, DeltaIsClampedAndScaled) {
  Engine e;
  Time::SetTimeScale(2);
  e.Frame(1.0);  // a long hitch counts as a third of a second of real time
  EXPECT_NEAR(Time::deltaTime(), 2.0 / 3.0, 1e-6);
  EXPECT_NEAR(Time::unscaledDeltaTime(), 1.0, 1e-6);
  Time::SetTimeScale(-1);  // refused
  EXPECT_EQ(Time::timeScale(), 2.0f);
}

TEST(Clock, CivilConversionsAndManualClock) {
  EXPECT_EQ(DaysFromCivil(1970, 1, 1), 0);
  EXPECT_EQ(MsFromCivil({2000, 1, 1, 0, 0, 0, 0}), 946684800000);
  CivilTime leap = CivilFromMs(MsFromCivil({2024, 2, 29, 23, 59, 59, 999}));
  EXPECT_EQ(leap, (CivilTime{2024, 2, 29, 23, 59, 59, 999}));
  EXPECT_EQ(CivilFromMs(-1).year, 1969);
  EXPECT_EQ((CivilTime{2026, 12, 27}).dayOfWeek(), 0);  // a Sunday

  ManualClock clock(MsFromCivil({2026, 3, 31, 23, 30}), 3600);
  EXPECT_EQ(clock.LocalNow().month, 4);  // local time is an hour ahead
  clock.AdvanceSeconds(86400);
  EXPECT_EQ(clock.LocalNow().day, 2);
  EXPECT_EQ(clock.UtcFromLocal({2026, 4, 2, 0, 30}), clock.UtcNowMs());
}

TEST(Random, SeededAndInRange) {
  Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    int x = a.Range(0, 10);
    EXPECT_EQ(x, b.Range(0, 10));
    differs |= x != c.Range(0, 10);
    EXPECT_GE(x, 0);
    EXPECT_LT(x, 10);
    float f = a.Range(-2.0f, 2.0f);
    b.Range(-2.0f, 2.0f);
    EXPECT_GE(f, -2.0f);
    EXPECT_LE(f, 2.0f);
  }
  EXPECT_TRUE(differs);
  EXPECT_EQ(a.Range(5, 5), 5);
  EXPECT_EQ(a.Range(5, 3), 5);
}

TEST(Systems, ASystemMayAddAndRemoveSystemsWhileItRuns) {
  Engine e;
  std::vector<std::string> calls;
  int self = 0;
  self = e.AddSystem(FramePhase::AfterUpdate, 0, [&] {
    calls.push_back("first");
    // Many additions would move the list under the running function.
    for (int i = 0; i < 64; ++i) e.AddSystem(FramePhase::AfterUpdate, 1, [&] { calls.push_back("added"); });
    e.RemoveSystem(self);
  });
  e.Frame(0.02);
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));  // additions start with the next pass
  calls.clear();
  e.Frame(0.02);
  EXPECT_EQ(calls.size(), 64u);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "first"), 0);
}
