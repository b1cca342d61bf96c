/*
 * Carries one body at a time through each furnace room: ApplyIntoCremationRoom claims a room and
 * sends the carrier, PickUp fetches the coffin and brings the family along, LayIn puts the body on
 * the tray, Burn runs the fire, takes the fee and tidies, and DeliverAsh brings the urn to the
 * waiting family. The steps are chained by walk-arrival callbacks and routines that hold
 * characters as engine::Ref, because people can vanish between two steps. A room's use flag, set
 * at the claim, keeps other bodies out until FurnaceCooled clears it or PickUp finds nothing to
 * carry. Cooling is counted by a one-second tick beside these routines. Init has to build the
 * rooms before one can be opened or claimed.
 */
#include "facilities/final_rest/Cremation.h"

#include <algorithm>
#include <utility>

#include "config/BuildingLevelData.h"
#include "config/G.h"
#include "config/GameData.h"
#include "core/Counters.h"
#include "core/EffectManager.h"
#include "core/Log.h"
#include "core/ResourcesChannel.h"
#include "core/SpeedManager.h"
#include "core/UIServices.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/motion/Tweens.h"
#include "facilities/arrivals/Actor.h"
#include "facilities/arrivals/ActorModel.h"
#include "facilities/arrivals/NPC.h"
#include "facilities/final_rest/BoneAsh.h"
#include "facilities/final_rest/CremationIdle.h"
#include "facilities/final_rest/Memorial.h"
#include "facilities/final_rest/WingBuild.h"
#include "managers/DirectorManager.h"
#include "offers/AdPlacement.h"
#include "ui/BuildType.h"
#include "ui/SceneCanvas.h"

namespace {
using engine::Transform;
using engine::Vector3;

Transform* Barrow(NPC* npc) { return npc ? npc->transform()->Find("barrow") : nullptr; }
void ShowBarrow(NPC* npc, bool shown) { wing::Show(Barrow(npc), shown); }
Transform* Fire(const CremationRoom& room) {
  return room.furnace ? room.furnace->Find("Fx_IncineratorFirePlane_1") : nullptr;
}
void PlayFurnace(const CremationRoom& room, const char* state) {
  if (engine::Animator* anim = room.furnace ? room.furnace->gameObject()->GetComponent<engine::Animator>() : nullptr)
    anim->Play(state);
}
Transform* Tray(const CremationRoom& room) { return room.stoveSeat ? room.stoveSeat->GetChild(0) : nullptr; }
// A missing path yields a shared empty list, so callers can take the result by reference and test
// it with empty().
const std::vector<Vector3>& PathOf(const CremationRoom& room, size_t i) {
  static const std::vector<Vector3> none;
  return i < room.npcPath.size() ? room.npcPath[i] : none;
}
// Runs `then` when the worker has walked what it was given.
template <class Fn>
void OnArrival(NPC* npc, Fn&& then) {
  // Callbacks are added to those already waiting, so a new job clears the list first. With no
  // worker the callback is dropped and the chain of steps ends there.
  if (npc) npc->action.emplace_back(std::forward<Fn>(then));
}
}  // namespace

void Cremation::Start() { wing::EverySecond(this, &Cremation::FurnaceCooling); }

