/*
 * Checks that per-engine state is made by the first Get, found again through Find or Of, and
 * destroyed together with its Engine. Constructing an Engine makes it current; destroying an inner
 * one makes the outer current again.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/EngineLocal.h"

using namespace engine;

namespace {
int g_made = 0;
int g_released = 0;

struct Counter {
  explicit Counter(Engine& e) : engine(&e) { ++g_made; }
  ~Counter() { ++g_released; }
  Engine* engine;
  int value = 0;
};
}  // namespace

TEST(EngineLocal, StateIsMadeOnceAndReleasedWithItsEngine) {
  g_made = g_released = 0;
  {
    Engine e;
    EXPECT_EQ(EngineLocal<Counter>::Find(), nullptr);
    EngineLocal<Counter>::Get().value = 7;
    e.Frame(0.02);
    EXPECT_EQ(EngineLocal<Counter>::Find(), &EngineLocal<Counter>::Get());
    EXPECT_EQ(EngineLocal<Counter>::Get().value, 7);
    EXPECT_EQ(g_made, 1);
  }
  EXPECT_EQ(g_released, 1);
}

TEST(EngineLocal, AnEngineAtAReusedAddressStartsFresh) {
  g_made = g_released = 0;
  // emplace builds each engine in the same storage, so state looked up by address alone would
  // survive: round 2 would read 1 instead of 0.
  std::optional<Engine> e;
  for (int i = 1; i <= 3; ++i) {
    e.emplace();
    EXPECT_EQ(EngineLocal<Counter>::Find(), nullptr);
    EXPECT_EQ(EngineLocal<Counter>::Get().value, 0);
    EngineLocal<Counter>::Get().value = i;
    e.reset();
    EXPECT_EQ(g_released, i);
  }
  EXPECT_EQ(g_made, 3);
}

TEST(EngineLocal, OfReachesAnEngineThatIsNotCurrent) {
  Engine outer;
  Counter& mine = EngineLocal<Counter>::Get();
  {
    Engine inner;
    // Find makes nothing, so it stays null here although outer already has a Counter.
    EXPECT_EQ(EngineLocal<Counter>::Find(), nullptr);
    EXPECT_EQ(&EngineLocal<Counter>::Of(outer), &mine);
    EXPECT_EQ(EngineLocal<Counter>::Get().engine, &inner);
  }
  EXPECT_EQ(EngineLocal<Counter>::Find(), &mine);
}
