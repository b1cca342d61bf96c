/*
 * Takes a scene offer from its cooldown to its reward. AdsUpdate puts a due offer in the
 * controller's queue; ListOneTrue brings it on stage by launching a plane or sending the VIP. From
 * BtnShow on, IsBtnShow marks it as waiting for the player, until PlayAd pays or the reading time
 * runs out. PanelShow works out the reward amounts that PlayAd later pays, so it has to run before
 * StartAds.
 */
#include "offers/AdsSceneInteraction.h"

#include <algorithm>

#include "config/ConfigEnums.h"
#include "config/ConfigRecords.h"
#include "config/G.h"
#include "config/GameData.h"
#include "core/AudioManager.h"
#include "core/UIServices.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/platform/Log.h"
#include "engine/scene/Instantiate.h"
#include "offers/AdsCtrl.h"
#include "offers/VipRoadLinks.h"
#include "offers/adsplane.h"

namespace {
int World() { return UIServices::Current().WorldID(); }
int Star() { return engine::PlayerPrefs::GetInt("Scene_Star" + std::to_string(World()), 0); }
// Null when the game data is absent or the current star has no row; LoadUI then sets the diamond
// or coin reward to 0.
const StarLevelRelationConfig* StarRow() {
  const GameData* gd = G::dc.gd.get();
  if (!gd) return nullptr;
  auto it = gd->starLevelRelationConfigDict.find(Star());
  return it == gd->starLevelRelationConfigDict.end() ? nullptr : it->second;
}
bool VipBeingServed() { return engine::PlayerPrefs::GetInt("vip_goin" + std::to_string(World()), 0) == 1; }
std::string VipOnceKey() { return std::to_string(World()) + "reward_" + AdsSceneInteraction::VipOnce; }
// Whole units of a reward; what the icons and the grant are counted in.
int Whole(float v) { return static_cast<int>(std::clamp(v, 0.0f, 2.0e9f)); }
}  // namespace

bool AdsSceneInteraction::IsPlane() const {
  return Ads_tag == ADSTag::Ads_ASumOfMoney || Ads_tag == ADSTag::Ads_ASumOfDiamonds || Ads_tag == ADSTag::Ads_ASumOfCoin;
}

void AdsSceneInteraction::Init() {
  AdsItems::Init();
  IsEnable = false;
  LoadData(DataId);
  if (const GameData* gd = G::dc.gd.get()) {
    KmoneyA = gd->Adsratiomsg.KMoney_A;
    KmoneyB = gd->Adsratiomsg.KMoney_B;
    KmoneyC = gd->Adsratiomsg.KMoney_C;
    VipDiamonds = gd->Adsratiomsg.VIPDiamonds;
  }
}

void AdsSceneInteraction::LoadData(int dataId) {
  AdsItems::LoadData(dataId);
  // A VIP still served by the saved game holds the VIP offer until its burial.
  IsEnable = !(Ads_tag == ADSTag::Ads_VIP && VipBeingServed());
  // Has to follow the base LoadData, since the cooldown length is built from the times read there.
  LoadCooldown();
}

void AdsSceneInteraction::AdsUpdate(float dt) {
  if (CountCooldown(dt))
    if (AdsCtrl* ctrl = Ctrl()) ctrl->GoInLine(this);
  // The reading countdown advances just while the offer waits for the player. When it runs out the
  // offer is declined the same way as by closing the popup.
  if (IsBtnShow && ProgressFillAmount()) {
    DontLookAds();
    IsBtnShow = false;
  }
}

void AdsSceneInteraction::BtnShow() {
  AdsItems::BtnShow();
  IsBtnShow = true;
}

void AdsSceneInteraction::DontLookAds() {
  if (Ads_tag == ADSTag::Ads_VIP) {
    if (VipRoadLinks::leave) VipRoadLinks::leave();
    return;
  }
  if (adsplane* plane = adsplane_.get()) plane->EndFly(false);
}

