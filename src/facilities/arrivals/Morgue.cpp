/*
 * Takes a body from the morgue door to the grave or the cremation wing. The weighted queue in
 * actors feeds free dressing rooms once a second; the room's doctor fetches the body, PutOnMakeup
 * dresses it and takes the fee, and a second queue, findMen, lets one body at a time ask for
 * bearers. CarryCoffinOut then frees the room, and ActorGather and RouteBody choose the way on.
 * Queued actions and coroutines link these steps, so Refs are looked up again in each one, because
 * an actor can vanish in between.
 */
#include "facilities/arrivals/Morgue.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/G.h"
#include "config/GameData.h"
#include "core/Counters.h"
#include "core/GM.h"
#include "core/EffectManager.h"
#include "core/GameEventKey.h"
#include "core/GameLinks.h"
#include "core/Log.h"
#include "core/ResourcesChannel.h"
#include "core/SpeedManager.h"
#include "core/UIServices.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/Input.h"
#include "engine/platform/Random.h"
#include "facilities/arrivals/Actor.h"
#include "facilities/arrivals/BusSend.h"
#include "facilities/arrivals/Church.h"
#include "facilities/arrivals/Fees.h"
#include "facilities/arrivals/FlagHold.h"
#include "facilities/arrivals/HighWay.h"
#include "facilities/arrivals/Jewel.h"
#include "facilities/arrivals/NPC.h"
#include "facilities/arrivals/StaffLounge.h"
#include "facilities/final_rest/Cemetery.h"
#include "facilities/final_rest/Crematorium.h"
#include "facilities/final_rest/Memorial.h"
#include "managers/DirectorManager.h"
#include "ui/CapacityText.h"
#include "ui/SceneCanvas.h"

namespace {

// The two offsets are added to a slot or anchor position to place the camera, while
// kWorld2BuildingPoint is a finished world position.
const engine::Vector3 kStandardOffset(-15.6f, 20, 15.22f);
const engine::Vector3 kWorld1BuildingOffset(-22, 20, 15.22f);
const engine::Vector3 kWorld2BuildingPoint(53.9f, 20, -1.4f);
// These poses are local to the doctor, because FetchBody makes the body's look a child of the
// doctor's transform. The even and odd versions lay it on opposite sides, turned by 90 or -90
// degrees.
const engine::Vector3 kOnBarrow(0, 1.15f, 2.3f), kOnBarrowEuler(-87, 0, 0);
const engine::Vector3 kLaidEven(1.08f, 0.68f, 0.796f), kLaidEvenEuler(-87, 90, 0);
const engine::Vector3 kLaidOdd(-0.73f, 0.776f, 0.796f), kLaidOddEuler(-87, -90, 0);
constexpr float kCoffinSettle = 0.3f;  // seconds the coffin takes to its carrier's origin
constexpr float kLessonDelay = 2.0f;   // seconds the speed-up marker waits for a tap
constexpr float kLessonTrail = 10.0f;  // seconds of the speed-up trails

// Collects the world positions of a root's children in child order. An index out of range is
// logged; an empty root gives an empty path without a message.
std::vector<engine::Vector3> Points(const std::vector<engine::Ref<engine::Transform>>& roots, int index) {
  std::vector<engine::Vector3> out;
  if (index < 0 || index >= static_cast<int>(roots.size())) {
    Log::Warn("没有这条路! index:" + std::to_string(index));
    return out;
  }
  if (engine::Transform* root = roots[static_cast<size_t>(index)].get())
    for (int i = 0; i < root->childCount(); ++i) out.push_back(root->GetChild(i)->position());
  return out;
}

void SetChildActive(engine::Transform* t, int index, bool active) {
  if (engine::Transform* c = t ? t->GetChild(index) : nullptr) c->gameObject()->SetActive(active);
}


// Removes a body from the crew queue when its dressing routine ends, however it ends.
class CrewQueueLeave {
 public:
  CrewQueueLeave(Morgue* m, engine::Ref<Actor> b) : morgue_(m), body_(std::move(b)) {}
  // Runs when the coroutine frame goes, whether the routine finished, returned early or was
  // destroyed. The morgue is held by a Ref because it may be gone by then.
  ~CrewQueueLeave() {
    Morgue* m = morgue_.get();
    if (!m) return;
    auto& q = m->findMen;
    q.erase(std::remove_if(q.begin(), q.end(), [&](const engine::Ref<Actor>& r) { return !r || r == body_; }),
            q.end());
  }
  // A copy would take the body out of the queue as soon as the copy died, so copying is ruled out.
  CrewQueueLeave(const CrewQueueLeave&) = delete;
  CrewQueueLeave& operator=(const CrewQueueLeave&) = delete;

 private:
  engine::Ref<Morgue> morgue_;
  engine::Ref<Actor> body_;
};

ActorModel* ModelOf(Actor* a) { return a ? a->actorModel.get() : nullptr; }

}  // namespace

// ---- life cycle ------------------------------------------------------------------------------------

void Morgue::Awake() {
  SceneBuildBase::Awake();
  // Child 0 is the look of a closed room. Each slot starts with it, and AddMorgueRoom swaps it for
  // child 1.
  for (const BuildId& b : builds) SetChildActive(b.build.get(), 0, true);
}

void Morgue::Start() {
  // Because the door queue is polled, code that frees a room does not have to call in the next
  // body.
  UIServices::Current().AddPerSecond([this] { ApplyGetIntoRoomTime(); }, this);
}

void Morgue::Update() {
  if (GM::developer && engine::Input::GetKeyDown(engine::KeyCode::E)) UpgradeScene(2, false);
}

void Morgue::UpgradeScene(int level, bool isInit) { SceneBuildBase::UpgradeScene(level, isInit); }

// ---- rooms -----------------------------------------------------------------------------------------

