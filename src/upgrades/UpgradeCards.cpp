/*
 * Draws the upgrade panel's cards and tabs from view models and turns presses into events. Each
 * UpdateView copies the flags a press depends on into members, so the click handlers judge by the
 * last refresh and not by fresh data. No purchase is carried out here: it goes out on the bus, and
 * the card takes its new state from the next UpdateView. Callbacks given to buttons, the timer,
 * the ad and the dialog hold a Ref and resolve it when they run, because the card may be gone by
 * then.
 */
#include "upgrades/UpgradeCards.h"

#include <algorithm>
#include <cmath>

#include "config/G.h"
#include "config/GameData.h"
#include "core/GM.h"
#include "core/GameEventKey.h"
#include "core/LogicNodeMgr.h"
#include "core/Log.h"
#include "core/UIServices.h"
#include "engine/core/ColorUtility.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "managers/DirectorManager.h"
#include "ui/ResourcesTips.h"
#include "ui/ToastManager.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.get()) g->SetActive(on);
}
template <class C>
void ShowOf(const engine::Ref<C>& c, bool on) {
  if (C* comp = c.get()) comp->gameObject()->SetActive(on);
}
template <class C>
bool Shown(const engine::Ref<C>& c) {
  C* comp = c.get();
  return comp && comp->gameObject()->activeSelf();
}
void SetText(const engine::Ref<engine::Text>& t, const std::string& s) {
  if (engine::Text* text = t.get()) text->SetText(s);
}
void SetSprite(const engine::Ref<engine::Image>& i, const std::string& s) {
  if (engine::Image* img = i.get()) img->SetSprite(s);
}
void SetColor(const engine::Ref<engine::Text>& t, const char* hex) {
  // A string that does not parse leaves the text in its present colour.
  engine::Color c;
  if (engine::Text* text = t.get(); text && engine::ColorUtility::TryParseHtmlString(hex, c)) text->SetColor(c);
}
engine::Vector3 PositionOf(const engine::Ref<engine::Button>& b) {
  engine::Button* button = b.get();
  return button ? button->transform()->position() : engine::Vector3{};
}
const GameData* Tables() { return G::dc.gd.get(); }
LogicNodeMgr* Bus() { return LogicNodeMgr::Instance(); }

// Runs the progress fill: animated on a refresh of the same card, set at once otherwise.
void Fill(ProgressAnimation* anim, engine::Image* fill, bool sameCard, float to) {
  const float now = fill ? fill->fillAmount() : 0;
  // An amount of 0 counts as a bar not filled yet. On the same card a change from 0.4 to 0.6 is
  // animated, while one from 0 to 0.6 is set at once.
  if (anim && sameCard && now != 0 && now != to) {
    anim->ShowAnimation(to, 0.3f);
    return;
  }
  if (anim) {
    // Stopped first, so that an animation still running toward an older value does not write over
    // the amount set below.
    anim->StopAnimation();
    anim->HideFx();
  }
  if (fill) fill->SetFillAmount(to);
}

}  // namespace

// ---- the unit card -----------------------------------------------------------------------------

void UnitItem::Awake() {
  if (engine::Image* fill = levelProgress.get()) {
    progressAnimation = fill->GetComponent<ProgressAnimation>();
    // Starting from 0 makes Fill set the first value without an animation.
    fill->SetFillAmount(0);
  }
}

void UnitItem::Start() {
  engine::Ref<UnitItem> self(this);
  for (const engine::Ref<engine::Button>& b : {upgradeBtn, buildBtn})
    if (engine::Button* button = b.get())
      button->onClick.AddListener([self] {
        if (UnitItem* card = self.get()) card->UpgradeBtnOnClick();
      });
  if (!delayAdsStatus) {
    // The ad offer is allowed from the start. LookAdsOver withdraws it and resets this timer,
    // which allows it again after the configured delay, or 30 seconds without tables.
    m_bIsAdsStatus = true;
    const GameData* gd = Tables();
    const float delay = gd ? gd->Adsratiomsg.upgradeAdsDelay : 30.0f;
    delayAdsStatus = Timer::DelayTimer(delay, [self] {
      if (UnitItem* card = self.get()) card->m_bIsAdsStatus = true;
    }, Timer::TimerMode::LoopStop, false);
  }
}