void Cremation::Init() {
  // The rooms are built once. Later steps keep indexes and references into cremationRooms across
  // waits, so the vector must not grow or shrink after this.
  if (!cremationRooms.empty()) return;
  Transform* rooms = transform()->Find("BurnRoom");
  if (!rooms) return;
  SceneCanvas* canvas = UIServices::Current().GetSceneCanvas();
  const GameData* gd = G::dc.gd.get();
  for (int i = 0; i < rooms->childCount(); ++i) {
    Transform* r = rooms->GetChild(i);
    const std::string& name = r->gameObject()->name();
    // The part before the first underscore must be exactly "Room": "Room_2" and plain "Room" pass,
    // "RoomSign_1" does not.
    if (name.substr(0, name.find('_')) != "Room") continue;
    CremationRoom room;
    // The id follows the child position and counts skipped children too. With Room_1, Lamp, Room_2
    // the ids are unitIdIndex and unitIdIndex + 2, so reordering the children renumbers the
    // furnaces.
    room.unitId = unitIdIndex + i;
    room.stoveSeat = r->Find("StoveSeat");
    room.door = r->Find("Door");
    room.cryNode = r->Find("CryNode");
    room.lockMask = r->Find("blackmask");
    room.furnace = r->Find("Furnace");
    PlayFurnace(room, "Idle");
    wing::Show(room.lockMask.get(), true);
    for (auto [who, slot] : {std::pair{"NPC/npcCoffin", &room.npcCoffin}, std::pair{"NPC/npcBoneAsh", &room.npcBoneAsh}}) {
      Transform* t = r->Find(who);
      NPC* npc = t ? t->gameObject()->GetComponent<NPC>() : nullptr;
      if (npc) {
        // Both workers stay hidden until AddCremationRoom opens their furnace.
        wing::Show(t, false);
        ShowBarrow(npc, false);
      }
      *slot = npc;
    }
    if (Transform* paths = r->Find("Path")) {
      for (Transform* p : paths->children()) room.npcPath.push_back(wing::ChildPositions(p));
      wing::Show(paths, false);
    }
    if (canvas && room.stoveSeat) {
      room.bar = canvas->CreateBar(room.stoveSeat->position() + barPoint);
      engine::Ref<Cremation> self(this);
      const int unitId = room.unitId;
      // The callback finds the room by unit id, not by address: the local room is moved into the
      // vector below, and the vector may move its elements again while it grows.
      room.timeText = canvas->CreateTimeText(
          room.stoveSeat->position() + timeTextPoint, gd ? gd->costSettingData.furnaceResetDiamondCost : 0, 0,
          [self, unitId] {
            if (Cremation* c = self.get())
              if (CremationRoom* cr = c->RoomOf(unitId)) c->FurnaceCooled(*cr);
          },
          BuildType::Cremation, AdPlacement::Cremation, "furnace_reset", true);
      wing::Show(room.timeText.get(), false);
    }
    cremationRooms.push_back(std::move(room));
  }
  // The boards exist only now, so a cooling time stored before Init is handed to them here.
  InitCremationRoomCoolTime(CremationRoom::coolTime);
}

CremationRoom* Cremation::RoomOf(int unitId) {
  for (auto& r : cremationRooms)
    if (r.unitId == unitId) return &r;
  return nullptr;
}

void Cremation::LightOpenFurnaces() {
  for (auto& room : cremationRooms) {
    wing::Show(Fire(room), room.unlock);
  }
}

// The fires are set again after the base class has done its upgrade, so this order matters.
void Cremation::UpgradeScene(int level, bool isInit) {
  SceneBuildBase::UpgradeScene(level, isInit);
  // A new building model would leave every furnace dark; the open ones burn on.
  LightOpenFurnaces();
}

void Cremation::AddCremationRoom(int unitId, int charge, bool isInit) {
  if (cremationRooms.empty()) return;
  CremationRoom* room = RoomOf(unitId);
  if (!room) {
    Log::Debug("Cremation: no furnace room {} to open", unitId);
    return;
  }
  // Opening twice changes nothing, not even the charge; a new charge for an open furnace goes
  // through InitCremationCharge.
  if (room->unlock) return;
  room->unlock = true;
  room->charge = charge;
  room->state = FurnaceState::Free;
  wing::Show(room->lockMask.get(), false);
  for (NPC* npc : {room->npcCoffin.get(), room->npcBoneAsh.get()})
    if (npc) {
      npc->gameObject()->SetActive(true);
      npc->PlayAnimation("Idle");
    }
  wing::Show(Fire(*room), true);
  // Only a furnace opened during play gives the unlock reward; one opened with isInit does not.
  if (!isInit && room->lockMask && !EffectManager::InstanceNull())
    EffectManager::Instance()->GetUnlockExp(room->lockMask->position(), Vector3(90, 0, 0), 1);
}

void Cremation::InitCremationCharge(int unitId, int charge) {
  // Burn reads the charge when the fire ends, so a change made during a cremation already counts
  // for that body. An unknown unit id is ignored.
  if (CremationRoom* room = RoomOf(unitId)) room->charge = charge;
}

// The time is shared by the furnaces and applies to those already cooling: with 20 seconds
// elapsed, a change from 30 to 15 frees the furnace at its next tick.
void Cremation::InitCremationRoomCoolTime(float seconds) {
  CremationRoom::coolTime = seconds;
  if (SceneCanvas* canvas = UIServices::Current().GetSceneCanvas())
    for (auto& room : cremationRooms)
      if (room.timeText) canvas->SetTextMaxTime(room.timeText.get(), seconds);
}

