/*
 * Carries families from the stand to the parking lot through a chain of callbacks. ApplyDriveCar
 * queues a family; once a second DriveCar gives the oldest one a free buggy and walks it to the
 * bay, Board seats it and sends the driver off, and DropOff takes the fare, sets the family down
 * and starts the empty run home. The steps pass on a buggy's index in `buses` and look its actors
 * up again, since these may vanish in between. Init must fill `buses` before AddCar can open one.
 */
#include "facilities/final_rest/WhiteCar.h"

#include <algorithm>

#include "core/Counters.h"
#include "core/Log.h"
#include "core/ResourcesChannel.h"
#include "core/UIServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "facilities/arrivals/Actor.h"
#include "facilities/arrivals/ActorModel.h"
#include "facilities/arrivals/Factory.h"
#include "facilities/arrivals/NPC.h"
#include "facilities/arrivals/ParkingLot.h"
#include "facilities/final_rest/WingBuild.h"
#include "managers/DirectorManager.h"

namespace {
using engine::Transform;
using engine::Vector3;

// Appends to the driver's action list; with a null driver the callback is dropped and never runs.
template <class Fn>
void OnArrival(NPC* npc, Fn&& then) {
  if (npc) npc->action.emplace_back(std::forward<Fn>(then));
}
}  // namespace

void WhiteCar::Start() { wing::EverySecond(this, &WhiteCar::DriveCar); }

// Child order under "Bus" fixes each buggy's index, which the ride callbacks carry. A second call
// returns at once, so no bay is added twice and the indices stay valid.
void WhiteCar::Init() {
  if (!buses.empty()) return;
  Transform* bays = transform()->Find("Bus");
  if (!bays) return;
  for (Transform* bay : bays->children()) {
    WhiteCarBuggy b;
    b.bay = bay;
    Transform* driver = bay->Find("Driver");
    b.driver = driver ? driver->gameObject()->GetComponent<NPC>() : nullptr;
    b.model = bay->Find("Driver/Model");
    b.seats = bay->Find("Driver/Seats");
    b.lockIcon = bay->Find("BusLock");
    if (NPC* npc = b.driver.get()) {
      npc->HideBoxCollider();
      npc->speed = npc->walkSpeed = kBuggySpeed;
    }
    wing::Show(b.model.get(), false);
    buses.push_back(std::move(b));
  }
}

int WhiteCar::OpenBuggies() const {
  return static_cast<int>(std::count_if(buses.begin(), buses.end(), [](const auto& b) { return b.unlock; }));
}

// Opens the first locked bay in order: three calls on four fresh bays open indices 0, 1 and 2.
// With all bays open, a further call changes no buggy.
void WhiteCar::AddCar() {
  for (size_t i = 0; i < buses.size(); ++i) {
    WhiteCarBuggy& b = buses[i];
    if (b.unlock) continue;
    b.unlock = true;
    if (NPC* npc = b.driver.get()) npc->meetWeight = static_cast<float>(i);
    wing::Show(b.model.get(), true);
    wing::Show(b.lockIcon.get(), false);
    break;
  }
  unlock = true;
}

void WhiteCar::ToCar(Actor* leader) {
  ParkingLot* lot = ParkingLot::FindLive();
  if (!lot || !lot->GetIntoParkingLotFromCemetery(leader, false)) {
    // A family without its parking space has no car to return to; it goes.
    Log::Warn("WhiteCar: a family leaves without its car");
    if (engine::Ref<Actor> body = leader->relatedPerson) body->Disable();
    leader->Disable();
  }
}

void WhiteCar::ApplyDriveCar(Actor* actor) {
  if (!actor) return;
  // The choice falls here, not on arrival: a family sent on foot keeps walking even if a buggy is
  // bought before its callback runs.
  if (unlock) {
    actorQueue.emplace_back(actor);
    return;
  }
  // No buggy yet: the family walks to its car, and pays no fare.
  engine::Ref<WhiteCar> self(this);
  engine::Ref<Actor> a(actor);
  actor->action.emplace_back([self, a] {
    WhiteCar* w = self.get();
    Actor* v = a.get();
    if (!w || !v) return;
    const std::vector<Vector3> walk = w->GetActorPath(0);
    v->SetPath(walk, false, false, true);
    if (v->actorModel) v->actorModel->FamilyFollow(walk, false, true);
    ToCar(v);
  });
}

