#pragma once
#include <cstdint>
#include <memory>

namespace engine {

class AudioClip;

using VoiceId = uint32_t;  // 0 = none

struct VoiceSettings {
  float volume = 1;   // 0..1, mute and one-shot scale already applied
  float pitch = 1;    // playback rate
  bool loop = false;
  double delay = 0;   // seconds of silence before it starts
};

// Where sounds are played: a null one headless, SDL2_mixer in window mode. Voices are started
// and steered by id; a voice that is stopped or has finished no longer exists. Times are real
// (unscaled) seconds: sound goes on at time scale 0.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual VoiceId Play(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void StopAll() = 0;
  virtual void SetPaused(VoiceId voice, bool paused) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual void SetPitch(VoiceId voice, float pitch) = 0;
  virtual void SetLoop(VoiceId voice, bool loop) = 0;
  // Playing, waiting out its delay or paused: not yet stopped or finished.
  virtual bool IsActive(VoiceId voice) const = 0;
  // Seconds into the clip.
  virtual double Position(VoiceId voice) const = 0;
  // Once per frame with the real frame time (backends with their own clock may ignore it).
  virtual void Update(double realDeltaSeconds) = 0;
};

}  // namespace engine