// Claims the first open, unused furnace in room order. Whatever can refuse is checked before the
// room is marked used, so false leaves nothing to undo and the caller may ask again. The memorial
// room is kept as a plain pointer through the walks and must stay at its address until its use
// flag is cleared.
bool Cremation::ApplyIntoCremationRoom(Actor* corpse, MemorialRoom* memorialRoom) {
  if (!corpse || !memorialRoom) return false;
  auto it = std::find_if(cremationRooms.begin(), cremationRooms.end(), [](const auto& r) { return r.unlock && !r.use; });
  if (it == cremationRooms.end()) return false;
  CremationRoom& room = *it;
  NPC* carrier = room.npcCoffin.get();
  if (!carrier || !room.door || !memorialRoom->door || !memorialRoom->coffinSeat) return false;
  room.use = true;
  room.state = FurnaceState::Fetching;
  const size_t index = static_cast<size_t>(it - cremationRooms.begin());
  carrier->npcState = NPCState::Work;
  carrier->walkSpeed = 3.2f;
  carrier->action.clear();
  carrier->SetPath(PathOf(room, 0), true);
  ShowBarrow(carrier, true);
  carrier->PlayAnimation("PromoteCar");
  engine::Ref<Cremation> self(this);
  engine::Ref<Actor> body(corpse);
  engine::Ref<NPC> c(carrier);
  const Vector3 fwd = transform()->forward();
  OnArrival(carrier, [self, body, c, index, memorialRoom, fwd] {
    NPC* npc = c.get();
    if (!npc) return;
    // The carrier goes first to a point one unit outside the door along the building's forward
    // axis, then to one two units off the coffin's seat, and only there picks up the body.
    const std::vector<Vector3> way{memorialRoom->door->position() + fwd,
                                   memorialRoom->coffinSeat->position() + fwd * 2.0f};
    npc->SetPath(way, false);
    OnArrival(npc, [self, body, index, memorialRoom] {
      if (Cremation* cr = self.get()) cr->PickUp(body, index, memorialRoom);
    });
  });
  return true;
}

void Cremation::PickUp(engine::Ref<Actor> corpse, size_t index, MemorialRoom* memorialRoom) {
  CremationRoom& room = cremationRooms[index];
  NPC* carrier = room.npcCoffin.get();
  Actor* body = corpse.get();
  if (!carrier || !body) {
    // Nothing to carry any more: the furnace and the memorial room come free.
    memorialRoom->use = false;
    room.use = false;
    room.state = FurnaceState::Free;
    return;
  }
  // The carrier matches the family's pace a little slower: a body speed of 3 gives 2.7, while 2 or
  // less gives a flat 2.
  carrier->walkSpeed = body->walkSpeed > 2 ? body->walkSpeed * 0.9f : 2.0f;
  body->ShowBoxCollider();
  if (Transform* barrow = Barrow(carrier)) {
    body->transform()->SetParent(barrow, false);
    body->transform()->SetLocalPosition(Vector3(0, -0.4f, 0.5f));
    body->transform()->SetLocalEulerAngles(Vector3(0, 0, 0));
  }
  const Vector3 fwd = transform()->forward();
  const Vector3 out = memorialRoom->door->position() + fwd;
  // This first leg ends just outside the door, so that its arrival can release the memorial room
  // before the longer walk to the furnace begins.
  carrier->SetPath(std::vector<Vector3>{out}, false);
  // The family gets up and goes to mourn in front of the furnace.
  if (Actor* visitor = body->relatedPerson.get()) {
    visitor->Sit(false);
    if (visitor->actorModel) visitor->actorModel->FamilySit(false);
    visitor->PlayAnimation("Walk");
    if (visitor->actorModel) visitor->actorModel->FaimlyPlayAnimation("Walk");
    std::vector<Vector3> way{out};
    const auto& back = PathOf(room, 1);
    // The family shares only the first two points of the carrier's path and then turns off to its
    // mourning place.
    for (size_t k = 0; k < 2 && k < back.size(); ++k) way.push_back(back[k]);
    if (room.cryNode) way.push_back(room.cryNode->position());
    visitor->SetPath(way, false, false, true);
    if (visitor->actorModel) visitor->actorModel->FamilyFollow(way, false, true);
    engine::Ref<Actor> v(visitor);
    engine::Ref<Transform> cry = room.cryNode;
    engine::Ref<Transform> stove = room.stoveSeat;
    visitor->action.emplace_back([v, cry, stove] {
      Actor* a = v.get();
      if (!a || !cry || !stove) return;
      if (a->actorModel) {
        // The relatives stand one and two units in front of the mourning place, on the line it
        // faces.
        const std::vector<Vector3> spots{cry->position() + cry->forward(), cry->position() + cry->forward() * 2.0f};
        a->actorModel->FamilyPoint(spots);
        a->actorModel->FamilyWorship(stove->eulerAngles() - Vector3(0, 180, 0));
      }
      // Adding 180 here and subtracting it for the relatives gives the same heading: a stove at 90
      // degrees yields 270 and -90.
      a->DOLocalRotate(stove->eulerAngles() + Vector3(0, 180, 0));
      a->StandCry(true);
    });
  }
  engine::Ref<Cremation> self(this);
  engine::Ref<NPC> c(carrier);
  OnArrival(carrier, [self, c, corpse, index, memorialRoom] {
    // The memorial room is released before the checks below, so it comes free even when the
    // building or the carrier is gone by now.
    memorialRoom->use = false;
    Cremation* cr = self.get();
    NPC* npc = c.get();
    if (!cr || !npc) return;
    npc->SetPath(PathOf(cr->cremationRooms[index], 1), false);
    OnArrival(npc, [self, corpse, index] {
      if (Cremation* cr2 = self.get()) cr2->LayIn(corpse, index);
    });
  });
}

