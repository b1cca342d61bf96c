/*
 * Runs the crews of bearers between their benches and their carrying work. GetBlackMen sends a
 * Rested crew off and leaves its bench Null; GoHome queues the returning crew in blackMenNotSeat,
 * and a tick once a second leads the front crew to a Null bench. There it rests as Idle until the
 * rest tick makes it Rested again. InitStaffLounge builds the rooms that the other methods work
 * on, so it comes first. The flags isBlackMenGoHome and coffinUp make routines take turns where
 * they share the queue or the lift animator.
 */
#include "facilities/arrivals/StaffLounge.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/BuildingLevelData.h"
#include "config/G.h"
#include "config/GameData.h"
#include "core/EffectManager.h"
#include "core/GameEventKey.h"
#include "core/LogicNodeMgr.h"
#include "core/Log.h"
#include "core/UIServices.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/platform/Random.h"
#include "engine/scene/Instantiate.h"
#include "core/BinaryDateTime.h"
#include "facilities/arrivals/Actor.h"
#include "facilities/arrivals/ActorPath.h"
#include "facilities/arrivals/FlagHold.h"
#include "facilities/arrivals/SeatShowWithLevel.h"
#include "managers/DirectorManager.h"
#include "offers/OfflineRevenue.h"
#include "ui/SceneCanvas.h"

namespace {

float MoveRatio() {
  return DirectorManager::InstanceNull() ? 1.0f : DirectorManager::Instance()->staffLoungeMoveSpeedRatio;
}

// Falls back from the child to the node itself, and from a missing node to the world origin.
engine::Vector3 ChildPosition(engine::Transform* t, int index) {
  engine::Transform* c = t ? t->GetChild(index) : nullptr;
  return c ? c->position() : (t ? t->position() : engine::Vector3(0));
}

// BuildRoom fills the seats from index 0, so an empty first seat means the bench has none.
bool SeatsOn(const LoungeSeat& bench) {
  return bench.seat[0].get() != nullptr;
}

}  // namespace

float StaffLounge::Speed() const { return speed * MoveRatio(); }
float StaffLounge::RunSpeed() const { return runSpeed * MoveRatio(); }

// Null for an index out of range. Callbacks that run later keep the two indices and ask here
// again, because a pointer into these vectors breaks when they are rebuilt.
LoungeSeat* StaffLounge::Bench(int room, int bench) {
  if (room < 0 || room >= static_cast<int>(lounges.size())) return nullptr;
  auto& seats = lounges[static_cast<size_t>(room)].loungeSeats;
  if (bench < 0 || bench >= static_cast<int>(seats.size())) return nullptr;
  return &seats[static_cast<size_t>(bench)];
}

int StaffLounge::BenchCount() const { return kBenchesPerRoom * static_cast<int>(lounges.size()); }

void StaffLounge::Start() {
  sceneCanvas = UIServices::Current().GetSceneCanvas();
  StartRoutine(IdleEmojiLoop(), "BlackMenIdleEmoji");
  // Returning crews sit before the rest tick counts.
  UIServices::Current().AddPerSecond([this] { BlackMenGoSeat(); }, this);
  UIServices::Current().AddPerSecond([this] { BlackMenIdle(); }, this);
}

engine::Routine StaffLounge::IdleEmojiLoop() {
  for (;;) {
    BlackMenIdleEmoji();
    co_await engine::WaitForSeconds(kIdleEmojiEvery);
  }
}

// ---- rooms and crews -----------------------------------------------------------------------------

