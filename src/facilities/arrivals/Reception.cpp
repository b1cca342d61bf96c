/*
 * Moves visitors through the reception hall on foot, from the car to a lane, along it to the desk
 * and out again. A visitor in the queue is held twice: in its lane, which sets lane lengths, and
 * in a patience record, which exists until service begins or the visitor gives up. Walks are
 * chained through the actor's action list, so each leg queues the next one. Desk i serves lane i,
 * and code that opens desks or moves visitors between lanes must keep that pairing. Patience runs
 * each frame and sends away those who have stood too long.
 */
#include "facilities/arrivals/Reception.h"

#include <algorithm>
#include <string>

#include "config/G.h"
#include "config/GameData.h"
#include "core/Counters.h"
#include "core/GM.h"
#include "core/Log.h"
#include "core/NumberCast.h"
#include "core/RoadWaits.h"
#include "core/UIServices.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "facilities/arrivals/Actor.h"
#include "facilities/arrivals/ActorPath.h"
#include "facilities/arrivals/Morgue.h"
#include "facilities/arrivals/NPC.h"
#include "facilities/arrivals/ParkingLot.h"
#include "facilities/arrivals/ReceptionLanes.h"
#include "managers/DirectorManager.h"
#include "managers/HandBookCtrl.h"
#include "ui/SceneCanvas.h"

namespace {
// World positions of the direct children, in child order, so the order of the nodes in the scene
// is the order of the walk. A missing root gives an empty path.
std::vector<engine::Vector3> Points(const engine::Transform* root) {
  std::vector<engine::Vector3> out;
  if (!root) return out;
  for (engine::Transform* c : root->children()) out.push_back(c->position());
  return out;
}

// Reads one multiplier of the director through a pointer to member; without a director the factor
// is 1 and the charge stays unscaled.
float Ratio(float DirectorManager::* field) {
  return DirectorManager::InstanceNull() ? 1.0f : DirectorManager::Instance()->*field;
}
}  // namespace

void Reception::Awake() {
  SceneBuildBase::Awake();
  engine::Transform* t = transform();
  engine::Transform* board = t->Find("Billboard_1");
  billboard = board ? board->gameObject() : nullptr;
  billboard2 = billboard;  // both billboard lines show the one billboard
  engine::Transform* direction = t->Find("PathDirection");
  pathDirection = direction ? direction->gameObject() : nullptr;
}

void Reception::Start() {
  receptionActors.clear();
  // Without loaded tables the default patience of 30 seconds stays.
  if (const GameData* gd = G::dc.gd.get()) waitTime = gd->timeSettingData.receptionWaitTime;
  if (NPC* vip = vipNpc.get()) {
    // The assignment replaces the whole seat, so fee, time, worker and bar have to be set after
    // it.
    vipReceptionSeat = ReceptionSeat(vip->transform(), 0, 0);
    vipReceptionSeat.charge = static_cast<int>(kVipCharge);
    vipReceptionSeat.waitTime = kVipTime;
    vipReceptionSeat.vip = true;
    if (engine::Transform* first = vip->transform()->GetChild(0))
      if (auto* anim = first->gameObject()->GetComponent<engine::Animator>()) vip->animator = anim;
    // The VIP worker stays hidden until VipIntoRception shows it.
    vip->gameObject()->SetActive(false);
    vipReceptionSeat.npcList = {engine::Ref<NPC>(vip)};
    MakeBar(vipReceptionSeat, vip->transform()->position() + barPoint);
  }
  if (NPC* seller = flowersNpc.get()) {
    flowerReceptionSeat = ReceptionSeat(seller->transform(), 0, 0);
    flowerReceptionSeat.waitTime = kFlowerTime;
    flowerReceptionSeat.npcList = {engine::Ref<NPC>(seller)};
    MakeBar(flowerReceptionSeat, seller->transform()->position() + barPoint);
  }
}

void Reception::MakeBar(SeatActor& desk, const engine::Vector3& at) {
  if (SceneCanvas* canvas = UIServices::Current().GetSceneCanvas()) desk.bar = canvas->CreateBar(at);
}

void Reception::Update() {
  Patience();
  // Developer key: each press tries the next desk id, 1102 first, then 1103, with the default fee
  // and time of a fresh SeatActor.
  if (GM::developer && engine::Input::GetKeyDown(engine::KeyCode::W)) {
    SeatActor probe;
    probe.unitId = testid++;
    AddReceptionistCount(probe, true);
  }
}

