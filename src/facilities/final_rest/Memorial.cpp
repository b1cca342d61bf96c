/*
 * Leads each body from the line into a free room, holds the ceremony, takes the fee and passes the
 * body on to the furnaces. IntoCrematorium puts bodies into memorialActorList, and a one-second
 * tick pairs the oldest with the first open, unused room. On arrival AtRoom starts
 * MemorialCoroutine, which runs the rest of the stay over many frames. Rooms are made once by Init
 * and must keep their places in memorialRooms, because running ceremonies refer to them by index,
 * reference and pointer.
 */
#include "facilities/final_rest/Memorial.h"

#include <algorithm>

#include "core/EffectManager.h"
#include "core/GameEventKey.h"
#include "core/Log.h"
#include "core/RoadWaits.h"
#include "core/ResourcesChannel.h"
#include "core/SpeedManager.h"
#include "core/UIServices.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"
#include "facilities/arrivals/Actor.h"
#include "facilities/arrivals/ActorModel.h"
#include "facilities/arrivals/BusSend.h"
#include "facilities/arrivals/StaffLounge.h"
#include "facilities/final_rest/Cremation.h"
#include "facilities/final_rest/WingBuild.h"
#include "managers/DirectorManager.h"
#include "ui/SceneCanvas.h"

namespace {
using engine::Transform;
using engine::Vector3;

// Depth first, each child ahead of its own children. The limit counts what is already in the list,
// so seats gathered earlier use it up too, and it also bounds the depth of the recursion.
void Descendants(Transform* t, std::vector<engine::Ref<Transform>>& out) {
  for (Transform* c : t->children()) {
    if (out.size() >= Memorial::kMaxSeats) return;
    out.emplace_back(c);
    Descendants(c, out);
  }
}
}  // namespace

void Memorial::Start() { wing::EverySecond(this, &Memorial::IntoMemorialRoom); }

void Memorial::Init() {
  // Filling the list a second time could move the rooms in memory under a running ceremony.
  if (!memorialRooms.empty()) return;
  SceneCanvas* canvas = UIServices::Current().GetSceneCanvas();
  // A missing slot still gets a room, without door or seats, so that a room's index and unit id
  // keep matching its place in buildIds: slot 2 has the id unitIdIndex + 2.
  for (size_t i = 0; i < buildIds.size(); ++i) {
    Transform* slot = buildIds[i].build.get();
    MemorialRoom room;
    room.unitId = unitIdIndex + static_cast<int>(i);
    if (slot) {
      room.coffinSeat = slot->Find("CoffinSeat");
      room.door = slot->Find("Door");
      room.lockMask = slot->Find("blackmask");
      wing::Show(room.lockMask.get(), true);
      if (Transform* seats = slot->Find("Seats"))
        for (Transform* s : seats->children()) room.seats.emplace_back(s);
      if (Transform* cs = room.coffinSeat.get()) Descendants(cs, room.seats);
      if (canvas && room.coffinSeat) room.bar = canvas->CreateBar(room.coffinSeat->position() + barPoint);
    }
    memorialRooms.push_back(std::move(room));
  }
}

MemorialRoom* Memorial::RoomOf(int unitId) {
  for (auto& r : memorialRooms)
    if (r.unitId == unitId) return &r;
  return nullptr;
}

int Memorial::OpenRooms() const {
  return static_cast<int>(std::count_if(memorialRooms.begin(), memorialRooms.end(), [](const auto& r) { return r.unlock; }));
}

void Memorial::AddMemorialRoom(int unitId, int charge, bool isInit) {
  if (memorialRooms.empty()) return;
  MemorialRoom* room = RoomOf(unitId);
  if (!room) {
    Log::Debug("追悼室解锁数量超标");
    return;
  }
  // A room already open keeps its charge here; later changes of the fee go through
  // InitMemorialRoomCharge.
  if (room->unlock) return;
  room->unlock = true;
  room->charge = charge;
  wing::Show(room->lockMask.get(), false);
  // The effect is for a room newly opened in play; rooms restored with isInit open without it.
  if (!isInit && room->lockMask && !EffectManager::InstanceNull())
    EffectManager::Instance()->GetUnlockExp(room->lockMask->position(), Vector3(90, 0, 0), 1);
}

void Memorial::InitMemorialRoomCharge(int unitId, int charge) {
  if (MemorialRoom* room = RoomOf(unitId)) room->charge = charge;
  else Log::Debug("找不到追思室{}", unitId);
}