NPC* Morgue::DoctorOf(engine::Transform* slot) {
  // The doctor is found by node name anywhere below the slot. A null slot, a missing node or a
  // node without an NPC all give null.
  engine::Transform* node = slot ? slot->FindDeep("Doctor") : nullptr;
  return node ? node->gameObject()->GetComponent<NPC>() : nullptr;
}

void Morgue::AddMorgueRoom(const SeatActor& sa, bool isInit) {
  if (dressingRooms.size() >= builds.size()) {
    Log::Debug("添加化妆室失败--->化妆室数量已经最大");
    return;
  }
  engine::Transform* node = nullptr;
  bool matched = false;
  for (const BuildId& b : builds) {
    if (b.unitId != sa.unitId) continue;
    matched = true;
    node = b.build.get();
    // A unit that is already open is left untouched: this returns before a second room is created,
    // so idRoomDic and dressingRooms stay one to one.
    const bool owned = std::any_of(ownBuilds.begin(), ownBuilds.end(),
                                   [&](const BuildId& o) { return o.unitId == b.unitId && o.build == b.build; });
    if (owned) {
      Log::Debug("添加车位失败--->已有当前id " + std::to_string(sa.unitId));
      return;
    }
    ownBuilds.push_back(b);
  }
  if (!matched) {
    Log::Debug("添加化妆室失败--->没有找到当前id " + std::to_string(sa.unitId));
    return;
  }
  if (node) {
    engine::Transform* closed = node->GetChild(0);
    if (closed) closed->gameObject()->SetActive(false);
    SetChildActive(node, 1, true);
    // The effect's anchor hangs under the closed look, whose transform can still be read after it
    // is hidden. Rooms restored at load, with isInit set, open without the effect.
    engine::Transform* anchor = closed ? closed->GetChild(0) : nullptr;
    if (!isInit && anchor && !EffectManager::InstanceNull())
      EffectManager::Instance()->GetUnlockExp(anchor->position(), anchor->eulerAngles());
  }
  auto room = std::make_unique<DressingRoomSeat>(node, sa.unitId, sa.level);
  room->charge = sa.charge;
  room->npcCount = sa.npcCount;
  if (NPC* doctor = DoctorOf(node)) {
    room->npcList.push_back(doctor);
    doctor->gameObject()->SetActive(true);
  }
  if (SceneCanvas* canvas = UIServices::Current().GetSceneCanvas(); canvas && node)
    room->bar = canvas->CreateBar(node->position() + barPoint);
  // The map holds a plain pointer while dressingRooms owns the room. The fetch actions and
  // PutOnMakeup hold such pointers too, so a room must not be removed while a body is on its way
  // to it or inside it.
  idRoomDic[sa.unitId] = room.get();
  dressingRooms.push_back(std::move(room));
  ActorInOrOutUpdata();
}

void Morgue::MorgueRoomUpgrade(const SeatActor& sa) {
  auto it = idRoomDic.find(sa.unitId);
  if (it == idRoomDic.end()) {
    Log::Error("找不到升级的对象--->unitId " + std::to_string(sa.unitId));
    return;
  }
  // Changes the room in place, so pointers to it stay valid. PutOnMakeup reads charge when the
  // dressing ends, so a body being dressed during the upgrade already pays the new price.
  it->second->level = sa.level;
  it->second->charge = sa.charge;
  it->second->npcCount = sa.npcCount;
}

// The time is shared by every room. PutOnMakeup copies it at its start, so a change reaches only
// later dressings.
void Morgue::MorgueRoomUpdataCharge(float time) { DressingRoomSeat::waitTime = time; }

// The index is the order in which the rooms were opened, not the unit id. FetchBody uses its
// parity to choose the laying pose.
int Morgue::RoomIndex(const DressingRoomSeat* room) const {
  for (size_t i = 0; i < dressingRooms.size(); ++i)
    if (dressingRooms[i].get() == room) return static_cast<int>(i);
  return -1;
}

// ---- the door queue --------------------------------------------------------------------------------

void Morgue::ApplyIntoMorgue(Actor* body) {
  if (!body) return;
  body->SetPath(GetIntoMorguePath(0), false, true, true);
}

// Keeps the queue in rising meetWeight, with equal weights in order of arrival: into 1, 3, 3 a
// body of weight 2 goes before the first 3, and one of weight 3 goes to the end. With atFront the
// weight is ignored.
void Morgue::MorgueDoorwayQueue(Actor* body, bool atFront) {
  if (!body) return;
  if (atFront) {
    actors.insert(actors.begin(), body);
    return;
  }
  auto it = std::find_if(actors.begin(), actors.end(), [&](const engine::Ref<Actor>& r) {
    const Actor* a = r.get();
    return a && a->meetWeight > body->meetWeight;
  });
  actors.insert(it, body);
}

void Morgue::ApplyGetIntoRoomTime() {
  // A body taken out of the scene while it queued leaves the queue.
  actors.erase(std::remove_if(actors.begin(), actors.end(), [](const engine::Ref<Actor>& r) { return !r; }),
               actors.end());
  if (!actors.empty()) ApplyGetIntoRoom(actors.front().get());
}

bool Morgue::ApplyGetIntoRoom() { return !actors.empty() && ApplyGetIntoRoom(actors.front().get()); }

bool Morgue::ApplyGetIntoRoom(Actor* corpse) {
  if (!corpse) return false;
  // A room is free when its actor Ref is empty, which includes a room whose occupant was
  // destroyed.
  auto it = std::find_if(dressingRooms.begin(), dressingRooms.end(), [](const auto& r) { return !r->actor; });
  if (it == dressingRooms.end()) return false;
  DressingRoomSeat* room = it->get();
  // The room is claimed before the doctor sets off. Otherwise the next tick would find it free and
  // give it to another body.
  room->actor = corpse;
  actors.erase(std::remove(actors.begin(), actors.end(), engine::Ref<Actor>(corpse)), actors.end());
  ActorInOrOutUpdata();
  FetchBody(room, corpse);
  return true;
}