void UnitItem::OnDestroy() {
  // The buttons can be destroyed before the card, so each is checked for being alive before its
  // listeners are removed.
  for (const engine::Ref<engine::Button>& b : {upgradeBtn, buildBtn, cardBtn})
    if (engine::Button* button = b.get(); engine::Alive(button)) button->onClick.RemoveAllListeners();
  if (delayAdsStatus) delayAdsStatus->Cancel();
  delayAdsStatus.reset();
}

// Listeners add up until OnDestroy clears them, so a second call would make one press run the
// handlers twice.
void UnitItem::AddManagerGoBtnEvent(CallBack goToManager) {
  engine::Button* button = cardBtn.get();
  if (!button) return;
  if (goToManager) button->onClick.AddListener(std::move(goToManager));
  engine::Ref<UnitItem> self(this);
  button->onClick.AddListener([self] {
    if (UnitItem* card = self.get()) card->CardBtnOnClick();
  });
}

void UnitItem::CardBtnOnClick() {
  if (!DirectorManager::InstanceNull()) DirectorManager::Instance()->GetDirectorUpgrade(m_iLimitCardID);
}

engine::Vector3 UnitItem::GetUpgradeBtnPosition() const { return PositionOf(upgradeBtn); }

void UnitItem::UpdateView(const std::string& icon, const UnitViewModle& u) {
  // A data id seen for the first time starts without an ad offer; idList collects the ids whose
  // flags LookAdsOver later clears.
  if (!idAdsLoadDic.contains(u.uID)) {
    idAdsLoadDic[u.uID] = false;
    idList.push_back(u.uID);
  }
  // Compared before m_iCurUpgradeID is overwritten below; both the press flag and the animated
  // fill depend on it.
  const bool sameCard = u.uID == m_iCurUpgradeID;
  // The card is reused for several units. On a switch the press flag comes from the new unit's own
  // entry, which is true only if the ad offer has appeared there since the last ad was watched.
  if (!sameCard) m_bIsClickUpgrade = idAdsLoadDic[u.uID];
  SetSprite(iconImg, icon);
  m_iCurUpgradeID = u.uID;
  m_bIsMaxLevel = u.uIsMaxLevel;
  m_bIsUnlock = u.uIsUnlock;
  m_bIsEnough = u.uIsEnough;
  m_bIsUpgradeLimit = u.uIsManagerLimit;

  UIServices& hub = UIServices::Current();
  const bool reduced = hub.IsADSReduceCosts();
  if (u.uIsBuy) {
    costStatus = CostStatus::Upgrade;
    ShowOf(buildBtn, false);
    ShowOf(upgradeBtn, true);
    if (reduced && !u.uIsMaxLevel) {
      const GameData* gd = Tables();
      const float ratio = gd ? gd->Adsratiomsg.ReduceCostssatio : 0;
      // A ratio of 0.8 reads as "20%". Rounding matters because 1 - 0.8 in float falls just short
      // of 0.2, and cutting it off could give 19.
      SetText(DiscountText, G::FormatNum(static_cast<int>(std::lround((1 - ratio) * 100))) + "%");
      Show(Discount, true);
    }
  } else {
    Show(Discount, false);
    costStatus = CostStatus::Buy;
    ShowOf(buildBtn, true);
    if (reduced) Show(Discount, true);
    ShowOf(upgradeBtn, false);
  }

  ShowOf(costText, true);
  ShowOf(maxText, false);
  Show(freeStatus, false);
  SetText(nameText, u.uName);
  SetText(describeText, u.uDescribe);
  SetText(curEearingText, u.uCurEarn);
  SetText(nextAddText, u.uNextAdd);
  SetText(curLevelText, u.uLevel);
  Fill(progressAnimation.get(), levelProgress.get(), sameCard, u.uProgress);

  if (u.uUpgradeCost == 0) Log::Error("UpdateView->显示花费为零！");
  // A locked unit reads "Lock" even at its top level, since that test comes first. With the cost
  // reduction on, the next step puts the price there instead, unless the unit is at its maximum.
  std::string cost = !u.uIsUnlock ? "Lock" : u.uIsMaxLevel ? "MAX" : G::FormatNum(u.uUpgradeCost);
  if (reduced && !u.uIsMaxLevel)
    cost = G::FormatNum(u.uUpgradeCost);
  else
    Show(Discount, false);
  SetText(costText, cost);
  SetText(buyCostText, cost);
  if (u.uIsMaxLevel) {
    ShowOf(costText, false);
    ShowOf(maxText, true);
  }

  // The short-money offer: only once a press went through on this unit and the vault's tips
  // would not cover the price either.
  if (!m_bIsEnough && !u.uIsMaxLevel && hub.VaultGratuity() < static_cast<float>(u.uUpgradeCost) &&
      isShowUpgradeNoMoneyPlayAd && m_bIsClickUpgrade && m_bIsAdsStatus) {
    ShowOf(costText, false);
    // Counts as affordable from here on, so the button is drawn enabled and a press passes the
    // money check in UpgradeBtnOnClick and reaches the ad.
    m_bIsEnough = true;
    Show(freeStatus, true);
    costStatus = CostStatus::Free;
    // Remembered by unit, so that the offer can return when the player switches away and comes
    // back.
    idAdsLoadDic[m_iCurUpgradeID] = true;
  }

  // The upgrade button needs money, a level left and no manager limit, whereas the build button
  // below looks at the money alone.
  const bool upgradable = m_bIsEnough && !m_bIsUpgradeLimit && !m_bIsMaxLevel;
  if (engine::Button* b = upgradeBtn.get())
    if (auto* img = b->GetComponent<engine::Image>()) img->SetSprite(upgradable ? canUpgrade : banUpgrade);
  if (engine::Button* b = buildBtn.get())
    if (auto* img = b->GetComponent<engine::Image>()) img->SetSprite(m_bIsEnough ? canBuy : banBuy);
  Show(BtnLight, u.uIsBuy ? upgradable : m_bIsEnough);
  SetColor(unlockText, m_bIsEnough ? kEnoughColor : kShortColor);
  SetColor(buyCostText, m_bIsEnough ? kEnoughColor : kShortColor);
  SetSprite(unlockImg, m_bIsEnough ? canUnlock : banUnlock);

  // Releases the latch that a press sets, which allows the next press.
  m_bIsBtnStatus = true;
  m_bIsMaxLevel = u.uIsMaxLevel;

  if (!u.uIsMaxLevel && u.uIsManagerLimit) {
    SetText(curText, u.uCurEarn);
    SetText(nextText, u.uNextEarn);
    // Kept for CardBtnOnClick, which opens this manager's upgrade.
    m_iLimitCardID = u.uLimitManagerID;
    DirectorManager* directors = DirectorManager::InstanceNull() ? nullptr : DirectorManager::Instance();
    // Index 0 is the look for a Rare manager and 1 for any other, also when there is no
    // DirectorManager. A sprite list too short for the index leaves the picture as it was.
    const size_t look = directors && directors->GetDirectorQuality(m_iLimitCardID) == DirectorQuality::Rare ? 0 : 1;
    if (cardLvBgSpr.size() > look) SetSprite(cardLvBg, cardLvBgSpr[look]);
    if (cardBgSpr.size() > look) SetSprite(cardBg, cardBgSpr[look]);
    const int level = directors ? directors->GetDiretorLevel(m_iLimitCardID) : 0;
    SetText(cardLvText, "Lv." + std::to_string(level));
    if (directors) SetSprite(cardIcon, directors->GetDiretorIconSprite(m_iLimitCardID));
    // The tip names the manager level that is required, while cardLvText above shows the level the
    // manager has now.
    SetText(cardTipsText, (directors ? directors->GetDirectorName(m_iLimitCardID) : std::string()) + "  Lv." +
                              std::to_string(u.uLimitManagetLv));
    Show(levelProgressObj, false);
    Show(needManangerUpgrade, true);
  } else {
    Show(levelProgressObj, true);
    Show(needManangerUpgrade, false);
  }
}