// Queued behind what the body is still doing. It joins the line as its walk in begins, not when it
// ends, so a room may be given to it while it is still on the way.
void Memorial::IntoCrematorium(Actor* corpse) {
  if (!corpse) return;
  engine::Ref<Memorial> self(this);
  engine::Ref<Actor> body(corpse);
  corpse->action.emplace_back([self, body] {
    Memorial* m = self.get();
    Actor* b = body.get();
    if (!m || !b) return;
    const std::vector<Vector3> path = m->GetActorPath(0);
    b->SetPath(path, false, false, true);
    if (Actor* visitor = b->relatedPerson.get()) {
      visitor->SetPath(path, false, false, true);
      if (visitor->actorModel) visitor->actorModel->FamilyFollow(path, false, true);
    }
    if (b->actorModel) b->actorModel->LifterIdleWithLift();
    m->ApplyIntoMemorialRoom(b);
  });
}

void Memorial::ApplyIntoMemorialRoom(Actor* corpse) {
  if (corpse) memorialActorList.emplace_back(corpse);
}

void Memorial::IntoMemorialRoom() {
  // Bodies that are gone leave the line.
  std::erase_if(memorialActorList, [](const engine::Ref<Actor>& a) { return !a; });
  if (memorialActorList.empty()) return;
  // One body and one room per tick. A room stays out of the search from the moment it is assigned,
  // long before the body reaches it.
  auto free = std::find_if(memorialRooms.begin(), memorialRooms.end(), [](const auto& r) { return r.unlock && !r.use; });
  if (free == memorialRooms.end()) return;
  MemorialRoom& room = *free;
  room.use = true;
  engine::Ref<Actor> body = memorialActorList.front();
  memorialActorList.erase(memorialActorList.begin());
  Actor* b = body.get();
  Transform* door = room.door.get();
  Transform* seat = room.coffinSeat.get();
  if (!door || !seat) {
    Log::Warn("Memorial: room {} has no door or coffin seat", room.unitId);
    return;
  }
  // The route is walked after what the body still walks in from the morgue: it turns where that
  // walk ends (where it stands, once it waits in the line), not back at a point it has passed.
  const Vector3 from = b->pathNode.empty() ? b->transform()->position() : b->pathNode.back();
  // Through the door, then to 3 and finally 2 units in front of the stand. The body stops there,
  // and the coroutine carries the coffin over the remaining gap.
  const std::vector<Vector3> route{wing::Corner(from, door->position(), transform()->forward()), door->position(),
                                   seat->position() + seat->forward() * 3.0f, seat->position() + seat->forward() * 2.0f};
  b->SetPath(route, false, false, true);
  if (Actor* visitor = b->relatedPerson.get()) {
    visitor->SetPath(route, false, false, true);
    if (visitor->actorModel) visitor->actorModel->FamilyFollow(route, false, true);
  }
  if (b->actorModel) b->actorModel->LifterWalkWithLift();
  // The line stands where this body starts from: a body behind it that is older would hold it up
  // for good while it waits for the room this body holds, so the body walks to its room through them.
  b->meetWeight = -1;
  // The action keeps the room's index and looks the component up again through its Ref, so nothing
  // it holds dangles if the wing goes away during the walk.
  const size_t index = static_cast<size_t>(free - memorialRooms.begin());
  engine::Ref<Memorial> self(this);
  b->action.emplace_back([self, body, index] {
    if (Memorial* m = self.get()) m->AtRoom(body, index);
  });
}

// Turns the body to face against the wing's own direction, half a turn about y, and hands it to
// the coroutine.
void Memorial::AtRoom(engine::Ref<Actor> corpse, size_t room) {
  Actor* b = corpse.get();
  if (!b) return;
  b->DOLocalRotate(transform()->eulerAngles() + Vector3(0, 180, 0));
  b->HideBoxCollider();
  if (b->actorModel) b->actorModel->LifterIdleWithLift();
  StartRoutine(MemorialCoroutine(corpse, room), "MemorialCoroutine");
}

// Works on a copy, so the room keeps all its seats. With 5 seats and drop 2, seats 0, 1, 3 and 4
// remain; with fewer than 4 seats, or a drop out of range, all stay.
std::vector<Vector3> Memorial::SeatsFor(const std::vector<Vector3>& seats, int drop) {
  std::vector<Vector3> out = seats;
  if (out.size() >= 4 && drop >= 0 && drop < static_cast<int>(out.size())) out.erase(out.begin() + drop);
  return out;
}

