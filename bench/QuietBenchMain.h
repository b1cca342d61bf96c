#pragma once
// The main of a benchmark over the whole game: the game's warnings stay out of the results.
#include <benchmark/benchmark.h>

#include "engine/platform/Log.h"

inline int RunQuietBenchmarks(int argc, char** argv) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
