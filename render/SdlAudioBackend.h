#pragma once
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace render {

// Sound through SDL2_mixer: every voice is a mixer channel. Pitch is not supported by the mixer
// and is ignored.
class SdlAudioBackend final : public engine::AudioBackend {
 public:
  // Opens the sound device; nullptr (with `error`) when there is none.
  static std::shared_ptr<SdlAudioBackend> Open(std::string& error);
  ~SdlAudioBackend() override;

  engine::VoiceId Play(const std::shared_ptr<const engine::AudioClip>& clip,
                       const engine::VoiceSettings& settings) override;
  void Stop(engine::VoiceId voice) override;
  void StopAll() override;
  void SetPaused(engine::VoiceId voice, bool paused) override;
  void SetVolume(engine::VoiceId voice, float volume) override;
  void SetPitch(engine::VoiceId voice, float pitch) override;
  void SetLoop(engine::VoiceId voice, bool loop) override;
  bool IsActive(engine::VoiceId voice) const override;
  double Position(engine::VoiceId voice) const override;
  void Update(double realDeltaSeconds) override;

 private:
  SdlAudioBackend() = default;
  struct Voice {
    std::shared_ptr<const engine::AudioClip> clip;
    Mix_Chunk* chunk = nullptr;
    int channel = -1;       // -1 while waiting out its delay
    double delay = 0;
    double position = 0;
    float volume = 1;
    bool loop = false;
    bool paused = false;
  };
  Mix_Chunk* ChunkFor(const engine::AudioClip& clip);
  void Start(engine::VoiceId id, Voice& v);
  bool Sounding(const Voice& v) const;

  std::map<std::string, Mix_Chunk*> chunks_;
  std::unordered_map<engine::VoiceId, Voice> voices_;
  std::unordered_map<int, engine::VoiceId> channelOwner_;
  engine::VoiceId next_ = 1;
};

}  // namespace render