void Cremation::LayIn(engine::Ref<Actor> corpse, size_t index) {
  // The routine takes its values as parameters. Captures would live in the temporary lambda, which
  // is gone by the time the routine resumes after its first wait.
  StartRoutine(
      [](Cremation* self, engine::Ref<Actor> body, size_t i) -> engine::Routine {
        CremationRoom& room = self->cremationRooms[i];
        // The tray slides out, the carrier turns back, and the body is laid on the tray.
        co_await engine::WaitForSeconds(0.8f);
        if (NPC* npc = room.npcCoffin.get()) npc->PlayAnimation("Idle");
        co_await engine::WaitForSeconds(1.5f);
        // The worker and the body are looked up again after each wait, since either may have been
        // removed meanwhile.
        NPC* npc = room.npcCoffin.get();
        Actor* b = body.get();
        if (b) {
          if (Transform* tray = Tray(room)) {
            b->transform()->SetParent(tray, false);
            b->transform()->SetLocalPosition(Vector3(0, -0.4f, -2.5f));
            b->transform()->SetLocalEulerAngles(Vector3(0, 180, 0));
          }
          b->HideBoxCollider();
        }
        if (npc) {
          if (room.stoveSeat) npc->DOLocalRotate(room.stoveSeat->eulerAngles() + Vector3(0, 90, 0));
          npc->PlayAnimation("Idle");
          ShowBarrow(npc, false);
        }
        self->StartRoutine(self->Burn(body, i), "Burn");
      }(this, std::move(corpse), index),
      "LayIn");
}

// The two director factors multiply: 1.5 for cremation and 2 for all modules pass a ratio of 3.
// Without a director the ratio is 1.
int Cremation::CremationFurnaceCharge(int baseCharge) {
  const DirectorManager* d = DirectorManager::Instance();
  return wing::RatioFee(baseCharge, d ? static_cast<double>(d->cremationCharge) * d->allModuleChargeRatio : 1.0);
}

