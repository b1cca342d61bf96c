#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Engine.h"

namespace engine {

struct HeadlessOptions {
  double seconds = -1;            // simulated seconds to run; < 0 runs until quit or stop
  double frameDelta = 1.0 / 60.0;  // fixed real delta of every frame
  double speed = 0;               // simulated seconds per wall second; 0 = as fast as possible
};

struct HeadlessResult {
  double seconds = 0;       // simulated unscaled seconds
  double gameSeconds = 0;   // scaled time
  int64_t frames = 0;
  int64_t fixedSteps = 0;
  std::string scene;
  uint64_t hash = 0;
  double wallSeconds = 0;
};

// Runs frames with a fixed delta until the time is up, the game quits or `stop` turns true.
HeadlessResult RunHeadless(Engine& engine, const HeadlessOptions& options,
                           const std::atomic<bool>* stop = nullptr,
                           const std::function<void(Engine&)>& afterFrame = {});

// Figures that the game adds to the headless summary line (money, customers served, ...).
namespace Report {
void SetFigure(const std::string& name, std::function<double()> value);
// A yes-or-no figure, written as true or false after the numbers.
void SetFlag(const std::string& name, std::function<bool()> value);
void RemoveFigure(const std::string& name);
void Clear();
}  // namespace Report

// The one-line JSON summary of a run.
std::string SummaryLine(const HeadlessResult& r);

}  // namespace engine
