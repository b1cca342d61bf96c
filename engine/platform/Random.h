#pragma once
#include <cstdint>

namespace engine {

// The game's one source of randomness: seedable, and the same sequence on every platform.
class Random {
 public:
  explicit Random(uint64_t seed = 0x5EED) { Seed(seed); }
  void Seed(uint64_t seed);
  uint64_t NextU64();
  // [minInclusive, maxExclusive); gives min when max <= min, as game code expects.
  int Range(int minInclusive, int maxExclusive);
  // [min, max] inclusive.
  float Range(float minInclusive, float maxInclusive);
  float Value();  // [0, 1]

  // The current engine's source (Engine::Get().random()); defined beside the engine.
  static Random& Global();

 private:
  uint64_t s_[4];
};

}  // namespace engine