// Sends the doctor out for the body in three legs: along path 0, to the side of the car, and back
// along path 0. Each leg's action sets up the next, and the last one starts PutOnMakeup. A doctor
// or morgue that has vanished breaks the chain, while a missing body lets the doctor finish the
// walk.
void Morgue::FetchBody(DressingRoomSeat* room, engine::Ref<Actor> body) {
  NPC* doctor = room->npcList.empty() ? nullptr : room->npcList.front().get();
  if (!doctor) {
    // A room without its doctor dresses where it stands.
    Log::Warn("Morgue: room " + std::to_string(room->unitId) + " has no doctor");
    StartRoutine(PutOnMakeup(room, body, nullptr, body && body->relatedPerson && body->relatedPerson->IsVIP()),
                 "PutOnMakeup");
    return;
  }
  engine::Ref<NPC> npc = doctor;
  engine::Ref<Morgue> self = this;
  doctor->npcState = NPCState::Work;
  // CarryCoffinOut frees the room while the doctor is still walking back, with an action pending
  // that sets him idle and hides the barrow. Left in the list, it would go off in the middle of
  // this new trip.
  doctor->action.clear();
  doctor->pathNode.clear();
  doctor->WalkPath(0, false);
  if (doctor->npcModel) doctor->npcModel->ShowBarrow(doctor->transform());
  doctor->PlayAnimation("Embrace");
  doctor->action.push_back([self, npc, body, room] {
    NPC* d = npc.get();
    Actor* b = body.get();
    if (!d || !self) return;
    ActorModel* m = ModelOf(b);
    // The target is two units to the right of the car; without a car it is the body's own
    // position, and without a body the doctor stays where he is.
    const engine::Vector3 beside =
        m && m->car ? m->car->position() + m->car->right() * 2.0f : (b ? b->transform()->position() : d->transform()->position());
    d->SetPath(beside);
    d->action.push_back([self, npc, body, room] {
      NPC* d2 = npc.get();
      Actor* b2 = body.get();
      Morgue* owner = self.get();
      if (!d2 || !owner) return;
      ActorModel* m2 = ModelOf(b2);
      if (m2 && m2->characterModel) {
        engine::Transform* look = m2->characterModel.get();
        // Only the look goes with the doctor; the actor itself drives off below with its car.
        // CarryCoffinOut gives the look back to the actor.
        look->SetParent(d2->transform(), false);
        look->gameObject()->SetActive(true);
        look->SetLocalPosition(kOnBarrow);
        look->SetLocalEulerAngles(kOnBarrowEuler);
      }
      d2->WalkPath(0, true);
      d2->PlayAnimation("Embrace");
      if (b2) {
        const bool vip = b2->relatedPerson && b2->relatedPerson->IsVIP();
        HighWay* road = HighWay::Current();
        // A VIP's vehicle leaves by road 8 of the highway, the others by the morgue's own exit
        // path 2. Without a highway the VIP path is empty.
        if (vip) {
          b2->SetPath(road ? road->GetActorPath(8) : std::vector<engine::Vector3>{}, false, true, false);
          if (!EffectManager::InstanceNull()) EffectManager::Instance()->ParkVIPHighFalse();
        } else {
          if (road) road->QuitLineUp(b2);
          b2->SetPath(owner->GetOutMorguePath(2), false, true, false);
        }
      }
      d2->action.push_back([self, npc, body, room] {
        NPC* d3 = npc.get();
        Morgue* owner3 = self.get();
        if (!d3 || !owner3) return;
        if (d3->npcModel) d3->npcModel->HideBarrow();
        Actor* b3 = body.get();
        ActorModel* m3 = ModelOf(b3);
        const bool even = owner3->RoomIndex(room) % 2 == 0;
        if (m3 && m3->characterModel) {
          m3->characterModel->SetLocalPosition(even ? kLaidEven : kLaidOdd);
          m3->characterModel->SetLocalEulerAngles(even ? kLaidEvenEuler : kLaidOddEuler);
        }
        d3->PlayAnimation("MakeUp");
        d3->DOLocalRotate(engine::Vector3(0, 0, 0));
        const bool vip = b3 && b3->relatedPerson && b3->relatedPerson->IsVIP();
        // Started on the morgue, with Refs for body and doctor, because the routine outlives this
        // action.
        owner3->StartRoutine(owner3->PutOnMakeup(room, body, npc, vip), "PutOnMakeup");
      });
    });
  });
}

bool Morgue::GetOutAutopsyRoom(Actor* corpse) {
  for (auto& room : dressingRooms)
    if (room->actor.get() == corpse && corpse) {
      // Emptying the Ref is what makes the room free for ApplyGetIntoRoom. The test for a null
      // corpse above matters because an empty room also holds null and would match it.
      room->actor = nullptr;
      ActorInOrOutUpdata();
      return true;
    }
  return false;
}

std::vector<engine::Vector3> Morgue::GetIntoMorguePath(int index) const { return Points(actorInPath, index); }
std::vector<engine::Vector3> Morgue::GetOutMorguePath(int index) const { return Points(actorOutPath, index); }

int Morgue::MorgueCharge(int baseCharge) const {
  float ratio = 1, all = 1;
  if (!DirectorManager::InstanceNull()) {
    ratio = DirectorManager::Instance()->morgueChargeRatio;
    all = DirectorManager::Instance()->allModuleChargeRatio;
  }
  // The fraction is cut off: a base of 75 with ratios 1.5 and 1.25 gives 140.625, so 140 is
  // charged. The clamp comes before the cast because converting a double outside the int range is
  // undefined.
  const double fee = std::trunc(static_cast<double>(ratio * static_cast<float>(baseCharge) * all));
  return static_cast<int>(std::clamp(fee, -2147483648.0, 2147483647.0));
}