void StaffLounge::BuildRoom(engine::Transform* room) {
  // The hub builds the rooms before the lounge's own start has looked up the overlay.
  if (!sceneCanvas) sceneCanvas = UIServices::Current().GetSceneCanvas();
  Lounge lounge;
  lounge.room = room;
  // The index this room gets when it is appended at the end; the board's callback below needs it
  // already.
  const int roomIndex = static_cast<int>(lounges.size());
  for (int b = 0; b < kBenchesPerRoom; ++b) {
    LoungeSeat bench;
    engine::Transform* group = room ? room->GetChild(b) : nullptr;
    const int points = group ? std::min(group->childCount(), kCrewSize) : 0;
    // A bench with fewer seat points seats its crew on the last one it has.
    for (int k = 0; k < kCrewSize && points > 0; ++k) bench.seat[static_cast<size_t>(k)] = group->GetChild(std::min(k, points - 1));
    if (group && points < kCrewSize) Log::Warn("StaffLounge: bench " + group->name() + " has " + std::to_string(points) + " seat points");
    if (SeatsOn(bench) && sceneCanvas) {
      const engine::Vector3 at = bench.seat[0]->position() + lounge.timeTextPoint + engine::Vector3(0, 0, 0.5f);
      const GameData* gd = G::dc.gd.get();
      // Without game data the board is still created, at a cost of 0.
      const int cost = gd ? gd->costSettingData.staffLoungeIdleDiamondCost : 0;
      const float timeMax = BuildingLevelData::GetTimeByDataID(15021);
      // The callback holds a reference to the lounge and the bench's indices, since the local
      // `bench` is moved into the room after this. It ends the rest at once and hides the board.
      bench.timeText = sceneCanvas->CreateTimeText(
          at, cost, timeMax,
          [self = engine::Ref<StaffLounge>(this), roomIndex, b] {
            StaffLounge* owner = self.get();
            if (LoungeSeat* s = owner ? owner->Bench(roomIndex, b) : nullptr) {
              s->blackMenState = BlackMenState::Rested;
              if (engine::GameObject* board = s->timeText.get()) board->SetActive(false);
            }
          },
          BuildType::StaffLounge, "blackmen_idle", "lounge_reset", true);
    }
    lounge.loungeSeats.push_back(std::move(bench));
  }
  lounges.push_back(std::move(lounge));
}

// Null without a template or if the copy has no Actor; in the second case the copy is destroyed
// again. Callers skip a null bearer, so a crew can be smaller than kCrewSize.
Actor* StaffLounge::MakeBearer(engine::Transform* parent) {
  engine::GameObject* original = coffinLifter.get();
  if (!original) {
    Log::Warn("StaffLounge: no bearer template");
    return nullptr;
  }
  engine::GameObject* go = engine::Instantiate(original, parent);
  // The copy is switched on here, so the template itself may stay hidden in the scene.
  go->SetActive(true);
  Actor* a = go->GetComponent<Actor>();
  if (!a) {
    Log::Warn("StaffLounge: the bearer template has no Actor");
    engine::Destroy(go);
    return nullptr;
  }
  a->SetCharacterModel(go->transform()->GetChild(0), false);
  return a;
}

// Returns a crew in any case, empty if the bench has no seat points or no bearer could be made.
Crew StaffLounge::MakeSeatedCrew(LoungeSeat& bench) {
  Crew crew = std::make_shared<std::vector<engine::Ref<Actor>>>();
  for (const auto& point : bench.seat) {
    engine::Transform* p = point.get();
    if (!p) continue;
    Actor* a = MakeBearer(p);
    if (!a) continue;
    a->transform()->SetPosition(p->position());
    a->transform()->SetEulerAngles(p->eulerAngles());
    a->PlayAnimation("Sit");
    crew->push_back(a);
  }
  return crew;
}

// Lines up a crew without a bench, one unit apart and facing back towards the origin of the line.
// The first crew starts 1 unit out; slotsAhead = kCrewSize puts the next one directly behind it.
Crew StaffLounge::MakeStandingCrew(int slotsAhead) {
  Crew crew = std::make_shared<std::vector<engine::Ref<Actor>>>();
  engine::Transform* line = surplusBlackMenPrent.get();
  const engine::Vector3 origin = line ? line->position() : transform()->position();
  const engine::Vector3 forward = line ? line->forward() : transform()->forward();
  for (int i = 0; i < kCrewSize; ++i) {
    Actor* a = MakeBearer(line ? line : transform());
    if (!a) continue;
    a->transform()->SetPosition(origin + forward * static_cast<float>(slotsAhead + i + 1) + engine::Vector3(0, 0.1f, 0));
    a->transform()->SetForward(-forward);
    a->PlayAnimation("Idle");
    a->walkSpeed = RunSpeed();
    crew->push_back(a);
  }
  // The lists share one crew: blackMenNotSeat lets it wait for a bench, blackMen passes on speed
  // changes, and blackMenNewCreate marks it as not having worked yet, so it needs no rest once
  // seated.
  blackMenNotSeat.push_back(crew);
  blackMen.push_back(crew);
  blackMenNewCreate.push_back(crew);
  return crew;
}

void StaffLounge::OpenBench(int room, int bench) {
  LoungeSeat* s = Bench(room, bench);
  if (!s) return;
  s->unlock = true;
  if (engine::Transform* m = masks.get())
    if (engine::Transform* cover = m->GetChild(bench + kBenchesPerRoom * room)) cover->gameObject()->SetActive(false);
}

