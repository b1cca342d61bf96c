/*
 * Turns time away into burials, vault tips and a money bonus, shows them in a pop-up and pays the
 * bonus once, twice or three times over. ShowOfflineBonus works out the figures, keeps them in
 * members and opens the pop-up if there is money to pay. The buttons lead to Claim, the doubled
 * one through PlayAd and the tripled one through a diamond spend. isActive lets one opening pay
 * one claim. ShowOfflineBonus locks scene taps and camera scaling and CloseAni releases them, so
 * an open pop-up has to be left through CloseAni.
 */
#include "offers/OfflinePanel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "config/ConfigEnums.h"
#include "config/ConfigRecords.h"
#include "config/G.h"
#include "config/GameData.h"
#include "core/AudioManager.h"
#include "core/EffectManager.h"
#include "core/GameEventKey.h"
#include "core/GameLinks.h"
#include "core/LogicNodeMgr.h"
#include "core/MissionConditionType.h"
#include "core/ObjectPoolManager.h"
#include "core/UIServices.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Image.h"
#include "managers/ChestCtrl.h"
#include "services/GameGAEvent.h"
#include "ui/BtnAni.h"
#include "ui/MbuttonUp.h"
#include "ui/PanelStatus.h"
#include "ui/ToastManager.h"

namespace {
constexpr float kStep = 0.1f;  // seconds of each step of the open and close animations
// Buttons grow past full size to this scale before they settle at 1 or shrink to 0.
constexpr float kPop = 1.2f;
// The caption colour of an affordable triple claim (10, 88, 51 on the 0-255 scale).
const engine::Color kAffordable(10.0f / 255.0f, 88.0f / 255.0f, 51.0f / 255.0f, 1.0f);

int ClampInt(int64_t v) {
  return static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void SetActive(engine::Transform* t, bool on) {
  if (t) t->gameObject()->SetActive(on);
}

// Accepts a game object or a component, so panel, mask and buttons can share one loop; a null
// pointer fails both casts and does nothing.
void ScaleNow(engine::Object* o, float s) {
  if (auto* go = dynamic_cast<engine::GameObject*>(o)) go->transform()->SetLocalScale({s, s, s});
  else if (auto* c = dynamic_cast<engine::Component*>(o)) c->transform()->SetLocalScale({s, s, s});
}

engine::Transform* TransformOf(engine::Object* o) {
  if (auto* go = dynamic_cast<engine::GameObject*>(o)) return go->transform();
  if (auto* c = dynamic_cast<engine::Component*>(o)) return c->transform();
  return nullptr;
}

// A scale tween of `o`, or a plain wait when the object is missing, so a chain keeps its timing.
engine::TweenPtr ScaleTo(engine::Object* o, float to, float seconds) {
  if (engine::Transform* t = TransformOf(o)) return engine::Tweens::Scale(t, to, seconds);
  return engine::Tweens::To<float>([] { return 0.0f; }, [](const float&) {}, 1.0f, seconds);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.get()) t->SetText(text);
}

std::string TwoDigits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }
}  // namespace

// ---- life cycle ---------------------------------------------------------------------------------

void OfflinePanel::Awake() {
  if (engine::GameObject* p = panel.get()) p->SetActive(false);
  PanelStatus::IsPopUpShow(false);
}

void OfflinePanel::Start() {
  engine::Ref<OfflinePanel> self(this);
  // The listener ids are kept so that OnDestroy takes off only these listeners and leaves others
  // on the same buttons.
  if (engine::Button* b = gainBtn.get()) gainId_ = b->onClick.AddListener([self] {
      if (OfflinePanel* p = self.get()) p->GainBtnOnClick();
    });
  if (engine::Button* b = adGainBtn.get()) adGainId_ = b->onClick.AddListener([self] {
      if (OfflinePanel* p = self.get()) p->AdGainBtnOnClick();
    });
  if (engine::Button* b = TripleBtn.get()) tripleId_ = b->onClick.AddListener([self] {
      if (OfflinePanel* p = self.get()) p->TripleGainBtnOnClick();
    });
}

void OfflinePanel::OnDestroy() {
  if (engine::Button* b = gainBtn.get()) b->onClick.RemoveListener(gainId_);
  if (engine::Button* b = adGainBtn.get()) b->onClick.RemoveListener(adGainId_);
  if (engine::Button* b = TripleBtn.get()) b->onClick.RemoveListener(tripleId_);
}

// ---- figures ------------------------------------------------------------------------------------

int OfflinePanel::StarLevel() {
  return engine::PlayerPrefs::GetInt("Scene_Star" + std::to_string(UIServices::Current().WorldID()), 0);
}

