/*
 * Takes visitors' cars through a set of spaces, from claiming one to driving off and paying. A
 * space counts as taken once its actor field is set, before the car starts in, and is freed in
 * Leave as the car starts out. In between, control passes through callbacks queued on the
 * visitor's action list and, on the return, a timed routine. Both changes of that field are
 * followed by a save of the car count, while the on-screen counter is refreshed separately. Path
 * builders turn scene markers into points, and the camera method frames the whole lot or one group
 * of spaces.
 */
#include "facilities/arrivals/ParkingLot.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/AudioManager.h"
#include "core/Counters.h"
#include "core/EffectManager.h"
#include "core/GM.h"
#include "core/Log.h"
#include "core/UIServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/platform/Input.h"
#include "facilities/arrivals/Actor.h"
#include "facilities/arrivals/ActorPath.h"
#include "facilities/arrivals/Fees.h"
#include "facilities/arrivals/Morgue.h"
#include "facilities/arrivals/Reception.h"
#include "facilities/arrivals/Vault.h"
#include "facilities/final_rest/WingBuild.h"
#include "managers/DirectorManager.h"
#include "ui/SceneCanvas.h"

namespace {
int World() { return UIServices::Current().WorldID(); }
// The world number is part of the key, so each world keeps its own count: world 2 uses
// parking_car_count2.
std::string CountKey() { return "parking_car_count" + std::to_string(World()); }
std::vector<engine::Vector3> Points(const engine::Transform* root) {
  std::vector<engine::Vector3> out;
  if (!root) return out;
  for (int i = 0; i < root->childCount(); ++i) out.push_back(root->GetChild(i)->position());
  return out;
}
// An index outside the list gives null, which Points turns into an empty path.
const engine::Transform* Lane(const std::vector<engine::Ref<engine::Transform>>& lanes, int i) {
  return i >= 0 && i < static_cast<int>(lanes.size()) ? lanes[static_cast<size_t>(i)].get() : nullptr;
}
}  // namespace

// Only the level comes from the argument; wait time and charge go to 5. The constructor runs this
// too, so AddParking has to write the record's charge after building the space.
void ParkingSeat::SetLevel(int curLevel) {
  level = curLevel;
  waitTime = 5;
  charge = 5;
}

void ParkingLot::Update() {
  // The developer's Q opens the next thirty spaces (a failed attempt is retried with the same id).
  if (!GM::developer || !engine::Input::GetKeyDown(engine::KeyCode::Q)) return;
  for (int i = 0; i < 30; ++i) {
    SeatActor record;
    record.unitId = std::stoi(std::to_string(testid) + std::to_string(parkingSeat.size() + 1));
    AddParking(record, false);
  }
}

// Joins digits instead of adding: SpaceId(7) is 10017. SpaceId(21) is 100121, equal to kLaneSplit
// and so still lane 0, while space 22 falls in lane 1.
int ParkingLot::SpaceId(int n) { return std::stoi(std::to_string(kUnit) + std::to_string(n)); }

bool ParkingLot::IsFree(const SeatActor& s) { return !s.actor; }

// Includes cars still driving in, because GetIntoParkingLot claims the space before the drive
// begins.
int ParkingLot::UsedSpaces() const {
  return static_cast<int>(std::count_if(parkingSeat.begin(), parkingSeat.end(), [](const auto& s) { return !IsFree(*s); }));
}

// Opens a space only when builds holds its id with a build attached and ownBuilds does not hold it
// yet; otherwise it warns and changes nothing. With isInit set, the unlock effect is left out.
void ParkingLot::AddParking(const SeatActor& record, bool isInit) {
  if (parkingSeat.size() >= builds.size()) {
    Log::Warn("添加停车位失败--->停车位数量已经最大");
    return;
  }
  auto slot = std::find_if(builds.begin(), builds.end(), [&](const BuildId& b) { return b.unitId == record.unitId; });
  if (slot == builds.end() || !slot->build) {
    Log::Warn("添加停车位失败--->没有找到当前id " + std::to_string(record.unitId));
    return;
  }
  for (const BuildId& own : ownBuilds)
    if (own.unitId == record.unitId) {
      Log::Warn("添加车位失败--->已有当前id " + std::to_string(record.unitId));
      return;
    }
  ownBuilds.push_back(*slot);
  engine::Transform* t = slot->build.get();
  if (engine::Transform* placeholder = t->GetChild(0)) {
    placeholder->gameObject()->SetActive(false);
    if (!isInit)
      if (EffectManager* fx = EffectManager::Instance())
        fx->GetUnlockExp(placeholder->position() + engine::Vector3(0, 0.1f, 0), placeholder->eulerAngles());
  }
  t->gameObject()->SetActive(true);
  auto space = std::make_unique<ParkingSeat>(t, record.unitId, record.level);
  space->charge = record.charge;
  space->pathIndex = LaneOf(record.unitId);
  // The space is held by unique_ptr, so the address ReturnRoutine keeps across its waits stays
  // valid when this vector grows.
  parkingSeat.push_back(std::move(space));
  ActorInOrOutUpdata();
}

