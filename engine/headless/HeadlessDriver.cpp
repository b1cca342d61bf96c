/*
 * Drives an engine frame by frame with a fixed delta, optionally paced against the wall clock,
 * then gathers totals and a state hash for a one-line JSON summary. Figures and flags registered
 * through Report sit in process-wide maps. SummaryLine calls them while it builds the line, so
 * whatever they capture must still be alive then.
 */
#include "engine/headless/HeadlessDriver.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <map>
#include <thread>

#include "engine/core/Scene.h"

namespace engine {

namespace {
std::map<std::string, std::function<double()>>& Figures() {
  static std::map<std::string, std::function<double()>> f;
  return f;
}
std::map<std::string, std::function<bool()>>& Flags() {
  static std::map<std::string, std::function<bool()>> f;
  return f;
}
}  // namespace

namespace Report {
void SetFigure(const std::string& name, std::function<double()> value) { Figures()[name] = std::move(value); }
void SetFlag(const std::string& name, std::function<bool()> value) { Flags()[name] = std::move(value); }
// Drops the name from both maps, whichever kind it was registered as.
void RemoveFigure(const std::string& name) {
  Figures().erase(name);
  Flags().erase(name);
}
void Clear() {
  Figures().clear();
  Flags().clear();
}
}  // namespace Report

HeadlessResult RunHeadless(Engine& engine, const HeadlessOptions& o, const std::atomic<bool>* stop,
                           const std::function<void(Engine&)>& afterFrame) {
  using Steady = std::chrono::steady_clock;
  const auto wallStart = Steady::now();
  const double dt = o.frameDelta > 0 ? o.frameDelta : 1.0 / 60.0;
  // These baselines make the result's seconds and frames cover this run alone; gameSeconds and
  // fixedSteps are taken from the engine as running totals.
  const int64_t startFrame = engine.time().frameCount;
  const double startTime = engine.time().unscaledTime;
  // Whole frames so N seconds always means the same number of frames.
  const int64_t frames = o.seconds >= 0 ? static_cast<int64_t>(std::llround(o.seconds / dt)) : -1;
  for (int64_t i = 0; frames < 0 || i < frames; ++i) {
    if (engine.quitRequested() || (stop && stop->load())) break;
    engine.Frame(dt);
    if (afterFrame) afterFrame(engine);
    if (o.speed > 0) {
      // The due moment is counted from the start of the run, not from the previous frame, so sleep
      // errors do not add up. At speed 2, 3 simulated seconds fall due 1.5 s after the start; a
      // frame that is already late does not wait.
      const double simulated = engine.time().unscaledTime - startTime;
      const auto due = wallStart + std::chrono::duration_cast<Steady::duration>(
                                       std::chrono::duration<double>(simulated / o.speed));
      std::this_thread::sleep_until(due);
    }
  }
  HeadlessResult r;
  r.seconds = engine.time().unscaledTime - startTime;
  r.gameSeconds = engine.time().time;
  r.frames = engine.time().frameCount - startFrame;
  r.fixedSteps = engine.time().fixedStepCount;
  r.scene = engine.activeScene() ? engine.activeScene()->name() : "";
  r.hash = engine.StateHash();
  r.wallSeconds = std::chrono::duration<double>(Steady::now() - wallStart).count();
  return r;
}

std::string SummaryLine(const HeadlessResult& r) {
  nlohmann::ordered_json j;
  j["seconds"] = std::round(r.seconds * 1000.0) / 1000.0;
  j["game_seconds"] = std::round(r.gameSeconds * 1000.0) / 1000.0;
  j["frames"] = r.frames;
  j["fixed_steps"] = r.fixedSteps;
  j["scene"] = r.scene;
  // Sixteen hex digits and the terminator. The hash is written as text because many JSON readers
  // hold numbers as doubles and would lose low bits of a 64-bit value.
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(r.hash));
  j["hash"] = hex;
  for (auto& [name, fn] : Figures()) {
    // Whole values below 9e15, where a double still holds integers exactly, are written without a
    // fraction: 12.0 becomes 12. NaN and infinity fail these tests, so they never reach the
    // integer cast.
    double v = fn ? fn() : 0;
    if (std::floor(v) == v && std::fabs(v) < 9e15)
      j[name] = static_cast<int64_t>(v);
    else
      j[name] = v;
  }
  for (auto& [name, fn] : Flags()) j[name] = fn && fn();
  j["wall_seconds"] = std::round(r.wallSeconds * 1000.0) / 1000.0;
  return j.dump();
}

}  // namespace engine