void Morgue::ActorInOrOutUpdata() {
  // Counted afresh from the rooms on each call, so the display cannot drift from the real
  // occupancy.
  const int use = static_cast<int>(std::count_if(dressingRooms.begin(), dressingRooms.end(),
                                                 [](const auto& r) { return static_cast<bool>(r->actor); }));
  CapacityUpdadta(use, static_cast<int>(dressingRooms.size()));
}

void Morgue::CapacityUpdadta(int use, int max) {
  if (SceneCanvas* canvas = UIServices::Current().GetSceneCanvas())
    if (CapacityText* text = canvas->capacityText.get()) text->SetCapacityText(use, max, BuildType::Morgue);
}

// ---- dressing and the crew -------------------------------------------------------------------------

engine::Routine Morgue::PutOnMakeup(DressingRoomSeat* seatActor, engine::Ref<Actor> corpse, engine::Ref<NPC> npc,
                                    bool vip) {
  // A local copy that counts down, so a change of the shared time does not disturb a dressing
  // already under way.
  float timeLine = DressingRoomSeat::waitTime;
  if (GameLinks::IsNewbieGuide()) {
    timeLine = kTutorialDressTime;
    Log::Debug("化妆时间再新手引导缩短至5秒");
  }
  if (NPC* d = npc.get()) d->emojiPosition = engine::Vector3(0, 4.5f, 0);
  // The inverse is taken once, with a guard for a time of 0, which skips the loop. With 20 seconds
  // in all and 5 left, the bar stands at 1 - 5/20 = 0.75.
  const float timeRatio = timeLine > 0 ? 1.0f / timeLine : 0.0f;
  SceneCanvas* canvas = UIServices::Current().GetSceneCanvas();
  engine::Ref<engine::GameObject> bar = seatActor->bar;
  if (engine::GameObject* b = bar.get()) b->SetActive(true);
  while (timeLine > 0) {
    // The service speed shortens the wait: at 2, a dressing of 20 seconds takes 10.
    timeLine -= engine::Time::deltaTime() * SpeedManager::serviceSpeed;
    if (engine::GameObject* b = bar.get(); b && canvas)
      canvas->SetBarProgress(b, std::clamp(1.0f - std::max(timeLine, 0.0f) * timeRatio, 0.0f, 1.0f));
    co_await engine::NextFrame();
  }
  // Bar and emoji height are put back before the test for a lost body, so an early end does not
  // leave the bar on screen.
  if (engine::GameObject* b = bar.get()) b->SetActive(false);
  if (NPC* d = npc.get()) d->emojiPosition = engine::Vector3(0, 3, 0);
  Actor* body = corpse.get();
  if (!body) co_return;  // the room reads free again: its occupant is gone
  ActorModel* model = ModelOf(body);
  engine::Transform* look = model ? model->characterModel.get() : nullptr;
  SetChildActive(look, 0, false);
  SetChildActive(look, 1, true);

  Actor* visitor = body->relatedPerson.get();
  const int ratio = visitor ? visitor->GetProfitRatio() : 1;
  // Multiplied in 64 bits, since charge times profit ratio can exceed an int; the product is
  // clamped before MorgueCharge takes it. A body without a visitor pays the plain charge.
  const int64_t base = static_cast<int64_t>(seatActor->charge) * ratio;
  const int amount = MorgueCharge(static_cast<int>(std::clamp<int64_t>(base, INT32_MIN, INT32_MAX)));
  const engine::Vector3 barAt = (seatActor->seat ? seatActor->seat->position() : transform()->position()) + barPoint;
  fees::Pay(amount, ResourcesChannel::GetVIP(vip) + ResourcesChannel::Morgue, barAt, vip);
  Counters::Add("dressed", 1);
  if (Jewel* jewel = Jewel::FindLive())
    jewel->ShowJewel(*seatActor, look ? look->position() : body->transform()->position());
  if (CorpseMakeUpEndCallBack) {
    // The hook fires once. It is moved out and the field cleared before the call, so a hook that
    // installs a successor does not have it wiped afterwards.
    CallBack hook = std::move(CorpseMakeUpEndCallBack);
    CorpseMakeUpEndCallBack = nullptr;
    hook();
  }
  if (model && model->car) model->car->gameObject()->SetActive(false);
  body->PathClear();
  // Only the actor is moved to the holding place. If a doctor fetched the body, its look is still
  // parented to him and stays in the room.
  if (engine::Transform* hold = blackHouse.get()) {
    body->transform()->SetPosition(hold->position());
    body->transform()->SetEulerAngles(hold->eulerAngles());
  }
  co_await engine::WaitForEndOfFrame();

  // Created before the body joins the queue, so each later exit, including destruction of the
  // coroutine, takes it out again. A body left at the front would block all those behind it.
  CrewQueueLeave leave(this, corpse);
  while (findmening) co_await engine::NextFrame();
  // Joining waits until findmening is clear, so the queue does not grow while another routine is
  // taking its front off.
  findMen.push_back(corpse);
  auto waitLifter = [&npc] {
    if (NPC* d = npc.get()) d->ShowEmoji(EmojiType::Lifter);
  };
  for (;;) {
    if (!corpse) co_return;
    // Bodies gone from the scene no longer hold the line.
    findMen.erase(std::remove_if(findMen.begin(), findMen.end(), [](const engine::Ref<Actor>& r) { return !r; }),
                  findMen.end());
    // Only the front body may ask for bearers; the others show the Lifter emoji and look again
    // after kCrewRetry seconds.
    if (findMen.empty() || findMen.front() != corpse) {
      waitLifter();
      co_await engine::WaitForSeconds(kCrewRetry);
      continue;
    }
    co_await engine::WaitForSeconds(kCrewAskDelay);
    StaffLounge* lounge = staffLounge.get() ? staffLounge.get() : StaffLounge::FindLive();
    // The body is tested again because it may have vanished during the delay. A refusal keeps it
    // at the front, and it asks again after the retry time.
    if (corpse && lounge && lounge->GetBlackMen(corpse.get())) {
      {
        // The flag covers the removal and one frame on either side of it, which is the window the
        // wait before push_back looks for.
        FlagHold<Morgue> hold(this, &Morgue::findmening);
        co_await engine::NextFrame();
        if (!findMen.empty()) findMen.pop_front();
        co_await engine::NextFrame();
      }
      // The visitor is sent out of the church only now that bearers are granted, so it does not
      // set off for a coffin that nobody carries.
      if (Church* church = Church::FindLive())
        if (corpse) church->LeaveChurch(corpse->relatedPerson.get(), vip);
      break;
    }
    waitLifter();
    co_await engine::WaitForSeconds(kCrewRetry);
  }

  for (;;) {
    Actor* b = corpse.get();
    if (!b) co_return;
    // Being granted bearers is not the same as having them: the routine polls until the model's
    // lifters list is filled.
    if (b->actorModel && b->actorModel->lifters && !b->actorModel->lifters->empty()) break;
    co_await engine::WaitForSeconds(kCrewArrivalPoll);
  }
  // Looked up again because the waits above may have outlived the earlier pointers.
  StaffLounge* lounge = staffLounge.get() ? staffLounge.get() : StaffLounge::FindLive();
  body = corpse.get();
  model = ModelOf(body);
  model->LifterIdleWithLift();
  if (model->coffin) model->coffin->gameObject()->SetActive(true);
  // Has to be set before the rise begins: the loop below takes the Walk state as the sign that the
  // coffin is up, and an old Walk would end it at once.
  body->actorState = ActorState::Wait;
  if (lounge) lounge->CoffinRiseAnimation(body);
  co_await engine::WaitForSeconds(1.0);
  for (;;) {
    Actor* b = corpse.get();
    if (!b) co_return;
    // Without a lounge nothing lifts: the coffin stands up at once.
    if (b->actorState == ActorState::Walk || !lounge) break;
    co_await engine::NextFrame();
  }
  body = corpse.get();
  model = ModelOf(body);
  // Slides the coffin to its parent's origin, so that it sits centred on whatever carries it.
  if (model->coffin) engine::Tweens::LocalMove(model->coffin.get(), engine::Vector3(0, 0, 0), kCoffinSettle);
  model->SetAnimatorSpeed(lounge ? lounge->Speed() : 1.0f);
  body->SetColliderSizeByCorpse();
  model->LifterWalkWithLift();
  body->walkSpeed = lounge ? lounge->RunSpeed() : body->walkSpeed;
  std::vector<engine::Vector3> route = GetOutMorguePath(1);
  if (NPC* d = npc.get(); d && !route.empty()) {
    const engine::Vector3 last = route.back();
    const engine::Vector3 at = d->transform()->position();
    // Adds a point with the x of the path's end and the y and z of the doctor. If the path ends at
    // (10, 0, 4) and the doctor stands at (3, 0, 9), the extra point is (10, 0, 9), level with
    // him.
    route.push_back(last + engine::Vector3(0, at.y - last.y, at.z - last.z));
  }
  body->SetPath(route, true, false, true);
  engine::Ref<Morgue> self = this;
  body->action.push_back([self, corpse, npc] {
    if (Morgue* m = self.get()) m->CarryCoffinOut(corpse, npc);
  });
}