// Runs from the closed furnace to the start of cooling. The room stays used throughout; the
// reference to it is held across waits, which relies on the vector keeping its size.
engine::Routine Cremation::Burn(engine::Ref<Actor> corpse, size_t index) {
  CremationRoom& room = cremationRooms[index];
  co_await engine::WaitForSeconds(1.0f);
  Actor* body = corpse.get();
  if (body && body->actorModel) body->actorModel->HideCoffin();
  co_await engine::WaitForSeconds(1.5f);
  // The family is taken from the body once, here, and carried on to the fee and the delivery, so
  // the later steps no longer need the body.
  engine::Ref<Actor> visitorRef = (body = corpse.get()) ? body->relatedPerson : engine::Ref<Actor>();
  if (Actor* visitor = visitorRef.get()) {
    visitor->StandCry(false);
    const std::vector<Vector3> way = GetActorPath(1);
    visitor->SetPath(way, false, false, true);
    if (visitor->actorModel) visitor->actorModel->FamilyFollow(way, true, true);
    visitor->action.emplace_back([visitorRef] {
      if (Actor* v = visitorRef.get())
        if (CremationIdle* idle = CremationIdle::FindLive()) idle->ApplyIntoCrematoriumIdleRoom(v);
    });
  }
  // The ash carrier is called to his post only when he is not out on an earlier delivery. Clearing
  // his actions then would drop the handover of that family's urn.
  if (NPC* ash = room.npcBoneAsh.get(); ash && !PathOf(room, 2).empty() && ash->actorBehavior == ActorBehavior::Nothing) {
    ash->npcState = NPCState::Work;
    ash->action.clear();
    ash->SetPath(std::vector<Vector3>{PathOf(room, 2).front()}, true);
    engine::Ref<NPC> a(ash);
    const Vector3 facing = transform()->eulerAngles() + Vector3(0, 180, 0);
    OnArrival(ash, [a, facing] {
      if (NPC* n = a.get()) {
        n->DOLocalRotate(facing);
        n->PlayAnimation("Idle");
      }
    });
  }
  // The burn.
  room.state = FurnaceState::Burning;
  SceneCanvas* canvas = UIServices::Current().GetSceneCanvas();
  engine::GameObject* bar = room.bar.get();
  wing::Show(bar, true);
  PlayFurnace(room, "Fire");
  float full = CremationRoom::waitTime, left = full;
  while (left > 0) {
    // The time left shrinks with the service speed: a 10 second burn at speed 2 takes 5 seconds,
    // and with 4 left the bar stands at 0.6. A wait time of 0 skips the loop.
    left -= engine::Time::deltaTime() * SpeedManager::serviceSpeed;
    if (canvas && bar && full > 0) canvas->SetBarProgress(bar, 1 - left / full);
    co_await engine::NextFrame();
  }
  wing::Show(bar, false);
  // The family is looked up again after the burn; if it has gone, the fee is paid without the VIP
  // flag.
  Actor* visitor = visitorRef.get();
  const Vector3 at = bar ? bar->transform()->position() : transform()->position() + barPoint;
  wing::PayFee(CremationFurnaceCharge(wing::BaseFee(room.charge, visitor)), visitor && visitor->IsVIP(),
               ResourcesChannel::CremationFurnace, at);
  Counters::Add("cremated", 1);
  PlayFurnace(room, "Idle");
  // The ash comes out of the furnace onto the ash carrier's barrow.
  if (Transform* barrow = Barrow(room.npcBoneAsh.get()); barrow && room.stoveSeat) {
    wing::Show(barrow, true);
    const Vector3 seat = room.stoveSeat->position() + Vector3(0, 1, 0);
    // The barrow starts three units behind the seat on the stove's forward axis and slides to it
    // in one second.
    barrow->SetPosition(seat - room.stoveSeat->forward() * 3.0f);
    engine::Tweens::Move(barrow, seat, 1.0f);
  }
  co_await engine::WaitForSeconds(1.5f);
  // Tidying the ash.
  room.state = FurnaceState::Tidying;
  wing::Show(bar, true);
  full = CremationRoom::tidyCorpseTime;
  left = full;
  while (left > 0) {
    const DirectorManager* d = DirectorManager::Instance();
    // Tidying is sped up by the director's ash efficiency as well: at service speed 2 and
    // efficiency 1.5, 9 seconds take 3.
    left -= engine::Time::deltaTime() * SpeedManager::serviceSpeed * (d ? d->cremationAshEfficiency : 1.0f);
    if (canvas && bar && full > 0) canvas->SetBarProgress(bar, 1 - left / full);
    co_await engine::NextFrame();
  }
  wing::Show(bar, false);
  // A place in the columbarium before the furnace may cool.
  room.state = FurnaceState::WaitingForAsh;
  BoneAshRoom* ashRoom = nullptr;
  // Without a free place the loop asks again every kAshRetry seconds. The furnace stays used and
  // does not cool meanwhile, so a full columbarium holds up cremations here.
  for (;;) {
    if (BoneAsh* columbarium = BoneAsh::FindLive()) ashRoom = columbarium->ApplyIntoBoneAshRoom();
    if (ashRoom) break;
    co_await engine::WaitForSeconds(kAshRetry);
  }
  co_await engine::WaitForSeconds(0.1f);
  room.cooling = true;
  // The elapsed time starts from zero because FurnaceCooling counts up and compares it with the
  // cooling time.
  room.curCoolingTime = 0;
  room.state = FurnaceState::Cooling;
  wing::Show(room.timeText.get(), true);
  if (NPC* npc = room.npcCoffin.get()) npc->npcState = NPCState::Idle;
  if (Transform* barrow = Barrow(room.npcBoneAsh.get())) {
    // A slide still running would pull against the move back to the carrier, so it is stopped
    // first.
    engine::Tweens::KillTweensOf(barrow);
    engine::Tweens::LocalMove(barrow, Vector3(0, 1.1f, 0.5f), 1.0f);
  }
  co_await engine::WaitForSeconds(1.0f);
  // Delivery runs on its own, so the furnace can cool and take another body while this urn waits
  // for its carrier or family.
  StartRoutine(DeliverAsh(visitorRef, index, ashRoom), "DeliverAsh");
}

