/*
 * Keeps a source's settings and voice ids, and passes changes on to the voices already playing.
 * Sync comes before the ids are used: it forgets them if the backend has been replaced since they
 * were handed out. The two methods that start voices then record the generation the new ids belong
 * to. Pausing is a flag of the whole source, shared by the main voice and the one-shots.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"

namespace engine {

void AudioSource::OnEnable() {
  if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Sync() const {
  // Without voices there is nothing to go stale, and the generation is recorded anew when one
  // starts.
  if (!main_ && oneShots_.empty()) return;
  const uint64_t g = Audio::backendGeneration();
  if (g == generation_) return;
  main_ = 0;
  oneShots_.clear();
  paused_ = false;
}

void AudioSource::SetLoop(bool loop) {
  Sync();
  loop_ = loop;
  if (main_) Audio::backend().SetLoop(main_, loop);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  // Sends the new volume to the voices by setting the mute flag to the value it already has.
  SetMute(mute_);
}

void AudioSource::SetPitch(float pitch) {
  Sync();
  pitch_ = std::clamp(pitch, 0.0f, 3.0f);
  AudioBackend& b = Audio::backend();
  if (main_) b.SetPitch(main_, pitch_);
  for (const OneShot& s : oneShots_) b.SetPitch(s.voice, pitch_);
}

void AudioSource::SetMute(bool mute) {
  Sync();
  mute_ = mute;
  AudioBackend& b = Audio::backend();
  if (main_) b.SetVolume(main_, Effective(1.0f));
  // Each one-shot keeps its own scale, so volume 0.5 and scale 0.5 give 0.25, or 0 while muted.
  for (const OneShot& s : oneShots_) b.SetVolume(s.voice, Effective(s.scale));
}

void AudioSource::StartMain(double delay) {
  Sync();
  AudioBackend& b = Audio::backend();
  // Must follow Sync: recorded earlier, it would make ids of a replaced backend look current.
  generation_ = Audio::backendGeneration();
  if (main_) b.Stop(main_);
  main_ = 0;
  // The old main voice is already stopped here, so playing without a clip leaves the main voice
  // silent.
  if (!clip_ || !isActiveAndEnabled()) return;
  if (paused_) {
    // A fresh play ends the pause of the source.
    paused_ = false;
    for (const OneShot& s : oneShots_) b.SetPaused(s.voice, false);
  }
  main_ = b.Play(clip_, VoiceSettings{Effective(1.0f), pitch_, loop_, delay});
}

void AudioSource::Play() { StartMain(0.0); }
void AudioSource::PlayDelayed(float seconds) { StartMain(std::max(0.0f, seconds)); }

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
  if (!clip || !isActiveAndEnabled()) return;
  Sync();
  // Drops finished one-shots first, so the list doesn't keep growing on a source that fires many.
  Prune();
  generation_ = Audio::backendGeneration();
  const float scale = std::max(0.0f, volumeScale);
  VoiceId v = Audio::backend().Play(clip, VoiceSettings{Effective(scale), pitch_, false, 0.0});
  if (v) {
    // A one-shot begun on a paused source waits with the others until UnPause or a fresh Play.
    if (paused_) Audio::backend().SetPaused(v, true);
    oneShots_.push_back(OneShot{v, scale});
  }
}

void AudioSource::Pause() { SetPausedAll(true); }
void AudioSource::UnPause() { SetPausedAll(false); }

void AudioSource::SetPausedAll(bool paused) {
  Sync();
  paused_ = paused;
  AudioBackend& b = Audio::backend();
  if (main_) b.SetPaused(main_, paused);
  for (const OneShot& s : oneShots_) b.SetPaused(s.voice, paused);
}

void AudioSource::Stop() {
  Sync();
  if (!main_ && oneShots_.empty()) {
    // A source can be paused with no voices, so the flag is cleared here too.
    paused_ = false;
    return;
  }
  AudioBackend& b = Audio::backend();
  if (main_) b.Stop(main_);
  for (const OneShot& s : oneShots_) b.Stop(s.voice);
  main_ = 0;
  oneShots_.clear();
  paused_ = false;
}

void AudioSource::Prune() const {
  const AudioBackend& b = Audio::backend();
  oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(),
                                 [&](const OneShot& s) { return !b.IsActive(s.voice); }),
                  oneShots_.end());
}

bool AudioSource::isPlaying() const {
  Sync();
  if (paused_) return false;
  const AudioBackend& b = Audio::backend();
  // The main id stays set after its clip has ended, so a nonzero id alone doesn't mean sound.
  if (main_ && b.IsActive(main_)) return true;
  Prune();
  return !oneShots_.empty();
}

float AudioSource::time() const {
  Sync();
  return main_ ? static_cast<float>(Audio::backend().Position(main_)) : 0.0f;
}

}  // namespace engine