// Meets the bearers with the body: the doctor wheels it out along path 1, layIn puts it into the
// coffin there, and he walks back alone. The bearers stand idle until layIn sends them on.
void Morgue::CarryCoffinOut(engine::Ref<Actor> body, engine::Ref<NPC> npc) {
  Actor* b = body.get();
  if (!b) return;
  ActorModel* model = ModelOf(b);
  model->LifterIdleWithLift();
  engine::Ref<Morgue> self = this;
  // The last step of the carry, with or without a doctor to lay the body in.
  auto layIn = [self, body] {
    // Looked up again, since with a doctor this runs only at the end of his walk.
    Morgue* m = self.get();
    Actor* c = body.get();
    if (!m || !c) return;
    // Cleared before it is called, like the hook in PutOnMakeup, so it fires once and may install
    // a successor.
    if (m->CorpseGoInCoffinCallBack) {
      CallBack hook = std::move(m->CorpseGoInCoffinCallBack);
      m->CorpseGoInCoffinCallBack = nullptr;
      hook();
    }
    // The room becomes free here, not when the dressing ends, so no new body is brought in while
    // this one still lies there.
    m->GetOutAutopsyRoom(c);
    ActorModel* cm = ModelOf(c);
    if (engine::Transform* look = cm->characterModel.get()) {
      // The look returns from the doctor to its own actor and is hidden, because the coffin now
      // stands for it.
      look->SetParent(c->transform(), false);
      look->gameObject()->SetActive(false);
    }
    StaffLounge* lounge = m->staffLounge.get() ? m->staffLounge.get() : StaffLounge::FindLive();
    // Ends the faster pace that PutOnMakeup set with RunSpeed; the animation goes back to normal
    // speed with it.
    if (lounge) c->walkSpeed = lounge->Speed();
    cm->SetAnimatorSpeed(1);
    c->SetPath(m->GetOutMorguePath(3), true, false, true);
    cm->LifterWalkWithLift();
    c->action.push_back([self, body] {
      Morgue* m2 = self.get();
      Actor* d = body.get();
      if (!m2 || !d) return;
      ModelOf(d)->LifterIdleWithLift();
      m2->StartRoutine(m2->ActorGather(body), "ActorGather");
    });
  };
  NPC* d = npc.get();
  if (!d) {
    layIn();
    return;
  }
  if (engine::Transform* look = model->characterModel.get()) {
    // The body goes from its laid-out pose back to the barrow pose; it is still a child of the
    // doctor, so the same local values fit.
    look->SetLocalPosition(kOnBarrow);
    look->SetLocalEulerAngles(kOnBarrowEuler);
  }
  if (d->npcModel) d->npcModel->ShowBarrow(d->transform());
  d->WalkPath(1, false);
  d->PlayAnimation("Embrace");
  d->action.push_back([npc, layIn] {
    NPC* d2 = npc.get();
    if (!d2) return;
    d2->WalkPath(1, true);
    d2->PlayAnimation("Embrace");
    layIn();
    // Added after layIn, for the end of the walk back. The doctor turns idle only then, although
    // his room is already free.
    d2->action.push_back([npc] {
      NPC* d3 = npc.get();
      if (!d3) return;
      d3->npcState = NPCState::Idle;
      d3->PlayAnimation("Idle");
      if (d3->npcModel) d3->npcModel->HideBarrow();
    });
  });
}

