#pragma once
// The star rewards of a world: each configured star count pays its rewards once. The pop-up
// offers the lowest step not yet taken up to the world's stars as soon as nothing else is open,
// at scene start, when a star is earned and from the HUD's star button; with nothing to claim
// the star button previews the next step. Closing at the 2-star step shows the way to the wing.
#include <tuple>
#include <vector>

#include "config/GoalRecords.h"
#include "core/IEventListener.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "goals/HandGuide.h"
#include "ui/ResItemUI.h"

class StarRewardPanel : public engine::Behaviour, public IEventListener {
 public:
  // Followed by the world id and the star count: 1 once that step was granted.
  static constexpr const char* kTakenKey = "Scene_Star_Reward";
  static constexpr const char* kClaimCaption = "Currently collected:";
  static constexpr const char* kPreviewCaption = "Need collect:";
  static constexpr const char* kDoublePlacement = "Ads_Star_Reward";
  // Closing on this step turns the camera to the crematorium wing.
  static constexpr int kWingStep = 2;

  engine::Ref<engine::GameObject> panelObj;
  engine::Ref<engine::GameObject> mask;
  engine::Ref<ResItemUI> itemPrefab;  // the first reward line and the template of the others
  engine::Ref<engine::Button> hideBtn, claimBtn, adsClaimBtn, noClaimBtn;
  engine::Ref<engine::GameObject> adsFreeStatus, adsNormalStatus, adsTicketStatus;
  engine::Ref<engine::Text> starLvText;
  engine::Ref<engine::Text> namtipsText;
  engine::Ref<HandGuide> handGuide;  // the HUD's hand
  std::vector<engine::Ref<ResItemUI>> resItemUIList;
  int curStar = 0;
  bool isStartShow = false;     // an offer waits for the screen to be free
  bool isCanGetReward = false;  // the pop-up claims; clear, it previews
  const StarReward* starReward = nullptr;

  bool IsHasReward(int star) const;
  bool IsHasGotReward(int star) const;
  // The lowest step up to `star` with rewards not yet granted in this world; 0 when none.
  int UntakenStepUpTo(int star) const;
  engine::Routine ShowStarPanel();
  void ShowPanel();
  void HidePanel();
  void GetReward(int times);
  void HidePanelBtnOnClick();
  void GetRewardBtnOnClick();
  void AdsRewardBtnOnClick();
  bool IsOpen() const;

  bool HandleEvent(uint32_t key, const ParamList* paramList) override;
  int GetListenerPriority(uint32_t) override { return 0; }

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(StarRewardPanel, panelObj),        SW_FIELD(StarRewardPanel, mask),
                      SW_FIELD(StarRewardPanel, itemPrefab),      SW_FIELD(StarRewardPanel, hideBtn),
                      SW_FIELD(StarRewardPanel, claimBtn),        SW_FIELD(StarRewardPanel, adsClaimBtn),
                      SW_FIELD(StarRewardPanel, noClaimBtn),      SW_FIELD(StarRewardPanel, adsFreeStatus),
                      SW_FIELD(StarRewardPanel, adsNormalStatus), SW_FIELD(StarRewardPanel, adsTicketStatus),
                      SW_FIELD(StarRewardPanel, starLvText),      SW_FIELD(StarRewardPanel, namtipsText),
                      SW_FIELD(StarRewardPanel, handGuide)};
  }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  bool attached_ = false;
  engine::RoutineHandle pending_;
  static int WorldStars();
  static int World();
  // Offers the lowest untaken step up to the world's stars, when there is one.
  void OfferPending();
};
