#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The game's music and sound effects. One lives for the whole process on the loading scene's
// object; callers reach it through `instance` and skip the call when there is none.
class AudioManager : public engine::Behaviour {
 public:
  static engine::Ref<AudioManager> instance;

  // Sound effects; a clip left empty is read from "Audio/<field name>" when the manager wakes.
  std::shared_ptr<engine::AudioClip> tap, pick, tab, ticking, car, star, tip, unlock, money, show_icon,
      show_ui, close_ui, select_ui, bo, Dcost;
  // The music clip for the first source, when the scene did not give it one.
  std::string bgmClipPath = "Audio/bgm";

  engine::Ref<engine::AudioSource> srcBgm;
  engine::Ref<engine::AudioSource> srcSfx;

  std::string typeName() const override { return "AudioManager"; }

  void PlaySfx(const std::shared_ptr<engine::AudioClip>& clip, float delay = 0.0f, float volumn = 1.0f);
  void PlayBgm();
  void BgmGradualchange();
  void PauseBgm();
  // True while the music plays (despite the name).
  bool BgmNotPlaying() const;

  void Tap() { PlaySfx(tap); }
  void Pick() { PlaySfx(pick); }
  void Tick() { PlaySfx(ticking); }
  void Tip() { PlaySfx(tip); }
  void Star() { PlaySfx(star); }
  void Unlock() { PlaySfx(unlock); }
  void Bo() { PlaySfx(bo); }
  void Car() { PlaySfx(car); }
  void Money() { PlaySfx(money); }
  void Show_UI() { PlaySfx(show_ui); }
  void Close_UI() { PlaySfx(close_ui); }
  void Show_Icon() { PlaySfx(show_icon); }
  void Select_UI() { PlaySfx(select_ui); }
  void DCost_UI() { PlaySfx(Dcost); }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};
