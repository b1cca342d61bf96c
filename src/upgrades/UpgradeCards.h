/*
 * Declares four engine behaviours built to one pattern: scene references, run state beside them
 * where it is needed, and a static Fields() tuple that names the references. Data comes in through
 * UpdateView, or SetValue for the bonus row. The building card can hold its shared view model
 * between calls, while the unit card and the tab are handed a reference or plain values and have
 * only ids, flags and strings to remember them by. Level-ups and purchases go out as events, which
 * UpgradeCtrl applies to the selected building's model.
 */
#pragma once
// The widgets of the upgrade panel: the building card (level-up with coins, or diamonds for the
// shortfall), the card of the selected unit (buy or upgrade, the short-money free offer, the
// manager that caps it), the unit tabs with their "new" badge, and the manager tab's bonus rows.
// All are filled from the view models of the selected building's upgrade model and only send
// events back; they never write the view models.
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/CallBack.h"
#include "core/Timer.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/ProgressAnimation.h"
#include "upgrades/BuildingViewModle.h"
#include "upgrades/CostStatus.h"
#include "upgrades/UnitViewModle.h"

// No member can hold a UnitViewModle, and UpdateView gets it only by const reference. Whatever a
// later click or timer needs must therefore be copied into the id and flag fields below during the
// update.
class UnitItem : public engine::Behaviour {
 public:
  static constexpr const char* kEnoughColor = "#82220F";
  static constexpr const char* kShortColor = "#F1F1F1";
  static constexpr const char* kAdsPlacement = "Ads_UPgrade";

  engine::Ref<engine::Image> iconImg;
  engine::Ref<engine::Image> unlockImg;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> describeText;
  engine::Ref<engine::Text> curEearingText;
  engine::Ref<engine::Text> nextAddText;
  engine::Ref<engine::Text> curLevelText;
  engine::Ref<engine::Text> costText;
  engine::Ref<engine::Text> upgradeBtnText;
  engine::Ref<engine::Text> buyCostText;
  engine::Ref<engine::Text> unlockText;
  engine::Ref<engine::Text> upgradeText;
  engine::Ref<engine::Text> maxText;
  engine::Ref<engine::Text> DiscountText;
  engine::Ref<engine::Button> upgradeBtn;
  engine::Ref<engine::Button> buildBtn;
  engine::Ref<engine::GameObject> levelProgressObj;
  engine::Ref<engine::GameObject> Discount;
  engine::Ref<engine::Image> levelProgress;
  std::string canUpgrade, canBuy, banUpgrade, banBuy, canUnlock, banUnlock;
  engine::Ref<engine::GameObject> freeStatus;
  // The engine has no materials: the affordable button's highlight is an object of its own.
  engine::Ref<engine::GameObject> BtnLight;
  engine::Ref<engine::GameObject> needManangerUpgrade;
  engine::Ref<engine::Text> curText;
  engine::Ref<engine::Text> nextText;
  engine::Ref<engine::Image> cardBg;
  engine::Ref<engine::Image> cardIcon;
  engine::Ref<engine::Image> cardLvBg;
  engine::Ref<engine::Text> cardLvText;
  engine::Ref<engine::Text> cardTipsText;
  engine::Ref<engine::Button> cardBtn;
  // Both lists start empty and their lengths are independent, so check an index against the list
  // it is used on.
  std::vector<std::string> cardBgSpr, cardLvBgSpr;

  int m_iCurUpgradeID = 0;
  int m_iLimitCardID = 0;
  bool m_bIsMaxLevel = false;
  bool m_bIsEnough = false;
  bool m_bIsUnlock = false;
  bool m_bIsUpgradeLimit = false;
  // UpgradeCtrl expects the unit event as a data id of type int followed by a CostStatus. If
  // either is missing, it drops the purchase without an error, so id and status have to describe
  // the same unit when they are sent.
  CostStatus costStatus = CostStatus::Upgrade;
  bool m_bIsClickUpgrade = false;
  bool m_bIsBtnStatus = false;
  bool m_bIsAdsStatus = true;
  std::shared_ptr<Timer> delayAdsStatus;
  engine::Ref<ProgressAnimation> progressAnimation;
  // Reading an unknown id with operator[] inserts it as false. Use find to tell "not recorded"
  // from "recorded as false" without growing the map.
  std::map<int, bool> idAdsLoadDic;
  std::vector<int> idList;
  bool isShowUpgradeNoMoneyPlayAd = false;

