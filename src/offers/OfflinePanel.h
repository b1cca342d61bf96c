#pragma once
// The welcome-back pop-up: turns the paid time away into burials, vault tips and money, and
// pays the money once, twice (free) or three times (for diamonds). Closing it reports the
// burials to the missions and flies them to the municipal button when that shows.
#include <string>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

struct StarLevelRelationConfig;

class OfflinePanel : public engine::Behaviour {
 public:
  static constexpr const char* kNotEnoughDiamond = "Not enough diamond :(";
  static constexpr const char* kHired = "Hired";

  engine::Ref<engine::Button> gainBtn, adGainBtn, TripleBtn, ManagerBtn;
  engine::Ref<engine::Text> timeText, bonusText, maxtineText, DiamondsText;
  engine::Ref<engine::GameObject> panel, Mask;
  std::string Triple_ON = "UI/price_on";
  std::string Triple_OFF = "UI/price_off";
  engine::Ref<engine::Text> OfflineTitle, OfflineWarning, OfflineTime, OfflineexplainTitle, Offlineexplain;
  engine::Ref<engine::Text> NumberOfBurialsText, NumberOfVaultText;

  bool isActive = false;
  int offlineBonus = 0;
  int startlevel = 0;
  int NumberOfBurials = 0;
  int NumberOfVault = 0;

  // offlinetime: the paid seconds (capped); seconds: 0-59 of the time away; ActualOfflineTime:
  // whole minutes away; maxOfflineTime: the cap in seconds.
  void ShowOfflineBonus(int offlinetime, int seconds, int ActualOfflineTime, int maxOfflineTime);
  void ShowTime(int minutes, int seconds);
  void ShowReward(int bonus);
  void GainBtnOnClick();
  void AdGainBtnOnClick();
  void LookAdsOver();
  void TripleGainBtnOnClick();
  void CloseAni();

  // The one price of the triple claim: its label, its test and its spend.
  int TriplePrice() const;
  // "HH:MM:SS" of an absence, the hours unbounded.
  static std::string TimeLabel(int minutes, int seconds);
  // Icons that fly for a claim of `amount`.
  static int IconCount(int amount);
  // The money of `burials` visitors at `charge` each, within `profitMax`.
  static int BonusOf(int charge, int burials, float profitMax);

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(OfflinePanel, gainBtn),         SW_FIELD(OfflinePanel, adGainBtn),
                      SW_FIELD(OfflinePanel, TripleBtn),       SW_FIELD(OfflinePanel, ManagerBtn),
                      SW_FIELD(OfflinePanel, timeText),        SW_FIELD(OfflinePanel, bonusText),
                      SW_FIELD(OfflinePanel, maxtineText),     SW_FIELD(OfflinePanel, DiamondsText),
                      SW_FIELD(OfflinePanel, panel),           SW_FIELD(OfflinePanel, Mask),
                      SW_FIELD(OfflinePanel, Triple_ON),       SW_FIELD(OfflinePanel, Triple_OFF),
                      SW_FIELD(OfflinePanel, OfflineTitle),    SW_FIELD(OfflinePanel, OfflineWarning),
                      SW_FIELD(OfflinePanel, OfflineTime),     SW_FIELD(OfflinePanel, OfflineexplainTitle),
                      SW_FIELD(OfflinePanel, Offlineexplain),  SW_FIELD(OfflinePanel, NumberOfBurialsText),
                      SW_FIELD(OfflinePanel, NumberOfVaultText)};
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  int gainId_ = 0, adGainId_ = 0, tripleId_ = 0;
  // Closes, then flies `amount` money from `from` on `channel`.
  void Claim(engine::Button* from, int64_t amount, const char* channel);
  const StarLevelRelationConfig* StarRecord(int star) const;
  static int StarLevel();
};
