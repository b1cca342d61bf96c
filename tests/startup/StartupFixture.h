#pragma once
// A fresh engine on a manual clock (local time UTC+2), a temporary data directory, and every
// process-wide service of start-up put back to its first state.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "hub/App.h"
#include "core/GM.h"
#include "hub/Prepare.h"
#include "core/TimeManager.h"
#include "engine/core/Engine.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/platform/Clock.h"
#include "services/AnalyticsClient.h"
#include "services/DesktopZorvikSDK.h"
#include "core/GameLinks.h"
#include "services/LocalNotifications.h"

namespace startuptest {

constexpr int32_t kOffset = 2 * 3600;

inline engine::CivilTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  engine::CivilTime t;
  t.year = y;
  t.month = mo;
  t.day = d;
  t.hour = h;
  t.minute = mi;
  t.second = s;
  return t;
}

class TempDir {
 public:
  TempDir() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / ("stillwater-startup-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline void ResetStartupServices() {
  GameLinks::Reset();
  DesktopZorvikSDK::getInstance().Reset();
  AnalyticsClient::Reset();
  LocalNotifications::Reset();
  TimeManager::isFirstLogin = false;
  GM::GmDay = 0;
  Prepare::IsCanLoadScene = true;
  App::ResetExitStatus();
}

class StartupTest : public ::testing::Test {
 protected:
  StartupTest() : clock(std::make_shared<engine::ManualClock>(0, kOffset)) {
    clock->SetLocal(At(2026, 3, 5, 10, 0, 0));
    NewProcess();
  }
  // A new run of the game: a fresh engine (and preference store in memory) on the same clock.
  void NewProcess() {
    GameLinks::Reset();
    engine.reset();
    ResetStartupServices();
    engine::EngineConfig cfg;
    cfg.dataDir = dir.path();
    cfg.resourceRoot = STILLWATER_SOURCE_DATA_DIR;
    engine = std::make_unique<engine::Engine>(cfg);
    engine->SetClock(clock);
  }
  ~StartupTest() override {
    GameLinks::Reset();  // links may point into the derived fixture, gone by now
    engine.reset();
    ResetStartupServices();
  }

  void Frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) {
      clock->AdvanceSeconds(dt);
      engine->Frame(dt);
    }
  }
  // Runs `seconds` of game time in frames of `dt`, the clock moving along.
  void Run(double seconds, double dt = 0.25) { Frames(static_cast<int>(seconds / dt + 0.5), dt); }

  // The lines of analytics.jsonl.
  std::vector<nlohmann::json> Journal() const {
    std::vector<nlohmann::json> out;
    std::ifstream in(dir.path() / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
  }
  int Pushes(const std::string& event) const {
    int n = 0;
    for (const auto& c : DesktopZorvikSDK::getInstance().calls())
      if (c.method == "pushEvent" && c.args.at(0) == event) ++n;
    return n;
  }

  TempDir dir;
  std::shared_ptr<engine::ManualClock> clock;
  std::unique_ptr<engine::Engine> engine;
};

}  // namespace startuptest
