/*
 * Keeps one running sum of tips and mirrors its whole part into PlayerPrefs. Deposits from single
 * visitors, from offline batches and from the save itself pass through GetGratuity, which clamps,
 * saves and switches the heap model; ReceiveGratuity empties the sum again. gratuityMax has to be
 * set before InitVault, because a cap of 0 clamps the loaded money to 0 and writes that back.
 * Awake also publishes the fill time through GameLinks, and the camera methods frame the vault and
 * chain hints onto the caller's callback.
 */
#include "facilities/arrivals/Vault.h"

#include <algorithm>
#include <cmath>

#include "config/G.h"
#include "config/GameData.h"
#include "core/AudioManager.h"
#include "core/EffectManager.h"
#include "core/GameEventKey.h"
#include "core/GameLinks.h"
#include "core/MissionConditionType.h"
#include "core/ObjectsShowOrHide.h"
#include "core/ResourcesChannel.h"
#include "core/UIServices.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "facilities/arrivals/BusSend.h"
#include "managers/DirectorManager.h"

namespace {
const engine::Vector3 kCameraOffset(-16.9f, 20, 16.5f);
const engine::Vector3 kCloser(5, 0, -5);
constexpr float kBurstScale = 6;
constexpr float kCoinBurstDelays[] = {0.07f, 0.14f};  // seconds after the collect
constexpr const char* kPointHand = "PointHand";

// Clamps in double because 2147483647 has no exact float, and converting an out-of-range float to
// int is undefined. 12.9 becomes 12.
int WholeMoney(float v) {
  return static_cast<int>(std::clamp(std::trunc(static_cast<double>(v)), -2147483648.0, 2147483647.0));
}

}  // namespace

void Vault::Awake() {
  SceneBuildBase::Awake();
  if (engine::Transform* heap = transform()->FindDeep("Fx_Mesh_money")) moneyModel = heap->gameObject();
  // The link holds a Ref, not a raw pointer, so a call after the vault is gone answers none.
  engine::Ref<Vault> self = this;
  linked_ = this;
  GameLinks::vaultSecondsToFull = [self]() -> std::optional<float> {
    const Vault* v = self.get();
    return v ? v->MaxOfflineGratuityTime() : std::nullopt;
  };
}

void Vault::OnDestroy() {
  // The next scene's vault may have taken the link already.
  if (linked_.get() != this) return;
  GameLinks::vaultSecondsToFull = nullptr;
  linked_ = nullptr;
}

// World 3 saves under "vault_gratuity3".
std::string Vault::SaveKey() const { return GRATUITY + std::to_string(UIServices::Current().WorldID()); }

// Adds the save to the current sum instead of replacing it, so it must run once per vault: with 50
// saved, a second run would make 100.
void Vault::InitVault() { GetGratuity(static_cast<float>(engine::PlayerPrefs::GetInt(SaveKey(), 0))); }

// With a cap of 100 and 95 inside, a tip of 10 leaves 100 and the other 5 are lost.
void Vault::GetGratuity(float value) {
  // A negative save or amount never takes the vault below empty.
  gratuitySum = std::clamp(gratuitySum + value, 0.0f, std::max(gratuityMax, 0.0f));
  // The fraction lives in memory only: 95.7 is saved as 95.
  engine::PlayerPrefs::SetInt(SaveKey(), WholeMoney(gratuitySum));
  SetGratuityModel(gratuitySum > 0);
}

void Vault::SetGratuityModel(bool show) {
  if (engine::GameObject* heap = moneyModel.get()) heap->SetActive(show);
  if (engine::GameObject* marker = triangularPyramid.get()) marker->SetActive(!show);
}

// With both coefficients at 1, a unit sum of 10000 gives 1 + 100 = 101. The sum is held at 0 or
// above so the root never sees a negative.
float Vault::GetACustomerTip() const {
  const float sum = std::max(0.0f, UIServices::Current().SumOfAllUnits());
  return gratuityCoefficient_B + std::sqrt(sum) * gratuityCoefficient_A;
}

float Vault::TipWithBonus() const {
  const float ratio = DirectorManager::InstanceNull() ? 1.0f : DirectorManager::Instance()->vaultChargeRatio;
  return GetACustomerTip() * ratio;
}

engine::Vector3 Vault::HeapPosition() const {
  const engine::GameObject* heap = moneyModel.get();
  return heap ? heap->transform()->position() : transform()->position();
}

void Vault::VisitorGiveGratuity() {
  GetGratuity(TipWithBonus());
  // This key carries no world number, so the hint hand is not repeated in another world.
  if (engine::PlayerPrefs::GetInt(FirstTip, 0) == 1) return;
  ObjectsShowOrHide::Instance()->ShowObj(kPointHand, HeapPosition());
  engine::PlayerPrefs::SetInt(FirstTip, 1);
}

