#pragma once
// A typewriter label (the mayor's and the tutorial's speech): it types its text at a pace in
// characters per second, spaces and line breaks costing no time, optionally timed to a voice
// clip so that typing ends with the sound. Pausing holds it; Stop ends it where it stands.
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

class TrendsText : public engine::Behaviour {
 public:
  unsigned m_TextIndent = 0;  // full-width spaces at the start of every line
  std::string m_Text;
  bool m_Enable = false;  // type when enabled
  engine::Ref<engine::Text> m_Conetnt;  // its own label
  float m_ShowSpeed = 1;  // characters per second
  std::shared_ptr<engine::AudioClip> m_AudioClip;
  engine::UIEvent<> m_FinishCallBack;
  bool CallBackEnable = true;
  std::vector<std::string> m_Text_Char;  // the characters being typed, one UTF-8 sequence each
  bool suspend = false;
  engine::Ref<engine::AudioSource> m_AudioSource;

  void Play();
  void Play(const std::string& text);
  void Play(const std::string& text, std::shared_ptr<engine::AudioClip> clip);
  void Pause() { suspend = true; }
  void Recovery() { suspend = false; }
  void Stop();
  void SetPlaySpeed(float speed) { m_ShowSpeed = speed; }

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(TrendsText, m_TextIndent), SW_FIELD(TrendsText, m_Text),
                      SW_FIELD(TrendsText, m_Enable),     SW_FIELD(TrendsText, m_Conetnt),
                      SW_FIELD(TrendsText, m_ShowSpeed),  SW_FIELD(TrendsText, CallBackEnable)};
  }
  static constexpr auto Calls() {
    return std::tuple{SW_CALL(TrendsText, Pause), SW_CALL(TrendsText, Recovery), SW_CALL(TrendsText, Stop)};
  }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Routine Typing();
};
