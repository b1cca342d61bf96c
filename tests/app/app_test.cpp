/*
 * Checks the program's command line and its headless mode: argument lists either become a filled
 * set of options or are refused with a message, and a seeded run of the demo scene ends in a hash
 * that can be compared. RunDemo builds a fresh engine on each call, so two calls share no engine
 * object and equal hashes mean the run itself repeats. The option tests call ParseOptions directly
 * and put the refused lists through RunApp as well, which ties the message to the exit status.
 * Script files are checked the same way through ScriptInput::Load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/headless/ScriptInput.h"
#include "stillwater/lib/App.h"
#include "stillwater/lib/AppOptions.h"
#include "stillwater/lib/DemoScene.h"

using namespace stillwater;
using engine::ScriptInput;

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
    // EXPECT rather than ASSERT, because gtest's fatal assertions return without a value and so do
    // not compile in a function that returns the hash.
    EXPECT_TRUE(s) << err;
    e.SetInputSource(s);
  }
  BuildDemoScene(e);
  engine::HeadlessOptions o;
  o.seconds = seconds;
  auto r = engine::RunHeadless(e, o);
  // A headless run makes 60 frames per simulated second, so 8 seconds must give exactly 480.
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
  // A hash that never changed would pass the check above, so the seed alone and then the script
  // alone is varied, and each must show in the result.
  EXPECT_NE(a, RunDemo(12, script, 8));
  EXPECT_NE(a, RunDemo(11, "", 8));
}

// Values that pass a naive number check but would run for ever, never pace a frame or read
// without end: each is refused with the usage and status 2 before anything starts.
TEST(AppOptions, RefusesRunsThatNeverEndAndScriptsThatAreNotFiles) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "stillwater_app_options";
  std::filesystem::create_directories(dir);
  const std::filesystem::path big = dir / "big.txt";
  { std::ofstream(big) << "1.0 tap 1 1\n"; }
  // Growing the file to one byte over the limit keeps its valid first line, so only the size can
  // be the reason for refusing it.
  std::filesystem::resize_file(big, ScriptInput::kMaxFileBytes + 1);
  struct Case {
    std::vector<std::string> args;
    std::string error;  // empty: accepted by the option parser (the run itself may refuse)
  };
  const std::string bigPath = big.string(), dirPath = dir.string();
  const std::vector<Case> cases = {
      {{"--seconds", "inf"}, "--seconds needs a number from 0 to"},
      {{"--seconds", "1e308"}, "--seconds needs a number from 0 to"},
      {{"--seconds", "1e18"}, "--seconds needs a number from 0 to"},
      {{"--seconds", "2678401"}, "--seconds needs a number from 0 to"},
      {{"--seconds", "2678400"}, ""},
      {{"--speed", "1e-300"}, "--speed needs a number from"},
      {{"--speed", "inf"}, "--speed needs a number from"},
      {{"--speed", "1e7"}, "--speed needs a number from"},
      {{"--speed", "0.001"}, ""},
      {{"--script", "/dev/zero"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    std::string err;
    auto o = ParseOptions(c.args, err);
    if (c.error.empty()) {
      EXPECT_TRUE(o) << err;
    } else {
      EXPECT_FALSE(o);
      EXPECT_NE(err.find(c.error), std::string::npos) << err;
      // Only refused lists go to RunApp; an accepted one, such as 2678400 seconds, would go on to
      // the run itself.
      EXPECT_EQ(RunApp(c.args, "stillwater"), 2);
    }
  }
  struct ScriptCase {
    std::string path;
    std::string error;
  };
  const std::vector<ScriptCase> scripts = {
      {"/dev/zero", "not a regular file"},
      {dirPath, "not a regular file"},
      {bigPath, "larger than 16 MiB"},
      {(dir / "missing.txt").string(), "cannot read"},
  };
  for (const ScriptCase& c : scripts) {
    SCOPED_TRACE(c.path);
    std::string err;
    EXPECT_EQ(ScriptInput::Load(c.path, err), nullptr);
    EXPECT_NE(err.find(c.error), std::string::npos) << err;
    // The parser accepts such a path, as the /dev/zero row above shows, so status 2 here comes
    // from loading the script.
    EXPECT_EQ(RunApp({"--headless", "--seconds", "1", "--script", c.path}, "stillwater"), 2);
  }
  std::filesystem::remove_all(dir);
}