void WhiteCar::DriveCar() {
  // Leaders that have gone are dropped first, so the front of the queue is a live actor when it is
  // read below.
  std::erase_if(actorQueue, [](const engine::Ref<Actor>& a) { return !a; });
  if (actorQueue.empty()) return;
  auto it = std::find_if(buses.begin(), buses.end(), [](const auto& b) { return b.unlock && !b.busy && b.driver; });
  if (it == buses.end()) return;
  WhiteCarBuggy& b = *it;
  // Claimed before the walk starts; otherwise the next tick could give the same buggy to a second
  // family.
  b.busy = true;
  b.actor = actorQueue.front();
  actorQueue.erase(actorQueue.begin());
  Actor* leader = b.actor.get();
  Transform* bay = b.bay.get();
  const Vector3 target = bay->position() + bay->forward() * 3.0f;
  // The walk has two straight legs. With the leader at (0,0,0), the target at (4,0,6) and the
  // stand's right at (1,0,0), the corner is (0,0,6), so the sideways part comes last.
  const Vector3 corner = wing::Corner(leader->transform()->position(), target, transform()->right());
  const std::vector<Vector3> walk{corner, target};
  leader->SetPath(walk, false, false, true);
  if (leader->actorModel) leader->actorModel->FamilyFollow(walk, false, true);
  const size_t index = static_cast<size_t>(it - buses.begin());
  engine::Ref<WhiteCar> self(this);
  leader->action.emplace_back([self, index] {
    if (WhiteCar* w = self.get()) w->Board(index);
  });
}

void WhiteCar::Board(size_t index) {
  WhiteCarBuggy& b = buses[index];
  Actor* leader = b.actor.get();
  NPC* driver = b.driver.get();
  // Either may have gone during the walk. The buggy is released here, or it would stay busy with
  // nobody to drive.
  if (!leader || !driver) {
    b.busy = false;
    b.actor = nullptr;
    return;
  }
  // Rider and family sit on the buggy's seats and ride with it.
  std::vector<Actor*> riders{leader};
  for (Actor* f : wing::Family(leader)) riders.push_back(f);
  Transform* seats = b.seats.get();
  for (size_t j = 0; j < riders.size(); ++j) {
    Actor* r = riders[j];
    r->PathClear();
    // Riders beyond the last seat share it: with three seats, five riders take 0, 1, 2, 2, 2.
    // Without a seats node they hang on the driver itself.
    Transform* seat = seats ? seats->GetChild(static_cast<int>(std::min<size_t>(j, seats->childCount() - 1))) : nullptr;
    r->transform()->SetParent(seat ? seat : driver->transform(), false);
    r->transform()->SetLocalPosition(Vector3(0, 0, 0));
    r->transform()->SetLocalEulerAngles(Vector3(0, 0, 0));
    r->PlayAnimation("Sit");
  }
  Transform* bay = b.bay.get();
  std::vector<Vector3> drive{bay->position() + bay->forward() * 9.0f};
  const std::vector<Vector3> route = GetActorPath(1);
  drive.insert(drive.end(), route.begin(), route.end());
  driver->SetPath(drive, false);
  driver->PlayAnimation("Walk");
  engine::Ref<WhiteCar> self(this);
  OnArrival(driver, [self, index] {
    if (WhiteCar* w = self.get()) w->DropOff(index);
  });
}

int WhiteCar::WhiteCharge(int baseCharge) {
  const DirectorManager* d = DirectorManager::Instance();
  return wing::RatioFee(baseCharge, d ? static_cast<double>(d->buggyCharge) : 1.0);
}