// ---- arrival ------------------------------------------------------------------------------------

bool Reception::ApplyIntoReception(engine::Transform* seat, Actor* actor) {
  // A refusal comes before anything is changed, so the caller still has an untouched visitor.
  if (!actor || !seat) return false;
  // Lane lengths include visitors already in service, because they keep their lane entry after
  // their patience record is gone.
  std::vector<int> sizes;
  for (const auto& lane : actors) sizes.push_back(static_cast<int>(lane.size()));
  const int lane = reception_lanes::Choose(sizes);

  const engine::Transform* axes = pathDirection ? pathDirection->transform() : transform();
  const engine::Vector3 right = axes->right(), forward = axes->forward();
  const engine::Vector3 car =
      actor->actorModel && actor->actorModel->car ? actor->actorModel->car->position() : actor->transform()->position();
  if (actor->actorModel && actor->actorModel->characterModel)
    actor->actorModel->characterModel->gameObject()->SetActive(true);
  // The visitor leaves the car in steps against the path axes. With the car at (10,0,10), right
  // (1,0,0) and forward (0,0,1), it appears at (9,0,9) and walks to (9,0,8); GetIntoReceptionPath
  // then goes on from (9,0,7).
  actor->transform()->SetPosition(car - right - forward);
  if (actor->actorModel) actor->actorModel->ShowFamily(actor, true, forward);
  const engine::Vector3 step = car - right - 2.0f * forward;
  actor->SetPath(step, false, false, true);
  if (actor->actorModel) actor->actorModel->FamilyFollow(step, false, true);
  if (actor->isNewVisitor) {
    if (HandBookCtrl* book = HandBookCtrl::FindLive(true)) {
      std::string look = actor->actorModel && actor->actorModel->characterModel
                             ? actor->actorModel->characterModel->gameObject()->name()
                             : std::string();
      // Strips the suffix that instantiating adds, seven characters each time, so "Guest(Clone)"
      // becomes "Guest" and the name matches its template.
      for (size_t at; (at = look.find("(Clone)")) != std::string::npos;) look.erase(at, 7);
      book->NewVisitorAppear(actor->transform(), look);
    }
  }

  // The queued steps run later, when the hall, the visitor or the space may be gone; they hold
  // Refs and test them before use.
  engine::Ref<Reception> self(this);
  engine::Ref<Actor> a(actor);
  engine::Ref<engine::Transform> space(seat);
  // The path into the lane is worked out when this step runs, not now, while the lane itself is
  // fixed here.
  actor->action.emplace_back([self, a, space, lane] {
    if (!self || !a) return;
    const auto points = self->GetIntoReceptionPath(space.get(), a.get(), lane);
    a->SetPath(points, false, false, true);
    if (a->actorModel) a->actorModel->FamilyFollow(points, false, true);
    a->action.emplace_back([self, a, lane] {
      if (!self || !a) return;
      // Dropping the patience record first stops the clock, so a visitor at the desk can no longer
      // leave angry. The lane entry stays, and the place still counts as taken.
      self->ReceptionActorsRemove(a.get());
      const int lanes = static_cast<int>(self->actors.size());
      // The exit side depends on the number of lanes at arrival, which may have grown since the
      // visitor set out.
      self->ArriveAtDesk(a.get(), lane, reception_lanes::ExitSide(lane, lanes));
    });
  });

  while (static_cast<int>(actors.size()) <= lane) actors.emplace_back();
  // Lane entry and patience record are added together and carry the same lane number; Redistribute
  // and LeaveAngry rely on the two agreeing.
  actors[static_cast<size_t>(lane)].emplace_back(actor);
  receptionActors.push_back({engine::Ref<Actor>(actor), 0, lane});
  return true;
}

// A lane without an open desk passes a null desk, and Wait holds the visitor. The raw pointer
// survives later openings, since seatActors may move its unique_ptrs but not the seats they own.
void Reception::ArriveAtDesk(Actor* actor, int lane, int exitSide) {
  SeatActor* desk = lane < static_cast<int>(seatActors.size()) ? seatActors[static_cast<size_t>(lane)].get() : nullptr;
  StartRoutine(Wait(desk, engine::Ref<Actor>(actor), lane, GetOutReceptionPath(actor, exitSide), false));
}