// Benches are opened before the crews are seated, because the unlock flag decides whether a
// bench's group, and the crew under it, is shown.
void StaffLounge::InitStaffLounge(int roomCount) {
  lounges.clear();
  for (const BuildId& id : buildIds) BuildRoom(id.build.get());
  int opened = 0;
  for (int r = 0; r < static_cast<int>(lounges.size()); ++r)
    for (int b = 0; b < kBenchesPerRoom; ++b)
      if (opened < roomCount) {
        OpenBench(r, b);
        ++opened;
      }
  unlockRoom = std::clamp(roomCount, 0, BenchCount());
  for (Lounge& lounge : lounges)
    for (LoungeSeat& bench : lounge.loungeSeats) {
      // Locked benches count as Rested too. GoSeat_ looks for Null and so passes them by, and a
      // bench opened later has a crew ready to work.
      bench.blackMenState = BlackMenState::Rested;
      bench.blackMen = MakeSeatedCrew(bench);
      blackMen.push_back(bench.blackMen);
      if (engine::Transform* p0 = bench.seat[0].get())
        if (engine::Transform* group = p0->parent()) group->gameObject()->SetActive(bench.unlock);
    }
  // Crews beyond the benches wait in the line: a count of 10 with 8 benches makes two, starting at
  // slots 0 and kCrewSize.
  for (int n = 0; n < roomCount - opened; ++n) MakeStandingCrew(kCrewSize * n);
  ActorInOrOutUpdata();
}

// Opens the first locked bench, whose crew already sits there hidden. With none locked, a new crew
// joins the line behind those still waiting.
void StaffLounge::AddLoungeSeat() {
  for (int r = 0; r < static_cast<int>(lounges.size()); ++r)
    for (int b = 0; b < kBenchesPerRoom; ++b) {
      LoungeSeat& bench = lounges[static_cast<size_t>(r)].loungeSeats[static_cast<size_t>(b)];
      if (bench.unlock) continue;
      OpenBench(r, b);
      unlockRoom = std::min(unlockRoom + 1, BenchCount());
      if (engine::Transform* p0 = bench.seat[0].get())
        if (engine::Transform* group = p0->parent()) group->gameObject()->SetActive(true);
      ActorInOrOutUpdata();
      return;
    }
  MakeStandingCrew(kCrewSize * static_cast<int>(blackMenNotSeat.size()));
}

// Reaches just the benches that exist now, so it has to be called after InitStaffLounge.
void StaffLounge::SetBlackMenIdleTime(float value) {
  for (Lounge& lounge : lounges)
    for (LoungeSeat& bench : lounge.loungeSeats) bench.restedTime = value;
}

void StaffLounge::SetBlackMenWalkSpeed(float value) {
  speed = value;
  // Running is 2.5 times walking: a value of 2 gives 5, before the director's ratio.
  runSpeed = 2.5f * value;
  for (const Crew& crew : blackMen)
    for (const auto& r : *crew)
      if (Actor* a = r.get()) a->walkSpeed = Speed();
}

void StaffLounge::ActorInOrOutUpdata() {
  int max = 0, use = 0;
  for (const Lounge& lounge : lounges)
    for (const LoungeSeat& bench : lounge.loungeSeats)
      if (bench.unlock) {
        ++max;
        // On an open bench anything but Rested counts as in use: out on a job, walking to the seat
        // or still resting.
        if (bench.blackMenState != BlackMenState::Rested) ++use;
      }
  if (sceneCanvas)
    if (CapacityText* text = sceneCanvas->capacityText.get()) text->SetCapacityText(use, max, BuildType::StaffLounge);
}

void StaffLounge::UpgradeScene(int newLevel, bool isInit) {
  // The base goes first, since the code below looks for the seats inside the model it has just
  // placed.
  SceneBuildBase::UpgradeScene(newLevel, isInit);
  level = newLevel;
  if (newLevel < 1 || newLevel > static_cast<int>(scenes.size())) return;
  engine::GameObject* root = scenes[static_cast<size_t>(newLevel - 1)].get();
  engine::Transform* model = root ? root->transform()->GetChild(0) : nullptr;
  engine::Transform* last = model && model->childCount() > 0 ? model->GetChild(model->childCount() - 1) : nullptr;
  engine::Transform* seats = last ? last->Find("Seat") : nullptr;
  if (!seats) return;
  int k = 0;
  for (Lounge& lounge : lounges)
    for (LoungeSeat& bench : lounge.loungeSeats) {
      // k also advances for a bench without a holder, so the nth child of "Seat" stays with the
      // nth bench in room order.
      engine::Transform* obj = seats->GetChild(k++);
      engine::Transform* p0 = bench.seat[0].get();
      engine::Transform* holder = p0 ? p0->parent() : nullptr;
      if (!obj || !holder) continue;
      if (auto* show = holder->gameObject()->GetComponent<SeatShowWithLevel>()) show->AddSeat(obj->gameObject());
      // SeatShowWithLevel acts when its node is switched on or off, so the new object takes over
      // the present state here.
      obj->gameObject()->SetActive(holder->gameObject()->activeSelf());
    }
}

