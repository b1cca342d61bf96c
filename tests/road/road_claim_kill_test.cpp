// A claim killed with SIGKILL at any moment of its reward's flight: the grant and the claim's own
// mark reach the store together, so the claim has either been paid and marked, or neither, and a
// later start pays what is left. Every run pays exactly once. The claims go through the real hub.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "data/TempDir.h"
#include "engine/platform/Log.h"
#include "goals/StarRewardPanel.h"
#include "road/RoadRun.h"
#include "road/RoadSaves.h"

namespace {

constexpr int kDiamonds = 100, kCoins = 50;
constexpr int kMoments = 20;            // kills spread over the second after the claim
constexpr int kFramesPerMoment = 3;     // 0.05 s of 60 Hz frames

int IntAt(const std::map<std::string, std::string>& saved, const std::string& key) {
  const auto it = saved.find(key);
  return it == saved.end() ? 0 : std::stoi(it->second);
}

// What a claim has left in the store: the currencies it granted and whether it is marked taken.
struct Outcome {
  int diamonds = 0, coins = 0;
  bool marked = false;
};

struct Claim {
  const char* what;
  std::function<void(engine::SqlitePrefsStore&)> prepare;
  // Makes the claim as its button does; false when the claim was not on offer.
  std::function<bool(roadrun::Road&)> press;
  std::function<bool(const std::map<std::string, std::string>&)> marked;
  int diamonds, coins;  // what one claim pays
};

// Task 103 "Earn 200 money" pays 5 diamonds; it is done and waits for its claim.
const char* kFinishedTask =
    R"({"batchMissionSaves":[],"missionSaves":[{"missionID":103,"progressValue":200,"missionStateStr":"HasFinishedButNoGetRewards"}]})";

bool TaskClaimed(const std::map<std::string, std::string>& saved) {
  const auto it = saved.find("1Missions_Save");
  return it != saved.end() &&
         it->second.find(R"({"missionID":103,"progressValue":200,"missionStateStr":"HasGotRewards"})") != std::string::npos;
}

StarRewardPanel* Stars() { return engine::GameObject::FindObjectOfType<StarRewardPanel>(true); }

const std::vector<Claim>& Claims() {
  static const std::vector<Claim> claims = {
      {"a task's claim",
       [](engine::SqlitePrefsStore& s) { s.Set("1Missions_Save", std::string(kFinishedTask)); },
       [](roadrun::Road&) {
         // What the task row's claim button sends.
         LogicNodeMgr::Instance()->SendEvent(GameEventKey::GetMissionReward, ParamList{103, 1});
         return true;
       },
       TaskClaimed, 5, 0},
      {"the first star's claim",
       [](engine::SqlitePrefsStore& s) { s.Set("Scene_Star1", 1); },
       [](roadrun::Road& road) {
         for (int i = 0; i < 120 && !(Stars() && Stars()->IsOpen() && Stars()->isCanGetReward); ++i) road.Frame();
         if (!Stars() || !Stars()->isCanGetReward) return false;
         Stars()->GetRewardBtnOnClick();
         return true;
       },
       [](const std::map<std::string, std::string>& saved) {
         return IntAt(saved, StarRewardPanel::kTakenKey + std::string("11")) == 1;
       },
       20, 30},
  };
  return claims;
}

// Runs the game on `dir` in a child process: `press` the claim, play `frames` frames, then either
// the kill or a quit. Answers the child's exit status.
int RunChild(const std::filesystem::path& dir, const Claim& c, int frames, bool kill) {
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    roadrun::Road road(dir, 1, STILLWATER_SOURCE_DATA_DIR);
    if (!road.ok()) _exit(3);
    if (!c.press(road)) _exit(4);
    for (int i = 0; i < frames; ++i) road.Frame();
    if (kill) raise(SIGKILL);
    road.engine().Quit();
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

Outcome Read(const std::filesystem::path& dir, const Claim& c) {
  const auto saved = roadsave::Dump(dir / engine::SqlitePrefsStore::kFileName);
  return {IntAt(saved, G::DIAMONDS) - kDiamonds, IntAt(saved, G::COIN) - kCoins, c.marked(saved)};
}

}  // namespace

TEST(RoadClaimKill, AKillAtAnyMomentAfterAClaimLeavesItPaidExactlyOnce) {
  for (const Claim& c : Claims()) {
    SCOPED_TRACE(c.what);
    for (int moment = 1; moment <= kMoments; ++moment) {
      SCOPED_TRACE("killed " + std::to_string(moment * kFramesPerMoment) + " frames after the claim");
      TempDir dir;
      {
        roadsave::FirstHour(dir.path());
        auto s = engine::SqlitePrefsStore::Open(dir.path());
        s->Set(G::DIAMONDS, kDiamonds);
        s->Set(G::COIN, kCoins);
        c.prepare(*s);
        s->Commit();
      }
      const int killed = RunChild(dir.path(), c, moment * kFramesPerMoment, true);
      ASSERT_TRUE(WIFSIGNALED(killed)) << "child exit " << WEXITSTATUS(killed);
      const Outcome after = Read(dir.path(), c);
      std::cout << c.what << ", killed at " << moment * kFramesPerMoment << " frames: " << after.diamonds
                << " diamonds, " << after.coins << " coins, " << (after.marked ? "marked" : "not marked") << "\n";
      if (after.marked) {
        EXPECT_EQ(after.diamonds, c.diamonds) << "marked taken, so the grant must be in the store too";
        EXPECT_EQ(after.coins, c.coins);
        continue;
      }
      EXPECT_EQ(after.diamonds, 0) << "granted without the mark: a later start would pay again";
      EXPECT_EQ(after.coins, 0);
      // Nothing reached the store: the next start offers the claim again and pays it once.
      const int again = RunChild(dir.path(), c, 60, false);
      ASSERT_TRUE(WIFEXITED(again) && WEXITSTATUS(again) == 0) << "status " << again;
      const Outcome paid = Read(dir.path(), c);
      EXPECT_TRUE(paid.marked);
      EXPECT_EQ(paid.diamonds, c.diamonds);
      EXPECT_EQ(paid.coins, c.coins);
    }
  }
}