void UnitItem::UpgradeBtnOnClick() {
  // One press per refresh: after an accepted press the card ignores others until UpdateView has
  // run. The developer switch lifts this.
  if (!m_bIsBtnStatus && !GM::companyUpLevel) return;
  // These three cases end without a message; only a lack of money is explained with a toast.
  if (!m_bIsUnlock || m_bIsMaxLevel || m_bIsUpgradeLimit) return;
  if (!m_bIsEnough) {
    if (const GameData* gd = Tables())
      ToastManager::Show(gd->startConfig.upgradeUnitNotResourcesTips.message, 1.0f,
                         gd->startConfig.upgradeUnitNotResourcesTips.resourcesType);
    return;
  }
  m_bIsClickUpgrade = true;
  // Cleared before the event goes out, because a refresh triggered by the event sets it to true
  // again. Clearing it afterwards would leave the card blocked.
  m_bIsBtnStatus = false;
  if (PaysMoney(costStatus)) {
    Bus()->SendEventNow(GameEventKey::UnitUpgrade, ParamList{m_iCurUpgradeID, costStatus});
  } else if (costStatus == CostStatus::Free) {
    engine::Ref<UnitItem> self(this);
    // On the free route no upgrade event is sent here; it follows from LookAdsOver when the ad
    // calls back.
    UIServices::Current().PlayAd(kAdsPlacement, [self] {
      if (UnitItem* card = self.get()) card->LookAdsOver();
    });
  }
  Bus()->SendEventNow(GameEventKey::CancelForceSelecte, ParamList{});
}

