// The staged service at a reception desk and the hand-off to the church and the morgue door.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/Counters.h"
#include "core/GameLinks.h"
#include "core/RoadWaits.h"
#include "core/SpeedManager.h"
#include "core/UIServices.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "facilities/arrivals/Actor.h"
#include "facilities/arrivals/Church.h"
#include "facilities/arrivals/Fees.h"
#include "facilities/arrivals/Morgue.h"
#include "facilities/arrivals/NPC.h"
#include "facilities/arrivals/Reception.h"
#include "ui/SceneCanvas.h"

namespace {
// Base charge times the fee multiplier, held inside an int.
int Product(int charge, int ratio) {
  // Multiplied in 64 bits, because the product of two ints can overflow an int before the clamp
  // sees it.
  const int64_t p = static_cast<int64_t>(charge) * ratio;
  return static_cast<int>(std::clamp<int64_t>(p, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void SetBar(const engine::Ref<engine::GameObject>& bar, float progress) {
  if (SceneCanvas* canvas = UIServices::Current().GetSceneCanvas()) canvas->SetBarProgress(bar.get(), progress);
}

void ShowBar(const engine::Ref<engine::GameObject>& bar, bool show) {
  if (bar) bar->SetActive(show);
}
}  // namespace

// Takes one visitor through the desk service, the fee, an optional stop for flowers and the wait
// for the church. The visitor can be destroyed during a wait, so `actor` is tested again after the
// waits before it is used. A negative lane means that no lane has to be left at the end.
engine::Routine Reception::Wait(SeatActor* desk, engine::Ref<Actor> actor, int lane,
                                std::vector<engine::Vector3> outReceptionPath, bool vip) {
  // The predicates capture plain pointers only: this compiler may destroy an owning capture of
  // an awaited temporary twice. The routine dies with the hall, and `w` lives in its frame.
  if (!desk) {
    // Without a desk the visitor waits until the one for its lane exists. The lane is then used as
    // an index, so it must be 0 or more here.
    co_await engine::WaitUntil([this, lane] { return static_cast<int>(seatActors.size()) > lane; });
    desk = seatActors[static_cast<size_t>(lane)].get();
  }
  engine::Ref<NPC> worker = desk->npcList.empty() ? engine::Ref<NPC>() : desk->npcList.front();
  const engine::Ref<NPC>* w = &worker;
  co_await engine::WaitUntil([w] { return *w && (*w)->gameObject()->activeInHierarchy(); });
  if (!actor) co_return;
  worker->WorkAnimation();
  // Read once, so an upgrade during the service does not change the length of a service under way.
  const float total = GameLinks::IsNewbieGuide() ? kTutorialServiceTime : desk->waitTime;
  // A full church stops the service before it starts. The emoji and the wait count repeat once a
  // second while this lasts.
  while (Church::full) {
    worker->ShowEmoji(EmojiType::Seat);
    RoadWaits::Add("church", 1);
    co_await engine::WaitForSeconds(1);
  }
  if (!actor) co_return;
  worker->SetEmojiPostion({0, kEmojiWorking, 0});
  ShowBar(desk->bar, true);
  for (float t = total; t > 0;) {
    co_await engine::NextFrame();
    // At serviceSpeed 2 a service of 5 s takes 2.5 s of game time. A total of 0 skips the loop, so
    // the division below is not reached.
    t -= engine::Time::deltaTime() * SpeedManager::serviceSpeed;
    SetBar(desk->bar, 1 - std::max(t, 0.0f) / total);
  }
  ShowBar(desk->bar, false);
  if (!actor) co_return;
  if (callBack) {
    // Moved out and cleared before the call, so it runs once and a new callback set from inside it
    // is not wiped afterwards.
    CallBack once = std::move(callBack);
    callBack = nullptr;
    once();
  }
  const engine::Vector3 barAt = desk->bar ? desk->bar->transform()->position() : worker->transform()->position() + barPoint;
  fees::Pay(ReceptionCharge(Product(desk->charge, actor->GetProfitRatio())), vip ? "vip_reception" : "reception", barAt, vip);
  Counters::Add("served_reception", 1);
  worker->SetEmojiPostion({0, kEmojiIdle, 0});
  // The church may have filled up during the service, so it is tested again; the visitor has
  // already paid and waits at the desk.
  while (Church::full) {
    worker->ShowEmoji(EmojiType::Seat);
    RoadWaits::Add("church", 1);
    co_await engine::WaitForSeconds(1);
  }
  if (!actor) co_return;

  // Asked once and kept, because the walk here and the sale further down must follow the same
  // answer. If path 4 has no points the visitor leaves by the normal route.
  const bool flowers = BuyFlower();
  const std::vector<engine::Vector3> flowerRoute = flowers ? GetActorPath(4) : std::vector<engine::Vector3>{};
  if (flowers && !flowerRoute.empty()) {
    // First to the start of the flower route alone; the full route is walked after the sale.
    actor->SetPath(flowerRoute.front(), false, false, false);
    if (actor->actorModel) actor->actorModel->FamilyFollow(flowerRoute.front(), false, false);
    actor->actorBehavior = ActorBehavior::Flower;
    // This queued action ends the Flower state that the loop below polls once a second. It also
    // opens the colliders of the visitor and the family again.
    actor->action.emplace_back([actor] {
      if (!actor) return;
      actor->actorBehavior = ActorBehavior::Nothing;
      actor->OpenCollider();
      if (actor->actorModel) actor->actorModel->FaimlyOpenCollider();
    });
  } else {
    actor->SetPath(outReceptionPath, false, false, false);
    if (actor->actorModel) actor->actorModel->FamilyFollow(outReceptionPath, false, false);
    actor->actorBehavior = ActorBehavior::Nothing;
  }
  co_await engine::NextFrame();
  while (actor && actor->actorBehavior == ActorBehavior::Flower) co_await engine::WaitForSeconds(1);
  if (!actor) co_return;

  if (flowers && !flowerRoute.empty()) {
    ShowBar(flowerReceptionSeat.bar, true);
    const float flowerTime = flowerReceptionSeat.waitTime;
    for (float t = flowerTime; t > 0;) {
      co_await engine::NextFrame();
      // The sale of flowers runs on plain game time; serviceSpeed does not shorten it.
      t -= engine::Time::deltaTime();
      SetBar(flowerReceptionSeat.bar, 1 - std::max(t, 0.0f) / flowerTime);
    }
    ShowBar(flowerReceptionSeat.bar, false);
    if (!actor) co_return;
    actor->ShowFlower();
    if (actor->actorModel) actor->actorModel->FaimlyShowFlower();
    const engine::Vector3 seller =
        (flowersNpc ? flowersNpc->transform()->position() : actor->transform()->position()) + engine::Vector3(0, 3, 0);
    fees::Pay(FlowerCharge(Product(flowerCharge, actor->GetProfitRatio())), vip ? "vip_reception_flower" : "reception_flower",
              seller, vip);
    co_await engine::WaitForSeconds(0.1);
    if (!actor) co_return;
    actor->SetPath(flowerRoute, false, false, false);
    if (actor->actorModel) actor->actorModel->FamilyFollow(flowerRoute, false, false);
  }

  // The family waits where it stands until the church has a pew for it.
  for (;;) {
    // Looked up again in each round, so no pointer to the church is held across the wait.
    Church* church = Church::FindLive();
    if (church && church->ApplyIntoChurch(actor.get())) break;
    co_await engine::WaitForSeconds(1);
    if (!actor) co_return;
  }
  // The place in the lane is given up only now, so it stays taken while the visitor waits for the
  // church.
  if (lane >= 0) RemoveFromLane(actor.get(), lane);
  if (Morgue* morgue = Morgue::FindLive()) morgue->MorgueDoorwayQueue(actor->relatedPerson.get(), vip);
  if (worker) worker->IdleAnimation();
}