const StarLevelRelationConfig* OfflinePanel::StarRecord(int star) const {
  const GameData* gd = G::dc.gd.get();
  if (!gd) return nullptr;
  auto it = gd->starLevelRelationConfigDict.find(star);
  return it == gd->starLevelRelationConfigDict.end() ? nullptr : it->second;
}

int OfflinePanel::TriplePrice() const {
  // Reads the star level stored at opening, not the current one, so the price cannot move while
  // the pop-up is up. Without a record the price is 0.
  const StarLevelRelationConfig* record = StarRecord(startlevel);
  return record ? record->OfflineTripleDiamonds : 0;
}

std::string OfflinePanel::TimeLabel(int minutes, int seconds) {
  minutes = std::max(minutes, 0);
  std::string hours = "00";
  // 75 minutes and 8 seconds give 01:15:08, and 600 minutes give 10:00:00. Hours have no upper
  // limit, while seconds outside 0 to 59 are pulled to the nearer end.
  if (minutes >= 600) hours = std::to_string(minutes / 60);
  else if (minutes >= 60) hours = "0" + std::to_string(minutes / 60);
  return hours + ":" + TwoDigits(minutes % 60) + ":" + TwoDigits(std::clamp(seconds, 0, 59));
}

// One icon for each full ten, at most 10: 57 gives 5, 109 and 5000 both give 10. Amounts below 10
// give 0 icons.
int OfflinePanel::IconCount(int amount) { return amount <= 109 ? std::max(amount, 0) / 10 : 10; }

int OfflinePanel::BonusOf(int charge, int burials, float profitMax) {
  const float money = std::round(static_cast<float>(charge) * static_cast<float>(burials));
  // A charge of 40 over 30 burials makes 1200; with a profit limit of 1000 the bonus is 1000. A
  // limit of 0 leaves no bonus.
  const double smaller = std::min<double>(profitMax, money);
  // The clamp comes before the cast, because casting a floating-point value that does not fit the
  // integer type is undefined.
  return ClampInt(static_cast<int64_t>(std::clamp(std::trunc(smaller), -2147483648.0, 2147483647.0)));
}

// ---- the pop-up ---------------------------------------------------------------------------------