int Memorial::MemorialCharge(int baseCharge) {
  const DirectorManager* d = DirectorManager::Instance();
  return wing::RatioFee(baseCharge, d ? static_cast<double>(d->memorialCharge) * d->allModuleChargeRatio : 1.0);
}

engine::Routine Memorial::MemorialCoroutine(engine::Ref<Actor> corpse, size_t index) {
  // A reference held across all the waits below, which holds only while memorialRooms neither
  // grows nor shrinks.
  MemorialRoom& room = memorialRooms[index];
  Actor* body = corpse.get();
  if (!body) co_return;
  engine::Ref<Actor> visitorRef = body->relatedPerson;
  // Seating: the visitor first, then the followers, each on the next seat of the copy.
  std::vector<Vector3> seatPos;
  // Positions and angles are parallel lists: both skip missing seats and both lose the same
  // dropped index, so entry j describes one seat in each.
  std::vector<Vector3> seatEuler;
  for (const auto& s : room.seats)
    if (s) {
      seatPos.push_back(s->position());
      seatEuler.push_back(s->eulerAngles());
    }
  const int drop = seatPos.size() >= 4 ? engine::Random::Global().Range(0, static_cast<int>(seatPos.size())) : -1;
  if (drop >= 0) seatEuler.erase(seatEuler.begin() + drop);
  seatPos = SeatsFor(seatPos, drop);
  // Plain pointers are enough here because the list is used up before the first wait; the actions
  // queued for later hold Refs.
  std::vector<Actor*> members;
  if (Actor* v = visitorRef.get()) {
    members.push_back(v);
    for (Actor* f : wing::Family(v)) members.push_back(f);
  }
  const Vector3 fwd = transform()->forward();
  // Stops at the shorter list: with 6 people and 4 seats, the last two get no seat and are not
  // sent anywhere.
  for (size_t j = 0; j < members.size() && j < seatPos.size(); ++j) {
    Actor* m = members[j];
    const std::vector<Vector3> way{seatPos[j] + fwd * 3.0f, seatPos[j]};
    m->SetPath(way, true, false, false);
    engine::Ref<Actor> mr(m);
    const Vector3 euler = seatEuler[j];
    m->action.emplace_back([mr, euler] {
      if (Actor* a = mr.get()) {
        a->DOLocalRotate(euler);
        a->Sit(true);
      }
    });
  }
  // The coffin flies onto its stand.
  Transform* seat = room.coffinSeat.get();
  const Vector3 start = body->transform()->position();
  const Vector3 end = (seat ? seat->position() : start) - Vector3(0, 0.5f, 0);
  // A quadratic curve whose control point lies 2 above the middle. From (0,1,0) to (4,1,0) the
  // control is (2,3,0), and halfway the coffin is at (2,2,0), so it rises by 1.
  const Vector3 control = (start + end) * 0.5f + Vector3(0, 2, 0);
  float clock = 1;
  while (clock > 0) {
    clock -= engine::Time::deltaTime() * SpeedManager::serviceSpeed;
    const float t = std::clamp(1 - clock, 0.0f, 1.0f), u = 1 - t;
    // The body is fetched again after each wait, since it may have gone between frames. The clamp
    // on t makes the last step land on the end exactly.
    if ((body = corpse.get())) body->transform()->SetPosition(start * (u * u) + control * (2 * u * t) + end * (t * t));
    co_await engine::NextFrame();
  }
  if (!(body = corpse.get())) co_return;
  body->transform()->SetPosition(end);
  // The bearers go home.
  if (body->actorModel && body->actorModel->lifters && room.door) {
    const Vector3 d = room.door->position() - fwd - transform()->right();
    std::vector<Vector3> way{d};
    const std::vector<Vector3> home = GetActorPath(2);
    if (!home.empty()) way.push_back(wing::Corner(room.door->position(), home.front(), transform()->right()));
    way.insert(way.end(), home.begin(), home.end());
    const std::string walk = "Walk";
    body->actorModel->LiftersSetPath(way, &walk, false);
    if (StaffLounge* lounge = StaffLounge::FindLive())
      lounge->BlackMenGoHomeFromCrematorium(body->actorModel->lifters);
    // Let go last, because both calls above still need the bearers. Afterwards the body no longer
    // refers to them, and they belong to their walk home.
    body->actorModel->lifters.reset();
  }
  // The ceremony.
  SceneCanvas* canvas = UIServices::Current().GetSceneCanvas();
  engine::GameObject* bar = room.bar.get();
  wing::Show(bar, true);
  const float full = MemorialRoom::waitTime;
  float left = full;
  while (left > 0) {
    // Looked up on each frame, so a change of memorialEfficiency counts from then on in a ceremony
    // already running; a value of 2 halves the time that remains.
    const DirectorManager* d = DirectorManager::Instance();
    left -= engine::Time::deltaTime() * SpeedManager::serviceSpeed * (d ? d->memorialEfficiency : 1.0f);
    if (canvas && bar && full > 0) canvas->SetBarProgress(bar, 1 - left / full);
    co_await engine::NextFrame();
  }
  wing::Show(bar, false);
  // Read only now, after the waits: a visitor who has gone counts as no VIP, and the fee is still
  // paid.
  Actor* visitor = visitorRef.get();
  const bool vip = visitor && visitor->IsVIP();
  const Vector3 at = bar ? bar->transform()->position() : end + barPoint;
  // The charge is read at the end, so a change made during the ceremony applies to it. Payment
  // comes before the wait for a furnace, where repeated tries would otherwise pay again.
  wing::PayFee(MemorialCharge(wing::BaseFee(room.charge, visitor)), vip, ResourcesChannel::Memorial, at);
  // The body waits here until a furnace's carrier comes for it.
  for (;;) {
    // Looked up on every try, so furnaces that appear later are found. The room goes along by
    // pointer and is still marked as used, which keeps the next body out while this one waits.
    Cremation* furnaces = Cremation::FindLive();
    if (!corpse) co_return;
    if (furnaces && furnaces->ApplyIntoCremationRoom(corpse.get(), &room)) co_return;
    RoadWaits::Add("furnaces", kFurnaceRetry);
    co_await engine::WaitForSeconds(kFurnaceRetry);
  }
}

