// The reception's extras: the VIP desk, the flower stand, the passenger-flow billboard, the fee
// estimate and the work-hard display of the receptionists.
#include <algorithm>
#include <string>

#include "core/EffectManager.h"
#include "core/SpeedManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "facilities/arrivals/Actor.h"
#include "facilities/arrivals/AnimationName.h"
#include "facilities/arrivals/Factory.h"
#include "facilities/arrivals/HighWay.h"
#include "facilities/arrivals/NPC.h"
#include "facilities/arrivals/NPCModel.h"
#include "facilities/arrivals/Reception.h"

namespace {
constexpr float kVipCarSpeed = 10;  // units per second
constexpr int kVipCarRoad = 5;

// Seated at once, with no standing frame between the walk and the seat; the flag keeps it seated
// until its next walk.
void SitDown(Actor& a) {
  a.Sit(true);
  a.PlayAnimation(AnimationName::Sit);
}
}  // namespace

// The facing comes from the last node of the path, so turning that node in the scene turns whoever
// ends there. With no such path or no nodes the facing is left alone.
void Reception::TurnTo(engine::Transform* who, int path) const {
  if (!who || path < 0 || path >= static_cast<int>(actorPath.size()) || !actorPath[static_cast<size_t>(path)]) return;
  const engine::Transform* root = actorPath[static_cast<size_t>(path)].get();
  if (root->childCount() == 0) return;
  who->SetForward(root->GetChild(root->childCount() - 1)->forward());
}

void Reception::VipIntoRception(Actor* actor) {
  if (!actor) return;
  // Fee and time are worked out anew for each VIP, replacing the values from Start, because desks
  // may have been opened or upgraded since the last visit.
  vipReceptionSeat.charge = GetVIpReceptionCharge();
  vipReceptionSeat.waitTime = GetVIpReceptionTime();
  // Path 0 leads the VIP to its seat, path 1 is its way out after the service, and the family uses
  // the paths from 2 on.
  actor->SetPath(GetActorPath(0), false, false, true);
  engine::Ref<Reception> self(this);
  engine::Ref<Actor> vip(actor);
  actor->action.emplace_back([self, vip] {
    if (!self || !vip) return;
    SitDown(*vip);
    self->TurnTo(vip->transform(), 0);
    // The seat is a member of the hall and belongs to no lane, hence the pointer to it and lane
    // -1.
    self->StartRoutine(self->Wait(&self->vipReceptionSeat, vip, -1, self->GetActorPath(1), true));
    if (vip->actorModel && vip->actorModel->car) {
      // Without a highway the road is empty, and the car's routine ends at once with the car where
      // it stood.
      const auto road = HighWay::Current() ? HighWay::Current()->GetActorPath(kVipCarRoad) : std::vector<engine::Vector3>{};
      self->StartRoutine(self->DriveVipCar(vip->actorModel->car, road));
    }
    if (EffectManager* fx = EffectManager::Instance()) fx->ParkVIPWideFalse();
    if (HighWay* road = HighWay::Current()) road->VIPLookAdsVIPCarLeave();
  });
  if (actor->actorModel) {
    actor->actorModel->ShowFamily(actor, true, engine::Vector3(-1, 0, 0));
    for (size_t k = 0; k < actor->actorModel->familys.size(); ++k) {
      engine::Ref<Actor> member = actor->actorModel->familys[k];
      if (!member) continue;
      // The first family member takes path 2, the third path 4, each to its own seat.
      const int path = static_cast<int>(k) + 2;
      member->SetPath(GetActorPath(path), false, false, true);
      member->action.emplace_back([self, member, path] {
        if (!self || !member) return;
        self->TurnTo(member->transform(), path);
        SitDown(*member);
      });
    }
  }
  // The worker appears when the VIP sets out, so it is already there when the VIP sits down.
  if (NPC* worker = vipNpc.get()) {
    worker->gameObject()->SetActive(true);
    worker->PlayAnimation(AnimationName::Idle);
  }
}

