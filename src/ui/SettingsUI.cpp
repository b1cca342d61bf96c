/*
 * Runs three switches through one set of handlers: a constant descriptor names, by member
 * pointers, the state, drag flag, preference key and knob that a call works on. Start loads the
 * states and binds the pointer relays; from then on a gesture passes through Down, Drag, Up and
 * Click and ends in Set, which saves the new state and starts the slide. A knob that isn't
 * interactable marks a running slide, and the four pointer handlers turn events away until it is
 * interactable again.
 */
#include "ui/SettingsUI.h"

#include <algorithm>
#include <cmath>

#include "core/AudioManager.h"
#include "config/G.h"
#include "engine/core/Engine.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/PanelStatus.h"
#include "ui/SwitchPointerRelay.h"
#include "core/UIServices.h"
#include "ui/ToastManager.h"
#include "ui/UrlOpener.h"

const SettingsUI::Switch SettingsUI::kAudio{&SettingsUI::audioOn, &SettingsUI::audioisdrap, G::AUDIO,
                                            &SettingsUI::audioSwitch};
const SettingsUI::Switch SettingsUI::kHaptics{&SettingsUI::hapticsOn, &SettingsUI::hapticdrap, G::HAPTICS,
                                              &SettingsUI::hapticsSwitch};
const SettingsUI::Switch SettingsUI::kBgm{&SettingsUI::bgmOn, &SettingsUI::bgmisdrap, G::BGM,
                                          &SettingsUI::bgmSwitch};

namespace {
engine::RectTransform* RectOf(const engine::Ref<engine::Button>& b) {
  return b ? dynamic_cast<engine::RectTransform*>(b->transform()) : nullptr;
}
float EndOf(bool on) { return on ? SettingsUI::kOnX : SettingsUI::kOffX; }
}  // namespace

void SettingsUI::Start() {
  // A preference never saved reads as 1, so the switch starts on; a stored value other than 1
  // counts as off.
  audioOn = engine::PlayerPrefs::GetInt(G::AUDIO, 1) == 1;
  hapticsOn = engine::PlayerPrefs::GetInt(G::HAPTICS, 1) == 1;
  bgmOn = engine::PlayerPrefs::GetInt(G::BGM, 1) == 1;
  engine::Ref<SettingsUI> self(this);
  if (privacyPolicy)
    privacyPolicy->onClick.AddListener([self] {
      if (self) self->PrivacyPolicyClick();
    });
  if (userTerms)
    userTerms->onClick.AddListener([self] {
      if (self) self->UserTermsClick();
    });
  if (closeButton)
    closeButton->onClick.AddListener([self] {
      if (self) self->Hide();
    });
  Bind(kAudio, AudioSwith);
  Bind(kHaptics, HapticSwitch);
  Bind(kBgm, BgmSwitch);
  if (result) result->gameObject()->SetActive(false);
  if (panel)
    if (engine::Transform* bg = panel->transform()->Find("bg"))
      if (auto* rect = dynamic_cast<engine::RectTransform*>(bg)) rect->SetSizeDelta({510, 786});
}

void SettingsUI::OnDisable() {
  // The state is already the new one when a slide begins, so the end worked out from it here is
  // the one the slide was heading for. Knobs that are still interactable have no slide to finish.
  for (const Switch* s : {&kAudio, &kHaptics, &kBgm}) {
    engine::Button* knob = (this->*(s->knob)).get();
    if (!knob || knob->interactable()) continue;
    knob->SetInteractable(true);
    if (auto* rect = RectOf(this->*(s->knob))) rect->SetAnchoredPosition({EndOf(this->*(s->on)), 0});
  }
}

void SettingsUI::Bind(const Switch& s, const engine::Ref<engine::GameObject>& target) {
  if (!target) return;
  auto* relay = target->GetOrAddComponent<SwitchPointerRelay>();
  engine::Ref<SettingsUI> self(this);
  // The handlers keep this address, and Up and Click compare it with &kBgm, so pass one of the
  // static descriptors, never a temporary copy.
  const Switch* sw = &s;
  relay->onDown = [self, sw](engine::PointerEventData& e) {
    if (self) self->Down(*sw, e);
  };
  relay->onDrag = [self, sw](engine::PointerEventData& e) {
    if (self) self->Drag(*sw, e);
  };
  relay->onUp = [self, sw](engine::PointerEventData&) {
    if (self) self->Up(*sw);
  };
  relay->onClick = [self, sw](engine::PointerEventData&) {
    if (self) self->Click(*sw);
  };
}

void SettingsUI::Show() {
  if (AudioManager* audio = AudioManager::instance.get()) audio->Show_UI();
  if (panel) panel->SetActive(true);
  PanelStatus::IsPopUpShow(true, this);
  Redraw(kBgm);
  Redraw(kAudio);
  Redraw(kHaptics);
}

void SettingsUI::Hide() {
  if (AudioManager* audio = AudioManager::instance.get()) audio->Close_UI();
  if (panel) panel->SetActive(false);
  PanelStatus::IsPopUpShow(false, this);
}

void SettingsUI::Redraw(const Switch& s) {
  const bool on = this->*s.on;
  if (engine::Button* knob = (this->*s.knob).get())
    if (auto* image = knob->GetComponent<engine::Image>()) image->SetSprite(on ? siwtchON : siwtchOFF);
  // Starts from the opposite end, so opening the panel plays a slide into the current state: a
  // switch that is on runs from 110 to 4.
  Slide(s, EndOf(!on), EndOf(on));
}