  void UpdateView(const std::string& icon, const UnitViewModle& u);
  void UpgradeBtnOnClick();
  void ClickUpgrade();
  // Only raises the flag; calling it again changes nothing, and lowering it takes a direct write
  // to the field.
  void NoMoneyShowAdButton() { isShowUpgradeNoMoneyPlayAd = true; }
  void AddManagerGoBtnEvent(CallBack goToManager);
  engine::Vector3 GetUpgradeBtnPosition() const;
  void LookAdsOver();

  // Covers the scene references, the status strings and the sprite lists, but none of the run
  // state such as m_iCurUpgradeID, delayAdsStatus or progressAnimation. A member added above does
  // not join the list by itself; it needs its own SW_FIELD entry.
  static constexpr auto Fields() {
    return std::tuple{
        SW_FIELD(UnitItem, iconImg),         SW_FIELD(UnitItem, unlockImg),       SW_FIELD(UnitItem, nameText),
        SW_FIELD(UnitItem, describeText),    SW_FIELD(UnitItem, curEearingText),  SW_FIELD(UnitItem, nextAddText),
        SW_FIELD(UnitItem, curLevelText),    SW_FIELD(UnitItem, costText),        SW_FIELD(UnitItem, upgradeBtnText),
        SW_FIELD(UnitItem, buyCostText),     SW_FIELD(UnitItem, unlockText),      SW_FIELD(UnitItem, upgradeText),
        SW_FIELD(UnitItem, maxText),         SW_FIELD(UnitItem, DiscountText),    SW_FIELD(UnitItem, upgradeBtn),
        SW_FIELD(UnitItem, buildBtn),        SW_FIELD(UnitItem, levelProgressObj), SW_FIELD(UnitItem, Discount),
        SW_FIELD(UnitItem, levelProgress),   SW_FIELD(UnitItem, canUpgrade),      SW_FIELD(UnitItem, canBuy),
        SW_FIELD(UnitItem, banUpgrade),      SW_FIELD(UnitItem, banBuy),          SW_FIELD(UnitItem, canUnlock),
        SW_FIELD(UnitItem, banUnlock),       SW_FIELD(UnitItem, freeStatus),      SW_FIELD(UnitItem, BtnLight),
        SW_FIELD(UnitItem, needManangerUpgrade), SW_FIELD(UnitItem, curText),     SW_FIELD(UnitItem, nextText),
        SW_FIELD(UnitItem, cardBg),          SW_FIELD(UnitItem, cardIcon),        SW_FIELD(UnitItem, cardLvBg),
        SW_FIELD(UnitItem, cardLvText),      SW_FIELD(UnitItem, cardTipsText),    SW_FIELD(UnitItem, cardBtn),
        SW_FIELD(UnitItem, cardBgSpr),       SW_FIELD(UnitItem, cardLvBgSpr)};
  }

 protected:
  void Awake() override;
  // A click flag still set when the card was disabled must not carry over to its next showing, so
  // every enable starts from false.
  void OnEnable() override { m_bIsClickUpgrade = false; }
  void Start() override;
  void OnDestroy() override;

 private:
  void CardBtnOnClick();
};

