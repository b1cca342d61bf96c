/*
 * Plays engine audio clips on SDL_mixer channels. Play creates a voice and starts it at once, or
 * leaves it waiting if it has a delay. Update must run regularly: it counts delays down, advances
 * positions and removes finished voices. The voice table and the channel-to-voice map have to
 * change together, because a channel number is reused as soon as its sound ends.
 */
#include "render/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/platform/Log.h"

namespace render {

std::shared_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // At most 32 sounds can hold a channel at once; paused ones count too.
  Mix_AllocateChannels(32);
  return std::shared_ptr<SdlAudioBackend>(new SdlAudioBackend());
}

// Playback stops before the chunks it reads are freed, and the chunks go before the mixer closes.
SdlAudioBackend::~SdlAudioBackend() {
  Mix_HaltChannel(-1);
  for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioBackend::ChunkFor(const engine::AudioClip& clip) {
  const std::string path = clip.file().string();
  auto it = chunks_.find(path);
  if (it != chunks_.end()) return it->second;
  Mix_Chunk* c = Mix_LoadWAV(path.c_str());
  if (!c) engine::Log::Warn("Can't play {}: {}", path, Mix_GetError());
  // A failed load is cached as null too, so a broken file is tried and warned about once.
  chunks_[path] = c;
  return c;
}

void SdlAudioBackend::Start(engine::VoiceId id, Voice& v) {
  v.channel = Mix_PlayChannel(-1, v.chunk, v.loop ? -1 : 0);
  if (v.channel < 0) return;  // every channel busy: the sound is dropped
  // A finished voice stays in the table until Update, so its channel may already be reused here.
  // Dropping it stops the old id from controlling the new sound. The id check protects the voice
  // being started, which the caller still holds by reference.
  if (auto prev = channelOwner_.find(v.channel); prev != channelOwner_.end() && prev->second != id)
    voices_.erase(prev->second);
  channelOwner_[v.channel] = id;
  // A channel keeps its volume between sounds, so each start sets it. With the mixer's maximum of
  // 128, 0.5 becomes 64.
  Mix_Volume(v.channel, static_cast<int>(std::lround(std::clamp(v.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  if (v.paused) Mix_Pause(v.channel);
}

engine::VoiceId SdlAudioBackend::Play(const std::shared_ptr<const engine::AudioClip>& clip,
                                      const engine::VoiceSettings& s) {
  if (!clip) return 0;
  Mix_Chunk* chunk = ChunkFor(*clip);
  if (!chunk) return 0;
  engine::VoiceId id = next_++;
  Voice v;
  v.clip = clip;
  v.chunk = chunk;
  v.delay = s.delay;
  v.volume = s.volume;
  v.loop = s.loop;
  auto [it, ok] = voices_.emplace(id, std::move(v));
  if (it->second.delay <= 0) {
    Start(id, it->second);
    // With no free channel the voice is discarded, and the caller gets 0, as for a missing or
    // unloadable clip.
    if (it->second.channel < 0) {
      voices_.erase(it);
      return 0;
    }
  }
  return id;
}

bool SdlAudioBackend::Sounding(const Voice& v) const {
  // A voice without a channel is active only while its delay is still running.
  if (v.channel < 0) return v.delay > 0;
  return v.paused || Mix_Playing(v.channel) != 0;
}

void SdlAudioBackend::Stop(engine::VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  if (it->second.channel >= 0) {
    Mix_HaltChannel(it->second.channel);
    channelOwner_.erase(it->second.channel);
  }
  voices_.erase(it);
}

void SdlAudioBackend::StopAll() {
  Mix_HaltChannel(-1);
  voices_.clear();
  channelOwner_.clear();
}

void SdlAudioBackend::SetPaused(engine::VoiceId voice, bool paused) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  it->second.paused = paused;
  if (it->second.channel >= 0) {
    if (paused)
      Mix_Pause(it->second.channel);
    else
      Mix_Resume(it->second.channel);
  }
}

void SdlAudioBackend::SetVolume(engine::VoiceId voice, float volume) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  it->second.volume = volume;
  if (it->second.channel >= 0)
    Mix_Volume(it->second.channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

// Pitch requests are ignored; sounds keep their recorded pitch.
void SdlAudioBackend::SetPitch(engine::VoiceId, float) {}

void SdlAudioBackend::SetLoop(engine::VoiceId voice, bool loop) {
  auto it = voices_.find(voice);
  if (it == voices_.end() || it->second.loop == loop) return;
  it->second.loop = loop;
  // The mixer fixes looping when a channel starts: restart a playing voice with the new setting.
  if (it->second.channel >= 0 && Mix_Playing(it->second.channel)) {
    Mix_HaltChannel(it->second.channel);
    // Start may pick another channel. A stale entry for the old one would make the next sound
    // placed there erase this voice.
    channelOwner_.erase(it->second.channel);
    Start(voice, it->second);
  }
}

bool SdlAudioBackend::IsActive(engine::VoiceId voice) const {
  auto it = voices_.find(voice);
  return it != voices_.end() && Sounding(it->second);
}

double SdlAudioBackend::Position(engine::VoiceId voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return 0;
  double len = it->second.clip ? it->second.clip->lengthSeconds() : 0;
  double p = it->second.position;
  // Position comes from time summed in Update, not from the mixer. After 7 s of a 3 s clip, a
  // looping voice reports 1 and a non-looping one 3.
  return len > 0 && it->second.loop ? std::fmod(p, len) : std::min(p, len);
}

void SdlAudioBackend::Update(double dt) {
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& v = it->second;
    if (v.channel < 0) {
      v.delay -= dt;
      // A 0.05 s delay with 0.02 s steps starts on the third update. Pausing does not hold the
      // delay; Start pauses the channel instead.
      if (v.delay <= 0) Start(it->first, v);
      if (v.channel < 0 && v.delay <= 0) {
        it = voices_.erase(it);
        continue;
      }
    } else if (!v.paused) {
      v.position += dt;
    }
    if (v.channel >= 0 && !Sounding(v)) {
      channelOwner_.erase(v.channel);
      it = voices_.erase(it);
      continue;
    }
    ++it;
  }
}

}  // namespace render