// Writes level and charge directly, since SetLevel would put the charge back to 5. False means
// that no open space has this id.
bool ParkingLot::ParkingUpgrade(const SeatActor& record) {
  for (auto& s : parkingSeat)
    if (s->unitId == record.unitId) {
      s->level = record.level;
      s->charge = record.charge;
      return true;
    }
  return false;
}

// Finds the middle space of a group of three. The remainder recovers the group number from an id
// made of the unit's digits and that number: 100112 % 1001 is 12, so the group is spaces 34 to 36
// and the middle one is 35, id 100135. A miss leaves position at zero.
bool ParkingLot::TryGetBuildsPosition(int dataId, engine::Vector3& position) const {
  position = {};
  const int k = dataId % kUnit;
  const int middle = SpaceId(3 * k - 1);
  for (const BuildId& b : builds)
    if (b.unitId == middle && b.build) {
      position = b.build->position();
      return true;
    }
  return false;
}

// Parks in two legs: along the lane to a point in line with the space, then in reverse into it.
// False means a null visitor or no free space, and nothing has been changed.
bool ParkingLot::GetIntoParkingLot(Actor* visitor) {
  if (!visitor) return false;
  auto it = std::find_if(parkingSeat.begin(), parkingSeat.end(), [](const auto& s) { return IsFree(*s); });
  if (it == parkingSeat.end()) return false;
  SeatActor* space = it->get();
  space->actor = visitor;
  auto path = GetIntoParkingLotPath(*space, space->pathIndex);
  // The last point is the space itself. It is dropped here because the queued action drives that
  // leg separately, with isBackCar set.
  if (!path.empty()) path.pop_back();
  visitor->SetPath(path, false, true, true);
  engine::Ref<Actor> v(visitor);
  engine::Ref<engine::Transform> slot = space->seat;
  // The callbacks outlive this call, so they capture Refs and test them again before use.
  visitor->action.emplace_back([v, slot] {
    if (!v || !slot) return;
    v->isBackCar = true;
    v->SetPath(slot->position(), false, true, true);
    v->action.emplace_back([v, slot] {
      if (!v || !slot) return;
      v->isBackCar = false;
      if (v->actorModel && v->actorModel->car) v->actorModel->car->SetForward(slot->forward() * -1.0f);
      if (Reception* hall = Reception::FindLive()) hall->ApplyIntoReception(slot.get(), v.get());
      v->actorState = ActorState::Walk;
    });
  });
  if (Morgue* morgue = Morgue::FindLive()) morgue->ApplyIntoMorgue(visitor->relatedPerson.get());
  Counters::Add("parked", 1);
  ActorInOrOutUpdata();
  // Kept as it changes, so a game that dies without its quit still brings its cars back.
  SaveParkingLotCarCount();
  return true;
}

std::vector<engine::Vector3> ParkingLot::GetIntoParkingLotPath(const SeatActor& space, int lane) const {
  auto out = Points(Lane(actorInPath, lane));
  if (!space.seat) return out;
  const engine::Vector3 target = space.seat->position();
  // Drops the part of the offset that runs along the space's forward, which leaves the car in line
  // with the space. With the lane ending at (0,0,0), the space at (6,0,4) and its forward (0,0,1),
  // the added point is (6,0,0).
  if (!out.empty()) out.push_back(out.back() + engine::Vec3::ProjectOnPlane(target - out.back(), space.seat->forward()));
  out.push_back(target);
  return out;
}

// With 5 open spaces in world 1 the limit is 2.5, so list positions 0 to 2 give 2 and positions 3
// and 4 give -2. Any other world gives 2, even for an angry visitor.
float ParkingLot::ReturnSide(int world, bool angry, int listPosition, int openSpaces) {
  if (world == 1 && (angry || static_cast<float>(listPosition) >= static_cast<float>(openSpaces) * 0.5f)) return -2;
  return 2;
}

