#pragma once
// The settings pop-up: three on/off switches (sound effects, vibration, music), each a knob
// that slides between two ends and may be tapped or dragged, saved at once in the preferences
// "Audio", "Haptics" and "Bgm"; and the privacy-policy and terms-of-service links.
#include <string>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"

class SettingsUI : public engine::Behaviour {
 public:
  static constexpr float kOnX = 4;     // the knob's anchored x when on
  static constexpr float kOffX = 110;  // and when off
  static constexpr float kSlideTime = 0.2f;

  engine::Ref<engine::GameObject> panel;  // its child "bg" is the background
  engine::Ref<engine::Button> audioSwitch, hapticsSwitch, bgmSwitch;
  engine::Ref<engine::Button> privacyPolicy, userTerms;
  engine::Ref<engine::Button> result;
  engine::Ref<engine::Button> closeButton;  // the panel's close control
  std::string siwtchON, siwtchOFF;  // knob sprites
  bool audioOn = true, hapticsOn = true, bgmOn = true;
  // The objects that take the pointer of the three switches.
  engine::Ref<engine::GameObject> AudioSwith, HapticSwitch, BgmSwitch;
  bool audioisdrap = false, hapticdrap = false, bgmisdrap = false;
  engine::Vector3 oldpos{0, 0, 0};
  // The two pages; configuration, with these defaults.
  std::string privacyPolicyUrl = "https://stillwater.example.com/privacy";
  std::string userTermsUrl = "https://stillwater.example.com/tos";

  void Show();
  void Hide();
  void SwitchAudio();
  void SwitchAudio(bool on);
  void SwitchHaptics();
  void SwitchHaptics(bool on);
  void SwitchBgm();
  void SwitchBgm(bool on);
  void PrivacyPolicyClick();
  void OpenPage(const std::string& url);
  void UserTermsClick();

  void AudioButtonDown(engine::PointerEventData& e);
  void AudioButtonDrap(engine::PointerEventData& e);
  void AudioButtonUp(engine::PointerEventData& e);
  void HapticButtonDown(engine::PointerEventData& e);
  void HapticButtonDrap(engine::PointerEventData& e);
  void HapticButtonUp(engine::PointerEventData& e);
  void BgmButtonDown(engine::PointerEventData& e);
  void BgmButtonDrap(engine::PointerEventData& e);
  void BgmButtonUp(engine::PointerEventData& e);

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(SettingsUI, panel),          SW_FIELD(SettingsUI, audioSwitch),
                      SW_FIELD(SettingsUI, hapticsSwitch),  SW_FIELD(SettingsUI, bgmSwitch),
                      SW_FIELD(SettingsUI, privacyPolicy),  SW_FIELD(SettingsUI, userTerms),
                      SW_FIELD(SettingsUI, result),         SW_FIELD(SettingsUI, siwtchON),
                      SW_FIELD(SettingsUI, siwtchOFF),      SW_FIELD(SettingsUI, AudioSwith),
                      SW_FIELD(SettingsUI, HapticSwitch),   SW_FIELD(SettingsUI, BgmSwitch),
                      SW_FIELD(SettingsUI, privacyPolicyUrl), SW_FIELD(SettingsUI, userTermsUrl),
                      SW_FIELD(SettingsUI, closeButton)};
  }

 protected:
  void Start() override;
  // A slide cut short leaves its knob pressable at its end.
  void OnDisable() override;

 private:
  // One switch: its state, its drag flag, its preference and its knob.
  struct Switch {
    bool SettingsUI::*on;
    bool SettingsUI::*dragged;
    const char* key;
    engine::Ref<engine::Button> SettingsUI::*knob;
  };
  static const Switch kAudio, kHaptics, kBgm;

  void Set(const Switch& s, bool on, bool fromEnd);
  void Toggle(const Switch& s);
  void Down(const Switch& s, engine::PointerEventData& e);
  void Drag(const Switch& s, engine::PointerEventData& e);
  void Up(const Switch& s);
  void Click(const Switch& s);
  bool Pressable(const Switch& s) const;
  void Redraw(const Switch& s);
  void Slide(const Switch& s, float fromX, float toX);
  void Bind(const Switch& s, const engine::Ref<engine::GameObject>& target);
  engine::Routine SlideKnob(engine::Ref<engine::Button> knob, engine::Vector2 from, engine::Vector2 to);
};