void StaffLounge::ClickRoom(const engine::Vector3& position, int roomId) {
  curSelectRoomPos = position;
  curRoomid = roomId;
}

// Returns true for any input. Without a camera anchor the fixed offset is taken from the world
// origin.
bool StaffLounge::TryGetCameraPosition(int unitKey, int dataid, engine::Vector3& point, float& orthoSize,
                                       CallBack& callBack) {
  const int world = UIServices::Current().WorldID();
  orthoSize = 13;
  point = engine::Vector3(-15.7f, 20, 9.6f) +
          (cameraOffsetPoint.get() ? cameraOffsetPoint->position() : engine::Vector3(0));
  const engine::Vector3 step(-0.5f, 0, -1);
  if (dataid == 0 || dataid == -1) {
    if (world == 1) {
      // The overview of world 1 shifts by (-4, 0, -8) and widens from 13 to 37; a dataid of -1
      // then sets 20 in both worlds.
      point += step * 8.0f;
      orthoSize += 24;
    } else {
      point = engine::Vector3(73.9f, 20, -3.1f);
      orthoSize = 28;
    }
    if (dataid == -1) orthoSize = 20;
    return true;
  }
  // The view moves and widens with the open benches: 4 of them give k = 2, a shift of (-1, 0, -2)
  // and size 19. In world 2 k stops at 4 from 7 benches on and affects the size alone, as the
  // point is replaced below.
  const int k = (world == 2 && unlockRoom >= 7) ? 4 : unlockRoom - 2;
  point += step * static_cast<float>(k);
  orthoSize += 3.0f * static_cast<float>(k);
  if (world == 2) point = engine::Vector3(64.5f, 20, 3.1f);
  int guideId = 15;
  // Unit 1502 selects 15021; a key outside 1501 to 1504 selects 15.
  if (unitKey >= 1501 && unitKey <= 1504) guideId = unitKey * 10 + 1;
  if (dataid == 1) {
    point += engine::Vector3(5, 0, -5);
    callBack = Combine(std::move(callBack), [guideId] {
      // Tested when the callback runs, which may be well after this call.
      if (!LogicNodeMgr::IsInitialized()) return;
      LogicNodeMgr::Instance()->SendEventNow(GameEventKey::TaskGoGuide, ParamList{engine::Vector3(0)});
      LogicNodeMgr::Instance()->SendEventNow(GameEventKey::SetForceSelecteUnitUI, ParamList{15, guideId});
    });
  }
  return true;
}

bool StaffLounge::GetNextUpgradeTipPostion(engine::Vector3& position) const {
  if (BenchCount() < unlockRoom + 1) return false;
  // Benches open in room order, so the count of open ones is also the index of the next: 3 open
  // gives room 1, bench 1. The 2 here must match the benches per room.
  const size_t room = static_cast<size_t>(unlockRoom / 2), bench = static_cast<size_t>(unlockRoom % 2);
  if (room >= lounges.size()) return false;
  engine::Transform* p0 = lounges[room].loungeSeats[bench].seat[0].get();
  if (!p0) return false;
  position = p0->position();
  return true;
}

int StaffLounge::StaffCharge(int baseCharge) const {
  float ratio = 1, all = 1;
  if (!DirectorManager::InstanceNull()) {
    ratio = DirectorManager::Instance()->staffLoungeChargeRatio;
    all = DirectorManager::Instance()->allModuleChargeRatio;
  }
  // Worked out in double and cut towards zero: 15 at a ratio of 1.5 gives 22. The clamp comes
  // before the cast, because casting a value outside the int range is undefined.
  const double fee = std::trunc(static_cast<double>(ratio) * baseCharge * all);
  return static_cast<int>(std::clamp(fee, -2147483648.0, 2147483647.0));
}