class BuildingItem : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Text> diamondstext;  // the coin price
  engine::Ref<engine::GameObject> levelProgressObj;
  engine::Ref<engine::Image> levelProgress;
  engine::Ref<engine::Text> percentText;
  engine::Ref<engine::Button> upgradeBtn;
  engine::Ref<engine::GameObject> enableStatus, disableStatus, maxStatus, unlockStatus;
  engine::Ref<engine::Transform> stars;
  // Zero lies outside the ids 10 to 21 that UpgradeCtrl::ModelOf maps, so a fresh card names no
  // building.
  int m_iCurBuildingID = 0;
  bool m_bIsMaxLevel = false;
  bool m_bIsEnable = false;
  bool m_bIsEnough = false;
  engine::Ref<ProgressAnimation> progressAnimation;
  // Shared ownership keeps the view model alive for a press that comes after UpdateView has
  // returned. It is null in a fresh card, so test it before use.
  std::shared_ptr<BuildingViewModle> dataBuffer;

  void UpdateView(const std::shared_ptr<BuildingViewModle>& b);
  void ShowStar(int count);
  // UpgradeCtrl reads the diamond choice from the second event parameter and accepts only a real
  // bool. An int 1 in that place would count as false, and the level-up would be handled as a coin
  // purchase.
  void UpgradeBtnOnClick();
  // Unlike the unit card's version, this one also answers through shown. The caller must pass a
  // variable and look at it before pointing anything at the returned position.
  engine::Vector3 GetUpgradeBtnPosition(bool& shown) const;

  // The view model, the progress animation, the id and the flags are left out: they belong to the
  // running card, not to its scene setup.
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(BuildingItem, nameText),      SW_FIELD(BuildingItem, levelText),
                      SW_FIELD(BuildingItem, diamondstext),  SW_FIELD(BuildingItem, levelProgressObj),
                      SW_FIELD(BuildingItem, levelProgress), SW_FIELD(BuildingItem, percentText),
                      SW_FIELD(BuildingItem, upgradeBtn),    SW_FIELD(BuildingItem, enableStatus),
                      SW_FIELD(BuildingItem, disableStatus), SW_FIELD(BuildingItem, maxStatus),
                      SW_FIELD(BuildingItem, unlockStatus),  SW_FIELD(BuildingItem, stars)};
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // The level-up is on its way: no second press until the model's refresh.
  void Sent();
};

// A tab receives separate values instead of a view model, so a change in the unit reaches it only
// through another UpdateView call.
class UpgradeItem : public engine::Behaviour {
 public:
  static constexpr const char* NEW_ITEM = "new_item";

  engine::Ref<engine::Button> upgradeBtn;
  engine::Ref<engine::Image> upgradeBtnImg;
  engine::Ref<engine::Image> iconImg;
  engine::Ref<engine::Text> levelText;
  // The tab's index goes to a label of its own, never over the level.
  engine::Ref<engine::Text> indexText;
  engine::Ref<engine::GameObject> lockEnoughObj, lockNotEnoughObj, unlockObj, unlockEnough, unlockNotEnough;
  engine::Ref<engine::GameObject> newTip;
  std::string lastBg, lastIcon;
  bool m_bIsUnLock = false;
  bool m_bIsEnough = false;
  bool m_bIsLimit = false;
  int m_iIndexID = 0;
  int m_iCurUpgradeID = 0;
  bool m_bIsNewStatus = true;

  // One name serves for reading and writing: IndexID() returns the index and IndexID(3) stores 3.
  // The setter changes only the number, so indexText has to be written separately.
  int IndexID() const { return m_iIndexID; }
  void IndexID(int index) { m_iIndexID = index; }
  int UpgradeID() const { return m_iCurUpgradeID; }

  // Mind the argument order. The last four parameters are all bool and the three before them all
  // strings, so a swapped pair compiles silently. The first two are no better protected, because
  // bool and int convert into each other.
  void UpdateView(bool alreadyShown, int dataId, const std::string& icon, const std::string& bg,
                  const std::string& level, bool bought, bool enough, bool maxLevel, bool limited);
  void SelecteStatus(bool selected, const std::string& icon, const std::string& bg);
  void NewTipStatus();
  void SendBtnMessage();
  // Being static, it cannot read the tab's index or state: the key follows from the data id, so a
  // unit keeps its key when its tab moves to another position.
  static std::string NewItemKey(int dataId);

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(UpgradeItem, upgradeBtn),      SW_FIELD(UpgradeItem, upgradeBtnImg),
                      SW_FIELD(UpgradeItem, iconImg),         SW_FIELD(UpgradeItem, levelText),
                      SW_FIELD(UpgradeItem, indexText),       SW_FIELD(UpgradeItem, lockEnoughObj),
                      SW_FIELD(UpgradeItem, lockNotEnoughObj), SW_FIELD(UpgradeItem, unlockObj),
                      SW_FIELD(UpgradeItem, unlockEnough),    SW_FIELD(UpgradeItem, unlockNotEnough),
                      SW_FIELD(UpgradeItem, newTip)};
  }

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;
};

// Remembers nothing beyond its two references, so the row shows the last SetValue until the next
// call replaces it.
class BuffItem : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> valueText;

  void SetValue(const std::string& sprite, const std::string& text);

  static constexpr auto Fields() { return std::tuple{SW_FIELD(BuffItem, icon), SW_FIELD(BuffItem, valueText)}; }
};
