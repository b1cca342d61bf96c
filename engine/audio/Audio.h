#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioClip;

// The current engine's sound output. Headless it is a NullAudioBackend; window mode installs a
// device backend after making the engine. Voices on a replaced backend are stopped.
class Audio {
 public:
  static void SetBackend(std::shared_ptr<AudioBackend> backend);
  static AudioBackend& backend();
  // Goes up with every backend change: voice ids of an older backend mean nothing any more.
  static uint64_t backendGeneration();
  // Clips by path, loaded once per engine (see AudioClip::Load).
  static std::shared_ptr<AudioClip> LoadClip(std::string_view path);
};

}  // namespace engine