void StaffLounge::GainStaffLoungeCharge(Actor* corpse, bool vip) {
  const int fee = StaffCharge(charge);
  // The money is added before the checks below, which concern just the effect over the first
  // bearer.
  UIServices::Current().AddMoney(fee, "lounge", true);
  if (!corpse || !corpse->actorModel || !corpse->actorModel->lifters || corpse->actorModel->lifters->empty()) return;
  Actor* first = corpse->actorModel->lifters->front().get();
  if (first && !EffectManager::InstanceNull())
    EffectManager::Instance()->ShowProfitExp(first->transform()->position() + engine::Vector3(0, 3, 0), fee, vip, 4);
}

// ---- the carrying cycle ----------------------------------------------------------------------------

bool StaffLounge::GetBlackMen(Actor* actor) {
  for (Lounge& lounge : lounges)
    for (LoungeSeat& bench : lounge.loungeSeats) {
      if (!bench.unlock || bench.blackMenState != BlackMenState::Rested || !bench.blackMen) continue;
      // Keeps the crew alive and at hand after the bench gives it up below.
      Crew crew = bench.blackMen;
      bench.blackMenState = BlackMenState::Null;
      // Must run while the bench still holds its crew, and before the action is queued below,
      // since it clears the bearers' actions.
      BlackMenCarryCoffin(bench);
      bench.blackMen = nullptr;
      if (!crew->empty())
        if (Actor* first = crew->front().get()) {
          engine::Ref<Actor> body = actor;
          // Queued on the first bearer alone, so ShowCoffin runs once for the crew. The body is
          // tested again, as it may be gone by then.
          first->action.push_back([body, crew] {
            if (Actor* b = body.get()) b->actorModel->ShowCoffin(crew);
          });
        }
      ActorInOrOutUpdata();
      return true;
    }
  // No open bench has a rested crew; nothing was changed, so the caller can ask again later.
  return false;
}

void StaffLounge::BlackMenCarryCoffin(LoungeSeat& bench) {
  if (!bench.blackMen) return;
  const engine::Vector3 normal = transform()->forward();
  // Bearer i leaves from seat i along route i, so the crew, the seats and blackMenOutPath must
  // keep the same order.
  for (size_t i = 0; i < bench.blackMen->size() && i < kCrewSize; ++i) {
    Actor* a = (*bench.blackMen)[i].get();
    engine::Transform* seat = bench.seat[i].get();
    if (!a || !seat) continue;
    engine::Transform* route = i < blackMenOutPath.size() ? blackMenOutPath[i].get() : nullptr;
    const engine::Vector3 start = seat->position() + seat->forward() * 0.5f;
    const engine::Vector3 exit0 = ChildPosition(route, 0), exit1 = ChildPosition(route, 1);
    const std::vector<engine::Vector3> points{start, ActorPath::ProjectOnPlane(start, exit0, normal), exit0, exit1};
    a->PlayAnimation("Walk");
    a->walkSpeed = kOutWalkSpeed;
    a->SetAnimatorSpeed(kOutAnimatorSpeed);
    // Drops steps left over from an earlier walk, which would otherwise run on this one.
    a->ActionClear();
    a->SetPath(points, true, false, true);
  }
}

void StaffLounge::CoffinRiseAnimation(Actor* actor) {
  if (!actor || !actor->gameObject()->activeInHierarchy()) return;
  // Started on the body, so the lift ends with it; an inactive body is turned away above.
  actor->StartRoutine(CoffinRise_(actor), "CoffinRise");
}

