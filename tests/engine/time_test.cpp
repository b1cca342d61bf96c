#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>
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

// Each pass runs its phase's systems by order, then by when they were added; additions made
// during a pass join after it and removals count at once. Checked, under random adding and
// removing from inside the passes, against a replay over a plain list of every system added.
TEST(Systems, EveryPassRunsItsPhaseInOrderWhateverIsAddedOrRemoved) {
  constexpr FramePhase kPhases[] = {FramePhase::BeforeFrame, FramePhase::FixedStep, FramePhase::AfterUpdate,
                                    FramePhase::AfterLate, FramePhase::EndOfFrame};
  for (unsigned seed = 1; seed <= 8; ++seed) {
    Engine e;
    std::mt19937 rng(seed);
    struct Known {
      int id = 0;
      FramePhase phase;
      int order;
    };
    std::vector<Known> known;
    enum class What { Call, Add, Remove };
    std::vector<std::pair<What, int>> log;  // what the systems did, in turn
    std::function<void(int)> body;
    auto add = [&] {
      const int slot = static_cast<int>(known.size());
      known.push_back({0, kPhases[rng() % 5], static_cast<int>(rng() % 4) * 10 - 10});
      known.back().id = e.AddSystem(known.back().phase, known.back().order, [&body, slot] { body(slot); });
      log.emplace_back(What::Add, slot);
    };
    body = [&](int slot) {
      log.emplace_back(What::Call, slot);
      if (rng() % 3 == 0 && known.size() < 80) add();
      if (rng() % 4 == 0) {
        const int victim = static_cast<int>(rng() % known.size());
        e.RemoveSystem(known[static_cast<size_t>(victim)].id);
        log.emplace_back(What::Remove, victim);
      }
    };
    for (int i = 0; i < 12; ++i) add();

    // The replay: systems in the list in the order they joined it, the ones still waiting, and
    // the removed.
    std::vector<int> listed, waiting;
    std::vector<bool> removed;
    size_t at = 0;
    auto apply = [&](const std::pair<What, int>& ev) {
      if (removed.size() < known.size()) removed.resize(known.size(), false);
      if (ev.first == What::Add) waiting.push_back(ev.second);
      if (ev.first == What::Remove) removed[static_cast<size_t>(ev.second)] = true;
    };
    while (at < log.size()) apply(log[at++]);
    listed.swap(waiting);

    for (int frame = 0; frame < 40; ++frame) {
      const int64_t steps = e.time().fixedStepCount;
      e.Frame(rng() % 2 ? 0.02 : 0.05);
      std::vector<FramePhase> passes{FramePhase::BeforeFrame};
      passes.insert(passes.end(), static_cast<size_t>(e.time().fixedStepCount - steps), FramePhase::FixedStep);
      passes.insert(passes.end(), {FramePhase::AfterUpdate, FramePhase::AfterLate, FramePhase::EndOfFrame});
      for (FramePhase phase : passes) {
        std::vector<int> due;
        for (int slot : listed)
          if (known[static_cast<size_t>(slot)].phase == phase && !removed[static_cast<size_t>(slot)]) due.push_back(slot);
        std::stable_sort(due.begin(), due.end(), [&](int a, int b) {
          return known[static_cast<size_t>(a)].order < known[static_cast<size_t>(b)].order;
        });
        for (int slot : due) {
          if (removed[static_cast<size_t>(slot)]) continue;
          ASSERT_LT(at, log.size()) << "seed " << seed << ", frame " << frame;
          ASSERT_TRUE(log[at].first == What::Call && log[at].second == slot)
              << "seed " << seed << ", frame " << frame << ": system " << slot << " expected";
          ++at;
          while (at < log.size() && log[at].first != What::Call) apply(log[at++]);
        }
        listed.insert(listed.end(), waiting.begin(), waiting.end());
        waiting.clear();
      }
      ASSERT_EQ(at, log.size()) << "seed " << seed << ", frame " << frame;
    }
    EXPECT_GT(known.size(), 40u);
  }
}
