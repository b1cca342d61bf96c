#pragma once
// The developer panel: a corner button opens three tabs of buttons that grant currencies, move
// the level and the day, skip the tutorial, open chests, feed the town's milestones, change the
// time scale, wipe the save, load either world and flip the developer switches of GM; a text
// panel shows live debug figures. The hub puts it on the HUD canvas only when the game runs
// with --developer (Attach); without it no player can reach any of this.
#include <functional>
#include <string>
#include <vector>

#include "core/GM.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class FPSCounter;

class GMPanel : public GM {
 public:
  static constexpr const char* kPrefab = "UI/DevPanel";
  // The delay toggle's two captions.
  static constexpr const char* kDelayOn = "取消延迟";
  static constexpr const char* kDelayOff = "延迟3秒";

  // Puts the panel on `canvas` as its last child when the developer switch is on; else nothing.
  static GMPanel* Attach(engine::Transform* canvas);

  bool m_bIsShowUI = true;  // the HUD and the countdown boards show
  int aimLevel = 1;         // the level the level buttons chose

  engine::Ref<engine::GameObject> panel;  // the open panel; itself a button that closes it
  engine::Ref<engine::Button> showPanelButton;
  engine::Ref<engine::Button> resourceButton, functionButton, settingButton;
  engine::Ref<engine::GameObject> resourceSpace, functionSpace, settingSpace;
  engine::Ref<engine::Button> upgradeHideUIDelayBtn;
  engine::Ref<engine::GameObject> addVisitorBtn;  // the HUD's add-guest button
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::GameObject> textPanel;
  engine::Ref<engine::Text> SumOfAllUnitsText, dayTimeText, allTimeText, cameraPostionText, sumMoneyText,
      gratuitySumText, offlineMoney, oneMoney;
  engine::Ref<FPSCounter> fPSCounter;
  engine::Ref<engine::GameObject> wipeConfirm;  // asks before the save is wiped

  void InitGM();
  void ShowPanel();
  void HidePanel();
  void ShowResourceSpace();
  void ShowFunctionSpace();
  void ShowSettingSpace();
  void AddLevel();
  void LossLevel();
  void GotoLevel();
  void AddVisitor();
  void AddMoney(int amount);
  void AddDiamond();
  void AddCoin();
  void AddStar();
  void StarAniShow();
  // Asks first; the wipe runs on the confirmation (ConfirmResetData).
  void ResetData();
  void ConfirmResetData();
  void CancelResetData();
  void SetAddBisitorButton();
  void OneSpeed();
  void FiveSpeed();
  void CancelGuide();
  void TextPanelEnable();
  void FpsBtnOnClick();
  void ShowOrHideUI();
  void UpgradeUIHideTime();
  void CancelStars();
  void CompanyUpLevel();
  void LoadScene1();
  void LoadScene2();
  void NextDay();
  void ShowDailyLogin();
  void OpenFreeChest();
  void OpenRareChest();
  void OpenEpicChest();
  void OpenSpecialChest();
  void ShowMunicipalPanel();
  void AddMunicipalProgress(int amount);
  void MaxDebug() {}
  void UpdateTimeText();

  // "H" + "h:" + "M" + "m:" + "S" + "s" of a number of seconds.
  static std::string HoursMinutesSeconds(int64_t seconds);

  // A button of the panel, by its node name, and what pressing it runs.
  struct Binding {
    const char* button;
    std::function<void(GMPanel&)> operation;
  };
  static const std::vector<Binding>& Bindings();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void RefreshLevelText();
  void ShowSpace(engine::GameObject* shown);
  bool bound_ = false;
};
