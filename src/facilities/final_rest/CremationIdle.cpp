/*
 * Runs the waiting room as a queue in front of a fixed set of sofa groups. Init builds the groups
 * from the scene, all locked, and InitCrematoriumIdleRoom opens the first few. Each tick hands at
 * most one group to the oldest waiting leader, whose family then walks in by chained actor
 * actions. The group stays taken until ActorOutCremationIdleRoom sends that leader off with the
 * urn. Seats, use, unlock and actors share one group index throughout.
 */
#include "facilities/final_rest/CremationIdle.h"

#include <algorithm>

#include "core/ResourcesChannel.h"
#include "core/UIServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "facilities/arrivals/Actor.h"
#include "facilities/arrivals/ActorModel.h"
#include "facilities/final_rest/BoneAsh.h"
#include "facilities/final_rest/WingBuild.h"
#include "managers/DirectorManager.h"

namespace {
using engine::Transform;
using engine::Vector3;
}  // namespace

int CrematoriumIdleRoom::SeatOf(const Actor* actor) const {
  // Null is turned away first because a group that has seated nobody holds an empty ref, which
  // would match it.
  if (!actor) return -1;
  for (size_t k = 0; k < actors.size(); ++k)
    if (actors[k].get() == actor) return static_cast<int>(k);
  return -1;
}

// A result of 0 may mean group 0 or no group, so check actors[0] before acting on it.
int CrematoriumIdleRoom::GetSeat(const Actor* actor) const { return std::max(0, SeatOf(actor)); }

void CremationIdle::Start() { wing::EverySecond(this, &CremationIdle::IntoCrematoriumIdleRoom); }

void CremationIdle::Init() {
  CrematoriumIdleRoom& r = crematoriumIdleRoom;
  // Groups are appended below, so a second run would double them.
  if (!r.seats.empty()) return;
  Transform* room = transform()->Find("CrematoriumIdleRoom/Room");
  if (!room) return;
  r.door = room->Find("Door");
  r.sofa = room->Find("Sofa");
  for (Transform* c : room->children()) {
    const std::string& name = c->gameObject()->name();
    // The name is cut at its first underscore: "Seat_2" and plain "Seat" pass, "SeatRow_2" does
    // not.
    if (name.substr(0, name.find('_')) != "Seat") continue;
    std::vector<engine::Ref<Transform>> group;
    for (Transform* s : c->children()) group.emplace_back(s);
    // All four lists must grow together, since Groups() counts only seats and its range is used to
    // index the others.
    r.seats.push_back(std::move(group));
    r.use.push_back(false);
    r.unlock.push_back(false);
    r.actors.emplace_back();
  }
  for (int k = 0; k < r.Groups(); ++k) ShowSofas(k, false);
}

void CremationIdle::ShowSofas(int group, bool shown) {
  if (Transform* sofa = crematoriumIdleRoom.sofa.get()) {
    // Sofa models are ordered in pairs, so group 2 owns children 4 and 5.
    wing::Show(sofa->GetChild(2 * group), shown);
    wing::Show(sofa->GetChild(2 * group + 1), shown);
  }
}

void CremationIdle::UpgradeScene(int level, bool isInit) {
  // The base upgrade goes first, so locked groups end up hidden whatever it has shown.
  SceneBuildBase::UpgradeScene(level, isInit);
  for (int k = 0; k < crematoriumIdleRoom.Groups(); ++k)
    if (!crematoriumIdleRoom.unlock[static_cast<size_t>(k)]) ShowSofas(k, false);
}

void CremationIdle::InitCrematoriumIdleRoom(int count) {
  // Opens a prefix: a count of 3 unlocks groups 0 to 2. A count above the number of groups is cut
  // short, and a smaller later count locks nothing again.
  for (int k = 0; k < count && k < crematoriumIdleRoom.Groups(); ++k) {
    crematoriumIdleRoom.unlock[static_cast<size_t>(k)] = true;
    ShowSofas(k, true);
  }
}

void CremationIdle::ApplyIntoCrematoriumIdleRoom(Actor* actor) {
  if (actor) cremationIdleActorList.emplace_back(actor);
}

