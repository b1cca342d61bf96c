/*
 * Collects the vehicle's parts from child objects and seats a rider with family on it. Passengers
 * become children of the driver's transform, so the path BusDepart gives the driver carries them
 * along. The AddActor overload with a stop position queues a walk and ends in the other overload,
 * which does the seating.
 */
#include "facilities/final_rest/Bus.h"

#include <string>

#include "core/Tavek.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "facilities/arrivals/Actor.h"
#include "facilities/arrivals/AnimationName.h"
#include "facilities/arrivals/NPC.h"

void Bus::Awake() {
  seat = transform();
  if (engine::Transform* d = transform()->Find("Bus")) {
    driver = d->gameObject()->GetComponent<NPC>();
    busModel = d->Find("Car_Minibus_1");
    busSeat.clear();
    // Seats are found by position, as the second child of "Bus", and their order decides who sits
    // where.
    if (engine::Transform* seats = d->GetChild(1)) {
      std::vector<engine::Transform*> all;
      Tavek::GetAllChild(all, seats, false);
      for (engine::Transform* s : all) busSeat.emplace_back(s);
    }
  }
  if (engine::Transform* l = transform()->Find("BusLock")) lockIcon = l->gameObject();
}

void Bus::Start() {
  if (NPC* d = driver.get()) {
    d->speed = static_cast<float>(speed);
    d->walkSpeed = static_cast<float>(speed);
    d->npcType = NPCType::Driver;
  }
}

void Bus::UnlockBus() {
  if (engine::GameObject* icon = lockIcon.get()) icon->SetActive(false);
}

void Bus::AddActor(Actor* rider, const engine::Vector3& busStationPos) {
  if (!rider) return;
  // Set before the walk starts, so the bus already counts as taken.
  actor = rider;
  const engine::Vector3 door = busStationPos - engine::Vector3(1, 0, 0);
  rider->SetPath(door, false, false, false);
  if (rider->actorModel) rider->actorModel->FamilyFollow(door, false, false);
  engine::Ref<Bus> self(this);
  engine::Ref<Actor> r(rider);
  rider->action.emplace_back([self, r] {
    if (self && r) self->AddActor(r.get());
  });
}

void Bus::AddActor(Actor* rider) {
  if (!rider) return;
  actor = rider;
  NPC* d = driver.get();
  if (!d) return;
  engine::Transform* on = d->transform();
  // Parented first, because sitAt writes local coordinates.
  rider->transform()->SetParent(on, false);
  rider->PlayAnimation(AnimationName::Sit);
  const auto sitAt = [](Actor* a, const engine::Transform* s) {
    a->transform()->SetLocalPosition(s->localPosition());
    a->transform()->SetLocalEulerAngles(s->localEulerAngles());
  };
  if (!busSeat.empty() && busSeat[0]) sitAt(rider, busSeat[0].get());
  if (!rider->actorModel) return;
  rider->actorModel->SetParentFamily(on);
  rider->actorModel->FaimlyPlayAnimation(AnimationName::Sit);
  // Drops any walk still queued, which would pull the family off their seats.
  rider->actorModel->FaimlyPathClear();
  const auto& family = rider->actorModel->familys;
  // Seat 0 is the rider's, so four seats place three family members; further ones ride along
  // without a seat position.
  for (size_t i = 0; i < family.size() && i + 1 < busSeat.size(); ++i)
    if (Actor* m = family[i].get(); m && busSeat[i + 1]) sitAt(m, busSeat[i + 1].get());
}

void Bus::BusDepart(std::span<const engine::Vector3> points, float delay) {
  if (NPC* d = driver.get()) d->DelaySetPath(points, delay);
}
