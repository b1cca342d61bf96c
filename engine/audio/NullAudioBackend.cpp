/*
 * Simulates playback as a map from voice id to a position that Update moves forward. A voice
 * exists from Play until it is stopped or its clip runs out, so being in the map is what makes it
 * active. Calls with an unknown id change nothing, and queries for one give 0.
 */
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

VoiceId NullAudioBackend::Play(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& s) {
  if (!clip) return 0;
  VoiceId id = next_++;
  // After the highest id the counter wraps to 0, which means no voice, so it is skipped.
  if (next_ == 0) next_ = 1;
  Voice v{clip->lengthSeconds()};
  v.delay = std::max(0.0, s.delay);
  v.volume = s.volume;
  v.pitch = std::max(0.0f, s.pitch);
  v.loop = s.loop;
  voices_[id] = v;
  return id;
}

void NullAudioBackend::SetPaused(VoiceId voice, bool paused) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = paused;
}
void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}
void NullAudioBackend::SetPitch(VoiceId voice, float pitch) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.pitch = std::max(0.0f, pitch);
}
void NullAudioBackend::SetLoop(VoiceId voice, bool loop) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.loop = loop;
}

double NullAudioBackend::Position(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? 0.0 : it->second.position;
}

float NullAudioBackend::Volume(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? 0.0f : it->second.volume;
}

void NullAudioBackend::Update(double dt) {
  // Written as a negation so that NaN is turned away along with zero and negative times.
  if (!(dt > 0)) return;
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& v = it->second;
    bool finished = false;
    if (!v.paused) {
      double left = dt;
      if (v.delay > 0) {
        // A frame can use up the delay and play on with the rest: delay 0.3, frame 0.5 and pitch 2
        // move the position by 0.2 x 2 = 0.4.
        double wait = std::min(v.delay, left);
        v.delay -= wait;
        left -= wait;
      }
      v.position += left * v.pitch;
      if (v.position >= v.length) {
        // A loop carries its overshoot on: length 2 and position 2.5 give 0.5. An empty clip can't
        // loop, as fmod by 0 is NaN; it ends once its delay is over.
        if (v.loop && v.length > 0)
          v.position = std::fmod(v.position, v.length);
        else
          finished = v.delay <= 0;
      }
    }
    it = finished ? voices_.erase(it) : std::next(it);
  }
}

}  // namespace engine