void SettingsUI::Set(const Switch& s, bool on, bool fromEnd) {
  const bool was = this->*s.on;
  this->*s.on = on;
  engine::PlayerPrefs::SetInt(s.key, on ? 1 : 0);
  if (engine::Button* knob = (this->*s.knob).get())
    if (auto* image = knob->GetComponent<engine::Image>()) image->SetSprite(on ? siwtchON : siwtchOFF);
  engine::RectTransform* rect = RectOf(this->*s.knob);
  // A released drag starts where the finger left the knob; a tap, or a knob without a rect, starts
  // from the old state's end.
  const float from = fromEnd ? EndOf(was) : (rect ? rect->anchoredPosition().x : EndOf(was));
  Slide(s, from, EndOf(on));
}

void SettingsUI::Toggle(const Switch& s) { Set(s, !(this->*s.on), true); }

void SettingsUI::SwitchAudio() { Toggle(kAudio); }
void SettingsUI::SwitchAudio(bool on) { Set(kAudio, on, false); }
void SettingsUI::SwitchHaptics() { Toggle(kHaptics); }
void SettingsUI::SwitchHaptics(bool on) { Set(kHaptics, on, false); }
void SettingsUI::SwitchBgm() {
  Toggle(kBgm);
  // Comes after Toggle so that the state and the preference already hold the new value.
  if (AudioManager* audio = AudioManager::instance.get()) audio->PlayBgm();
}
void SettingsUI::SwitchBgm(bool on) {
  Set(kBgm, on, false);
  if (AudioManager* audio = AudioManager::instance.get()) audio->PlayBgm();
}

void SettingsUI::PrivacyPolicyClick() {
  if (UIServices::Current().InTargetArea()) return;
  OpenPage(privacyPolicyUrl);
}

void SettingsUI::UserTermsClick() { OpenPage(userTermsUrl); }

// Where no browser can be started the player still learns where the page is.
void SettingsUI::OpenPage(const std::string& url) {
  if (!UrlOpener::Open(url) && UrlOpener::IsAllowed(url)) ToastManager::Show("Read it at " + url, 3.0f);
}

// While its knob slides a switch takes no presses.
bool SettingsUI::Pressable(const Switch& s) const {
  const engine::Button* knob = (this->*s.knob).get();
  return knob && knob->interactable();
}

void SettingsUI::Down(const Switch& s, engine::PointerEventData& e) {
  if (!Pressable(s)) return;
  // Cleared on press only, so the flag is still set when the click after a drag arrives and Click
  // can ignore it.
  this->*s.dragged = false;
  oldpos = engine::Vector3(e.position, 0);
}

void SettingsUI::Drag(const Switch& s, engine::PointerEventData& e) {
  if (!Pressable(s)) return;
  this->*s.dragged = true;
  // The step is measured from the previous event, then divided by the canvas scale: 30 pixels at
  // scale 1.5 move the knob 20 units.
  float dx = e.position.x - oldpos.x;
  oldpos = engine::Vector3(e.position, 0);
  engine::RectTransform* rect = RectOf(this->*s.knob);
  if (!rect) return;
  // The pointer moves in screen pixels, the knob in canvas units.
  if (engine::Canvas* canvas = (this->*s.knob)->GetComponentInParent<engine::Canvas>())
    if (canvas->scaleFactor() > 0) dx /= canvas->scaleFactor();
  engine::Vector2 p = rect->anchoredPosition();
  // The on end is the lower bound because kOnX is the smaller value; std::clamp needs the bounds
  // in this order.
  p.x = std::clamp(p.x + dx, kOnX, kOffX);
  rect->SetAnchoredPosition(p);
}

void SettingsUI::Up(const Switch& s) {
  if (!Pressable(s) || !(this->*s.dragged)) return;
  engine::RectTransform* rect = RectOf(this->*s.knob);
  const float x = rect ? rect->anchoredPosition().x : EndOf(this->*s.on);
  // The nearer end wins: released at 40, the distances are 36 and 70, so the switch goes on.
  // Exactly halfway, at 57, the strict comparison gives off.
  const bool on = std::abs(x - kOnX) < std::abs(x - kOffX);
  if (&s == &kBgm)
    SwitchBgm(on);
  else
    Set(s, on, false);
}

void SettingsUI::Click(const Switch& s) {
  if (!Pressable(s) || this->*s.dragged) return;
  if (&s == &kBgm)
    SwitchBgm();
  else
    Toggle(s);
}

void SettingsUI::Slide(const Switch& s, float fromX, float toX) {
  engine::Button* knob = (this->*s.knob).get();
  if (!knob || !gameObject()->activeInHierarchy()) return;
  StartRoutine(SlideKnob(knob, {fromX, 0}, {toX, 0}));
}

engine::Routine SettingsUI::SlideKnob(engine::Ref<engine::Button> knob, engine::Vector2 from, engine::Vector2 to) {
  knob->SetInteractable(false);
  for (float timer = kSlideTime; timer > 0;) {
    timer -= engine::Time::deltaTime();
    if (auto* rect = RectOf(knob)) {
      // The factor 5 is 1 / kSlideTime, so change both together. With a frame of 0.05 s the first
      // step has timer 0.15 and k 0.25, which puts a knob going from 110 to 4 at 83.5. The cap at
      // 1 keeps the last step from passing the end.
      const float k = std::min(1.0f - timer * 5.0f, 1.0f);
      rect->SetAnchoredPosition(from + (to - from) * k);
    }
    co_await engine::NextFrame();
    if (!knob) co_return;
  }
  knob->SetInteractable(true);
}
