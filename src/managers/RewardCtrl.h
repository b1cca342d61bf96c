#pragma once
// The handbook's two reward tracks: a strip per track with a bar and one milestone per step,
// claimed strictly in order with the claim button (once) or the double button (twice the
// reward, free). The claimed count of each track is saved after every claim.
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "managers/RewardItem.h"

class HandBookPanel;
struct CollectionRewards;

class RewardCtrl : public engine::Behaviour {
 public:
  static constexpr const char* iconPath = "RewardIcon";
  static constexpr float kGlideSeconds = 0.3f;
  static constexpr float kStepWidth = 134;  // bar pixels per milestone
  static constexpr float kBarHeight = 20;

  engine::Ref<engine::GameObject> GetBtn;   // claim controls
  engine::Ref<engine::GameObject> GetText;  // shown while the next milestone is unreached
  engine::Ref<RewardItem> rewardItem;       // milestone template
  engine::Ref<engine::Transform> StartTransC, EndTransC, StartTransR, EndTransR;
  engine::Ref<engine::ScrollRect> CustomerView, RelicsView;
  engine::Ref<engine::Image> CustomerProgress, RelicsProgress;  // bar backgrounds
  engine::Ref<engine::Image> CustomerParent, RelicsParent;      // bar fills, the items' parents
  engine::Ref<engine::Button> ClaimBtn, DoubleBtn;
  engine::Ref<engine::Image> typeicon;
  std::vector<engine::Ref<RewardItem>> rewardItems_Customer, rewardItems_Relics;
  int dataCout_customer = 0, dataCout_relics = 0;
  std::string NowType = "Customer";
  int Rewardvalue = 0, ConditionValue = 0;
  int index = 0;
  bool doubleReward = false;
  engine::Ref<engine::GameObject> BtnTextGet, BtnTextFree, BtnTextTickts;
  // The handbook panel this strip sits in; set by the panel.
  engine::Ref<HandBookPanel> panel;

  // The milestones of a track, in claiming order.
  static std::vector<const CollectionRewards*> Milestones(const std::string& track);
  // The next milestone of the track is reached and not claimed.
  static bool IsClaimable(const std::string& track);
  static bool isUnlock(int nowvalue, int conditionValue) { return nowvalue >= conditionValue; }
  // The bar's fill for n collected against the conditions c(1..M): up to the first milestone
  // not below n, in equal shares per milestone; full once n passes the last condition.
  static float Fill(int n, const std::vector<int>& conditions);
  // The strip's horizontal position with g milestones claimed of M.
  static float GetScrollRectXValue(float getRewardCount, float maxRewardCount);

  void Init();
  void UpdateView();
  void InitProgress();
  void AddProgress(int numc, int numr);
  void GetBtnIsShow(int nowvalue, int isGetValue);
  void ListSwitch(const std::string& type);
  void RefreshProgress();
  void UpdateScrollRectView();
  void Redinit();
  void ClaimClick();
  void DoubleClick();
  void AdsEndDoubleClick(const std::string& rewardtype, int rewardvalue);
  // Grants one milestone; false when nothing could be granted and the claim must wait.
  bool RewardTypeSwitch(const std::string& type, int value);
  void BtnEnd();
  void BtnEnable(bool state);

  std::vector<engine::Ref<RewardItem>>& rewardItems() {
    return NowType == "Relics" ? rewardItems_Relics : rewardItems_Customer;
  }

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(RewardCtrl, GetBtn),          SW_FIELD(RewardCtrl, GetText),
                      SW_FIELD(RewardCtrl, rewardItem),      SW_FIELD(RewardCtrl, StartTransC),
                      SW_FIELD(RewardCtrl, EndTransC),       SW_FIELD(RewardCtrl, StartTransR),
                      SW_FIELD(RewardCtrl, EndTransR),       SW_FIELD(RewardCtrl, CustomerView),
                      SW_FIELD(RewardCtrl, RelicsView),      SW_FIELD(RewardCtrl, CustomerProgress),
                      SW_FIELD(RewardCtrl, RelicsProgress),  SW_FIELD(RewardCtrl, CustomerParent),
                      SW_FIELD(RewardCtrl, RelicsParent),    SW_FIELD(RewardCtrl, ClaimBtn),
                      SW_FIELD(RewardCtrl, DoubleBtn),       SW_FIELD(RewardCtrl, typeicon),
                      SW_FIELD(RewardCtrl, BtnTextGet),      SW_FIELD(RewardCtrl, BtnTextFree),
                      SW_FIELD(RewardCtrl, BtnTextTickts)};
  }

 private:
  engine::Routine ScrollRectAniamtion(engine::Ref<engine::ScrollRect> scrollRect, float getRewardCount,
                                      float maxRewardCount);
  bool PanelShown() const;
  engine::ScrollRect* ShownView() const;
  // The next milestone's kind, amount and condition, read from its item; false when none is left.
  bool NextMilestone(std::string& kind, int& amount, int& condition);
  // The next milestone is reached: its kind and amount, with the claim set to single.
  bool NextReached(std::string& kind, int& amount);
  static int Collected(const std::string& track);
  static int Claimed(const std::string& track);
};