void WhiteCar::DropOff(size_t index) {
  WhiteCarBuggy& b = buses[index];
  NPC* driver = b.driver.get();
  if (!driver) return;
  if (Actor* leader = b.actor.get()) {
    const bool vip = leader->IsVIP();
    Counters::Add("buggy_rides", 1);
    // The visitor's multiplier applies first, then the ratio cuts the fraction: charge 25,
    // multiplier 3 and ratio 1.5 give 75, then 112.5, paid as 112.
    wing::PayFee(WhiteCharge(wing::BaseFee(whiteCarCharge, leader)), vip, ResourcesChannel::CrematoriumWhiteCar,
                 driver->transform()->position() + Vector3(0, 1, 0));
    const Factory* factory = Factory::FindLive();
    Transform* home = factory && factory->visitorCreatePoint ? factory->visitorCreatePoint.get() : nullptr;
    // The rider leaves the seat before its world position is set, so the place beside the buggy
    // holds whatever the change of parent did to the pose.
    leader->transform()->SetParent(home, false);
    if (leader->actorModel) leader->actorModel->SetParentFamily(home);
    leader->transform()->SetPosition(driver->transform()->position() - driver->transform()->right() * 2.0f);
    leader->transform()->SetLocalEulerAngles(Vector3(0, 0, 0));
    if (leader->actorModel) {
      leader->actorModel->ShowFamily(leader, true, transform()->forward());
      leader->actorModel->FaimlyPlayAnimation("Walk");
    }
    leader->PlayAnimation("Walk");
    engine::Ref<Actor> l(leader);
    leader->action.emplace_back([l] {
      if (Actor* v = l.get()) ToCar(v);
    });
  }
  // Only the rider is cleared; `busy` stays set, so DriveCar leaves this buggy alone until it is
  // nearly home.
  b.actor = nullptr;
  // A second later the buggy drives its loop home and frees itself on the last leg.
  engine::Ref<WhiteCar> self(this);
  // The lambda takes its values as parameters, not captures: parameters are copied into the
  // coroutine's frame, while captures would die with the temporary lambda during the wait.
  StartRoutine(
      [](engine::Ref<WhiteCar> w, size_t i) -> engine::Routine {
        co_await engine::WaitForSeconds(1.0f);
        WhiteCar* stand = w.get();
        if (!stand) co_return;
        NPC* npc = stand->buses[i].driver.get();
        Transform* bay = stand->buses[i].bay.get();
        if (!npc || !bay) co_return;
        npc->SetPath(stand->GetActorPath(2), false);
        npc->SetPath(std::vector<Vector3>{bay->position() + bay->forward() * 9.0f}, false);
        OnArrival(npc, [w, i] {
          WhiteCar* s = w.get();
          if (!s) return;
          WhiteCarBuggy& buggy = s->buses[i];
          if (NPC* n = buggy.driver.get(); n && buggy.bay) {
            n->SetPath(std::vector<Vector3>{buggy.bay->position()}, false);
            engine::Ref<engine::Transform> bayRef = buggy.bay;
            OnArrival(n, [w, i, bayRef] {
              if (WhiteCar* s2 = w.get())
                if (NPC* n2 = s2->buses[i].driver.get(); n2 && bayRef) {
                  n2->transform()->SetRotation(bayRef->rotation());
                  n2->PlayAnimation("Idle");
                }
            });
          }
          // Free again 9 units before the bay, a little over a second's drive at kBuggySpeed,
          // without waiting for the buggy to park.
          buggy.busy = false;
        });
      }(self, index),
      "WhiteCarReturn");
}

bool WhiteCar::TryGetCameraPosition(int unitKey, int dataid, Vector3& target, float& size, CallBack& cb) {
  const Vector3 anchor = cameraOffsetPoint ? cameraOffsetPoint->position() : transform()->position();
  return wing::FrameStand(anchor, 21, 2101, 2102, 17.16f, 19.16f, unitKey, dataid, target, size, lastTargetPosition, cb);
}

// Points at the first child of the slot's build whose own first child is active; when there is
// none, tipPosition stays untouched.
bool WhiteCar::TryGetTipPosition(int unitID, int dataId, Vector3& tipPosition) const {
  if (unitID != 2101) return false;
  for (const auto& b : buildIds)
    if (b.unitId == dataId && b.build)
      for (Transform* c : b.build->children())
        if (Transform* first = c->GetChild(0); first && first->gameObject()->activeInHierarchy()) {
          tipPosition = c->position();
          return true;
        }
  return false;
}

bool WhiteCar::TryGetUpgradeFxPosition(int dataid, Vector3& position) const {
  Transform* slot = wing::SlotOf(buildIds, dataid);
  if (slot) position = slot->position();
  return slot;
}