// ---- routing ---------------------------------------------------------------------------------------

AcotrDemand Morgue::DrawDemand(bool vip, bool wingOpen, float ratio, int r, AcotrDemand current) {
  // A VIP, or a world whose wing is not open, keeps the demand it has. Otherwise a ratio of 0.25
  // gives Cremation for r from 0 to 25 and Burial above that.
  if (vip || !wingOpen) return current;
  return ratio * 100.0f >= static_cast<float>(r) ? AcotrDemand::Cremation : AcotrDemand::Burial;
}

float Morgue::CremationRatio() {
  const GameData* gd = G::dc.gd.get();
  if (!gd) return 0;
  auto it = gd->moduleRatiosDict.find(1);
  if (it == gd->moduleRatiosDict.end() || !it->second) return 0;
  const int stars = engine::PlayerPrefs::GetInt("Scene_Star" + std::to_string(UIServices::Current().WorldID()), 0);
  const auto& ratio = it->second->ratio;
  // Stars outside the table use its last entry: with three entries, 5 stars read the third. An
  // empty table gives 0.
  if (stars < 0 || stars >= static_cast<int>(ratio.size())) return ratio.empty() ? 0 : ratio.back();
  return ratio[static_cast<size_t>(stars)];
}

// Waits until body and visitor have both walked their paths to the end, then sends the coffin
// along path 4 and settles the visitor's demand. A body without a visitor waits only for itself.
engine::Routine Morgue::ActorGather(engine::Ref<Actor> corpse) {
  for (;;) {
    Actor* b = corpse.get();
    if (!b) co_return;
    Actor* v = b->relatedPerson.get();
    if (b->GetPathCount() <= 0 && (!v || v->GetPathCount() <= 0)) break;
    co_await engine::WaitForSeconds(kGatherPoll);
  }
  co_await engine::NextFrame();
  Actor* body = corpse.get();
  if (!body) co_return;
  ModelOf(body)->LifterWalkWithLift();
  body->SetPath(GetOutMorguePath(4), false, false, true);
  if (Actor* visitor = body->relatedPerson.get()) {
    const Crematorium* wing = Crematorium::FindLive();
    const bool open = wing && wing->crematoriumState == CrematoriumState::Unlock;
    const int r = engine::Random::Global().Range(0, 100);
    // Drawn before the action below can run, because RouteBody chooses the way by this value.
    visitor->acotrDemand = DrawDemand(visitor->IsVIP(), open, open ? CremationRatio() : 0, r, visitor->acotrDemand);
  }
  engine::Ref<Morgue> self = this;
  body->action.push_back([self, corpse] {
    if (Morgue* m = self.get()) m->RouteBody(corpse);
  });
  if (!GameLinks::IsNewbieGuide()) co_return;
  co_await SpeedUpLesson(corpse);
}

