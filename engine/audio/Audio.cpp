/*
 * Holds one sound output and one clip cache per engine and reaches them through static functions.
 * Each function looks up the current engine's state, and a frame callback passes real time to
 * whichever backend is installed. Replacing the backend silences the old one and raises a counter,
 * by which AudioSource notices that its voice ids are stale.
 */
#include "engine/audio/Audio.h"

#include <string>
#include <unordered_map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineLocal.h"
#include "engine/data/Resources.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
// One engine's backend and clip cache; the backend keeps time after Update.
struct AudioState {
  explicit AudioState(Engine& engine) : backend(std::make_shared<NullAudioBackend>()) {
    engine.AddSystem(FramePhase::AfterUpdate, 30, [this, &engine] {
      backend->Update(engine.time().unscaledDeltaTime);
    });
  }
  std::shared_ptr<AudioBackend> backend;
  // Starts at 1 so that the 0 in a source that has never played matches no backend.
  uint64_t generation = 1;
  std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips;
};
}  // namespace

void Audio::SetBackend(std::shared_ptr<AudioBackend> backend) {
  auto& state = EngineLocal<AudioState>::Get();
  // Each null makes a new silent backend, so it counts as a change even when the current one is
  // silent too.
  if (!backend) backend = std::make_shared<NullAudioBackend>();
  if (backend == state.backend) return;
  state.backend->StopAll();
  state.backend = std::move(backend);
  ++state.generation;
}

uint64_t Audio::backendGeneration() { return EngineLocal<AudioState>::Get().generation; }

AudioBackend& Audio::backend() { return *EngineLocal<AudioState>::Get().backend; }

std::shared_ptr<AudioClip> Audio::LoadClip(std::string_view path) {
  auto& state = EngineLocal<AudioState>::Get();
  std::string key(path);
  if (auto it = state.clips.find(key); it != state.clips.end()) return it->second;
  std::shared_ptr<AudioClip> clip;
  if (auto file = Resources::Resolve(path, {".wav", ""})) {
    clip = AudioClip::FromFile(*file, key);
  } else {
    Log::Warn("Audio clip '{}' not found", key);
  }
  state.clips.emplace(key, clip);  // a failure is remembered too: one warning per path
  return clip;
}

}  // namespace engine