engine::Routine StaffLounge::CoffinRise_(engine::Ref<Actor> body) {
  while (coffinUp) co_await engine::NextFrame();
  // Lifts share one animator, so the flag is held to the end of the routine and the next body
  // waits for it.
  FlagHold<StaffLounge> hold(this, &StaffLounge::coffinUp);
  // Read after the wait for the flag, during which the body may have been destroyed.
  Actor* a = body.get();
  if (!a) co_return;
  a->actorState = ActorState::Wait;
  GetCoffin(a);
  const engine::Vector3 offset(0, 1.25f, 0);
  engine::Ref<engine::Transform> guide =
      coffinAnimator.get() ? coffinAnimator->transform()->Find("Coffin/90_coffin_2") : nullptr;
  engine::Ref<engine::Transform> coffin = a->actorModel->coffin;
  // Keeps the coffin 1.25 below the animated guide node. Both are tested on each call, as either
  // can vanish during the lift.
  auto follow = [&] {
    if (engine::Transform* g = guide.get())
      if (engine::Transform* c = coffin.get()) c->SetPosition(g->position() - offset);
  };
  follow();
  // The rotation is copied once at the start; during the lift just the position follows.
  if (engine::Transform* g = guide.get())
    if (engine::Transform* c = coffin.get()) c->SetEulerAngles(g->eulerAngles());
  if (engine::Animator* anim = coffinAnimator.get()) anim->Play("Reload");
  for (float t = 0; t < kLiftFollowTime; t += engine::Time::deltaTime()) {
    co_await engine::NextFrame();
    follow();
  }
  // The body may walk on now, but the flag stays held through the settling time, so the next lift
  // does not cut into this one.
  if (Actor* b = body.get()) b->actorState = ActorState::Walk;
  co_await engine::WaitForSeconds(kLiftSettleTime);
  if (engine::Animator* anim = coffinAnimator.get()) anim->Play("prepare");
}

// Hangs a copy of the level's coffin on the one the body carries. Null, with a warning, if there
// is no model for the level; a level of 0 gives index -1 and ends there too.
engine::GameObject* StaffLounge::GetCoffin(Actor* actor) {
  if (!actor || !actor->actorModel) return nullptr;
  engine::Transform* coffin = actor->actorModel->coffin.get();
  // Levels past the last authored coffin keep the finest one.
  const int index = std::min(level, static_cast<int>(coffins.size())) - 1;
  if (!coffin || index < 0 || !coffins[static_cast<size_t>(index)].get()) {
    Log::Warn("StaffLounge: no coffin model for level " + std::to_string(level));
    return nullptr;
  }
  engine::Transform* mount = coffin->Find("90_coffin_2");
  if (!mount) mount = coffin;
  engine::GameObject* copy = engine::Instantiate(coffins[static_cast<size_t>(index)].get(), mount);
  copy->transform()->SetLocalPosition(engine::Vector3(0));
  copy->transform()->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
  copy->SetActive(true);
  return copy;
}

void StaffLounge::GoHome(const Crew& crew) {
  if (!crew) return;
  Actor* runner = nullptr;
  for (const auto& r : *crew)
    if (Actor* a = r.get()) {
      // Moved under the lounge with the world position kept, so the bearers stay where they stand
      // and no longer depend on their former parent.
      a->transform()->SetParent(transform(), true);
      // A routine needs an active object to run on; if no bearer is active, no return is started.
      if (!runner && a->gameObject()->activeInHierarchy()) runner = a;
    }
  // The return runs on the crew itself: a crew taken out of the scene takes its step with it.
  if (runner) runner->StartRoutine(GoHome_(crew), "BlackMenGoHome");
}

engine::Routine StaffLounge::GoHome_(Crew crew) {
  while (isBlackMenGoHome) co_await engine::NextFrame();
  // GoSeat_ holds the same flag, so a crew coming home and a crew being seated do not work on the
  // queue and the bearers' actions at once.
  FlagHold<StaffLounge> hold(this, &StaffLounge::isBlackMenGoHome);
  co_await engine::NextFrame();
  // The bearers move to a new list and the old one is emptied in place, so whoever still shares
  // the old crew no longer reaches them.
  Crew home = std::make_shared<std::vector<engine::Ref<Actor>>>(*crew);
  crew->clear();
  blackMenNotSeat.push_back(home);
  const std::vector<engine::Vector3> path = GetActorPath(0);
  // Counted after this crew has joined: as second in the queue its bearers get the weights 2, 2.1,
  // 2.2 and so on.
  const float queued = static_cast<float>(blackMenNotSeat.size());
  for (size_t i = 0; i < home->size(); ++i) {
    Actor* a = (*home)[i].get();
    if (!a) continue;
    engine::Ref<Actor> ref = a;
    const float weight = queued + 0.1f * static_cast<float>(i);
    // The path is set when the action runs, not now, so it comes after the steps already queued
    // for the bearer.
    a->action.push_back([ref, path, weight] {
      if (Actor* b = ref.get()) {
        b->SetPath(path, false, false, true);
        b->meetWeight = weight;
      }
    });
  }
  co_await engine::NextFrame();
}

void StaffLounge::BlackMenGoSeat() {
  // Called once a second; the flag keeps a second seating from starting while one is under way.
  if (blackMenNotSeat.empty() || blackMenGoSeat) return;
  StartRoutine(GoSeat_(), "BlackMenGoSeat");
}