void AdsSceneInteraction::LoadUI() {
  const GameData* gd = G::dc.gd.get();
  if (!gd) return;
  const ADSRatioMsg& r = gd->Adsratiomsg;
  const UITextMsg& t = gd->uitextmsg;
  UIServices& hub = UIServices::Current();
  // With KmoneyC 200, KmoneyB 100, 3 stars, a unit sum of 1000 and KmoneyA 0.5, the result is 200
  // + 300 + 500 = 1000, unless KMoney_Max is lower.
  AdsMoneyResult = std::min(r.KMoney_Max, KmoneyC + KmoneyB * static_cast<float>(Star()) + hub.SumOfAllUnits() * KmoneyA);
  KVipmoney = static_cast<float>(hub.VipMoneyMultiple());
  AdsVIPMoneyResult = KVipmoney * static_cast<float>(hub.OneVisitorCharge(false));
  const StarLevelRelationConfig* row = StarRow();
  std::string title, explain, reward;
  switch (Ads_tag) {
    case ADSTag::Ads_ASumOfMoney:
      title = t.AdsMoneyTitle, explain = t.AdsMoneyexplain, reward = G::FormatNum(Whole(AdsMoneyResult));
      break;
    case ADSTag::Ads_VIP:
      title = t.AdsVIPTitle, explain = t.AdsVIPexplain, reward = "+" + G::FormatNum(Whole(AdsVIPMoneyResult));
      SetText(UI_VIPDiamonds, G::FormatNum(Whole(VipDiamonds)));
      SetText(UI_MoneyMultiple, "x" + AdsItems::DefaultNumber(KVipmoney));
      break;
    case ADSTag::Ads_ASumOfDiamonds:
      KDiamonds = row ? static_cast<float>(row->OneSumDiamonds) : 0;
      title = t.AdsDiamondsTitle, explain = t.AdsDiamondsexplain, reward = G::FormatNum(Whole(KDiamonds));
      break;
    case ADSTag::Ads_ASumOfCoin:
      KCoin = row ? static_cast<float>(row->OneSumCoins) : 0;
      title = t.AdsCoinsTitle, explain = t.AdsCoinsexplain, reward = G::FormatNum(Whole(KCoin));
      break;
    default: break;
  }
  SetText(UI_AdsTitle, title);
  SetText(UI_AdsExplain, explain);
  SetText(UI_AdsReward, reward);
}

void AdsSceneInteraction::PanelShow() {
  // Refreshes the amounts at each opening, so the text matches the current stars and units.
  LoadUI();
  AdsItems::PanelShow();
  if (Ads_tag == ADSTag::Ads_VIP) {
    const auto at = VipRoadLinks::vipPosition ? VipRoadLinks::vipPosition() : std::nullopt;
    CameraMove(at.value_or(transform()->position()));
    // The hand shows until the VIP reward has been taken once in this world; PlayAd sets that key.
    SetActive(HandAni, engine::PlayerPrefs::GetInt(VipOnceKey(), 0) == 0);
  } else {
    adsplane* plane = adsplane_.get();
    CameraMove(plane ? plane->transform()->position() : transform()->position());
  }
  UIServices::Current().SetCameraUnFollow();
}

void AdsSceneInteraction::CameraMove(const engine::Vector3& point) {
  engine::Vector3 target = point;
  // Worlds 1 and 2 shift the aim; other worlds use the point as it is. In world 1 the point (10,
  // 3, 5) becomes (-2.1, 20, 14.3), as the height is replaced by 20.
  if (World() == 1) target += engine::Vector3(-12.1f, 0, 9.3f);
  else if (World() == 2) target += engine::Vector3(-9.45f, 0, 9.3f);
  target.y = 20;
  if (UIServices::Current().FocusCamera(target, AdsCameraSize, 0.6f)) {
    OpenPopup();
    return;
  }
  engine::Ref<AdsSceneInteraction> self(this);
  // When FocusCamera returns false the popup waits 0.6 seconds, the same time that was passed to
  // the camera call.
  Invoke("OpenPopup", 0.6f, [self] { if (self) self->OpenPopup(); });
}