// Owns the reserved columbarium place until the handover: it either passes to the waiting room
// with the family or is cancelled when the family is found gone while waiting.
engine::Routine Cremation::DeliverAsh(engine::Ref<Actor> visitorRef, size_t index, BoneAshRoom* ashRoom) {
  CremationRoom& room = cremationRooms[index];
  CremationIdle* idle = CremationIdle::FindLive();
  // The carrier finishes an earlier delivery first, and brings the urn only to a family that has
  // its sofa group: a family still queued would otherwise free another family's group.
  for (;;) {
    NPC* ash = room.npcBoneAsh.get();
    Actor* visitor = visitorRef.get();
    if (!visitor) {
      // The family is gone: the reserved place is given back.
      if (BoneAsh* columbarium = BoneAsh::FindLive()) columbarium->CancelReservation(ashRoom);
      co_return;
    }
    if (ash && ash->actorBehavior == ActorBehavior::Nothing && idle && idle->crematoriumIdleRoom.SeatOf(visitor) >= 0) break;
    co_await engine::WaitForSeconds(1.0f);
  }
  NPC* ash = room.npcBoneAsh.get();
  const int group = idle->crematoriumIdleRoom.SeatOf(visitorRef.get());
  const auto& seats = idle->crematoriumIdleRoom.seats[static_cast<size_t>(group)];
  // The urn goes to the group's fourth seat, or to the last one when there are fewer. With no
  // seats the route ends at the door.
  Transform* target = seats.size() > 3 ? seats[3].get() : (seats.empty() ? nullptr : seats.back().get());
  // No wait lies between the check above and this mark, so two deliveries from the same room
  // cannot both take the carrier.
  ash->actorBehavior = ActorBehavior::SendAshes;
  ash->npcState = NPCState::Work;
  std::vector<Vector3> route = PathOf(room, 2);
  if (Transform* door = idle->crematoriumIdleRoom.door.get()) route.push_back(door->position());
  if (target && !route.empty()) {
    const Vector3 corner = wing::Corner(route.back(), target->position(), transform()->forward());
    route.push_back(corner);
    // The walk ends one unit short of the seat on the side of the corner: for a seat at x 0 and a
    // corner at x 4 it stops at x 1.
    route.push_back(target->position() + engine::Vec3::Normalized(corner - target->position()));
  }
  ShowBarrow(ash, true);
  ash->SetPath(route, false);
  ash->PlayAnimation("PromoteCar");
  engine::Ref<NPC> a(ash);
  engine::Ref<CremationIdle> idleRef(idle);
  OnArrival(ash, [a, route, visitorRef, ashRoom, group, idleRef] {
    NPC* npc = a.get();
    if (!npc) return;
    ShowBarrow(npc, false);
    std::vector<Vector3> back(route.rbegin(), route.rend());
    npc->SetPath(back, false);
    npc->PlayAnimation("Walk");
    // The carrier counts as free from the moment he turns back, so a delivery waiting for him need
    // not wait out the walk home.
    npc->actorBehavior = ActorBehavior::Nothing;
    npc->npcState = NPCState::Idle;
    OnArrival(npc, [a] {
      if (NPC* n = a.get()) n->PlayAnimation("Idle");
    });
    if (CremationIdle* i = idleRef.get())
      if (Actor* v = visitorRef.get()) i->ActorOutCremationIdleRoom(v, ashRoom, group);
  });
}