// The position is written in both cases; without a slot it is the origin and the result is false.
bool Memorial::TryGetUpgradeFxPosition(int dataid, Vector3& position) const {
  Transform* slot = wing::SlotOf(buildIds, dataid);
  position = slot ? slot->position() + Vector3(-3.8f, 0, -4.2f) : Vector3(0, 0, 0);
  return slot;
}

// Tries the general overview first, then the two special pairs of unit and data id, then a slot by
// its id, and last the whole wing. A size of 13 frames one room and 25 the wing. The size is set
// before a target is found, so a false result can still leave it changed.
bool Memorial::TryGetCameraPosition(int unitKey, int dataid, Vector3& target, float& size, CallBack& cb) {
  const Vector3 anchor = cameraOffsetPoint ? cameraOffsetPoint->position() : transform()->position();
  if (wing::FrameOverview(anchor, Vector3(-22.6f, 20, 22.4f), 17, unitKey, dataid, target, size, lastTargetPosition, cb)) return true;
  size = 13;
  auto slot = [this](int id) { return wing::SlotOf(buildIds, id); };
  if (unitKey == 1701 && (dataid == 2 || dataid == 3)) {
    // Data ids 2 and 3 are not slots themselves; UnitDataId first turns them into the id of one.
    // With that slot at (10,0,0) the camera target is (-10.6,20,12.4), while the guide points at
    // the slot's own spot.
    int id = 0;
    Transform* s = wing::UnitDataId(17, 1701, dataid == 3, id) ? slot(id) : nullptr;
    if (!s) return false;
    target = s->position() + Vector3(-20.6f, 20, 12.4f);
    wing::Guide(cb, s->position() + Vector3(-3.8f, 0, -4.2f), 17, id, dataid == 3);
  } else if (unitKey == 1702 && dataid == 1) {
    target = anchor + Vector3(-22.6f, 20, 22.4f);
    size = 25;
    wing::Guide(cb, anchor, 17, 17021);
  } else if (Transform* s = slot(dataid)) {
    target = s->position() + Vector3(-20.6f, 20, 12.4f);
  } else if (dataid == 17021) {
    target = anchor + Vector3(-22.6f, 20, 22.4f);
    size = 25;
  } else {
    return wing::NoFraming(dataid);
  }
  // Remembered only for a view that was found; the failing branches return before this.
  lastTargetPosition = target;
  return true;
}