// A lane number outside the scene's paths gives no points, and callers fall back on the visitor's
// own position or an empty walk.
std::vector<engine::Vector3> Reception::LanePoints(int lane) const {
  if (lane < 0 || lane >= static_cast<int>(actorInPath.size())) return {};
  return Points(actorInPath[static_cast<size_t>(lane)].get());
}

std::vector<engine::Vector3> Reception::GetIntoReceptionPath(engine::Transform* seat, Actor* actor, int lane) const {
  auto points = LanePoints(lane);
  if (points.empty() || !actor) return points;
  const engine::Transform* axes = pathDirection ? pathDirection->transform() : transform();
  const engine::Vector3 car =
      actor->actorModel && actor->actorModel->car ? actor->actorModel->car->position() : actor->transform()->position();
  const engine::Vector3 s = car - axes->right() - 3.0f * axes->forward();
  const engine::Vector3 spaceRight = seat ? seat->right() : transform()->right();
  // The extra first point keeps the start's offset along the space's right axis and takes the rest
  // from the lane's first point, so the visitor walks straight out before turning. With s (9,0,7),
  // first point (20,0,2) and right (1,0,0), the difference (11,0,-5) projects to (0,0,-5) and the
  // point is (9,0,2).
  std::vector<engine::Vector3> out{s + engine::Vec3::ProjectOnPlane(points.front() - s, spaceRight)};
  out.insert(out.end(), points.begin(), points.end());
  return out;
}

std::vector<engine::Vector3> Reception::GetOutReceptionPath(Actor* actor, int index) const {
  std::vector<engine::Vector3> out;
  // Starts 0.2 units back from where the visitor stands, along world z and not the hall's own
  // axes. An exit index out of range leaves this point alone.
  if (actor) out.push_back(actor->transform()->position() - 0.2f * engine::Vector3(0, 0, 1));
  if (index >= 0 && index < static_cast<int>(actorOutPath.size())) {
    const auto exit = Points(actorOutPath[static_cast<size_t>(index)].get());
    out.insert(out.end(), exit.begin(), exit.end());
  }
  return out;
}

// Erasing shifts the later records down, so references and indexes into receptionActors don't hold
// after this call. A visitor without a record is ignored.
void Reception::ReceptionActorsRemove(Actor* actor) {
  auto it = std::find_if(receptionActors.begin(), receptionActors.end(),
                         [actor](const ReceptionActor& r) { return r.actor.get() == actor; });
  if (it != receptionActors.end()) receptionActors.erase(it);
}

// Frees the place that lane lengths are counted from; an unknown lane or visitor changes nothing.
void Reception::RemoveFromLane(Actor* actor, int lane) {
  if (lane < 0 || lane >= static_cast<int>(actors.size())) return;
  auto& list = actors[static_cast<size_t>(lane)];
  auto it = std::find_if(list.begin(), list.end(), [actor](const engine::Ref<Actor>& a) { return a.get() == actor; });
  if (it != list.end()) list.erase(it);
}

// ---- patience -----------------------------------------------------------------------------------