void AdsSceneInteraction::PanelClose() {
  // Without this, a popup still waiting for its delay would open after the offer was closed.
  CancelInvoke("OpenPopup");
  AdsItems::PanelClose();
  DontLookAds();
}

void AdsSceneInteraction::StartAds() {
  // Only an offer waiting for the player pays: a second press of the take button, or one after
  // the plane left, grants nothing.
  if (!IsBtnShow) return;
  engine::Ref<AdsSceneInteraction> self(this);
  UIServices::Current().PlayAd(AdsManageStr(Ads_tag), [self] {
    if (!self) return;
    self->PlayAd();
    // Counted inside the gate's callback, so a press that yields no reward does not lengthen later
    // cooldowns by ResurrectionAddTime.
    engine::PlayerPrefs::SetInt(self->AdsNumberString(), self->TodayCount() + 1);
  });
}

void AdsSceneInteraction::PlayAd() {
  UIServices& hub = UIServices::Current();
  const engine::Vector3 from = transform()->position();
  auto fly = [&](int amount, const char* type, const char* channel) {
    if (amount > 0) hub.FlyCoins(amount, amount / 10, from, type, channel, false);
  };
  const auto planeGrant = [&](int amount, const char* type) {
    fly(amount, type, "vip_plane");
    if (AudioManager* audio = AudioManager::instance.get()) audio->Money();
    if (adsplane* plane = adsplane_.get()) plane->EndFly(true);
  };
  CancelInvoke("OpenPopup");
  // Cleared so that a further press stops at the test in StartAds and AdsUpdate no longer runs the
  // reading countdown.
  IsBtnShow = false;
  isStartProgress = false;
  switch (Ads_tag) {
    case ADSTag::Ads_ASumOfMoney: planeGrant(Whole(AdsMoneyResult), "Money"); break;
    case ADSTag::Ads_ASumOfDiamonds: planeGrant(Whole(KDiamonds), "Diamond"); break;
    case ADSTag::Ads_ASumOfCoin: planeGrant(Whole(KCoin), "Coin"); break;
    case ADSTag::Ads_VIP:
      engine::PlayerPrefs::SetInt(VipOnceKey(), 1);
      SetActive(HandAni, false);
      if (AdsCtrl* ctrl = Ctrl()) ctrl->IsVIPEndOfProcess = false;
      if (VipRoadLinks::getOffCar) VipRoadLinks::getOffCar();
      fly(Whole(VipDiamonds), "Diamond", "vip_car");
      break;
    default: break;
  }
  // Calls the base version on purpose: this class's own PanelClose also runs DontLookAds, which
  // would treat the taken offer as declined.
  AdsItems::PanelClose();
}

void AdsSceneInteraction::ListOneTrue(AdsItems* offer) {
  // The base step comes first: it stops the cooldown and informs the controller before the VIP or
  // plane sets off.
  AdsItems::ListOneTrue(offer);
  if (Ads_tag == ADSTag::Ads_VIP) {
    if (VipRoadLinks::sendVip) VipRoadLinks::sendVip();
    return;
  }
  if (!IsPlane()) return;
  showplane();
  if (adsplane* plane = adsplane_.get()) plane->StartFly(this);
}

void AdsSceneInteraction::showplane() {
  AdsCtrl* ctrl = Ctrl();
  engine::GameObject* templ = ctrl ? ctrl->planeperfab.get() : nullptr;
  engine::Transform* registry = UIServices::Current().SceneRegistry();
  engine::Transform* parent = registry ? registry->Find("Ads") : nullptr;
  if (!templ) {
    engine::Log::Warn("AdsSceneInteraction: no plane template; the {} offer flies no plane", ADSTagName(Ads_tag));
    return;
  }
  engine::GameObject* made = engine::Instantiate(templ, parent);
  if (!made) return;
  made->SetActive(true);
  adsplane_ = made->GetComponentInChildren<adsplane>(true);
  // The adsplane component may sit on a child, so it is handed the root object that was created.
  if (adsplane* plane = adsplane_.get()) plane->madeObject = made;
  if (World() == 2) made->transform()->SetEulerAngles({0, -90, 0});
}