void OfflinePanel::ShowOfflineBonus(int offlinetime, int seconds, int ActualOfflineTime, int maxOfflineTime) {
  // Leaves before any figure is worked out, so during the guide nothing goes into the vault
  // either.
  if (GameLinks::IsNewbieGuide()) return;
  if (engine::Button* ad = adGainBtn.get()) {
    engine::Transform* t = ad->transform();
    SetActive(t->Find("Free"), true);
    for (const char* hidden : {"Icon", "addText", "Adcoupon"}) SetActive(t->Find(hidden), false);
  }
  if (engine::Button* badge = ManagerBtn.get()) {
    if (BtnAni* bounce = badge->gameObject()->GetComponent<BtnAni>()) bounce->SetEnabled(false);
    if (engine::Transform* t = badge->transform()->Find("Enough/Text"))
      if (auto* text = t->gameObject()->GetComponent<engine::Text>()) text->SetText(kHired);
  }
  SetText(maxtineText, std::to_string(maxOfflineTime / 60) + "min");
  if (AudioManager* audio = AudioManager::instance.get()) audio->Show_UI();

  const int star = StarLevel();
  const StarLevelRelationConfig* record = StarRecord(star);
  // A configured time of 0 or less would divide by zero: it counts nothing.
  auto per = [offlinetime](int every) {
    // The fraction is dropped: 3600 over 120 gives 30, and 3700 over 120 also gives 30.
    return every > 0 ? static_cast<int>(static_cast<float>(offlinetime) / static_cast<float>(every)) : 0;
  };
  // Without a star record both counts are 0, which makes the bonus 0 and keeps the pop-up shut.
  NumberOfBurials = record ? per(record->OfflineBurialTime) : 0;
  NumberOfVault = record ? per(record->OfflineVaultTime) : 0;
  SetText(NumberOfBurialsText, "+" + std::to_string(NumberOfBurials));

  // The tips go into the vault now, whether or not the pop-up opens.
  const float vaultSum = GameLinks::VaultOfflineGratuity(NumberOfVault);
  SetText(NumberOfVaultText, std::to_string(ClampInt(static_cast<int64_t>(std::trunc(vaultSum)))));

  const int charge = ChestCtrl::oneVisitorCharge ? ChestCtrl::oneVisitorCharge(false) : 0;
  offlineBonus = BonusOf(charge, NumberOfBurials, G::dc.gd ? G::dc.gd->offlineConfig.offlineProfitMax : 0.0f);

  // Must be set before TriplePrice is called, which looks up the price by this member.
  startlevel = star;
  const int price = TriplePrice();
  SetText(DiamondsText, std::to_string(price));
  const bool affordable = UIServices::Current().GetCurResources(ResourcesType::Diamond) >= price;
  if (engine::Button* triple = TripleBtn.get()) {
    // This only sets the look and state at opening; TripleGainBtnOnClick tests the balance again
    // at the press.
    triple->SetInteractable(affordable);
    if (auto* face = triple->gameObject()->GetComponent<engine::Image>()) face->SetSprite(affordable ? Triple_ON : Triple_OFF);
    const engine::Color ink = affordable ? kAffordable : engine::Color::White();
    if (engine::Text* t = DiamondsText.get()) t->SetColor(ink);
    if (engine::Transform* first = triple->transform()->GetChild(0))
      if (engine::Transform* caption = first->GetChild(0))
        if (auto* text = caption->gameObject()->GetComponent<engine::Text>()) text->SetColor(ink);
  }
  // With nothing to pay the pop-up stays shut. The labels are already written by now, but no lock
  // has been taken, so there is nothing to undo.
  if (offlineBonus < 1) return;

  isActive = true;
  ShowTime(ActualOfflineTime, seconds);
  ShowReward(offlineBonus);
  // Scaled to 0 before they are switched on, so they do not flash at full size ahead of the
  // opening tweens.
  for (engine::Object* o : {static_cast<engine::Object*>(Mask.get()), static_cast<engine::Object*>(panel.get()),
                            static_cast<engine::Object*>(gainBtn.get()), static_cast<engine::Object*>(adGainBtn.get())})
    if (o) ScaleNow(o, 0);
  if (engine::GameObject* m = Mask.get()) m->SetActive(true);
  if (engine::GameObject* p = panel.get()) p->SetActive(true);
  PanelStatus::IsPopUpShow(true, this);
  UIServices::Current().LockSceneTaps(true);
  UIServices::Current().SetCameraCanScale(false);
  // The plain claim cannot be pressed until the opening sequence has ended and its last callback
  // enables it.
  if (engine::Button* b = gainBtn.get()) b->SetInteractable(false);

  // The mask gets no tween, so it goes straight back to full size; CloseAni leaves it at 0.
  if (Mask) ScaleNow(Mask.get(), 1);
  engine::Ref<engine::Button> gain = gainBtn;
  auto seq = engine::Tweens::CreateSequence();
  // Join runs a tween alongside the one just appended, so the six tweens fill four steps, 0.4
  // seconds in all. The plain claim button comes last, after the triple and the doubled one.
  seq->Append(ScaleTo(panel.get(), 1, kStep));
  seq->Append(ScaleTo(TripleBtn.get(), kPop, kStep));
  seq->Append(ScaleTo(TripleBtn.get(), 1, kStep)).Join(ScaleTo(adGainBtn.get(), kPop, kStep));
  seq->Append(ScaleTo(adGainBtn.get(), 1, kStep)).Join(ScaleTo(gainBtn.get(), 1, kStep));
  seq->AppendCallback([gain] {
    if (engine::Button* b = gain.get()) b->SetInteractable(true);
  });
}

void OfflinePanel::ShowTime(int minutes, int seconds) { SetText(timeText, TimeLabel(minutes, seconds)); }

void OfflinePanel::ShowReward(int bonus) { SetText(bonusText, "+" + G::FormatNum(bonus)); }

// ---- claims -------------------------------------------------------------------------------------

void OfflinePanel::Claim(engine::Button* from, int64_t amount, const char* channel) {
  // CloseAni uses only the burial count and the scene objects, so the amount can be paid after the
  // closing has started.
  CloseAni();
  if (AudioManager* audio = AudioManager::instance.get()) audio->Close_UI();
  isActive = false;
  // The callers multiply in 64 bits: a bonus of 1,500,000,000 doubled is 3,000,000,000 and is cut
  // here to 2147483647 instead of wrapping.
  const int money = ClampInt(amount);
  const engine::Vector3 start = from ? from->transform()->position() : transform()->position();
  UIServices::Current().FlyCoins(money, IconCount(money), start, "Money", channel, false);
}

void OfflinePanel::GainBtnOnClick() {
  if (!isActive) return;  // a second press while closing pays nothing
  Claim(gainBtn.get(), offlineBonus, "offline_reward_X1");
}

void OfflinePanel::AdGainBtnOnClick() {
  if (!isActive) return;
  engine::Ref<OfflinePanel> self(this);
  UIServices::Current().PlayAd("Ads_OffLine", [self] {
    if (OfflinePanel* p = self.get()) p->LookAdsOver();
  });
}