void Reception::Patience() {
  const float dt = engine::Time::deltaTime();
  // The index moves on only when the record stays: after an erase the next record sits at the same
  // i, and stepping on would skip it for this frame.
  for (size_t i = 0; i < receptionActors.size();) {
    ReceptionActor& r = receptionActors[i];
    Actor* a = r.actor.get();
    if (!a) {
      // A visitor removed from the scene keeps no place in the hall.
      for (auto& lane : actors) std::erase_if(lane, [](const engine::Ref<Actor>& x) { return !x; });
      receptionActors.erase(receptionActors.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    // Walking pauses the clock without resetting it: 10 seconds stood before a short walk still
    // count after it.
    if (a->speed != 0) {
      ++i;
      continue;
    }
    r.waitTime += dt;
    RoadWaits::Add("reception", dt);
    switch (reception_lanes::Classify(r.waitTime, waitTime)) {
      case reception_lanes::Patience::Leave: {
        // A copy is needed because LeaveAngry erases this record, and the reference r would then
        // name the next visitor's.
        const ReceptionActor leaving = r;
        LeaveAngry(leaving);
        continue;  // its record is gone; the next one moved up
      }
      case reception_lanes::Patience::Angry: a->ShowEmoji(EmojiType::Angry); break;
      case reception_lanes::Patience::Time: a->ShowEmoji(EmojiType::Time); break;
      case reception_lanes::Patience::Calm: break;
    }
    ++i;
  }
}

void Reception::LeaveAngry(const ReceptionActor& record) {
  Actor* a = record.actor.get();
  // The queued walk to the desk is dropped before the new one is added; otherwise the leaving
  // visitor would still start its service.
  a->ActionClear();
  const engine::Vector3 right = transform()->right(), forward = transform()->forward();
  const auto lane = LanePoints(record.indexPath);
  const engine::Vector3 start = lane.empty() ? a->transform()->position() : lane.front();
  // The way back steps out of the queue, runs beside it and comes round to the lane's start. With
  // the visitor at (0,0,5), start (0,0,0), right (1,0,0) and forward (0,0,1), the points are
  // (1,0,5), (1,0,-1) and (0,0,0).
  const engine::Vector3 p1 = a->transform()->position() + right;
  const engine::Vector3 p2 = p1 + engine::Vec3::ProjectOnPlane(start - p1, right) - forward;
  const std::vector<engine::Vector3> back{p1, p2, start};
  a->SetPath(back, true, false, false);
  if (a->actorModel) a->actorModel->FamilyFollow(back, true, false);
  engine::Ref<Actor> ref(a);
  a->action.emplace_back([ref] {
    if (!ref) return;
    if (ParkingLot* lot = ParkingLot::FindLive()) lot->GetIntoParkingLotFromCemetery(ref.get(), true);
  });
  a->ShowEmoji(EmojiType::AngryLevel);
  // The body tied to this visitor, if it has one, is sent off along a morgue path at the same
  // time.
  if (Actor* body = a->relatedPerson.get())
    if (Morgue* morgue = Morgue::FindLive())
      body->SetPath(morgue->GetOutMorguePath(2), true, true, false);
  a->actorBehavior = ActorBehavior::Angry;
  // Lane entry and patience record go together; a lane entry left behind would keep counting
  // towards the lane's length.
  RemoveFromLane(a, record.indexPath);
  ReceptionActorsRemove(a);
  Counters::Add("left_angry", 1);
  Counters::Add("left_reception", 1);
}

// ---- desks --------------------------------------------------------------------------------------

void Reception::AddReceptionistCount(const SeatActor& sa, bool isShow) {
  // There is one desk per slot at most, and this check also keeps the index
  // builds[seatActors.size()] below in range.
  if (seatActors.size() >= builds.size()) {
    Log::Warn("无法添加新的接待员：达到上限" + std::to_string(seatActors.size() + 1));
    return;
  }
  engine::Transform* desk = nullptr;
  bool matched = false;
  for (const BuildId& slot : builds) {
    if (slot.unitId != sa.unitId) continue;
    matched = true;
    // The next slot in slot order opens, whichever slot carries the id.
    desk = builds[seatActors.size()].build.get();
    // An id that is already owned opens no second desk; the call then just shows or hides the node
    // of its slot.
    const bool owned = std::any_of(ownBuilds.begin(), ownBuilds.end(), [&](const BuildId& b) { return b.unitId == sa.unitId; });
    if (owned) {
      Log::Warn("添加接待员失败--->已有当前id " + std::to_string(sa.unitId));
      if (slot.build) slot.build->gameObject()->SetActive(isShow);
      return;
    }
    ownBuilds.push_back(slot);
  }
  if (!matched) {
    Log::Warn("添加接待员失败--->没有找到当前id " + std::to_string(sa.unitId));
    return;
  }
  if (!desk) {
    Log::Warn("添加接待员失败--->没有找到当前id " + std::to_string(sa.unitId));
    return;
  }
  desk->gameObject()->SetActive(isShow);
  auto record = std::make_unique<ReceptionSeat>(desk, sa.unitId, sa.level);
  record->charge = sa.charge;
  record->waitTime = sa.waitTime;
  if (NPC* worker = desk->gameObject()->GetComponent<NPC>()) record->npcList.emplace_back(worker);
  // The seat lives on the heap, so this pointer stays good after its unique_ptr moves into the
  // list.
  ReceptionSeat* made = record.get();
  seatActors.push_back(std::move(record));
  // Lanes made before the first desk opened already wait for it: lanes and desks stay one to one.
  while (actors.size() < seatActors.size()) actors.emplace_back();
  // The new desk's lane has to exist by now, so that waiting visitors can be moved into it.
  Redistribute();
  MakeBar(*made, desk->position() + barPoint);
}

void Reception::Redistribute() {
  // The moves are worked out from the lengths before any move is made. Each takes one visitor from
  // lane m.from to the lane after it.
  std::vector<int> sizes;
  for (const auto& lane : actors) sizes.push_back(static_cast<int>(lane.size()));
  const engine::Vector3 right = transform()->right(), forward = transform()->forward();
  for (const reception_lanes::Move& m : reception_lanes::Rebalance(sizes)) {
    auto& from = actors[static_cast<size_t>(m.from)];
    const int to = m.from + 1;
    // Only a visitor still queuing changes lanes: one at a desk or served and waiting for a pew
    // has its service under way, and moving it would serve it twice.
    auto queuing = [this](const engine::Ref<Actor>& x) {
      return std::any_of(receptionActors.begin(), receptionActors.end(),
                         [&](const ReceptionActor& r) { return r.actor.get() == x.get(); });
    };
    // The search starts at the suggested position, clamped to the lane's present length so the
    // iterator can't pass the end, and takes the first visitor still queuing. With position 2 and
    // that visitor already in service, the one at 3 moves; if none qualifies the move is skipped.
    auto pick = std::find_if(from.begin() + std::min<std::ptrdiff_t>(m.position, static_cast<std::ptrdiff_t>(from.size())),
                             from.end(), queuing);
    if (pick == from.end()) continue;
    // Copied before the erase, which invalidates pick.
    engine::Ref<Actor> a = *pick;
    from.erase(pick);
    actors[static_cast<size_t>(to)].push_back(a);
    if (!a) continue;
    // Only the lane number changes, so the seconds already stood go with the visitor.
    for (ReceptionActor& r : receptionActors)
      if (r.actor.get() == a.get()) r.indexPath = to;
    const engine::Vector3 at = a->transform()->position();
    const engine::Vector3 aside = at - right;
    a->SetPath(aside, true, false, false);
    if (a->actorModel) a->actorModel->FamilyFollow(aside, true, false);
    // Clears the steps of the old lane, which would bring the visitor to the old desk, before the
    // new ones are queued.
    a->ActionClear();
    const auto lane = LanePoints(to);
    // The visitor goes for the new lane's last point, at the desk, without walking the lane from
    // its start; a lane without points leaves it at the side step.
    const engine::Vector3 end = lane.empty() ? aside : lane.back();
    const std::vector<engine::Vector3> move{ActorPath::ProjectOnPlane(at, end, forward), end};
    engine::Ref<Reception> self(this);
    a->action.emplace_back([self, a, move, to] {
      if (!self || !a) return;
      a->SetPath(move, true, false, true);
      if (a->actorModel) a->actorModel->FamilyFollow(move, true, true);
      a->action.emplace_back([self, a, to] {
        if (!self || !a) return;
        self->ReceptionActorsRemove(a.get());
        // A visitor that changed lanes always leaves by side 1.
        self->ArriveAtDesk(a.get(), to, 1);
      });
    });
  }
}

// Updates the open seat in place, so pointers to it remain valid. False means no open desk has
// this id, and nothing was changed.
bool Reception::ReceptionistUpgrade(const SeatActor& sa) {
  for (auto& desk : seatActors)
    if (desk->unitId == sa.unitId) {
      desk->level = sa.level;
      desk->charge = sa.charge;
      desk->waitTime = sa.waitTime;
      return true;
    }
  Log::Error("升级失败--->没有找到升级的接待员 " + std::to_string(sa.unitId));
  return false;
}

// ---- fees ---------------------------------------------------------------------------------------

int Reception::ReceptionCharge(int base) {
  // The fraction is dropped once, after both factors: base 25 at ratios 1.5 and 1 gives 37.5 and
  // pays 37.
  return TruncateToInt(Ratio(&DirectorManager::receptionChargeRatio) * static_cast<float>(base) *
                       Ratio(&DirectorManager::allModuleChargeRatio));
}

// Works like ReceptionCharge, with the flower ratio in place of the reception one.
int Reception::FlowerCharge(int base) {
  return TruncateToInt(Ratio(&DirectorManager::receptionFlowerChargeRatio) * static_cast<float>(base) *
                       Ratio(&DirectorManager::allModuleChargeRatio));
}

// Asks for active in the hierarchy, so a hidden parent closes the stand too.
bool Reception::BuyFlower() const { return flowersNpc && flowersNpc->gameObject()->activeInHierarchy(); }
