#pragma once
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Plays nothing but keeps time: a voice runs for its clip's length (divided by its pitch),
// loops if asked, and ends on its own. The headless build and the tests use it.
class NullAudioBackend final : public AudioBackend {
 public:
  VoiceId Play(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) override;
  void Stop(VoiceId voice) override { voices_.erase(voice); }
  void StopAll() override { voices_.clear(); }
  void SetPaused(VoiceId voice, bool paused) override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetPitch(VoiceId voice, float pitch) override;
  void SetLoop(VoiceId voice, bool loop) override;
  bool IsActive(VoiceId voice) const override { return voices_.count(voice) != 0; }
  double Position(VoiceId voice) const override;
  void Update(double realDeltaSeconds) override;

  size_t activeVoices() const { return voices_.size(); }
  float Volume(VoiceId voice) const;

 private:
  struct Voice {
    double length;
    double position = 0;
    double delay = 0;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
  };
  std::unordered_map<VoiceId, Voice> voices_;
  VoiceId next_ = 1;
};

}  // namespace engine