// Looks the space up by the visitor it holds, so this works only until Leave clears that field. A
// visitor without a space gets false and is not moved.
bool ParkingLot::GetIntoParkingLotFromCemetery(Actor* visitor, bool angry) {
  if (!visitor) return false;
  for (size_t i = 0; i < parkingSeat.size(); ++i) {
    SeatActor* space = parkingSeat[i].get();
    if (space->actor.get() != visitor) continue;
    const float side = ReturnSide(World(), angry, static_cast<int>(i), static_cast<int>(parkingSeat.size()));
    const auto path = GetIntoParkingLotFromCemeteryPath(visitor, space->seat.get(), transform()->forward() * side);
    visitor->SetPath(path, false, false, true);
    if (visitor->actorModel) visitor->actorModel->FamilyFollow(path, false, true);
    StartRoutine(ReturnRoutine(visitor, space, angry));
    return true;
  }
  return false;
}

// Two points: first sideways until level with the space, plus one unit to the lot's right, then to
// the space plus the offset. With forward (0,0,1), right (1,0,0), a start at the origin, the space
// at (6,0,4) and offset (0,0,2), they are (7,0,0) and (6,0,6).
std::vector<engine::Vector3> ParkingLot::GetIntoParkingLotFromCemeteryPath(Actor* visitor, engine::Transform* slot,
                                                                           const engine::Vector3& offset) const {
  if (!visitor || !slot) return {};
  const engine::Vector3 from = visitor->transform()->position();
  const engine::Vector3 first =
      from + engine::Vec3::ProjectOnPlane(slot->position() - from, transform()->forward()) + transform()->right();
  return {first, slot->position() + offset};
}

// The extra first point has the visitor's sideways position and the first marker's position along
// the lot's forward, so the car pulls straight out before it joins the lane. A missing or empty
// lane gives an empty path.
std::vector<engine::Vector3> ParkingLot::GetOutParkingLotPath(Actor* visitor, int lane) const {
  const engine::Transform* root = Lane(actorOutPath, lane);
  auto pts = Points(root);
  if (pts.empty() || !visitor) return pts;
  std::vector<engine::Vector3> out;
  out.push_back(pts.front() +
                engine::Vec3::ProjectOnPlane(visitor->transform()->position() - pts.front(), transform()->forward()));
  out.insert(out.end(), pts.begin(), pts.end());
  return out;
}

// Counted from the start, the camera is released and Leave is queued at 3 seconds, the counter is
// refreshed at 6, and at 66 the visitor and its related person are disabled if the visitor still
// exists, whether or not the drive-out callback has run.
engine::Routine ParkingLot::ReturnRoutine(engine::Ref<Actor> visitor, SeatActor* space, bool angry) {
  // The space record lives as long as the lot (spaces never close), so the pointer holds.
  co_await engine::WaitForSeconds(kReturnWait);
  UIServices::Current().StopCameraMove();
  UIServices::Current().SetCameraUnFollow();
  if (visitor) {
    engine::Ref<ParkingLot> self(this);
    engine::Ref<Actor> v = visitor;
    visitor->action.emplace_back([self, v, space, angry] {
      if (self && v) self->Leave(v.get(), space, angry);
    });
  }
  co_await engine::WaitForSeconds(kReturnWait);
  ActorInOrOutUpdata();
  co_await engine::WaitForSeconds(kCleanUp);
  if (visitor) {
    if (engine::Ref<Actor> body = visitor->relatedPerson) body->Disable();
    visitor->Disable();
  }
}

// An angry visitor frees the space and drives off like any other, but the early return skips the
// departed count, the fee, the tip and the sound.
void ParkingLot::Leave(Actor* visitor, SeatActor* space, bool angry) {
  visitor->SetPath(GetOutParkingLotPath(visitor, space->pathIndex), false, true, true);
  if (visitor->actorModel) {
    if (visitor->actorModel->characterModel) visitor->actorModel->characterModel->gameObject()->SetActive(false);
    visitor->actorModel->HideFamily();
  }
  if (Actor* body = visitor->relatedPerson.get())
    if (body->actorModel && body->actorModel->characterModel) body->actorModel->characterModel->gameObject()->SetActive(false);
  // Has to come before the save, which counts the spaces that still hold an actor.
  space->actor = nullptr;
  SaveParkingLotCarCount();
  engine::Ref<Actor> v(visitor);
  visitor->action.emplace_back([v] {
    if (!v) return;
    if (engine::Ref<Actor> body = v->relatedPerson) body->Disable();
    v->Disable();
  });
  if (angry) return;
  Counters::Add("departed", 1);
  const int fee = ParkingLotCharge(space->charge);
  fees::Pay(fee, "parking", visitor->transform()->position() + engine::Vector3(0, 1, 0), false);
  if (Vault* vault = Vault::FindLive()) vault->VisitorGiveGratuity();
  if (AudioManager* audio = AudioManager::instance.get()) audio->Tip();
}