engine::Routine StaffLounge::GoSeat_() {
  FlagHold<StaffLounge> seating(this, &StaffLounge::blackMenGoSeat);
  co_await engine::WaitForEndOfFrame();
  int room = -1, benchIndex = -1;
  for (int r = 0; r < static_cast<int>(lounges.size()) && room < 0; ++r)
    for (int b = 0; b < kBenchesPerRoom; ++b)
      if (lounges[static_cast<size_t>(r)].loungeSeats[static_cast<size_t>(b)].blackMenState == BlackMenState::Null) {
        room = r;
        benchIndex = b;
        break;
      }
  if (room < 0) co_return;
  // Marks the bench as taken before the wait below; GetBlackMen passes it by as well, since it
  // asks for Rested.
  Bench(room, benchIndex)->blackMenState = BlackMenState::GoSeat;
  while (isBlackMenGoHome) co_await engine::NextFrame();
  FlagHold<StaffLounge> home(this, &StaffLounge::isBlackMenGoHome);
  co_await engine::NextFrame();
  // Looked up again after the waits rather than held as a reference across them.
  LoungeSeat& bench = *Bench(room, benchIndex);
  if (blackMenNotSeat.empty()) {
    // No crew is left to seat, so the bench becomes free for a later round.
    bench.blackMenState = BlackMenState::Null;
    co_return;
  }
  Crew crew = blackMenNotSeat.front();
  blackMenNotSeat.pop_front();
  bench.blackMen = crew;
  const std::vector<engine::Vector3> path = GetActorPath(0);
  const engine::Vector3 door = path.empty() ? transform()->position() : path.front();
  auto pos = [&](int k) { return bench.seat[static_cast<size_t>(k)].get() ? bench.seat[static_cast<size_t>(k)]->position() : door; };
  // The midpoints of seats 0 and 2 and of seats 1 and 3. A missing seat counts as the door, so a
  // midpoint can still be formed.
  const engine::Vector3 pairs[2] = {(pos(0) + pos(2)) * 0.5f, (pos(1) + pos(3)) * 0.5f};
  for (size_t k = 0; k < crew->size() && k < kCrewSize; ++k) {
    Actor* a = (*crew)[k].get();
    engine::Transform* seat = bench.seat[k].get();
    if (!a || !seat) continue;
    a->transform()->SetParent(seat, true);
    // The rest starts from zero for the crew that now takes the bench.
    bench.ildeTime = 0;
    const engine::Vector3 pair = pairs[k < 2 ? 0 : 1];
    // In from the door's side, through the midpoint, to one unit in front of the seat and then
    // onto it.
    const std::vector<engine::Vector3> points{ActorPath::ProjectOnPlane(door, pair, seat->right()), pair,
                                              seat->position() + seat->forward() * 1.0f, seat->position()};
    engine::Ref<Actor> ref = a;
    engine::Ref<engine::Transform> seatRef = seat;
    const bool first = k == 0;
    // A bearer's callback may outlast the lounge: it asks for the lounge anew.
    engine::Ref<StaffLounge> self = this;
    // Two nested steps: the outer one starts the walk to the bench, and the inner one, queued
    // after that path is set, turns the bearer to the seat and sits it down.
    a->action.push_back([self, ref, seatRef, points, first, crew, room, benchIndex] {
      Actor* b = ref.get();
      if (!b) return;
      b->PlayAnimation("Walk");
      b->SetPath(points, false, false, true);
      b->action.push_back([self, ref, seatRef, first, crew, room, benchIndex] {
        Actor* c = ref.get();
        StaffLounge* owner = self.get();
        if (!c || !owner) return;
        if (engine::Transform* s = seatRef.get()) c->transform()->SetEulerAngles(s->eulerAngles());
        c->PlayAnimation("Sit");
        // The first bearer alone changes the bench's state, so this happens once per crew.
        if (first)
          if (LoungeSeat* s = owner->Bench(room, benchIndex)) {
            auto& fresh = owner->blackMenNewCreate;
            auto it = std::find(fresh.begin(), fresh.end(), crew);
            if (it != fresh.end()) {
              // A new crew has carried nothing yet and is ready at once. Taking it off the list
              // means it rests like the others after its first job.
              fresh.erase(it);
              s->blackMenState = BlackMenState::Rested;
            } else {
              s->blackMenState = BlackMenState::Idle;
            }
            owner->ActorInOrOutUpdata();
          }
        // Clears the queue weight that GoHome_ gave for the way back.
        c->meetWeight = -1;
      });
    });
  }
  co_await engine::NextFrame();
  ActorInOrOutUpdata();
}