void UnitItem::ClickUpgrade() {
  UpgradeBtnOnClick();
  Bus()->SendEvent(GameEventKey::HideUpgradePanel, ParamList{true});
}

void UnitItem::LookAdsOver() {
  // The offer is withdrawn for every unit this card has shown, and before the event is sent, so
  // that a refresh caused by the upgrade does not offer another ad at once.
  m_bIsAdsStatus = false;
  if (delayAdsStatus) delayAdsStatus->Reset();
  for (int id : idList) idAdsLoadDic[id] = false;
  Bus()->SendEventNow(GameEventKey::UnitUpgrade, ParamList{m_iCurUpgradeID, costStatus});
}

// ---- the building card -------------------------------------------------------------------------

void BuildingItem::Awake() {
  if (engine::Image* fill = levelProgress.get()) progressAnimation = fill->GetComponent<ProgressAnimation>();
}

void BuildingItem::Start() {
  engine::Ref<BuildingItem> self(this);
  if (engine::Button* b = upgradeBtn.get())
    b->onClick.AddListener([self] {
      if (BuildingItem* card = self.get()) card->UpgradeBtnOnClick();
    });
}

void BuildingItem::OnDestroy() {
  if (engine::Button* b = upgradeBtn.get(); engine::Alive(b)) b->onClick.RemoveAllListeners();
}