// The fraction is cut, not rounded: base 5 with ratios 1.5 and 1 gives 7. Without a director
// manager both ratios are 1.
int ParkingLot::ParkingLotCharge(int base) {
  const DirectorManager* d = DirectorManager::InstanceNull() ? nullptr : DirectorManager::Instance();
  const float ratio = d ? d->parkingLogChargeRatio : 1.0f;
  const float all = d ? d->allModuleChargeRatio : 1.0f;
  return static_cast<int>(ratio * static_cast<float>(base) * all);
}

// Picks the highest base charge among the open spaces, occupied or not, and applies the ratios
// once at the end. With no open space the result is 0.
int ParkingLot::GetVIpParkingCharge() const {
  int best = 0;
  bool any = false;
  for (const auto& s : parkingSeat) {
    best = any ? std::max(best, s->charge) : s->charge;
    any = true;
  }
  return any ? ParkingLotCharge(best) : 0;
}

void ParkingLot::ActorInOrOutUpdata() { CapacityUpdadta(UsedSpaces(), static_cast<int>(parkingSeat.size())); }

void ParkingLot::CapacityUpdadta(int used, int total) {
  if (SceneCanvas* canvas = UIServices::Current().GetSceneCanvas())
    if (CapacityText* text = canvas->capacityText.get()) text->SetCapacityText(used, total, BuildType::ParkingLot);
}

void ParkingLot::SaveParkingLotCarCount() const { engine::PlayerPrefs::SetInt(CountKey(), UsedSpaces()); }

// Returns one less than the saved count and never below 0: with 30 builds, a saved 4 gives 3. The
// limit counts all builds, opened or not.
int ParkingLot::ReadParkingLotCarCount() {
  // No more cars come back than the lot has spaces.
  const ParkingLot* lot = FindLive(true);
  const int spaces = lot ? static_cast<int>(lot->builds.size()) : std::numeric_limits<int>::max();
  return std::max(engine::PlayerPrefs::GetIntIn(CountKey(), 0, 0, spaces) - 1, 0);
}

// Purpose -1 repeats the last target, 0 and 1 frame the whole lot, 2 and 3 a group chosen by
// wing::UnitDataId, and any other value is itself a group's data id. The outputs are cleared
// first, so a false result leaves a zero point and no callback.
bool ParkingLot::TryGetCameraPosition(int /*unitKey*/, int purpose, engine::Vector3& point, float& orthoSize,
                                      CallBack& callBack) {
  const engine::Vector3 c{-15.6f, 20, 17.22f};
  point = {};
  orthoSize = 0;
  callBack = nullptr;
  if (purpose == -1) {
    point = lastTargetPosition;
    orthoSize = 20;
    return true;
  }
  if (purpose == 0 || purpose == 1) {
    point = World() == 1 ? engine::Vector3{17.3f, 20, 27.5f} : engine::Vector3{-8, 20, -19.7f};
    orthoSize = purpose == 1 ? 20 : 30;
    // Subtracting c undoes the camera offset to get a place on the ground: in world 1 the guide
    // receives (32.9, 0, 12.28).
    if (purpose == 1) wing::Guide(callBack, point - c + engine::Vector3(0, 0, 2), kBuilding, kBuilding, true);
  } else if (purpose == 2 || purpose == 3) {
    // The next group to unlock, or the group of highest level, as the parking model names it.
    int dataId = 0;
    engine::Vector3 at;
    if (!wing::UnitDataId(kBuilding, kUnit, purpose == 3, dataId) || !TryGetBuildsPosition(dataId, at)) return false;
    point = at + c;
    orthoSize = 13;
    wing::Guide(callBack, at, kBuilding, dataId, true);
  } else {
    engine::Vector3 at;
    if (!TryGetBuildsPosition(purpose, at)) {
      Log::Warn("无法根据ID " + std::to_string(purpose) + ",找到相机的偏移位置，请检查配置！");
      return false;
    }
    point = at + c;
    orthoSize = 13;
  }
  // Reached only on success, so a failed lookup keeps the earlier target for purpose -1.
  lastTargetPosition = point;
  return true;
}
