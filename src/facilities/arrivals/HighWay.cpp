/*
 * Moves customers along the entry road and keeps the waiting line as two parallel lists, cars and
 * their waiting times, which are always changed at the same index. ApplyHightWay adds a car; a
 * once-a-second tick then ages the standing cars, sends the impatient away and offers the head to
 * the parking lot. A VIP car stays out of both lists: it sits in vipActor, and a stored flag
 * remembers that it was admitted. Queued actions hold Refs and test them before use, because the
 * car or the road may be gone by the time they run.
 */
#include "facilities/arrivals/HighWay.h"

#include <algorithm>
#include <string>

#include "config/G.h"
#include "config/GameData.h"
#include "core/AudioManager.h"
#include "core/EffectManager.h"
#include "core/Log.h"
#include "core/UIServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "facilities/arrivals/Actor.h"
#include "facilities/arrivals/Morgue.h"
#include "facilities/arrivals/ParkingLot.h"
#include "facilities/arrivals/Reception.h"
#include "facilities/final_rest/Cemetery.h"
#include "core/Counters.h"
#include "core/RoadWaits.h"
#include "offers/AdsCtrl.h"
#include "offers/VipRoadLinks.h"
#include "services/GameGAEvent.h"
#include <optional>

namespace {
// The flag is kept per world: world 2 uses the key vip_goin2. VipGetOffCar writes 1, VipLeave
// writes 0 and VipArrive reads it.
std::string VipKey() { return "vip_goin" + std::to_string(UIServices::Current().WorldID()); }
AdsCtrl* Offers() { return AdsCtrl::FindLive(); }
AdsSceneInteraction* VipOffer() {
  AdsCtrl* ads = Offers();
  return ads ? ads->SceneOffer(2) : nullptr;
}
}  // namespace

HighWay* HighWay::Current() { return HighWay::FindLive(); }

void HighWay::Start() {
  engine::Ref<HighWay> road(this);
  VipRoadLinks::getOffCar = [road] { if (road) road->VipGetOffCar(); };
  VipRoadLinks::leave = [road] { if (road) road->VipLeave(); };
  // Yields nullopt while no VIP car is held, so a caller can tell that from a VIP standing at the
  // origin.
  VipRoadLinks::vipPosition = [road]() -> std::optional<engine::Vector3> {
    Actor* v = road ? road->vipActor.get() : nullptr;
    if (!v) return std::nullopt;
    return v->transform()->position();
  };
  // Read once here; without game data the header's default of 10 stays in force.
  if (const GameData* gd = G::dc.gd.get()) willingWatiTime = gd->timeSettingData.carWaitTime;
  engine::Ref<HighWay> self(this);
  UIServices::Current().AddPerSecond(
      [self] {
        if (!self) return;
        self->ActorAngryTime();
        self->ApplyIntoParkingLotQueue();
      },
      this);
}

std::vector<engine::Vector3> HighWay::GetActorPath(int index) const {
  std::vector<engine::Vector3> out;
  // A bad index or an empty road slot is logged and yields an empty path, which the callers here
  // pass on to SetPath as it is.
  if (index < 0 || index >= static_cast<int>(highwayInPath.size()) || !highwayInPath[static_cast<size_t>(index)]) {
    Log::Error("没有这条路! index:" + std::to_string(index));
    return out;
  }
  engine::Transform* road = highwayInPath[static_cast<size_t>(index)].get();
  for (int i = 0; i < road->childCount(); ++i) out.push_back(road->GetChild(i)->position());
  return out;
}

// Sends a car and its hearse down the road: roads 3 and 4 for a VIP, 0 and 1 for the others. The
// result is true in every case, a null actor included.
bool HighWay::ApplyHightWay(Actor* actor, bool vip) {
  if (!actor) return true;
  Actor* hearse = actor->relatedPerson.get();
  const auto carRoad = GetActorPath(vip ? 3 : 0);
  actor->SetPath(carRoad, false, true, true);
  if (hearse) hearse->SetPath(GetActorPath(vip ? 4 : 1), false, true, true);
  engine::Ref<Actor> a(actor);
  engine::Ref<HighWay> self(this);
  if (vip) {
    vipActor = actor;
    actor->action.emplace_back([self] { if (self) self->VipArrive(); });
    return true;
  }
  // Both values matter to the tick: ActorAngryTime counts a second only at speed 0, and
  // ApplyIntoParkingLotQueue offers the head only in the Wait state.
  actor->action.emplace_back([a] {
    if (!a) return;
    a->speed = 0;
    a->actorState = ActorState::Wait;
  });
  // The line follows the order of these calls, not the order in which the cars reach its end.
  visitorList.push_back(a);
  visitorWaitTime.push_back(0);
  Counters::Add("spawned", 1);
  return true;
}