// Each call stands for one second, whatever the service speed. With a cooling time of 30 the board
// shows 29 after the first tick, and the 30th frees the furnace.
void Cremation::FurnaceCooling() {
  SceneCanvas* canvas = UIServices::Current().GetSceneCanvas();
  for (auto& room : cremationRooms) {
    if (!room.unlock || !room.cooling) continue;
    room.curCoolingTime += 1;
    if (canvas && room.timeText) canvas->SetTimeText(room.timeText.get(), CremationRoom::coolTime - room.curCoolingTime, true);
    if (room.curCoolingTime >= CremationRoom::coolTime) FurnaceCooled(room);
  }
}

void Cremation::FurnaceCooled(CremationRoom& room) {
  // Both the tick and the time board's callback end here. The check makes a second call harmless:
  // without it, a late one would free a furnace that a new body has already claimed.
  if (!room.cooling) return;
  room.cooling = false;
  wing::Show(room.timeText.get(), false);
  room.use = false;
  room.curCoolingTime = 0;
  room.state = FurnaceState::Free;
}

bool Cremation::TryGetUpgradeFxPosition(int dataid, Vector3& position) const {
  Transform* slot = wing::SlotOf(buildIds, dataid);
  Transform* first = slot ? slot->GetChild(0) : nullptr;
  // A slot without children gives its own position. Without a slot the position is zero and the
  // result false.
  position = slot ? (first ? first : slot)->position() : Vector3(0, 0, 0);
  return slot;
}

bool Cremation::TryGetTipPosition(int unitID, int dataId, Vector3& tipPosition) const {
  // Only the first furnace unit, while its data id is still at level 0, gets a tip. When the
  // result is false the caller's position is left untouched.
  if (unitID != 1801 || BuildingLevelData::GetLevelByDataID(dataId) != 0) return false;
  Transform* slot = wing::SlotOf(buildIds, dataId);
  Transform* stove = slot ? slot->Find("StoveSeat") : nullptr;
  if (stove) tipPosition = stove->position();
  return stove;
}

// The cases are tried in order: overview, the first furnace's two guide views, the wide view of
// units 1802 to 1804, any known slot, then the wide view for their ids when no slot was found. The
// target is remembered only once a view is settled.
bool Cremation::TryGetCameraPosition(int unitKey, int dataid, Vector3& target, float& size, CallBack& cb) {
  const Vector3 anchor = cameraOffsetPoint ? cameraOffsetPoint->position() : transform()->position();
  if (wing::FrameOverview(anchor, Vector3(-20.6f, 20, 20.4f), 18, unitKey, dataid, target, size, lastTargetPosition, cb)) return true;
  size = 13;
  auto slot = [this](int id) { return wing::SlotOf(buildIds, id); };
  auto first = [](Transform* s) { return s->GetChild(0) ? s->GetChild(0)->position() : s->position(); };
  if (unitKey == 1801 && (dataid == 2 || dataid == 3)) {
    int id = 0;
    Transform* s = wing::UnitDataId(18, 1801, dataid == 3, id) ? slot(id) : nullptr;
    if (!s) return false;
    target = (dataid == 2 ? first(s) : s->position()) + Vector3(-16.6f, 20, 17);
    wing::Guide(cb, dataid == 2 ? first(s) : s->position(), 18, id, dataid == 3);
  } else if ((unitKey == 1802 || unitKey == 1803 || unitKey == 1804) && dataid == 1) {
    target = anchor + Vector3(-22.6f, 20, 22.4f);
    size = 25;
    // The guide's data id is built from the unit: 1802 gives 18021, the same form as the ids
    // tested further down.
    wing::Guide(cb, anchor, 18, unitKey * 10 + 1);
  } else if (Transform* s = slot(dataid)) {
    target = first(s) + Vector3(-16.6f, 20, 17);
  } else if (dataid == 18021 || dataid == 18031 || dataid == 18041) {
    target = anchor + Vector3(-22.6f, 20, 22.4f);
    size = 25;
  } else {
    return wing::NoFraming(dataid);
  }
  lastTargetPosition = target;
  return true;
}
