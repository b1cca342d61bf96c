#pragma once
// The seven-day login panel: once a calendar day it offers the next reward of the weekly table,
// claimed once, doubled for free, or once by closing. Progress counts claims, not days, so a
// missed day skips nothing; a first claim after the install day pays the first two cells. While
// it is open the offline pop-up waits: event 111 follows its close.
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "offers/DailyLoginItemUI.h"

class DailyLogin : public engine::Behaviour {
 public:
  static constexpr const char* DAILYLOGIN_REWARD_GAINED_COUNT = "dailylogin_reward_gained_count";
  static constexpr const char* DAILYLOGIN_REWARD_GAINED_DAY = "dailylogin_reward_gained_day";
  static constexpr const char* DAILYLOGIN_REWARD = "dailylogin_reward_";
  static constexpr int daySpace = 7;

  engine::Ref<engine::GameObject> panel;  // the child "Panel"
  std::string rewardBgClaimed = "UI/task_btn_off";
  std::string rewardBgCanClaim = "UI/task_btn_on";
  std::string rewardBgCanClaim7 = "UI/task_btn_go";
  std::vector<std::string> rewardIcons;  // by the indices of GetRewardIcon
  std::vector<DailyLoginItemUI> dailyLoginStatuses;
  engine::Ref<engine::Button> closeButton, claimButton, doubleButton;
  bool isShowPanel = true;

  void IsShowDailyLogin();
  void InitDailyLogin();
  void ShowPanel();
  void ReceiveReward(DailyLoginItemUI& dailyLoginItemUI, bool doubleReward);
  void GetRewardIcon(const std::string& name, engine::Image* item);
  void ReceivedUIUpdata(DailyLoginItemUI& dailyLoginItemUI);
  void HidePanelUIAnimation();
  void HidePanel();
  void RepairReward() {}

  // The cell to claim today (its absolute position), as InitDailyLogin works it out.
  static int RewardIndex(int savedCount, int savedDay, int today);
  // A new claim is due: the day moved forward past the last claim. A clock set back counts as
  // the same day.
  static bool IsNewDay(int savedDay, int today) { return today > savedDay; }
  bool IsOpen() const;

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(DailyLogin, rewardBgClaimed), SW_FIELD(DailyLogin, rewardBgCanClaim),
                      SW_FIELD(DailyLogin, rewardBgCanClaim7), SW_FIELD(DailyLogin, rewardIcons)};
  }

 protected:
  void Awake() override;
  void Start() override;

 private:
  // Every press action of the three buttons, cleared at each build.
  void ClearButtons();
  DailyLoginItemUI* Cell(size_t i) { return i < dailyLoginStatuses.size() ? &dailyLoginStatuses[i] : nullptr; }
};