// Only the head is offered, so at most one car enters the lot per call. A destroyed head is
// dropped and uses up the call; a refused head keeps its place and its waiting time.
void HighWay::ApplyIntoParkingLotQueue() {
  if (visitorList.empty()) return;
  Actor* head = visitorList.front().get();
  if (!head) {
    visitorList.erase(visitorList.begin());
    visitorWaitTime.erase(visitorWaitTime.begin());
    return;
  }
  if (head->actorState != ActorState::Wait) return;
  ParkingLot* lot = ParkingLot::FindLive();
  if (!lot || !lot->GetIntoParkingLot(head)) return;
  RemoveSpeaker(head);
  visitorList.erase(visitorList.begin());
  visitorWaitTime.erase(visitorWaitTime.begin());
}

void HighWay::ActorAngryTime() {
  for (size_t i = 0; i < visitorList.size();) {
    Actor* car = visitorList[i].get();
    if (!car) {  // destroyed elsewhere: it no longer queues
      visitorList.erase(visitorList.begin() + static_cast<std::ptrdiff_t>(i));
      visitorWaitTime.erase(visitorWaitTime.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (car->speed == 0) {
      visitorWaitTime[i] += 1;
      RoadWaits::Add("parking", 1);
    }
    const float wait = visitorWaitTime[i];
    // With a limit of 10, a standing car shows Parking from count 6, Angry at count 10 and leaves
    // at count 11, because each test is strictly greater.
    if (wait > willingWatiTime) {
      visitorList.erase(visitorList.begin() + static_cast<std::ptrdiff_t>(i));
      visitorWaitTime.erase(visitorWaitTime.begin() + static_cast<std::ptrdiff_t>(i));
      car->ActionClear();
      car->SetPath(GetActorPath(2), false, true, false);
      car->actorBehavior = ActorBehavior::Angry;
      engine::Ref<Actor> hearse = car->relatedPerson;
      if (hearse) {
        Morgue* morgue = Morgue::FindLive();
        hearse->SetPath(morgue ? morgue->GetOutMorguePath(2) : std::vector<engine::Vector3>{}, true, true, false);
      }
      engine::Ref<Actor> c(car);
      // The action hangs on the car alone and disables both vehicles; the hearse gets no action of
      // its own here.
      car->action.emplace_back([c, hearse] {
        if (hearse) hearse->Disable();
        if (c) c->Disable();
      });
      car->ShowEmoji(EmojiType::AngryLevel);
      RemoveSpeaker(car);
      Counters::Add("left_angry", 1);
      Counters::Add("left_parking", 1);
      continue;  // the next car moved into this index
    }
    if (wait > 0.9f * willingWatiTime) {
      car->ShowEmoji(EmojiType::Angry);
      CarAudioPlay(car);
    } else if (wait > 0.5f * willingWatiTime) {
      car->ShowEmoji(EmojiType::Parking);
    }
    ++i;
  }
}

// Sounds once per car: an actor listed in speakerActor stays silent on later ticks until
// RemoveSpeaker takes it out. It is listed even when there is no audio manager.
void HighWay::CarAudioPlay(Actor* actor) {
  for (const auto& s : speakerActor)
    if (s.get() == actor) return;
  if (AudioManager* audio = AudioManager::instance.get()) audio->Car();
  speakerActor.emplace_back(actor);
}

void HighWay::RemoveSpeaker(Actor* a) {
  // Dead refs are swept out together with the requested one, so destroyed cars do not pile up.
  std::erase_if(speakerActor, [a](const engine::Ref<Actor>& s) { return !s || s.get() == a; });
}

void HighWay::VipArrive() {
  EffectManager* fx = EffectManager::Instance();
  if (fx) {
    fx->ParkVIPWideShow();
    fx->ParkVIPHighShow();
  }
  AdsCtrl* ads = Offers();
  AdsSceneInteraction* offer = VipOffer();
  if (engine::PlayerPrefs::GetInt(VipKey(), 0) == 1 || !offer) {
    // A VIP accepted before the game was closed (or a scene without the VIP offer) comes in.
    if (ads) ads->IsVIPPrevious = true;
    VipGetOffCar();
    if (ads) ads->IsVIPEndOfProcess = false;
    return;
  }
  if (ads) ads->IsVIPPrevious = false;
  // The VIP now stays in its car until getOffCar or leave is called through VipRoadLinks.
  offer->BtnShow();
}

void HighWay::VipGetOffCar() {
  Actor* v = vipActor.get();
  // Without a car model nothing happens: the reception is not told and the stored flag stays as it
  // was.
  if (!v || !v->actorModel || !v->actorModel->car) return;
  if (v->actorModel->characterModel) v->actorModel->characterModel->gameObject()->SetActive(true);
  engine::Transform* car = v->actorModel->car.get();
  v->transform()->SetPosition(car->position() + car->right() * 2.0f);
  if (Reception* hall = Reception::FindLive()) hall->VipIntoRception(v);
  engine::PlayerPrefs::SetInt(VipKey(), 1);
  GameGAEvent::Event(UIServices::Current().WorldID(), "StartReceivingVIP:" + std::to_string(Cemetery::VIPnumber + 1));
}

// Needs a non-null car. A negative hearseRoad leaves the hearse alone; otherwise each vehicle
// disables itself at the end of its own road.
void HighWay::DriveAway(Actor* car, int road, int hearseRoad, bool clear) {
  engine::Ref<Actor> c(car);
  car->SetPath(GetActorPath(road), clear, true, true);
  car->action.emplace_back([c] { if (c) c->Disable(); });
  if (hearseRoad < 0) return;
  if (engine::Ref<Actor> h = car->relatedPerson) {
    h->SetPath(GetActorPath(hearseRoad), clear, true, true);
    h->action.emplace_back([h] { if (h) h->Disable(); });
    h->ShowEmoji(EmojiType::Angry);
  }
}

void HighWay::VipLeave() {
  Actor* v = vipActor.get();
  if (!v) return;
  if (EffectManager* fx = EffectManager::Instance()) {
    fx->ParkVIPWideFalse();
    fx->ParkVIPHighFalse();
  }
  // Cleared before the drive, so the VIP links find no VIP from here on; v still points to the
  // actor for the calls below.
  vipActor = nullptr;
  DriveAway(v, 7, 8, true);
  v->ShowEmoji(EmojiType::Angry);
  if (AdsCtrl* ads = Offers()) ads->Leave();
  if (AdsSceneInteraction* offer = VipOffer()) offer->StartEnable();
  // With the flag back at 0 the next VIP gets the offer again instead of being let in directly.
  engine::PlayerPrefs::SetInt(VipKey(), 0);
}

void HighWay::VipLevelfromCemetery(Actor* actor) {
  if (!actor) return;
  engine::Ref<Actor> a(actor);
  engine::Ref<HighWay> self(this);
  actor->SetPath(GetActorPath(6), false, true, true);
  actor->action.emplace_back([a, self] {
    if (!a) return;
    // The slot is cleared only if it still holds this actor: IsVIPEndOfProcess is raised below
    // before this walk ends, so a newer VIP may already be in it.
    if (self && self->vipActor.get() == a.get()) self->vipActor = nullptr;
    if (engine::Ref<Actor> b = a->relatedPerson) b->Disable();
    a->Disable();
  });
  // The family has left the grave: the next VIP may come on stage.
  if (AdsCtrl* ads = Offers()) ads->IsVIPEndOfProcess = true;
}

void HighWay::VIPLookAdsVIPCarLeave() {
  // Only informs the ads controller; vipActor and the stored flag are not changed here.
  if (AdsCtrl* ads = Offers()) ads->Leave();
}
