#pragma once
// The town's milestones: a horizontal bar of burial targets, each with a reward claimed once
// reached (plainly or doubled for free), earliest first and one per tap; the mayor talks beside
// it. It opens from the HUD's town button and on event 211, and refreshes on 212, which the
// missions send whenever burials are counted.
#include <string>
#include <tuple>
#include <vector>

#include "core/IEventListener.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "goals/MayorUI.h"
#include "goals/MunicipalRewardTip.h"
#include "ui/RewardIcon.h"

struct MunicipalMission;

class MunicipalPanel : public engine::Behaviour, public IEventListener {
 public:
  static constexpr int kBuildFrames = 3;  // the markers are built this many frames after start
  static constexpr float kStepWidth = 126;  // bar pixels per milestone
  static constexpr float kBarHeight = 20;
  static constexpr float kGlideSeconds = 0.3f;
  static constexpr const char* kDoublePlacement = "municipalAds_Double";

  engine::Ref<engine::GameObject> root;
  engine::Ref<engine::Text> tipText;
  engine::Ref<engine::Button> showBtn;  // the HUD's town button: first child a badge, "FirstGuide" a hint
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<MunicipalRewardTip> rewardTip;  // the marker template, also the first marker
  engine::Ref<MayorUI> mayorUI;
  engine::Ref<engine::GameObject> firstGuide;
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::Image> progressBg, progress;
  engine::Ref<engine::Transform> start, end;
  engine::Ref<engine::GameObject> rewardObj, resourceObj;
  engine::Ref<engine::Text> rewardCountText;
  engine::Ref<engine::Button> getRewardBtn;
  engine::Ref<engine::Image> getRewardBtnImg;
  std::string getRewardSprite, nextRewardSprite;
  engine::Ref<engine::GameObject> getRewardBtnTip, nextRewardBtnTip;
  engine::Ref<engine::Button> doubleRewardBtn;
  engine::Ref<engine::GameObject> freeRewardBtnTip;
  std::vector<RewardIcon> rewardIcons;
  std::vector<engine::Ref<MunicipalRewardTip>> rewardTipList;
  MunicipalMission* curMunicipalTask = nullptr;  // owned by the missions
  bool isShowStatus = false;
  bool isCanGetReward = false;
  int maxRewardCount = 0;
  int getRewardCount = 0;

  void InitValue();
  void UpdateProgress();
  void UpdateBtnStatus(bool enable);
  void UpdateGetReward();
  float GetScrollRectXValue() const { return ScrollX(getRewardCount, maxRewardCount); }
  engine::Routine ScrollRectAniamtion();
  void ShowPanel();
  void ShowBtnOnClick();
  void CloseBtnOnClick();
  void GetRewardBtnOnClick();
  void DoubleRewardBtnOnClick();
  bool IsBuilt() const { return built_; }

  // The bar's fill: k of n milestones reached or claimed, progress P between the targets of
  // milestone k - 1 (0 before the first) and k. Two milestones with one target fill the step.
  static float Fill(int k, int n, int p, int prev, int next);
  // The bar's horizontal scroll with c of m claimed.
  static float ScrollX(int c, int m);

  bool HandleEvent(uint32_t key, const ParamList* paramList) override;
  int GetListenerPriority(uint32_t) override { return 0; }

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(MunicipalPanel, root),            SW_FIELD(MunicipalPanel, tipText),
                      SW_FIELD(MunicipalPanel, showBtn),         SW_FIELD(MunicipalPanel, closeBtn),
                      SW_FIELD(MunicipalPanel, rewardTip),       SW_FIELD(MunicipalPanel, mayorUI),
                      SW_FIELD(MunicipalPanel, firstGuide),      SW_FIELD(MunicipalPanel, scrollRect),
                      SW_FIELD(MunicipalPanel, progressBg),      SW_FIELD(MunicipalPanel, progress),
                      SW_FIELD(MunicipalPanel, start),           SW_FIELD(MunicipalPanel, end),
                      SW_FIELD(MunicipalPanel, rewardObj),       SW_FIELD(MunicipalPanel, resourceObj),
                      SW_FIELD(MunicipalPanel, rewardCountText), SW_FIELD(MunicipalPanel, getRewardBtn),
                      SW_FIELD(MunicipalPanel, getRewardBtnImg), SW_FIELD(MunicipalPanel, getRewardSprite),
                      SW_FIELD(MunicipalPanel, nextRewardSprite), SW_FIELD(MunicipalPanel, getRewardBtnTip),
                      SW_FIELD(MunicipalPanel, nextRewardBtnTip), SW_FIELD(MunicipalPanel, doubleRewardBtn),
                      SW_FIELD(MunicipalPanel, freeRewardBtnTip), SW_FIELD(MunicipalPanel, rewardIcons)};
  }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  static constexpr uint32_t kKeys[] = {211, 212};

  // Claims the earliest reached milestone with the multiple; false when none is reached.
  bool Claim(int multiple);
  static MunicipalMission* Milestones();
  void ShowBadge(bool on);

  bool attached_ = false;
  bool built_ = false;
};