// Returns the total now in the vault, not the amount added: 40 inside plus 3 tips of 30 under a
// cap of 100 returns 100.
float Vault::OfflineGiveGratuity(int number) {
  GetGratuity(TipWithBonus() * static_cast<float>(number));
  return gratuitySum;
}

std::optional<float> Vault::MaxOfflineGratuityTime() const {
  const float tip = TipWithBonus();
  // Also keeps the division below from a zero divisor.
  if (!(tip > 0)) return std::nullopt;
  int perVisitor = 0;
  if (const GameData* gd = G::dc.gd.get()) {
    const int stars = engine::PlayerPrefs::GetInt("Scene_Star" + std::to_string(UIServices::Current().WorldID()), 0);
    auto it = gd->starLevelRelationConfigDict.find(stars);
    if (it != gd->starLevelRelationConfigDict.end() && it->second) perVisitor = it->second->OfflineVaultTime;
  }
  // Counts whole tips that still fit: cap 100, 40 inside and a tip of 25 give floor(60 / 25) = 2
  // visitors, so at 30 seconds each the answer is 60. Without a row for the star level the answer
  // is 0 seconds, not none.
  const float visitors = std::floor(std::max(0.0f, gratuityMax - gratuitySum) / tip);
  return static_cast<float>(perVisitor) * visitors;
}

void Vault::ReceiveGratuity() {
  if (AudioManager* audio = AudioManager::instance.get()) audio->Money();
  BusSend(GameEventKey::UpdateMission, ParamList{static_cast<int>(MissionConditionType::ClickGetTips), 1}, false);
  // Taken before the sum is cleared, since both the payment and the profit effect need it.
  const int amount = WholeMoney(gratuitySum);
  UIServices::Current().AddMoney(amount, ResourcesChannel::Vault, true);
  gratuitySum = 0;
  engine::PlayerPrefs::SetInt(SaveKey(), 0);
  SetGratuityModel(false);
  if (!EffectManager::InstanceNull()) EffectManager::Instance()->ShowProfitExp(HeapPosition(), amount, false, kBurstScale);
  // Each burst gets its own name, "InvokeMoney0" and "InvokeMoney1".
  for (size_t i = 0; i < std::size(kCoinBurstDelays); ++i)
    Invoke("InvokeMoney" + std::to_string(i), kCoinBurstDelays[i], [this] { InvokeMoney(); });
  ObjectsShowOrHide::Instance()->Hide(kPointHand);
}

void Vault::InvokeMoney() {
  if (!EffectManager::InstanceNull()) EffectManager::Instance()->GetMoneyExp(HeapPosition(), kBurstScale);
}

void Vault::HideGetTips() { ObjectsShowOrHide::Instance()->Hide(kPointHand); }

bool Vault::TryGetCameraPosition(int unitKey, int dataid, engine::Vector3& point, float& orthoSize,
                                 CallBack& callBack) {
  const engine::Vector3 anchor = cameraOffsetPoint ? cameraOffsetPoint->position() : transform()->position();
  orthoSize = 12;
  point = anchor + kCameraOffset;
  // Unit 1601 gives guide 16011 and 1602 gives 16021; other units use 16.
  const int guideId = (unitKey == 1601 || unitKey == 1602) ? unitKey * 10 + 1 : 16;
  switch (dataid) {
    case 0:
      point += kCloser;
      orthoSize = 14;
      break;
    case -1:
      orthoSize = 20;
      break;
    case 4:
      point += kCloser;
      orthoSize = 16;
      // The sum is tested while framing, but the hand appears when the callback runs, so the vault
      // is looked up again there and once more at the touch.
      if (gratuitySum > 0) {
        engine::Ref<Vault> self = this;
        callBack = Combine(std::move(callBack), [self] {
          Vault* v = self.get();
          if (!v) return;
          ObjectsShowOrHide::Instance()->ShowObj(kPointHand, v->HeapPosition());
          UIServices::Current().AtNextTouch([self] {
            if (Vault* w = self.get()) w->HideGetTips();
          });
        });
      }
      break;
    case 1:
      point += kCloser;
      orthoSize = 16;
      // anchor and guideId are copied, as these locals are gone when the callback runs.
      callBack = Combine(std::move(callBack), [anchor, guideId] {
        BusSend(GameEventKey::TaskGoGuide, ParamList{anchor + engine::Vector3(0, 1, 0)}, true);
        BusSend(GameEventKey::SetForceSelecteUnitUI, ParamList{16, guideId}, true);
      });
      break;
    default:
      break;
  }
  return true;
}

bool Vault::TryGetUpgradeFxPosition(engine::Vector3& position) {
  position = upgradeFxPoint ? upgradeFxPoint->position() : transform()->position();
  return true;
}
