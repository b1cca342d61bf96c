#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

// Plays clips through the engine's audio backend: one main voice (Play, PlayDelayed) and any
// number of overlapping one-shots. Disabling or destroying the source stops everything on it.
class AudioSource : public Behaviour {
 public:
  std::string typeName() const override { return "AudioSource"; }

  // Plays the clip when the source is enabled.
  bool playOnAwake = true;

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  float volume() const { return volume_; }
  void SetVolume(float volume);  // 0..1
  float pitch() const { return pitch_; }
  void SetPitch(float pitch);    // 0..3
  bool mute() const { return mute_; }
  void SetMute(bool mute);

  // Starts the clip from its beginning (replacing what the main voice played).
  void Play();
  // The same after `seconds` of real time.
  void PlayDelayed(float seconds);
  // Plays `clip` over whatever else is playing, at volume x volumeScale.
  void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);
  void Pause();
  void UnPause();
  void Stop();

  // Something on this source is sounding (or waiting out its delay) and it isn't paused.
  bool isPlaying() const;
  // Seconds into the main voice's clip.
  float time() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct OneShot {
    VoiceId voice;
    float scale;
  };
  void StartMain(double delay);
  void SetPausedAll(bool paused);
  float Effective(float scale) const { return mute_ ? 0.0f : volume_ * scale; }
  void Prune() const;
  // Forgets voices of a backend that has since been replaced.
  void Sync() const;

  std::shared_ptr<AudioClip> clip_;
  bool loop_ = false;
  float volume_ = 1;
  float pitch_ = 1;
  bool mute_ = false;
  mutable bool paused_ = false;
  mutable VoiceId main_ = 0;
  mutable std::vector<OneShot> oneShots_;
  mutable uint64_t generation_ = 0;
};

}  // namespace engine
