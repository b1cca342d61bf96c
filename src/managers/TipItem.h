#pragma once
// The bubble that announces a newly collected handbook entry: its icon and name pop in, stay a
// few seconds and go; a tap opens the handbook on the entry's tab, scrolled to the entry. The
// handbook keeps the bubbles in a queue and shows one at a time.
#include <string>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class HandBookCtrl;

class TipItem : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> Btn;
  engine::Ref<engine::Image> iconImg;
  engine::Ref<engine::Image> JewelIconImg;
  engine::Ref<engine::GameObject> Jewelbg;
  engine::Ref<engine::Text> NameText;
  std::string btntype;   // "Customer" or "Relics"
  float waittime = 5;    // seconds of game time the bubble stays after it pops in
  static constexpr float kPopIn = 1;  // seconds
  int ID = 0;
  // The handbook that queued the bubble; set when it is made.
  engine::Ref<HandBookCtrl> owner;

  void UpdateView(const std::string& Type, int id);
  // Pops in over 1 s and goes `waittime` seconds later.
  void Ani();
  void btnClick();

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(TipItem, Btn),       SW_FIELD(TipItem, iconImg), SW_FIELD(TipItem, JewelIconImg),
                      SW_FIELD(TipItem, Jewelbg),   SW_FIELD(TipItem, NameText), SW_FIELD(TipItem, btntype),
                      SW_FIELD(TipItem, waittime),  SW_FIELD(TipItem, ID)};
  }

 protected:
  void Awake() override;

 private:
  engine::Routine RemoveLater();
  // A tapped bubble's timer must not tell the handbook a second time.
  void Finish();
  bool finished_ = false;
};