// Car and road are taken by value because the routine runs on over many frames after its caller
// has returned. The car is tested on each pass; once it is gone the remaining points are skipped.
engine::Routine Reception::DriveVipCar(engine::Ref<engine::Transform> car, std::vector<engine::Vector3> road) {
  for (const engine::Vector3& target : road) {
    while (car && engine::Vec3::Distance(car->position(), target) > 0.01f) {
      const engine::Vector3 at = car->position();
      const float step = kVipCarSpeed * SpeedManager::ActorSpeed * engine::Time::deltaTime();
      const float left = engine::Vec3::Distance(at, target);
      // Turned only while there is a distance to go, since a direction of almost no length can't
      // be normalised reliably.
      if (left > 0.01f) car->SetForward(engine::Vec3::Normalized(target - at));
      // The last step lands on the target itself, so the car can't overshoot and swing back. At
      // actor speed 1 and 0.02 seconds a step is 0.2 units; with 0.15 left the car is put on the
      // point.
      car->SetPosition(left <= step ? target : at + engine::Vec3::Normalized(target - at) * step);
      co_await engine::NextFrame();
    }
  }
}

// The VIP pays the dearest open desk's fee plus the scaled flower fee: desks at 100 and 140 with
// flowers at 20 give 160. With no desk open the flower part remains.
int Reception::GetVIpReceptionCharge() const {
  int best = 0;
  for (const auto& desk : seatActors) best = std::max(best, desk->charge);
  return best + FlowerCharge(flowerCharge);
}

// The VIP is served as fast as the quickest desk, and in 60 seconds at most: desks of 12 and 8
// give 8, no desks give 60.
float Reception::GetVIpReceptionTime() const {
  float best = kMaxVipTime;
  for (const auto& desk : seatActors) best = std::min(best, desk->waitTime);
  return best;
}

// Showing the seller is what opens the stand, as BuyFlower tests it. The level-up effect is left
// out on the initial set-up, and the objects filling the empty spot are hidden.
void Reception::AddFlowersNpc(bool isInit) {
  NPC* seller = flowersNpc.get();
  if (!seller) return;
  if (!isInit)
    if (EffectManager* fx = EffectManager::Instance()) fx->GetLevelUpExp(seller->transform()->position() + engine::Vector3(0, 2, 0));
  seller->gameObject()->SetActive(true);
  for (const auto& placeholder : flowerOccupiedObject)
    if (placeholder) placeholder->SetActive(false);
}

void Reception::AddParkingBillboard(bool init) {
  if (!billboard) return;
  billboard->SetActive(true);
  if (!init)
    if (EffectManager* fx = EffectManager::Instance()) fx->GetLevelUpExp(billboard->transform()->position());
}

void Reception::AddParkingBillboard2() {
  if (billboard2) billboard2->SetActive(true);
}

void Reception::UpgreateParkingBillboard(float time) {
  // The value replaces the factory's earlier one and does not add to it; without a factory the
  // call has no effect.
  if (Factory* f = Factory::Instance()) f->reduceSpawntime = time;
}

void Reception::UpgreateParkingBillboard2(float time) {
  if (Factory* f = Factory::Instance()) f->reduceAddGuestBtnCDTime = time;
}

// ---- the service-speed boost --------------------------------------------------------------------

void Reception::NpcWorkHard() {
  // The name is the key by which NpcWorkNormal cancels the repeat, so the two strings must stay
  // equal. The first run comes without delay, then one every 2 seconds.
  InvokeRepeating("InvokeNpcWorkHard", 0, 2, [this] { InvokeNpcWorkHard(); });
}

void Reception::InvokeNpcWorkHard() {
  // The desks are read again on each run, so one opened during the boost joins in at the next run.
  for (const auto& desk : seatActors) {
    NPC* worker = desk->npcList.empty() ? nullptr : desk->npcList.front().get();
    if (!worker) continue;
    worker->ShowEmoji(EmojiType::Work);
    if (worker->npcModel) worker->npcModel->ShowInspireBuff();
  }
}

void Reception::NpcWorkNormal() {
  // The repeat is stopped before the display is cleared; otherwise a later run would bring emoji
  // and buff back.
  CancelInvoke("InvokeNpcWorkHard");
  for (const auto& desk : seatActors) {
    NPC* worker = desk->npcList.empty() ? nullptr : desk->npcList.front().get();
    if (!worker) continue;
    worker->HideEmoji();
    if (worker->npcModel) worker->npcModel->HideInspireBuff();
  }
}

void Reception::SetNpcAniamtionSpeed(float speed) {
  for (const auto& desk : seatActors) {
    NPC* worker = desk->npcList.empty() ? nullptr : desk->npcList.front().get();
    if (!worker || !worker->gameObject()->activeInHierarchy()) return;
    auto* animator = worker->GetComponentInChildren<engine::Animator>();
    if (!animator) return;
    animator->SetSpeed(speed);
  }
}