// ---- rest ----------------------------------------------------------------------------------------

std::string StaffLounge::IdleTimeKey(int benchIndex) const {
  // Bench 3 in world 2 gives "2_blackmen_idle_time_3", so the worlds keep separate rest times.
  return std::to_string(UIServices::Current().WorldID()) + "_blackmen_idle_time_" + std::to_string(benchIndex);
}

std::string StaffLounge::OfflineTimeKey() {
  return OfflineRevenue::StampKey();
}

// Runs once a second. The first run restores rests saved earlier; later runs write the time stamp
// instead, so the stamp is not renewed before the restore is done.
void StaffLounge::BlackMenIdle() {
  if (!isResetTime) {
    // A clock set back reads as no time away: it never lengthens a rest.
    const float away = std::max(0.0f, OfflineRevenue::lastQuitTime);
    const LoungeSeat* first = Bench(0, 0);
    // The first bench's rest time stands for all: after a longer absence nothing is restored and
    // the crews stay Rested, as InitStaffLounge set them.
    if (first && away <= first->restedTime) {
      for (int r = 0; r < static_cast<int>(lounges.size()); ++r)
        for (int b = 0; b < kBenchesPerRoom; ++b) {
          LoungeSeat& bench = *Bench(r, b);
          const float saved = engine::PlayerPrefs::GetFloat(IdleTimeKey(b + kBenchesPerRoom * r), 0);
          if (!(saved > 0)) continue;
          const float rested = away + saved;
          // With a rest of 60 s, 20 saved and 30 away the crew goes on from 50; with 45 away it
          // would reach 65, so it stays Rested.
          bench.ildeTime = rested < bench.restedTime ? rested : 0;
          if (bench.ildeTime > 0) bench.blackMenState = BlackMenState::Idle;
        }
    }
    isResetTime = true;
  } else {
    engine::PlayerPrefs::SetString(OfflineTimeKey(), BinaryDateTime::NowText());
  }
  for (int r = 0; r < static_cast<int>(lounges.size()); ++r)
    for (int b = 0; b < kBenchesPerRoom; ++b) {
      LoungeSeat& bench = *Bench(r, b);
      if (bench.blackMenState != BlackMenState::Idle) continue;
      bench.ildeTime += 1;
      engine::GameObject* board = bench.timeText.get();
      // The limit itself still counts as resting, so a rest of 60 s ends on the 61st tick.
      if (bench.ildeTime > bench.restedTime) {
        bench.ildeTime = 0;
        bench.blackMenState = BlackMenState::Rested;
        if (board) board->SetActive(false);
      } else if (board && sceneCanvas) {
        board->SetActive(true);
        sceneCanvas->SetTimeText(board, bench.restedTime - bench.ildeTime, true);
      }
      // Saved on each tick of the rest. The 0 written at its end tells the restore that this bench
      // has nothing to resume.
      engine::PlayerPrefs::SetFloat(IdleTimeKey(b + kBenchesPerRoom * r), bench.ildeTime);
    }
  ActorInOrOutUpdata();
}

void StaffLounge::BlackMenIdleEmoji() {
  engine::Random& rng = engine::Random::Global();
  const auto roll = [&rng] { return rng.Range(0, 100); };
  for (Lounge& lounge : lounges)
    for (LoungeSeat& bench : lounge.loungeSeats) {
      if (!bench.blackMen) continue;
      const bool resting = bench.blackMenState == BlackMenState::Idle;
      // Crews on their way to the bench are left out; just those sitting there, resting or ready,
      // take part.
      if (!resting && bench.blackMenState != BlackMenState::Rested) continue;
      for (const auto& r : *bench.blackMen) {
        Actor* a = r.get();
        if (!a) continue;
        if (resting && roll() > 75) a->ShowEmoji(EmojiType::Idle);
        engine::Animator* anim = a->animator.get();
        // A trigger is set only from the plain sitting state, so a gesture already playing is not
        // restarted.
        if (anim && anim->IsInState("Sit")) {
          const int n = roll();
          // The same roll decides and chooses: 76 gives trigger 0, 77 trigger 1, 78 trigger 2 and
          // 79 trigger 3, so the list needs four entries.
          if (n > 75) anim->SetTrigger(blackMenIdleAnimationTrigger[static_cast<size_t>(n % 4)]);
        }
      }
    }
}