void CremationIdle::IntoCrematoriumIdleRoom() {
  // Emptied refs go first, so the front of the queue taken below is a live leader.
  std::erase_if(cremationIdleActorList, [](const engine::Ref<Actor>& a) { return !a; });
  if (cremationIdleActorList.empty()) return;
  CrematoriumIdleRoom& r = crematoriumIdleRoom;
  int k = -1;
  for (int g = 0; g < r.Groups(); ++g)
    if (!r.use[static_cast<size_t>(g)] && r.unlock[static_cast<size_t>(g)]) {
      k = g;
      break;
    }
  // With no open free group the queue is left untouched and the next tick tries again.
  if (k < 0) return;
  const auto u = static_cast<size_t>(k);
  r.use[u] = true;
  std::vector<Transform*> seats;
  for (const auto& s : r.seats[u])
    if (s) seats.push_back(s.get());
  // A group with four or more seats loses one at random, so four seats take three people and the
  // empty place varies.
  if (seats.size() >= 4) seats.erase(seats.begin() + engine::Random::Global().Range(0, static_cast<int>(seats.size())));
  engine::Ref<Actor> leaderRef = cremationIdleActorList.front();
  cremationIdleActorList.erase(cremationIdleActorList.begin());
  r.actors[u] = leaderRef;
  Actor* leader = leaderRef.get();
  if (seats.empty()) return;
  // One turning point, worked out from the leader's position and the first remaining seat, serves
  // the whole family.
  const Vector3 corner = wing::Corner(leader->transform()->position(), seats[0]->position(), transform()->forward());
  std::vector<Actor*> family{leader};
  for (Actor* f : wing::Family(leader)) family.push_back(f);
  for (size_t j = 0; j < family.size(); ++j) {
    Actor* m = family[j];
    m->SetPath(corner, j != 0, false, true);
    // Member j takes seat j. With three seats, a fifth member (j = 4) walks to the corner and gets
    // no seat.
    if (j >= seats.size()) continue;
    engine::Ref<Actor> mr(m);
    engine::Ref<Transform> seat(seats[j]);
    // Refs are captured and tested again at each stage, because the actor or seat may be gone by
    // the time the action runs.
    m->action.emplace_back([mr, seat] {
      Actor* a = mr.get();
      if (!a || !seat) return;
      a->SetPath(seat->position(), false, false, true);
      a->action.emplace_back([mr, seat] {
        Actor* b = mr.get();
        if (!b || !seat) return;
        b->DOLocalRotate(seat->eulerAngles());
        b->PlayAnimation("Sit");
      });
    });
  }
}

int CremationIdle::CremationIdleCharge(int baseCharge) {
  const DirectorManager* d = DirectorManager::Instance();
  // Without a DirectorManager the ratio is 1.0; otherwise the room's own ratio is multiplied by
  // the one for all modules.
  return wing::RatioFee(baseCharge, d ? static_cast<double>(d->cremationIdleCharge) * d->allModuleChargeRatio : 1.0);
}

void CremationIdle::ActorOutCremationIdleRoom(Actor* actor, BoneAshRoom* boneAshRoom, int indexSeat) {
  if (!actor) return;
  CrematoriumIdleRoom& r = crematoriumIdleRoom;
  std::vector<Actor*> followers = wing::Family(actor);
  if (!followers.empty()) actor->ExchangeModelAndPostion(followers.back());
  if (Actor* body = actor->relatedPerson.get()) {
    if (body->actorModel) wing::Show(body->actorModel->boneAshBox.get(), true);
    // As a child of the leader, half a unit ahead, the body moves along with it for the whole
    // walk.
    body->transform()->SetParent(actor->transform(), false);
    body->transform()->SetLocalPosition(Vector3(0, 0, 0.5f));
  }
  actor->PlayAnimation("PromoteCar");
  std::vector<Vector3> route;
  if (Transform* door = r.door.get()) {
    // The route turns once before the door; with no door it stays empty. Leader and followers are
    // given the same one.
    route.push_back(wing::Corner(actor->transform()->position(), door->position(), transform()->right()));
    route.push_back(door->position());
  }
  actor->SetPath(route, false, false, true);
  if (actor->actorModel) {
    actor->actorModel->FamilyFollow(route, true, true);
    actor->actorModel->FaimlyPlayAnimation("Walk");
  }
  engine::Ref<Actor> leader(actor);
  // The columbarium is looked up only when this runs, but boneAshRoom is held as a raw pointer and
  // must outlive the walk.
  actor->action.emplace_back([leader, boneAshRoom] {
    if (Actor* a = leader.get())
      if (BoneAsh* columbarium = BoneAsh::FindLive()) columbarium->IntoBoneAshRoom(a, boneAshRoom);
  });
  // Only the group this family holds comes free.
  if (indexSeat >= 0 && indexSeat < r.Groups() && r.actors[static_cast<size_t>(indexSeat)].get() == actor)
    r.use[static_cast<size_t>(indexSeat)] = false;
  // The base fee comes from the room's charge and this actor, then takes the manager's ratio.
  wing::PayFee(CremationIdleCharge(wing::BaseFee(r.charge, actor)), actor->IsVIP(), ResourcesChannel::CremationIdle,
               actor->transform()->position() + Vector3(0, 3, 0));
}

bool CremationIdle::TryGetCameraPosition(int unitKey, int dataid, Vector3& target, float& size, CallBack& cb) {
  // Without a cameraOffsetPoint the view is framed on the room's own position.
  const Vector3 anchor = cameraOffsetPoint ? cameraOffsetPoint->position() : transform()->position();
  return wing::FrameStand(anchor, 19, 1901, 1902, 17.156f, 19.156f, unitKey, dataid, target, size, lastTargetPosition, cb);
}
