/*
 * Loads the sound clips, sets up one source for music and one for effects, and plays through them
 * as the player's saved settings allow. Awake claims the shared instance and fills the clips, then
 * Start prepares the sources and schedules the music. Settings are read again at each play
 * request, so a change counts from the next call and does not by itself stop what is playing.
 */
#include "core/AudioManager.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/data/PlayerPrefs.h"

engine::Ref<AudioManager> AudioManager::instance;

void AudioManager::Awake() {
  if (instance && instance.get() != this) {
    // A copy that came with a reloaded loading scene removes itself.
    engine::Destroy(gameObject());
    return;
  }
  instance = this;
  struct Slot {
    std::shared_ptr<engine::AudioClip>* clip;
    const char* name;
  };
  const Slot slots[] = {{&tap, "tap"},           {&pick, "pick"},         {&tab, "tab"},
                        {&ticking, "ticking"},   {&car, "car"},           {&star, "star"},
                        {&tip, "tip"},           {&unlock, "unlock"},     {&money, "money"},
                        {&show_icon, "show_icon"}, {&show_ui, "show_ui"}, {&close_ui, "close_ui"},
                        {&select_ui, "select_ui"}, {&bo, "bo"},           {&Dcost, "Dcost"}};
  // A clip the scene already assigned is kept; an empty tap is loaded from "Audio/tap".
  for (const Slot& s : slots)
    if (!*s.clip) *s.clip = engine::Audio::LoadClip(std::string("Audio/") + s.name);
}

void AudioManager::Start() {
  // A copy that Awake told to go must not add sources or schedule music, should it still reach
  // Start.
  if (instance.get() != this) return;
  auto sources = gameObject()->GetComponents<engine::AudioSource>();
  // The first source plays music, the second effects; a bare object gets both.
  while (sources.size() < 2) {
    auto* s = gameObject()->AddComponent<engine::AudioSource>();
    s->playOnAwake = false;
    sources.push_back(s);
  }
  srcBgm = sources[0];
  srcSfx = sources[1];
  if (!srcBgm->clip()) srcBgm->SetClip(engine::Audio::LoadClip(bgmClipPath));
  if (!gameObject()->transform()->parent()) engine::DontDestroyOnLoad(gameObject());
  Invoke("BgmGradualchange", 3.0f, [this] { BgmGradualchange(); });
}

void AudioManager::OnDestroy() {
  // Only the registered manager clears the reference; a departing duplicate must leave it pointing
  // at the live one.
  if (instance.get() == this) instance.reset();
}

void AudioManager::PlaySfx(const std::shared_ptr<engine::AudioClip>& clip, float delay, float volumn) {
  if (engine::PlayerPrefs::GetInt("Audio", 1) == 0) return;
  if (!srcSfx || !clip) return;
  // PlayDelayed takes no clip and plays the one set on the source, so the clip has to be set
  // first.
  srcSfx->SetClip(clip);
  srcSfx->SetVolume(volumn);
  if (delay > 0)
    srcSfx->PlayDelayed(delay);
  else
    srcSfx->PlayOneShot(clip);
}

void AudioManager::PlayBgm() {
  if (!srcBgm) return;
  int bgm = engine::PlayerPrefs::GetInt("Bgm", 1);
  if (bgm == 0) {
    srcBgm->Pause();
    return;
  }
  srcBgm->SetVolume(static_cast<float>(bgm));
  if (!srcBgm->isPlaying()) {
    // A position above zero means the track was begun before, so it resumes there instead of
    // restarting.
    if (srcBgm->time() > 0)
      srcBgm->UnPause();
    else
      srcBgm->Play();
  }
  srcBgm->SetLoop(true);
}

// Unlike PlayBgm, this uses volume 1 for any nonzero setting and starts with Play even after a
// pause.
void AudioManager::BgmGradualchange() {
  if (!srcBgm) return;
  if (engine::PlayerPrefs::GetInt("Bgm", 1) == 0) {
    srcBgm->Pause();
    return;
  }
  srcBgm->SetVolume(1.0f);
  srcBgm->SetLoop(true);
  if (!srcBgm->isPlaying()) srcBgm->Play();
}

void AudioManager::PauseBgm() {
  if (srcBgm) srcBgm->Pause();
}

bool AudioManager::BgmNotPlaying() const { return srcBgm && srcBgm->isPlaying(); }
