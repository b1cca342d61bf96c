#pragma once
// The collection handbook: special customers and relics become available as their conditions
// are met (from the start, a building level, the wing's memorial level, the stars of both
// worlds). An available customer's look joins the visitor factory as one that has not come yet,
// an available relic joins the morgue's drops. A customer is collected when it first reaches
// reception, a relic when a dropped one is tapped: the entry is marked, a bubble announces it,
// the camera follows a new customer and red dots show a reward that can be claimed. The
// collection is one for both worlds; only the switch that turns it on is per world.
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "core/Listed.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "core/CustomerFollow.h"
#include "managers/HandBookPanel.h"
#include "managers/TipItem.h"

class HandBookCtrl : public engine::Behaviour, public Listed<HandBookCtrl> {
 public:
  static constexpr const char* ResPath = "Model/NewCustomer/";
  static constexpr float kFollowSize = customer_follow::kSize;

  engine::Ref<HandBookPanel> handBookPanel;
  engine::Ref<engine::Button> ShowPanelBtn;
  engine::Ref<engine::GameObject> tip;  // the HUD button's red dot
  engine::Ref<engine::Button> HidePanelBtn;
  engine::Ref<TipItem> tipitem;         // bubble template, hidden
  engine::Ref<engine::GameObject> ExplainPanel;
  engine::Ref<engine::Transform> Tipparent;
  std::vector<engine::Ref<TipItem>> showTips;           // first shown first
  std::vector<engine::Ref<engine::GameObject>> NewAdd;  // looks held back while the book is off

  // Whether the handbook is switched on in the current world.
  static bool IsOn();
  // The level a condition type is tested with now.
  static int ConditionLevel(const std::string& unlocktype);

  void Init();
  void TestConditions(const std::string& unlocktype, int unlocklevel);
  void initmodel();
  void GetJewel(const std::string& modelname);
  void AddNewVisitorModel(engine::GameObject* obj);
  void InitVisitorModel(const std::vector<int>& modelids);
  void NewVisitorAppear(engine::Transform* actor, const std::string& name);
  void NewUnlock(const std::string& type, int id);
  void ShowPanel();
  void HidePanel();
  void showTip(const std::string& type, int id);
  void showfirsttip();
  void RemoveTip();
  // The look of a customer model, made once per scene from "Model/NewCustomer/<model>".
  engine::GameObject* CustomerModel(const std::string& model);

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(HandBookCtrl, handBookPanel), SW_FIELD(HandBookCtrl, ShowPanelBtn),
                      SW_FIELD(HandBookCtrl, tip),           SW_FIELD(HandBookCtrl, HidePanelBtn),
                      SW_FIELD(HandBookCtrl, tipitem),       SW_FIELD(HandBookCtrl, ExplainPanel),
                      SW_FIELD(HandBookCtrl, Tipparent)};
  }

 protected:
  void Update() override;

 private:
  engine::Routine FollowNewCustomer_(engine::Ref<engine::Transform> actor);
  void LightDots(const std::string& type);
  bool inited_ = false;
  std::map<std::string, engine::Ref<engine::GameObject>> looks_;
  engine::Ref<engine::GameObject> lookHolder_;
};