void BuildingItem::UpdateView(const std::shared_ptr<BuildingViewModle>& model) {
  if (!model) return;
  const BuildingViewModle& b = *model;
  // Read before the id is replaced, so that Fill animates only when the same building is drawn
  // again.
  const int previous = m_iCurBuildingID;
  dataBuffer = model;
  SetText(nameText, b.bName);
  SetText(levelText, "Lv." + b.bLevel);
  SetText(diamondstext, std::to_string(b.bNeedResources));
  m_bIsMaxLevel = b.bIsMaxLevel;
  // Money is deliberately not part of this flag: an enabled card that is short of coins still
  // takes the press and opens the exchange dialog.
  m_bIsEnable = !b.bIsMaxLevel && b.bIsUnlock;
  m_iCurBuildingID = b.bID;
  m_bIsEnough = b.bIsEnough;

  const float p = std::min(b.bProgress, 1.0f);
  Fill(progressAnimation.get(), levelProgress.get(), previous == b.bID, p);
  // Rounded down, so 0.999 reads "99%" and "100%" appears only when the bar is full.
  SetText(percentText, std::to_string(static_cast<int>(std::floor(p * 100))) + "%");
  Show(maxStatus, false);
  // Below a full bar there is nothing to press, so the button stays hidden and the states further
  // down are not touched.
  if (p < 1) {
    Show(unlockStatus, false);
    Show(levelProgressObj, true);
    ShowOf(upgradeBtn, false);
    return;
  }
  // Emptied behind the button, so that Fill sets the next level's first amount at once instead of
  // animating down from full.
  if (engine::Image* fill = levelProgress.get()) fill->SetFillAmount(0);
  Show(levelProgressObj, false);
  ShowOf(upgradeBtn, true);
  Show(enableStatus, m_bIsEnable);
  Show(disableStatus, !m_bIsEnable);
  Show(unlockStatus, !b.bIsUnlock);
  if (!b.bIsUnlock) ShowStar(b.bNeedUnlockStar);
  // Comes last because it takes back the disabled and locked states that were set just above.
  if (b.bIsMaxLevel) {
    SetText(diamondstext, "");
    Show(maxStatus, true);
    Show(disableStatus, false);
    Show(unlockStatus, false);
  }
}

void BuildingItem::ShowStar(int count) {
  engine::Transform* row = stars.get();
  if (!row) return;
  const int n = static_cast<int>(row->childCount());
  // Lights the first `count` stars; a count beyond the number of children lights them all.
  for (int i = 0; i < n; ++i) row->GetChild(i)->gameObject()->SetActive(i < count);
}

// Blocks a second press by clearing the enable flag and hiding the button until the next
// UpdateView sets both anew.
void BuildingItem::Sent() {
  m_bIsEnable = false;
  ShowOf(upgradeBtn, false);
  Show(levelProgressObj, true);
}

void BuildingItem::UpgradeBtnOnClick() {
  const GameData* gd = Tables();
  if (m_bIsEnable && m_bIsEnough) {
    Sent();
    // The second parameter is false when the coins cover the price and true when the player
    // confirmed the dialog below.
    Bus()->SendEvent(GameEventKey::BuildingUpgrade, ParamList{m_iCurBuildingID, false});
    Bus()->SendEventNow(GameEventKey::CancelForceSelecte, ParamList{});
    return;
  }
  // Enabled but short of coins. Sent and the event wait for the confirmation, so a dismissed
  // dialog leaves the card ready for another press.
  if (m_bIsEnable) {
    ResourcesTips* dialog = ResourcesTips::tips.get();
    if (!dialog || !dataBuffer) return;
    engine::Ref<BuildingItem> self(this);
    ResourcesUsed need;
    need.resourceType = ResourcesType::Coin;
    need.useValue = dataBuffer->bNeedResources;
    dialog->ShowTips(
        [self] {
          BuildingItem* card = self.get();
          if (!card) return;
          card->Sent();
          Bus()->SendEventNow(GameEventKey::BuildingUpgrade, ParamList{card->m_iCurBuildingID, true});
          Bus()->SendEventNow(GameEventKey::CancelForceSelecte, ParamList{});
        },
        ResourcesType::Diamond, gd ? gd->startConfig.upgradeTranformResourcesTips.message : "", {need});
    return;
  }
  // A building at its top level gets no message; one that is still locked is told about the
  // missing stars.
  if (!m_bIsMaxLevel && dataBuffer && !dataBuffer->bIsUnlock && gd)
    ToastManager::Show(gd->startConfig.upgradeBuildingNotStarTips.message, 1.0f, ResourcesType::Star);
}

engine::Vector3 BuildingItem::GetUpgradeBtnPosition(bool& shown) const {
  // The position is returned even for a hidden button, so the caller has to look at `shown` before
  // using it.
  shown = Shown(upgradeBtn);
  return PositionOf(upgradeBtn);
}

