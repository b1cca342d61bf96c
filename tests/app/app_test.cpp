#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/headless/ScriptInput.h"
#include "stillwater/lib/AppOptions.h"
#include "stillwater/lib/DemoScene.h"

using namespace stillwater;

TEST(AppOptions, ParsesAndRejects) {
  std::string err;
  auto o = ParseOptions({"--headless", "--seconds", "5", "--seed", "7", "--speed", "2.5"}, err);
  ASSERT_TRUE(o) << err;
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->seconds, 5);
  EXPECT_EQ(o->seed, 7u);
  EXPECT_EQ(o->speed, 2.5);
  const std::vector<std::vector<std::string>> bad = {
      {"--frobnicate"}, {"--seconds"}, {"--seconds", "abc"}, {"--seconds", "-1"},
      {"--seed", "-3"}, {"--speed", "0"}, {"--script"}};
  for (auto& args : bad) EXPECT_FALSE(ParseOptions(args, err)) << args[0];
}

namespace {
uint64_t RunDemo(uint64_t seed, const std::string& script, double seconds) {
  engine::EngineConfig cfg;
  cfg.seed = seed;
  engine::Engine e(cfg);
  if (!script.empty()) {
    std::string err;
    auto s = engine::ScriptInput::Parse(script, err);
    EXPECT_TRUE(s) << err;
    e.SetInputSource(s);
  }
  BuildDemoScene(e);
  engine::HeadlessOptions o;
  o.seconds = seconds;
  auto r = engine::RunHeadless(e, o);
  EXPECT_EQ(r.frames, static_cast<int64_t>(seconds * 60));
  EXPECT_EQ(r.scene, "Demo");
  engine::Report::Clear();
  return r.hash;
}
}  // namespace

TEST(Headless, SameSeedAndScriptGiveTheSameState) {
  const std::string script = "1.0 tap 270 480\n2.0 key 2\n3.5 tap 100 100\n";
  uint64_t a = RunDemo(11, script, 8);
  EXPECT_EQ(a, RunDemo(11, script, 8));
  EXPECT_NE(a, RunDemo(12, script, 8));
  EXPECT_NE(a, RunDemo(11, "", 8));
}