void OfflinePanel::LookAdsOver() {
  // Tested again because the pop-up stays open while the ad plays, and another claim may have
  // closed it before this callback arrives.
  if (!isActive) return;
  Claim(adGainBtn.get(), int64_t{offlineBonus} * 2, "offline_reward_X2");
}

void OfflinePanel::TripleGainBtnOnClick() {
  if (!isActive) return;
  const int price = TriplePrice();
  UIServices& hub = UIServices::Current();
  // One price for the label, the test and the spend; the money follows only a spend that went
  // through.
  if (hub.GetCurResources(ResourcesType::Diamond) < price || (price > 0 && !hub.UseDiamonds(price, "offline_reward_X3"))) {
    ToastManager::Show(kNotEnoughDiamond, 1.0f);
    return;
  }
  // Only the event name uses this value; a star level of 0 is reported as 1.
  const int star = std::max(startlevel, 1);
  Claim(TripleBtn.get(), int64_t{offlineBonus} * 3, "offline_reward_X3");
  GameGAEvent::Event(hub.WorldID(), "StarLevel_" + std::to_string(star) + "_OfflineTriple");
}

void OfflinePanel::CloseAni() {
  // Reports the burials on every claim, whichever button was pressed, and does so before the
  // closing tweens begin.
  if (LogicNodeMgr::IsInitialized())
    LogicNodeMgr::Instance()->SendEventNow(GameEventKey::UpdateMission,
                                           ParamList{static_cast<int>(MissionConditionType::CompletedBury), NumberOfBurials});
  // A triple or doubled claim can come before the opening sequence has enabled this button again.
  if (engine::Button* b = gainBtn.get()) b->SetInteractable(true);
  UIServices& hub = UIServices::Current();
  hub.LockSceneTaps(false);
  hub.SetCameraCanScale(true);

  if (NumberOfBurials > 0) {
    engine::Transform* root = hub.HudRoot();
    engine::Transform* town = root ? root->FindDeep("MunicipalButton") : nullptr;
    // The burials fly only to a button that can be seen; with it absent or hidden, the flight and
    // its label are left out.
    if (town && town->gameObject()->activeInHierarchy()) {
      engine::Transform* from = NumberOfBurialsText ? NumberOfBurialsText->transform() : transform();
      // At least 10 is passed as the second number: 3 burials give 10, 25 give 25.
      hub.FlyCoins(NumberOfBurials, std::max(NumberOfBurials, 10), from->position(), "Municipal", "0", false);
      if (engine::GameObject* label = ObjectPoolManager::instance().GetGameObject(G::MUNICIPAL_POOL, 0.0f)) {
        // Only its rise sends a label home: one without it would stay over the button for good.
        if (auto* up = label->GetComponent<MbuttonUp>()) up->Init(static_cast<float>(NumberOfBurials), 0.5f);
        else ObjectPoolManager::instance().RemoveGameObject(G::MUNICIPAL_POOL, label, true);
      }
    }
  }

  // The closing callbacks hold Refs to the objects and not the component, so they still work if
  // the component is destroyed before the tweens end.
  engine::Ref<engine::GameObject> mask = Mask, window = panel;
  auto seq = engine::Tweens::CreateSequence();
  // Five steps of 0.1 seconds take the buttons away, then the mask drops to 0 and the panel
  // shrinks for 0.2, about 0.7 seconds in all.
  seq->Append(ScaleTo(gainBtn.get(), 0, kStep));
  seq->Append(ScaleTo(adGainBtn.get(), kPop, kStep));
  seq->Append(ScaleTo(adGainBtn.get(), 0, kStep));
  seq->Append(ScaleTo(TripleBtn.get(), kPop, kStep));
  seq->Append(ScaleTo(TripleBtn.get(), 0, kStep));
  seq->AppendCallback([mask] {
    if (engine::GameObject* m = mask.get()) m->transform()->SetLocalScale({0, 0, 0});
  });
  seq->Append(ScaleTo(panel.get(), 0, 2 * kStep));
  // hold is the same address that ShowOfflineBonus passed when it opened the pop-up. It serves
  // only as a key here and is not dereferenced.
  seq->AppendCallback([window, mask, hold = static_cast<const void*>(this)] {
    if (engine::GameObject* p = window.get()) p->SetActive(false);
    if (engine::GameObject* m = mask.get()) m->SetActive(false);
    // Given back only after the panel is switched off, so the pop-up counts as open for the whole
    // closing animation.
    PanelStatus::IsPopUpShow(false, hold);
    if (!EffectManager::InstanceNull()) EffectManager::Instance()->OFFlineMoneyShow();
  });
}