// ---- a unit tab --------------------------------------------------------------------------------

std::string UpgradeItem::NewItemKey(int dataId) {
  // The world is part of the key, so the same data id counts as new once in each world.
  return std::string(NEW_ITEM) + "_" + std::to_string(dataId) + "_" + std::to_string(UIServices::Current().WorldID());
}

void UpgradeItem::Start() {
  engine::Ref<UpgradeItem> self(this);
  if (engine::Button* b = upgradeBtn.get())
    b->onClick.AddListener([self] {
      if (UpgradeItem* tab = self.get()) tab->SendBtnMessage();
    });
}

void UpgradeItem::OnDestroy() {
  if (engine::Button* b = upgradeBtn.get(); engine::Alive(b)) b->onClick.RemoveAllListeners();
}

void UpgradeItem::OnEnable() {
  // An id of 0 means that no unit has been assigned yet. The flag is only read here; NewTipStatus
  // is what stores it.
  if (m_iCurUpgradeID != 0 && engine::PlayerPrefs::GetInt(NewItemKey(m_iCurUpgradeID), 0) != 1) Show(newTip, true);
}

void UpgradeItem::SendBtnMessage() {
  Bus()->SendEventNow(GameEventKey::UpdateUnitUI, ParamList{m_iIndexID});
  Bus()->SendEventNow(GameEventKey::CancelForceSelecte, ParamList{});
}

void UpgradeItem::UpdateView(bool alreadyShown, int dataId, const std::string& icon, const std::string& bg,
                             const std::string& level, bool bought, bool enough, bool maxLevel, bool limited) {
  SetSprite(iconImg, icon);
  SetSprite(upgradeBtnImg, bg);
  SetText(levelText, level);
  m_bIsEnough = enough;
  m_bIsUnLock = bought;
  m_bIsLimit = limited;
  m_bIsNewStatus = !alreadyShown;
  m_iCurUpgradeID = dataId;
  SetText(indexText, std::to_string(m_iIndexID));
  if (bought) {
    Show(lockEnoughObj, false);
    Show(lockNotEnoughObj, false);
    Show(unlockObj, true);
    Show(unlockEnough, enough && !maxLevel);
    Show(unlockNotEnough, !(enough && !maxLevel));
  } else {
    Show(unlockObj, false);
    // A limited unit that is not bought gets the "enough" look even when the money is short.
    Show(lockEnoughObj, enough || limited);
    Show(lockNotEnoughObj, !(enough || limited));
  }
  // Runs after m_iCurUpgradeID is set, because the stored key is built from it.
  if (m_bIsNewStatus) NewTipStatus();
  // Kept as the unselected look that SelecteStatus(false) puts back, so UpdateView has to run
  // before a tab is deselected.
  lastBg = bg;
  lastIcon = icon;
}

void UpgradeItem::NewTipStatus() {
  // A tab that is not visible is not marked as seen, so OnEnable can still show its tip when the
  // tab appears.
  if (!gameObject()->activeInHierarchy()) return;
  const std::string key = NewItemKey(m_iCurUpgradeID);
  if (engine::PlayerPrefs::GetInt(key, 0) == 1) {
    Show(newTip, false);
    return;
  }
  Show(newTip, true);
  // Stored as soon as the tip shows, so the next call for this unit finds 1 and hides it.
  engine::PlayerPrefs::SetInt(key, 1);
  engine::PlayerPrefs::Save();
}

void UpgradeItem::SelecteStatus(bool selected, const std::string& icon, const std::string& bg) {
  if (selected) {
    SetSprite(iconImg, icon);
    SetSprite(upgradeBtnImg, bg);
    Show(newTip, false);
  } else {
    // The passed icon and background are ignored here; the look from the last UpdateView returns.
    SetSprite(iconImg, lastIcon);
    SetSprite(upgradeBtnImg, lastBg);
  }
}

void BuffItem::SetValue(const std::string& sprite, const std::string& text) {
  SetSprite(icon, sprite);
  SetText(valueText, text);
}