// Teaches the speed-up by stopping all actors twice: first until something outside sets ActorSpeed
// to a value other than 0, then for the length of the hint. It waits at the start until the
// tutorial has installed its hook.
engine::Routine Morgue::SpeedUpLesson(engine::Ref<Actor> corpse) {
  while (!newbieGuideTipClickAddSpeed) co_await engine::NextFrame();
  // A lesson stopped while every mover stands (its morgue gone) lets them walk again.
  struct Release {
    ~Release() {
      if (SpeedManager::ActorSpeed == 0) SpeedManager::ActorSpeed = 1;
    }
  } release;
  SpeedManager::ActorSpeed = 0;
  {
    // Called through a copy, so the field can be replaced during the call without destroying the
    // function that is running.
    CallBack hook = newbieGuideTipClickAddSpeed;
    hook();
  }
  while (SpeedManager::ActorSpeed == 0) co_await engine::NextFrame();
  SpeedManager::ActorSpeed = 0;
  engine::Ref<engine::GameObject> marker;
  if (Actor* body = corpse.get(); body && newbieGuideShowSpeedHint)
    marker = engine::Ref<engine::GameObject>(newbieGuideShowSpeedHint(body->transform()->position()));
  // Two seconds for the player, cut short by the tap that takes the marker down.
  float delay = kLessonDelay;
  while (delay > 0) {
    // Only a marker that exists and has been hidden cuts the wait short; without a marker the full
    // two seconds pass.
    engine::GameObject* m = marker.get();
    if (m && !m->activeSelf()) break;
    delay -= engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
  if (newbieGuideEndSpeedHint) newbieGuideEndSpeedHint();
  if (!EffectManager::InstanceNull())
    if (Actor* body = corpse.get()) {
      EffectManager* fx = EffectManager::Instance();
      // Gathers everyone who walks in this group: body, visitor, family and bearers. Entries may
      // be null and are skipped when the trails are made.
      std::vector<Actor*> movers{body};
      Actor* visitor = body->relatedPerson.get();
      if (visitor) movers.push_back(visitor);
      if (visitor && visitor->actorModel)
        for (const auto& f : visitor->actorModel->familys) movers.push_back(f.get());
      if (body->actorModel && body->actorModel->lifters)
        for (const auto& l : *body->actorModel->lifters) movers.push_back(l.get());
      for (Actor* a : movers)
        if (a) fx->GetCharacterTrailExp(a->transform(), kLessonTrail);
    }
  // Ends the standstill at double speed. As the value is no longer 0, Release has nothing to
  // restore when the routine ends.
  SpeedManager::ActorSpeed = 2;
}

// Picks one of three ways: the cremation wing, the VIP plot or an ordinary grave. Without a
// visitor there is nobody to decide, and the body is sent nowhere from here.
void Morgue::RouteBody(engine::Ref<Actor> corpse) {
  Actor* body = corpse.get();
  Actor* visitor = body ? body->relatedPerson.get() : nullptr;
  if (!body || !visitor) return;
  ModelOf(body)->LifterWalkWithLift();
  // Visitor and family take the body's pace so that the group stays together on the way.
  visitor->walkSpeed = body->walkSpeed;
  if (visitor->actorModel) visitor->actorModel->FaimlySpeed(body->walkSpeed);
  if (visitor->acotrDemand == AcotrDemand::Cremation) {
    if (Memorial* memorial = Memorial::FindLive()) {
      // Body, bearers and family walk to the wing together; the memorial takes them at its door.
      const std::vector<engine::Vector3> way = GetActorPath(1);
      body->SetPath(way, false, false, true);
      visitor->SetPath(way, false, false, true);
      if (visitor->actorModel) visitor->actorModel->FamilyFollow(way, false, true);
      engine::Ref<Memorial> wingDoor(memorial);
      // The memorial is held by a Ref because it may be gone before the coffin arrives.
      body->action.push_back([wingDoor, corpse] {
        if (Memorial* m = wingDoor.get())
          if (Actor* b = corpse.get()) m->IntoCrematorium(b);
      });
      return;
    }
    Log::Warn("Morgue: no memorial takes the coffin; it goes to the cemetery");
  }
  Cemetery* cemetery = Cemetery::FindLive();
  if (!cemetery) {
    Log::Warn("Morgue: no cemetery takes the coffin");
    return;
  }
  engine::Ref<Cemetery> grave(cemetery);
  engine::Ref<Actor> leader(visitor);
  if (visitor->IsVIP()) {
    // Coffin, visitor and family walk the VIP way together; the VIP plot is chosen on arrival.
    const std::vector<engine::Vector3> way = GetActorPath(0);
    body->SetPath(way, false, false, true);
    visitor->SetPath(way, false, false, true);
    if (visitor->actorModel) visitor->actorModel->FamilyFollow(way, false, true);
    body->action.push_back([grave, leader] {
      if (Cemetery* c = grave.get())
        if (Actor* v = leader.get()) c->IntoVipCemeterySeat(v);
    });
    return;
  }
  // The coffin goes round by the morgue's side while the family leaves by the church's far
  // door; the cemetery is asked once the coffin has come.
  body->action.push_back([corpse] {
    if (ActorModel* model = ModelOf(corpse.get())) model->LifterIdleWithLift();
  });
  body->action.push_back([grave, leader] {
    if (Cemetery* c = grave.get())
      if (Actor* v = leader.get()) c->GetIntoCemetery(v);
  });
  const Church* church = Church::FindLive();
  // Without a church the visitor gets an empty path, but the coffin still goes its own way.
  const std::vector<engine::Vector3> out = church ? church->GetOutChurchPath(1) : std::vector<engine::Vector3>{};
  visitor->SetPath(out, false, false, true);
  if (visitor->actorModel) visitor->actorModel->FamilyFollow(out, true, true);
  body->SetPath(GetOutMorguePath(0), false, false, true);
}

// ---- camera, tips, speed and the fee estimate ------------------------------------------------------

bool Morgue::TryGetCameraPosition(int unitKey, int dataid, engine::Vector3& point, float& orthoSize,
                                  CallBack& callBack) {
  // The cases below are tested in order and the first match wins, so the special pairs must stay
  // ahead of the general lookup by unit id. When false is returned, point is still the zero vector
  // set here.
  point = engine::Vector3(0, 0, 0);
  orthoSize = 13;
  auto slotPos = [this](size_t i) {
    return i < builds.size() && builds[i].build ? builds[i].build->position() : transform()->position();
  };
  const engine::Vector3 anchor = camerOffsetPoint ? camerOffsetPoint->position() : transform()->position();
  // In the tutorial each request shows the first slot, and lastTargetPosition is not changed.
  if (GameLinks::IsNewbieGuide()) {
    point = slotPos(0) + kStandardOffset;
    return true;
  }
  if (unitKey == 1302 && dataid == 1) {
    orthoSize = 25;
    point = anchor + kStandardOffset;
    lastTargetPosition = point;
    // The guide messages are added to the caller's callback. The anchor is captured by value
    // because the callback runs after this call has returned.
    callBack = Combine(std::move(callBack), [anchor] {
      BusSend(GameEventKey::TaskGoGuide, ParamList{anchor}, true);
      BusSend(GameEventKey::SetForceSelecteUnitUI, ParamList{13, kTimeUnitDataId}, true);
    });
    return true;
  }
  if (unitKey == 1301 && (dataid == 3 || dataid == 2)) {
    // The room of highest level (rooms guide) or the next room to open (unlock guide).
    int id = -1, best = -1;
    if (dataid == 3) {
      for (const auto& room : dressingRooms)
        if (room->level > best) {
          best = room->level;
          id = room->unitId;
        }
    } else {
      for (const BuildId& b : builds)
        if (!idRoomDic.count(b.unitId)) {
          id = b.unitId;
          break;
        }
    }
    auto slot = std::find_if(builds.begin(), builds.end(), [id](const BuildId& b) { return b.unitId == id && b.build; });
    // The id is still -1 when no room is open (rooms guide) or every slot is open already (unlock
    // guide).
    if (id < 0 || slot == builds.end()) return false;
    const engine::Vector3 at = slot->build->position();
    point = at + kStandardOffset;
    lastTargetPosition = point;
    const bool queued = dataid == 3;
    callBack = Combine(std::move(callBack), [at, id, queued] {
      BusSend(GameEventKey::TaskGoGuide, ParamList{at}, !queued);
      BusSend(GameEventKey::SetForceSelecteUnitUI, ParamList{13, id}, true);
    });
    return true;
  }
  // Returns to the last stored target with a wider view; this stays at the origin's default only
  // if no earlier request stored one.
  if (unitKey == 13 && dataid == -1) {
    point = lastTargetPosition;
    orthoSize = 20;
    return true;
  }
  if (unitKey == 13 && (dataid == 0 || dataid == 1)) {
    // World 1 measures from its third slot; the other worlds use the fixed point.
    point = UIServices::Current().WorldID() == 1 ? slotPos(2) + kWorld1BuildingOffset : kWorld2BuildingPoint;
    orthoSize = 30;
    lastTargetPosition = point;
    if (dataid == 1)
      callBack = Combine(std::move(callBack), [anchor] {
        BusSend(GameEventKey::TaskGoGuide, ParamList{anchor}, true);
        BusSend(GameEventKey::SetForceSelecteUnitUI, ParamList{13, 13}, true);
      });
    return true;
  }
  // In the general case dataid is a unit id. The time unit has no slot and is shown from the
  // anchor; any other unknown id is logged and refused.
  auto slot = std::find_if(builds.begin(), builds.end(), [dataid](const BuildId& b) { return b.unitId == dataid; });
  engine::Vector3 at;
  if (slot != builds.end()) {
    at = slot->build ? slot->build->position() : transform()->position();
  } else if (dataid == kTimeUnitDataId) {
    at = anchor;
    orthoSize = 25;
  } else {
    Log::Error("无法根据ID " + std::to_string(dataid) + ",找到相机的偏移位置，请检查配置！");
    return false;
  }
  point = at + kStandardOffset;
  lastTargetPosition = point;
  return true;
}

bool Morgue::TryGetTipPosition(int unitID, int dataId, engine::Vector3& tipPosition) const {
  if (unitID != 1301) return false;
  for (const BuildId& b : builds) {
    // Only a slot that has not been opened yet can carry a tip, and its doctor must still be
    // hidden. On false, tipPosition is left as the caller set it.
    if (b.unitId != dataId || idRoomDic.count(dataId) || !b.build) continue;
    engine::Transform* doctor = b.build->FindDeep("Doctor");
    if (!doctor || doctor->gameObject()->activeInHierarchy()) continue;
    tipPosition = doctor->position();
    return true;
  }
  return false;
}

bool Morgue::TryGetUpgradeFxPosition(int dataId, engine::Vector3& position) {
  // Zeroed first, so the caller gets the origin, not an old value, when nothing matches.
  position = engine::Vector3(0, 0, 0);
  for (const BuildId& b : upgradePointList)
    if (b.unitId == dataId && b.build) {
      position = b.build->position();
      return true;
    }
  return false;
}

engine::Vector3 Morgue::GetReceptionPosition() const {
  return !builds.empty() && builds[0].build ? builds[0].build->position() : transform()->position();
}

void Morgue::SetNpcAniamtionSpeed(float speed) {
  for (const auto& room : dressingRooms) {
    NPC* worker = room->seat ? room->seat->gameObject()->GetComponentInChildren<NPC>(true) : nullptr;
    if (!worker || !worker->gameObject()->activeInHierarchy()) return;
    engine::Animator* anim = worker->animator.get();
    // The worker's own animator link may be empty; the search then includes inactive children.
    if (!anim) anim = worker->gameObject()->GetComponentInChildren<engine::Animator>(true);
    if (!anim) return;
    anim->SetSpeed(speed);
  }
}

void Morgue::NpcWorkHard() {
  // Each call repeats under a name of its own, numbered by workHardRuns_, so overlapping runs can
  // be cancelled one by one. The first run comes without delay.
  InvokeRepeating("NpcWorkHard" + std::to_string(workHardRuns_++), 0, kWorkHardEvery, [this] { InvokeNpcWorkHard(); });
}

void Morgue::InvokeNpcWorkHard() {
  for (const auto& room : dressingRooms) {
    NPC* worker = room->seat ? room->seat->gameObject()->GetComponentInChildren<NPC>(true) : nullptr;
    if (!worker) continue;
    worker->ShowEmoji(EmojiType::Work);
    if (worker->npcModel) worker->npcModel->ShowInspireBuff();
  }
}

void Morgue::NpcWorkNormal() {
  // Cancels the names 0 to workHardRuns_ - 1, which ends all overlapping runs at once. The counter
  // then restarts at 0 so that the names can be used again.
  for (int i = 0; i < workHardRuns_; ++i) CancelInvoke("NpcWorkHard" + std::to_string(i));
  workHardRuns_ = 0;
  for (const auto& room : dressingRooms) {
    NPC* worker = room->seat ? room->seat->gameObject()->GetComponentInChildren<NPC>(true) : nullptr;
    if (!worker) continue;
    worker->HideEmoji();
    if (worker->npcModel) worker->npcModel->HideInspireBuff();
  }
}

// An estimate from the dearest open room with the manager's ratios applied; the visitor's profit
// ratio is not part of it. With no rooms the base is 0.
int Morgue::GetVIpMorgueCharge() {
  int best = 0;
  for (const auto& room : dressingRooms) best = std::max(best, room->charge);
  return MorgueCharge(best);
}
