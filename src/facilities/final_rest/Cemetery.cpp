/*
 * Runs the graveyard: builds plot rows from saved state, queues arriving families, seats them,
 * plays the burial, takes the fee and empties a row once it is full. Update polls the queue;
 * seating a family sends it and the coffin walking, and the leader's arrival starts the Bury
 * coroutine. Bury ends by sending the family off and either moving the digger on or starting the
 * row's timed reset. An ordinary row takes a family only while Idle. VIP rows share Bury but have
 * their own seating and visitors. Coroutines and callbacks hold plain row pointers, so rows must
 * outlive them.
 */
#include "facilities/final_rest/Cemetery.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "config/BuildingLevelData.h"
#include "config/G.h"
#include "config/GameData.h"
#include "core/Counters.h"
#include "core/EffectManager.h"
#include "core/GameEventKey.h"
#include "core/GameLinks.h"
#include "core/Log.h"
#include "core/MissionConditionType.h"
#include "core/ObjectPoolManager.h"
#include "core/SpeedManager.h"
#include "core/UIServices.h"
#include "core/AudioManager.h"
#include "core/GM.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/platform/Input.h"
#include "engine/platform/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/graphics/Model.h"
#include "engine/scene/Instantiate.h"
#include "facilities/arrivals/Actor.h"
#include "facilities/arrivals/BusSend.h"
#include "facilities/arrivals/Factory.h"
#include "facilities/arrivals/Fees.h"
#include "facilities/arrivals/HighWay.h"
#include "facilities/arrivals/Morgue.h"
#include "facilities/arrivals/NPC.h"
#include "facilities/arrivals/ParkingLot.h"
#include "facilities/arrivals/StaffLounge.h"
#include "facilities/arrivals/Vault.h"
#include "facilities/final_rest/Bus.h"
#include "facilities/final_rest/BusStation.h"
#include "facilities/final_rest/ElectricVehicle.h"
#include "managers/DirectorManager.h"
#include "offers/AdsCtrl.h"
#include "offers/OfflineRevenue.h"
#include "services/GameGAEvent.h"
#include "ui/BuildType.h"
#include "ui/CapacityText.h"
#include "ui/MbuttonUp.h"
#include "ui/SceneCanvas.h"

namespace {
using engine::Transform;
using engine::Vector3;

const Vector3 kUp(0, 1, 0);
const Vector3 kForward(0, 0, 1);
// The camera rig stands this far from the point it frames.
const Vector3 kFraming(-15.6f, 20, 15.22f);
constexpr int kResetTimeData = 14041;

int World() { return UIServices::Current().WorldID(); }

// s plus the part of (t - s) in the plane normal to n: a right-angled corner.
Vector3 Corner(const Vector3& s, const Vector3& t, const Vector3& n) {
  // Dropping the part of the step along n leaves one leg of the corner. From (0,0,0) to (4,0,6)
  // with n = (0,0,1) the corner is (4,0,0): first along x, then along z.
  return s + engine::Vec3::ProjectOnPlane(t - s, n);
}

std::vector<Vector3> ChildPositions(const Transform* root) {
  std::vector<Vector3> out;
  if (!root) return out;
  for (const Transform* c : root->children()) out.push_back(c->position());
  return out;
}

// A route missing from the list gives null, which ChildPositions turns into an empty path, so
// callers test for an empty path and not for an index.
const Transform* Route(const std::vector<engine::Ref<Transform>>& routes, size_t i) {
  return i < routes.size() ? routes[i].get() : nullptr;
}

// The look of a plot is its first child. A null plot, or one without that child, yields null, and
// the callers then leave the model alone.
engine::ModelRenderer* PlotRenderer(Transform* plot) {
  Transform* look = plot ? plot->GetChild(0) : nullptr;
  return look ? look->gameObject()->GetComponent<engine::ModelRenderer>() : nullptr;
}

void SetShown(const engine::Ref<engine::GameObject>& obj, bool shown) {
  if (engine::GameObject* o = obj.get()) o->SetActive(shown);
}

// Without a director the ratio is 1, which leaves burial and reset times unchanged. Bury reads it
// afresh each frame, so a changed ratio takes effect in the middle of a burial.
float ManagerEfficiency() {
  const DirectorManager* d = DirectorManager::Instance();
  return d ? d->cemeteryEfficiencyRatio : 1.0f;
}

SceneCanvas* Canvas() { return UIServices::Current().GetSceneCanvas(); }

}  // namespace

// ---- rows ---------------------------------------------------------------------------------------

CemeteryList::CemeteryList(int lv) : level(lv) {
  // The row asks the factory for its digger. When there is none, npc stays null and burials still
  // run, because each use of npc tests it first; new code has to do the same.
  Factory* factory = Factory::FindLive();
  engine::GameObject* digger = factory ? factory->GetGraveDigger() : nullptr;
  if (digger) npc = digger->GetComponent<NPC>();
  if (!npc) Log::Warn("Cemetery: a row opens without its grave digger");
}

// Gives the lowest free index, so a row fills in order; the digger's restored place and the
// closing of a row rely on that. It does not look at unlock, so callers must pass over a Resetting
// row, where the next free index may be a plot that is not open yet. -1 means none.
int CemeteryList::FirstFreePlot() const {
  for (size_t i = 0; i < used.size(); ++i)
    if (!used[i]) return static_cast<int>(i);
  return -1;
}

int CemeteryList::UnlockedCount() const { return static_cast<int>(std::count(unlock.begin(), unlock.end(), true)); }

// World 1, unit 7, plot 2 gives "1_7_2". Ordinary and VIP rows share this form, so their unit ids
// must differ, and a change of the form would lose the graves already saved.
std::string Cemetery::PlotKey(int unitId, int plot) {
  return std::to_string(World()) + "_" + std::to_string(unitId) + "_" + std::to_string(plot);
}

// A missing or zero entry means that no countdown is pending: CemeteryListClean writes the entry
// as it counts and CemeteryListReset sets it to 0.
std::string Cemetery::ResetKey(int unitId) {
  return std::to_string(World()) + "_" + std::to_string(unitId) + "_reset_time";
}

void Cemetery::Awake() {
  SceneBuildBase::Awake();
  // Remembers the lock's place within its own plot before UnlockIconUpdata moves the lock to
  // another one. Read any later, the offset could already be that of a moved lock.
  if (!builds.empty() && builds[0].build)
    if (Transform* plot0 = builds[0].build->GetChild(0))
      if (Transform* lock = plot0->Find("Lock")) lockSpritePoint = lock->localPosition();
}

void Cemetery::InitCemetery(int rows, int columns, int charge, float resetTime, int busCount, float diggingTime,
                            float buryTime, int resetCost) {
  // These values are static and so shared by the ordinary and the VIP rows. They must be set
  // before the loop below, since AddCemetery reads column to decide which plots are open.
  CemeteryList::column = columns;
  CemeteryList::resetTime = resetTime;
  CemeteryList::charge = charge;
  CemeteryList::busCount = busCount;
  CemeteryList::diggingTime = diggingTime;
  CemeteryList::buryTime = buryTime;
  CemeteryList::resetCost = resetCost;
  // Passing true keeps the level-up effect away from rows that are merely being set up at the
  // start.
  for (int i = 0; i < rows; ++i) AddCemetery(true);
  if (ElectricVehicle* line = electricVehicle.get()) line->InitElectricVehicle(busCount);
}

void Cemetery::CemetertBusCountUpgrade(int count) {
  CemeteryList::busCount = count;
  ElectricVehicle* line = electricVehicle.get();
  if (line && line->AddBus() == 0) line->BusPerform();
}

void Cemetery::SetFenceModel(Transform* tomb) {
  // The list holds one model per level, so level 1 takes fences[0]. A level below 1 or past the
  // end of the list leaves the fence as it is.
  if (!tomb || level < 1 || level > static_cast<int>(fences.size())) return;
  if (Transform* f = tomb->Find("fence"))
    if (auto* r = f->gameObject()->GetComponent<engine::ModelRenderer>()) r->model = fences[static_cast<size_t>(level - 1)];
}

void Cemetery::AddCemetery(bool isInit) {
  // The number of rows so far picks the slot, so slots open strictly in the order of builds: with
  // 2 rows present k is 2 and builds[2] comes next. When the list is used up, or the slot is
  // unset, nothing is added.
  const size_t k = cemeteryLists.size();
  if (k >= builds.size() || !builds[k].build) {
    Log::Debug("添加墓地失败--->墓地数量已经最大");
    return;
  }
  Transform* slot = builds[k].build.get();
  auto row = std::make_unique<CemeteryList>(0);
  row->unitId = builds[k].unitId;
  if (Transform* first = slot->GetChild(0)) row->fence = first->Find("Board");
  if (ElectricVehicle* line = electricVehicle.get()) row->busStation = line->GetBusStation(static_cast<int>(k));
  int restored = 0;
  bool full = false;
  for (int i = 0; i < slot->childCount(); ++i) {
    Transform* plot = slot->GetChild(i);
    // seats, used, unlock and tombsTones run in parallel. Each plot pushes one entry to all four,
    // a null stone included, because the rest of the code uses one index for them all.
    row->seats.emplace_back(plot);
    row->used.push_back(false);
    row->unlock.push_back(false);
    Transform* tomb = nullptr;
    // Rows cycle through the stone models: with 3 models, the row with k = 4 gets model 4 % 3 = 1.
    // A stone starts hidden and is shown once its plot holds a grave.
    if (!tombsTones.empty())
      if (engine::GameObject* tpl = tombsTones[k % tombsTones.size()].get())
        if (engine::GameObject* made = engine::Instantiate(tpl, plot)) {
          made->isStatic = true;
          made->SetActive(false);
          tomb = made->transform();
          tomb->SetLocalPosition(Vector3(0, 0, 0));
          SetFenceModel(tomb);
        }
    row->tombsTones.emplace_back(tomb);
    // Plots past the open columns stay locked, but their stone has already been made, so
    // CemeteryColumnUpgrade can open them without building anything.
    if (i >= CemeteryList::column) continue;
    row->unlock.back() = true;
    if (engine::PlayerPrefs::GetInt(PlotKey(row->unitId, i), 0) == 1) {
      row->used.back() = true;
      UsedCemetery(plot);
      if (tomb) tomb->gameObject()->SetActive(true);
      ++restored;
      // Plots fill from the lowest index up, so a grave in the last open plot means that the row
      // is full. With column 3 that plot is i = 2.
      if (i == CemeteryList::column - 1) full = true;
    } else {
      UnlockCemetery(plot);
    }
  }
  UnlockIconUpdata(*row);
  PlaceDigger(*row, restored);
  if (!isInit && !EffectManager::InstanceNull())
    for (int i = 0; i < row->PlotCount(); ++i)
      if (row->unlock[static_cast<size_t>(i)] && row->seats[static_cast<size_t>(i)])
        EffectManager::Instance()->GetLevelUpExp(row->seats[static_cast<size_t>(i)]->position() + Vector3(0, 1.5f, 0));
  // The unique_ptr moves into the list, but the row itself stays where it was allocated. So r
  // remains valid here, in the button callback and in the coroutine, even when later rows make the
  // list grow.
  CemeteryList* r = row.get();
  cemeteryLists.push_back(std::move(row));
  if (SceneCanvas* canvas = Canvas(); canvas && !r->seats.empty() && r->seats[0]) {
    Transform* plot0 = r->seats[0].get();
    r->bar = canvas->CreateBar(plot0->position() + barPoint);
    const GameData* gd = G::dc.gd.get();
    const Vector3 camForward = UIServices::Current().CameraForward().value_or(Vector3(0, 0, 0));
    const Vector3 at = plot0->position() + timeTextPoint - plot0->forward() * 1.75f - camForward * 5.0f;
    // The button may be pressed long after this call. The callback therefore holds the cemetery by
    // Ref and tests it first; the row belongs to the cemetery, so that one test covers r too.
    engine::Ref<Cemetery> self(this);
    r->timeText = canvas->CreateTimeText(
        at, gd ? gd->costSettingData.cemeteryResetDiamondCost : 0, BuildingLevelData::GetTimeByDataID(kResetTimeData),
        [self, r] {
          if (Cemetery* c = self.get()) c->CemeteryListReset(r);
        },
        BuildType::Cemetery, "cemetery_resettime", "cemetery_reset", true);
    if (engine::GameObject* board = r->timeText.get()) {
      board->SetName(board->name() + "_cemetery");
      board->transform()->SetLocalScale(board->transform()->localScale() * 1.2f);
    }
  }
  // A row left full when the game closed counts its reset down again.
  if (full) StartRoutine(CemeteryListClean(r), "CemeteryListClean");
  ActorInOrOutUpdata();
}

// The digger becomes a sibling of the plots, so its place is given in the slot's own axes: plot 0
// shifted 1 up and 2 back, plus one cemeterySpacing for each finished grave. With 2 graves
// restored it stands 2 spacings along, level with the third plot, where its walks after two
// burials would have taken it. A reset passes 0 and so sends it back to the start.
void Cemetery::PlaceDigger(CemeteryList& row, int restored) {
  NPC* digger = row.npc.get();
  if (!digger || row.seats.empty() || !row.seats[0]) return;
  Transform* plot0 = row.seats[0].get();
  digger->transform()->SetParent(plot0->parent(), false);
  digger->transform()->SetLocalPosition(plot0->localPosition() + Vector3(0, 1, -2) +
                                        Vector3(1, 0, 0) * (cemeterySpacing * static_cast<float>(restored)));
  digger->transform()->SetLocalEulerAngles(Vector3(0, 90, 0));
}

void Cemetery::CemeteryColumnUpgrade(int count) {
  // Stored first, because UnlockIconUpdata at the end reads it to find the first closed plot.
  CemeteryList::column = count;
  for (auto& row : cemeteryLists) {
    // A count above the number of plots in the row is capped here, which keeps the index within
    // the parallel lists.
    for (int i = 0; i < std::min(count, row->PlotCount()); ++i) {
      const auto u = static_cast<size_t>(i);
      // Plots that are already open are passed over, since they may hold graves and their used
      // flag and filled model must survive the upgrade.
      if (row->unlock[u]) continue;
      row->unlock[u] = true;
      row->used[u] = false;
      UnlockCemetery(row->seats[u].get());
      if (!EffectManager::InstanceNull() && row->seats[u])
        EffectManager::Instance()->GetLevelUpExp(row->seats[u]->position() + Vector3(0, 1.5f, 0));
    }
  }
  for (auto& row : cemeteryLists) UnlockIconUpdata(*row);
}

void Cemetery::SetUnlockIcon(bool show) {
  for (auto& row : cemeteryLists)
    if (!row->seats.empty() && row->seats[0])
      if (Transform* lock = row->seats[0]->Find("Lock")) lock->gameObject()->SetActive(show);
}

void Cemetery::UnlockIconUpdata(CemeteryList& row) {
  if (row.seats.empty() || !row.seats[0]) return;
  Transform* plot0 = row.seats[0].get();
  // A row has one lock, a child of plot 0, which is moved onto the first closed plot: with column
  // 3 that is seats[3], the fourth plot. When no closed plot is left there is nothing to mark, and
  // plot 0's second child is hidden.
  if (CemeteryList::column >= row.PlotCount()) {
    if (Transform* marker = plot0->GetChild(1)) marker->gameObject()->SetActive(false);
    return;
  }
  Transform* lock = plot0->Find("Lock");
  Transform* firstLocked = row.seats[static_cast<size_t>(std::max(CemeteryList::column, 0))].get();
  // The offset is local to a plot, so TransformPoint of the target plot puts the lock at the same
  // spot on it, however that plot is turned.
  if (lock && firstLocked) lock->SetPosition(firstLocked->TransformPoint(lockSpritePoint));
}

void Cemetery::UpgradeScene(int lv, bool isInit) {
  SceneBuildBase::UpgradeScene(lv, isInit);
  // Has to come before the loop, because SetFenceModel picks the model by level.
  level = lv;
  for (auto& row : cemeteryLists)
    for (auto& tomb : row->tombsTones) SetFenceModel(tomb.get());
  SetUnlockIcon(true);
}

void Cemetery::UsedCemetery(Transform* plot) {
  if (engine::ModelRenderer* r = PlotRenderer(plot)) r->model = filledModel;
}

void Cemetery::UnlockCemetery(Transform* plot) {
  if (engine::ModelRenderer* r = PlotRenderer(plot)) r->model = openModel;
}

// A row counts as taken both during a burial and while it resets, since it accepts no family in
// either state. The capacity text sets this number against the number of rows.
int Cemetery::BusyRows() const {
  return static_cast<int>(std::count_if(cemeteryLists.begin(), cemeteryLists.end(), [](const auto& r) {
    return r->state == CemeteryListState::Occupy || r->state == CemeteryListState::Resetting;
  }));
}

void Cemetery::ActorInOrOutUpdata() { CapacityUpdadta(BusyRows(), static_cast<int>(cemeteryLists.size())); }

void Cemetery::CapacityUpdadta(int use, int max) {
  if (SceneCanvas* canvas = Canvas())
    if (CapacityText* text = canvas->capacityText.get()) text->SetCapacityText(use, max, BuildType::Cemetery);
}

// ---- paths --------------------------------------------------------------------------------------

// The gate path, a corner onto the plot's approach point, the approach point, and the end.
std::vector<Vector3> Cemetery::WalkToPlot(Transform* plot, const Vector3& approach, const Vector3& end) const {
  std::vector<Vector3> out;
  if (!plot) return out;
  const Transform* gate = Route(actorInPath, 0);
  out = ChildPositions(gate);
  const Vector3 a = plot->TransformPoint(approach);
  // A non-empty out proves that the gate exists and has children, so its last child can be read
  // here. That child's right axis is the direction left out of the first leg. Without a gate path
  // the walk goes straight to the approach point.
  if (!out.empty()) out.push_back(Corner(out.back(), a, gate->GetChild(gate->childCount() - 1)->right()));
  out.push_back(a);
  out.push_back(plot->TransformPoint(end));
  return out;
}

// Both walks end at a point in the plot's own axes. The family comes in from 3 units further along
// z and the coffin from 2 units along x, so their last legs differ although both start on the same
// gate path.
std::vector<Vector3> Cemetery::GetIntoCemeteryPath1(Transform* plot) const {
  return WalkToPlot(plot, actorBuryPoint + Vector3(0, 0, 3), actorBuryPoint);
}

std::vector<Vector3> Cemetery::GetIntoCemeteryPath2(Transform* plot) const {
  return WalkToPlot(plot, coffinBuryPoint - Vector3(2, 0, 0), coffinBuryPoint);
}

// Bury sends the coffin bearers along this path after a burial that is not VIP. It starts one unit
// ahead of the plot and one up, then turns a right angle onto the exit road. Without that road the
// starting point is the whole path.
std::vector<Vector3> Cemetery::GetGraveDiggerOutPath(Transform* plot) const {
  std::vector<Vector3> out;
  if (!plot) return out;
  const Vector3 p = plot->position() + plot->forward() + kUp;
  out.push_back(p);
  const std::vector<Vector3> rest = ChildPositions(Route(actorOutPath, 1));
  if (!rest.empty()) out.push_back(Corner(p, rest.front(), plot->forward()));
  out.insert(out.end(), rest.begin(), rest.end());
  return out;
}

// A single waypoint, 5.5 units behind the plot and 3 to its right. The directions come from plot
// 0, so the whole row uses the same offset. The path is empty when either plot is gone.
std::vector<Vector3> Cemetery::GetGotoBusStation(const CemeteryList& row, Transform* plot) const {
  const Transform* plot0 = row.seats.empty() ? nullptr : row.seats[0].get();
  if (!plot || !plot0) return {};
  return {plot->position() - plot0->forward() * 5.5f + plot0->right() * 3.0f + kUp};
}

std::vector<Vector3> Cemetery::GetOutCemetery() const { return ChildPositions(Route(actorOutPath, 0)); }

int Cemetery::CemeteryCharge(int baseCharge) {
  const DirectorManager* d = DirectorManager::Instance();
  const double ratio = d ? static_cast<double>(d->cemeteryChargeRatio) * d->allModuleChargeRatio : 1.0;
  // Fractions are dropped: a base of 101 at a ratio of 1.5 gives 151.5 and so 151. The clamp works
  // on the double, because converting a value outside the int range would be undefined behaviour.
  const double fee = std::trunc(ratio * static_cast<double>(baseCharge));
  return static_cast<int>(std::clamp(fee, -2147483648.0, 2147483647.0));
}

int Cemetery::GetBusFare() const {
  const ElectricVehicle* line = electricVehicle.get();
  return line ? line->GetEleccticCharge() : 0;
}

int Cemetery::GetVIpCemetreyCharge() {
  const int base = CemeteryCharge(CemeteryList::charge);
  const StaffLounge* lounge = StaffLounge::FindLive();
  // Added in 64 bits and then clamped, since two large int fees could overflow an int. Without a
  // lounge the burial fee alone is left. The profit ratio of a particular family is not part of
  // this figure; Bury applies that one.
  const int64_t sum = static_cast<int64_t>(base) + (lounge ? lounge->StaffCharge(lounge->charge) : 0);
  return static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

// Takes half of the flight still to come off the phase: 10 seconds with 1 second of flight left
// give 9.5, and with none left the full 10. The tutorial replaces the upgraded time by half of
// kTutorialTotal. The result can be zero or less, in which case the loops in Bury do not run.
float Cemetery::PhaseTime(float upgraded, float flightLeft, bool tutorial) {
  return (tutorial ? kTutorialTotal * 0.5f : upgraded) - flightLeft * 0.5f;
}

// Efficiency above 1 shortens the reset: 10 seconds per plot and 3 open plots take 30 at
// efficiency 1 and 24 at 1.2. At 2 or more the result is zero or less, which CemeteryListClean
// treats as already run out.
float Cemetery::ResetSeconds(float perPlot, int unlocked, float efficiency) {
  return perPlot * static_cast<float>(unlocked) * (2.0f - efficiency);
}

// ---- the queue ----------------------------------------------------------------------------------

void Cemetery::GetIntoCemetery(Actor* leader) {
  if (leader) actors.emplace_back(leader);
}

// Seats a VIP family at once, without the polled queue. The first VIP row with a free plot is
// taken, coffin and family walk to it separately, and Bury starts when the leader's walk ends.
void Cemetery::IntoVipCemeterySeat(Actor* leader) {
  if (!leader) return;
  Actor* body = leader->relatedPerson.get();
  CemeteryList* row = nullptr;
  int index = -1;
  for (auto& r : vipCemeteryLists) {
    index = r->FirstFreePlot();
    if (index >= 0) {
      row = r.get();
      break;
    }
  }
  if (!row || !body) {
    // With no free VIP plot the family still gets a grave; it leaves by the VIP way, so the VIP
    // flags are cleared when it does.
    Log::Debug("Cemetery: no free VIP plot, a VIP family is buried in an ordinary row");
    GetIntoCemetery(leader);
    return;
  }
  // Reserved before anyone walks, so that another VIP arriving meanwhile is not given the same
  // plot. The saved entry follows at the end of Bury, so a plot whose burial was cut short by
  // closing the game loads as free.
  row->used[static_cast<size_t>(index)] = true;
  row->actor = leader;
  Transform* plot = row->seats[static_cast<size_t>(index)].get();
  // The VIP offsets are in world axes, not in the plot's frame.
  const Vector3 coffinAt = plot->position() + coffinBuryPoint;
  const Vector3 leaderAt = plot->position() + actorBuryPoint;
  const Vector3 from = body->transform()->position();
  // With kForward as the normal the first leg has no z part: the bearers go across until they are
  // level with the grave in x, then straight in along z. The family's walk below turns in the same
  // way.
  const std::vector<Vector3> carry{Corner(from, coffinAt, kForward), coffinAt};
  body->HideEmoji();
  body->SetPath(carry, false, false, true);
  // The callbacks run when the walks end, by which time an actor may have been removed. They hold
  // Refs for that reason and test them before use.
  engine::Ref<Actor> b(body), l(leader);
  body->action.emplace_back([b] {
    if (Actor* a = b.get()) {
      a->HideBoxCollider();
      if (a->actorModel) a->actorModel->LifterIdleWithLift();
    }
  });
  const std::vector<Vector3> walk{from, Corner(from, leaderAt, kForward), leaderAt};
  leader->SetPath(walk, false, false, false);
  if (leader->actorModel) leader->actorModel->FamilyFollow(walk, false, false);
  engine::Ref<Cemetery> self(this);
  leader->action.emplace_back([self, row, index, l] {
    Cemetery* c = self.get();
    Actor* a = l.get();
    if (!c || !a) return;
    a->DOLocalRotate(Vector3(0, -90, 0));
    // The leader's arrival is what starts the burial. The coffin's callback above changes the
    // bearers' pose and collider but does not drive the burial.
    c->StartRoutine(c->Bury(row, index, true), "Bury");
    if (a->actorModel) {
      const Vector3 at = a->transform()->position();
      const std::vector<Vector3> spots{at + Vector3(0, 0, 1), at + Vector3(0, 0, 2)};
      a->actorModel->FamilyPoint(spots);
      a->actorModel->FamilyWorship(Vector3(0, -90, 0));
    }
    a->StandCry(true);
  });
  // InitVIPCemetery and VipExit hide the digger of a VIP row, so each VIP burial has to put it
  // beside the plot and switch it on again.
  if (NPC* digger = row->npc.get()) {
    digger->transform()->SetPosition(plot->position() - Vector3(0, 0, 2) + kUp);
    digger->transform()->SetForward(Vector3(1, 0, 0));
    digger->gameObject()->SetActive(true);
  }
  ActorInOrOutUpdataVIP();
}

void Cemetery::Update() {
  // The developer's R puts the first row's fence up, nothing else.
  if (GM::developer && engine::Input::GetKeyDown(engine::KeyCode::R) && !cemeteryLists.empty())
    ShowCemeteryFence(*cemeteryLists[0]);
  // Lets one poll be pending at a time. Without the flag each frame with a waiting family would
  // start another coroutine.
  if (actors.empty() || pollScheduled_) return;
  pollScheduled_ = true;
  StartRoutine(Poll(), "ApplyGetIntoCemetery");
}

engine::Routine Cemetery::Poll() {
  co_await engine::WaitForSeconds(kPollDelay);
  // Cleared so that Update can schedule the next poll for the families that remain in the queue;
  // left set, polling would stop after the first round.
  pollScheduled_ = false;
  ApplyGetIntoCemetery();
}

void Cemetery::ApplyGetIntoCemetery() {
  // Serves families in order of arrival, but one still walking is passed over and keeps its place,
  // so a family behind it may be seated first. Entries that have lost their leader or body are
  // dropped. A family that is ready and finds no row shows the emoji and is tried again at the
  // next poll. Erasing returns the next iterator, so the loop advances by hand in the other cases.
  for (auto it = actors.begin(); it != actors.end();) {
    Actor* leader = it->get();
    Actor* body = leader ? leader->relatedPerson.get() : nullptr;
    if (!leader || !body) {
      it = actors.erase(it);
      continue;
    }
    if (leader->GetPathCount() != 0 || body->GetPathCount() != 0) {
      ++it;
      continue;
    }
    if (ApllyIntoCemeterySeat(leader)) {
      it = actors.erase(it);
      if (GameLinks::IsNewbieGuide()) SpeedManager::ActorSpeed = 1;
    } else {
      body->ShowEmoji(EmojiType::Cemetery);
      ++it;
    }
  }
}

namespace {
// A mover and those walking with it (family, bearers) neither give way nor hold anyone up.
void WalkThrough(Actor* a) {
  if (!a) return;
  a->meetWeight = -1;
  if (!a->actorModel) return;
  for (const auto& m : a->actorModel->familys)
    if (Actor* f = m.get()) f->meetWeight = -1;
  if (a->actorModel->lifters)
    for (const auto& l : *a->actorModel->lifters)
      if (Actor* b = l.get()) b->meetWeight = -1;
}
}  // namespace

bool Cemetery::ApllyIntoCemeterySeat(Actor* leader) {
  // Reserves the first Idle row with a free plot and sets both parties walking; with no such row
  // it returns false and changes nothing. Occupy keeps other families out until the burial ends,
  // so a row handles one family at a time: with 2 rows, at most 2 families from this queue are
  // being buried at once.
  CemeteryList* row = nullptr;
  int index = -1;
  for (auto& r : cemeteryLists) {
    if (r->state != CemeteryListState::Idle) continue;
    index = r->FirstFreePlot();
    if (index >= 0) {
      row = r.get();
      break;
    }
  }
  if (!row) return false;
  row->actor = leader;
  row->state = CemeteryListState::Occupy;
  row->used[static_cast<size_t>(index)] = true;
  Transform* plot = row->seats[static_cast<size_t>(index)].get();
  const auto walk = GetIntoCemeteryPath1(plot);
  leader->SetPath(walk, false, false, true);
  if (leader->actorModel) leader->actorModel->FamilyFollow(walk, true, true);
  // Not tested for null here, because ApplyGetIntoCemetery has just checked the body. Another
  // caller would have to do the same.
  Actor* body = leader->relatedPerson.get();
  // The families still waiting for a row stand at the gate, in the way of this one, and the row it
  // holds frees only once it has been at its plot: it walks through them, and on out.
  WalkThrough(leader);
  WalkThrough(body);
  body->HideEmoji();
  body->SetPath(GetIntoCemeteryPath2(plot), false, false, true);
  if (body->actorModel) body->actorModel->LifterWalkWithLift();
  engine::Ref<Cemetery> self(this);
  engine::Ref<Actor> l(leader), b(body);
  // The row is captured as a plain pointer. It belongs to this cemetery, so the test of self
  // covers it as well, while the leader needs a Ref of its own.
  leader->action.emplace_back([self, row, index, l] {
    if (Cemetery* c = self.get()) c->FamilyAtPlot(row, index, l);
  });
  body->action.emplace_back([self, row, b] {
    if (Cemetery* c = self.get()) c->CoffinAtPlot(row, b);
  });
  ActorInOrOutUpdata();
  return true;
}

void Cemetery::FamilyAtPlot(CemeteryList* row, int index, engine::Ref<Actor> leaderRef) {
  Actor* leader = leaderRef.get();
  if (!leader || row->seats.empty()) return;
  // Facing and standing places follow plot 0's axes, so they stay right when a row is turned in
  // the scene. The VIP seating uses fixed world directions in their place.
  const Transform* plot0 = row->seats[0].get();
  const Vector3 angles = plot0 ? plot0->eulerAngles() : Vector3(0, 0, 0);
  leader->DOLocalRotate(angles + Vector3(0, -90, 0));
  // A VIP family here found no VIP plot free.
  StartRoutine(Bury(row, index, leader->IsVIP()), "Bury");
  if (leader->actorModel && plot0) {
    const Vector3 at = leader->transform()->position();
    const std::vector<Vector3> spots{at + plot0->forward() * 1.0f, at + plot0->forward() * 2.0f};
    leader->actorModel->FamilyPoint(spots);
    leader->actorModel->FamilyWorship(angles - Vector3(0, 90, 0));
  }
  leader->StandCry(true);
  if (CorpseBuryCallBack) {
    // Moved out and cleared before the call, so the hook fires once, and a new hook that it sets
    // from inside is not wiped out afterwards. The hook at the end of Bury is handled in the same
    // way.
    CallBack hook = std::move(CorpseBuryCallBack);
    CorpseBuryCallBack = nullptr;
    hook();
  }
}

void Cemetery::CoffinAtPlot(CemeteryList* row, engine::Ref<Actor> bodyRef) {
  Actor* body = bodyRef.get();
  if (!body || row->seats.empty() || !row->seats[0]) return;
  body->HideBoxCollider();
  body->DOLocalRotate(row->seats[0]->eulerAngles() + Vector3(0, 180, 0));
  if (body->actorModel) body->actorModel->LifterIdleWithLift();
}

// ---- the burial ---------------------------------------------------------------------------------

engine::Routine Cemetery::Bury(CemeteryList* row, int index, bool vip) {
  engine::Ref<Actor> leaderRef = row->actor;
  Actor* leader = leaderRef.get();
  if (!leader) co_return;
  Transform* plot = row->seats[static_cast<size_t>(index)].get();
  const bool tutorial = GameLinks::IsNewbieGuide();
  leader->walkSpeed = 2;
  if (leader->actorModel) leader->actorModel->FaimlySpeed(2);
  float flight = kFlightTime;
  float timeline = PhaseTime(CemeteryList::diggingTime, flight, tutorial);
  // Makes the bar run from 0 to 1: with a phase of 9.5 seconds and 4.75 left it shows 1 - 4.75 /
  // 9.5 = 0.5. A phase without length takes 1 here to avoid dividing by zero, and its loop is
  // skipped.
  float ratio = timeline > 0 ? 1.0f / timeline : 1.0f;
  SceneCanvas* canvas = Canvas();
  engine::GameObject* bar = row->bar.get();
  if (bar) {
    bar->transform()->SetPosition(plot->position() + barPoint);
    bar->SetActive(true);
  }
  NPC* digger = row->npc.get();
  if (digger) digger->PlayAnimation("Digging");
  // The plot shows the open model while it is being dug; UsedCemetery further down swaps in the
  // filled one.
  UnlockCemetery(plot);
  engine::Ref<Actor> corpse = leader->relatedPerson;
  // The coffin goes with its body; a body removed mid-burial takes it along.
  engine::Ref<Transform> coffinRef = corpse && corpse->actorModel ? corpse->actorModel->coffin : nullptr;
  Transform* coffin = coffinRef.get();
  const Vector3 coffinStart = coffin ? coffin->position() : plot->position();
  const Vector3 buryAt = plot->position() - plot->up() + plot->right() * 1.75f - plot->forward() * 1.75f;
  // The middle control point of the flight curve: halfway between the coffin's start and the
  // grave, raised by 3 units.
  const Vector3 flyAt = (buryAt + coffinStart) * 0.5f + Vector3(0, 3, 0);
  if (digger) digger->SetEmojiPostion(Vector3(0, 5, 0));

  // Service speed scales all three phases. The manager's efficiency is multiplied in for digging
  // and filling, but not for the flight.
  auto frameStep = [] { return engine::Time::deltaTime() * SpeedManager::serviceSpeed; };
  while (timeline > 0) {
    timeline -= frameStep() * ManagerEfficiency();
    if (canvas && bar) canvas->SetBarProgress(bar, 1 - timeline * ratio);
    co_await engine::NextFrame();
  }
  if (digger) {
    digger->PlayAnimation("Idle");
    digger->SetEmojiPostion(Vector3(0, 3, 0));
  }
  if (bar) bar->SetActive(false);

  while (flight > 0) {
    flight -= frameStep();
    // t reaches 1 as the last second of flight runs out. The clamp holds the coffin at its start
    // while more than a second remains, and keeps it from passing the grave when the final frame
    // takes flight below zero.
    const float t = std::clamp(1 - flight, 0.0f, 1.0f);
    if ((coffin = coffinRef.get())) {
      const float u = 1 - t;
      // A quadratic Bezier curve. At t = 0.5 the weights are 0.25, 0.5 and 0.25, so the coffin is
      // 1.5 units above the midpoint, half of the control point's lift.
      coffin->SetPosition(coffinStart * (u * u) + flyAt * (2 * u * t) + buryAt * (t * t));
    }
    co_await engine::NextFrame();
  }

  if (digger) {
    digger->SetEmojiPostion(Vector3(0, 5, 0));
    digger->PlayAnimation("Digging");
  }
  if (bar) bar->SetActive(true);
  if (Actor* body = corpse.get(); body && body->actorModel) {
    const std::string walk = "Walk";
    // The flag follows the family and not the row: a VIP buried in an ordinary row still has its
    // bearers leave by the VIP road. The added corner leads from the coffin's place onto the first
    // point of that road.
    if (vip) {
      std::vector<Vector3> out = GetActorPath(1);
      if (!out.empty()) out.insert(out.begin(), Corner(plot->position() + coffinBuryPoint, out.front(), kForward));
      body->actorModel->LiftersSetPath(out, &walk, true);
    } else {
      body->actorModel->LiftersSetPath(GetGraveDiggerOutPath(plot), &walk, true);
    }
    // The morgue's own lounge comes first, then whichever live lounge is found. Without one no
    // staff charge is taken here and the bearers are not handed over.
    const Morgue* morgue = Morgue::FindLive();
    StaffLounge* lounge = morgue && morgue->staffLounge ? morgue->staffLounge.get()
                                                        : StaffLounge::FindLive();
    if (lounge) {
      lounge->GainStaffLoungeCharge(body, vip);
      if (body->actorModel->lifters) lounge->BlackMenGoHomeFromCemetery(body->actorModel->lifters);
    }
  }

  // The flight has run out by now, so this phase is not shortened by it; half of the last frame's
  // overshoot is added to it.
  timeline = PhaseTime(CemeteryList::buryTime, flight, tutorial);
  ratio = timeline > 0 ? 1.0f / timeline : 1.0f;
  while (timeline > 0) {
    timeline -= frameStep() * ManagerEfficiency();
    if (canvas && bar) canvas->SetBarProgress(bar, 1 - timeline * ratio);
    co_await engine::NextFrame();
  }

  if (bar) bar->SetActive(false);
  if (digger) digger->SetEmojiPostion(Vector3(0, 3, 0));
  // Read again because the leader may have been removed during the waits. The fee is then still
  // paid, at a ratio of 1, and the plot still becomes a grave.
  leader = leaderRef.get();
  const int ratioOf = leader ? leader->GetProfitRatio() : 1;
  // The family's ratio is applied first, in 64 bits and clamped so that the product cannot
  // overflow, and the director's ratio after it. A charge of 200 at family ratio 3 makes 600, and
  // a director's ratio of 1.5 turns that into 900.
  const int fee = CemeteryCharge(static_cast<int>(std::clamp<int64_t>(
      static_cast<int64_t>(CemeteryList::charge) * ratioOf, INT32_MIN, INT32_MAX)));
  const Vector3 feeAt = bar ? bar->transform()->position() : plot->position() + barPoint;
  fees::Pay(fee, vip ? "vip_cemetery" : "cemetery", feeAt, vip);
  UsedCemetery(plot);
  if ((coffin = coffinRef.get())) coffin->gameObject()->SetActive(false);
  SetShown(row->tombsTones[static_cast<size_t>(index)] ? row->tombsTones[static_cast<size_t>(index)]->gameObject()
                                                        : nullptr,
           true);
  row->used[static_cast<size_t>(index)] = true;
  Counters::Add("buried", 1);
  BusSend(GameEventKey::UpdateMission, ParamList{static_cast<int>(MissionConditionType::CompletedBury), 1}, false);
  if (engine::GameObject* label = ObjectPoolManager::instance().GetGameObject(G::MUNICIPAL_POOL, 0)) {
    // A label without its rising animation would never go home: each burial would copy one more.
    if (MbuttonUp* up = label->GetComponent<MbuttonUp>()) up->Init(1, 0);
    else ObjectPoolManager::instance().RemoveGameObject(G::MUNICIPAL_POOL, label, true);
  }
  if (leader) {
    leader->StandCry(false);
    leader->HideFlower();
    if (leader->actorModel) leader->actorModel->FaimlyHideFlower();
  }
  // A VIP row neither moves its digger on nor closes.
  if (!IsVipRow(row)) DiggerMovesOnOrRowCloses(row, index);
  if (leader) {
    if (vip) VipExit(leader, row, index);
    else FamilyLeaves(row, index, leader);
  }
  engine::PlayerPrefs::SetInt(PlotKey(row->unitId, index), 1);
  if (CorpseBuryEndCallBack) {
    CallBack hook = std::move(CorpseBuryEndCallBack);
    CorpseBuryEndCallBack = nullptr;
    hook();
  }

  co_await engine::NextFrame();
  // The row may just have been closed by DiggerMovesOnOrRowCloses. Setting it to Idle regardless
  // would let the next family into a row whose open plots are all taken.
  if (row->state != CemeteryListState::Resetting) row->state = CemeteryListState::Idle;
  // The lounge, when there is one, was given the bearers above, so the body lets go of its hold on
  // them here.
  if (Actor* body = corpse.get(); body && body->actorModel) body->actorModel->lifters.reset();
  row->actor = nullptr;
  ActorInOrOutUpdata();
  int usedVip = 0;
  for (const auto& r : vipCemeteryLists) usedVip += static_cast<int>(std::count(r->used.begin(), r->used.end(), true));
  VIPnumber = usedVip;
}

void Cemetery::DiggerMovesOnOrRowCloses(CemeteryList* row, int index) {
  NPC* digger = row->npc.get();
  // The first test keeps index + 1 inside the list for the second. With 5 plots and 3 of them
  // open, a burial at index 1 sends the digger on to index 2, while one at index 2 finds index 3
  // locked and closes the row.
  const bool next = index < row->PlotCount() - 1 && row->unlock[static_cast<size_t>(index + 1)];
  if (next) {
    if (!digger || !row->seats[0]) return;
    const Transform* plot0 = row->seats[0].get();
    const Vector3 d = digger->transform()->position();
    const Vector3 f = plot0->forward() * 3.0f, r = plot0->right() * cemeterySpacing;
    digger->PlayAnimation("Walk");
    // Three legs round the grave: 3 units forward, one spacing to the side, then 3 units back. The
    // digger ends exactly one spacing from where it stood, which is also the step that PlaceDigger
    // uses per grave.
    const std::vector<Vector3> walk{d + f, d + f + r, d + r};
    digger->SetPath(walk, false);
    engine::Ref<NPC> n(digger);
    digger->action.emplace_back([n] {
      if (NPC* g = n.get()) {
        g->PlayAnimation("Idle");
        g->DOLocalRotate(Vector3(0, 90, 0));
      }
    });
    return;
  }
  if (digger) digger->PlayAnimation("Idle");
  // Set here and not left to the coroutine, because Bury looks at the state a frame later to
  // decide whether the row becomes Idle.
  row->state = CemeteryListState::Resetting;
  StartRoutine(CemeteryListClean(row), "CemeteryListClean");
}

// Two ways out. With a stop and a line whose haveCar is set, the family registers at once while it
// is still on its way. In the other case the decision is put off to the end of the walk.
void Cemetery::FamilyLeaves(CemeteryList* row, int index, Actor* leader) {
  const auto front = GetGotoBusStation(*row, row->seats[static_cast<size_t>(index)].get());
  leader->SetPath(front, false, false, true);
  if (leader->actorModel) leader->actorModel->FamilyFollow(front, true, true);
  BusStation* stop = row->busStation.get();
  const auto walkToStop = [](Actor* a, const BusStation* s) {
    const auto path = s->GetGotoBusStationPath();
    a->SetPath(path, false, false, true);
    if (a->actorModel) a->actorModel->FamilyFollow(path, false, true);
  };
  if (stop) walkToStop(leader, stop);
  ElectricVehicle* line = electricVehicle.get();
  if (stop && line && line->haveCar) {
    // The bus may reach the stop before the family does.
    stop->ActorArrivalBusStation(leader);
    return;
  }
  engine::Ref<Cemetery> self(this);
  engine::Ref<Actor> l(leader);
  engine::Ref<BusStation> s(stop);
  // Chooses again on arrival, so a family that left before the line had a bus can still ride if
  // one is running by now. If not, it goes on foot by the exit path and asks the parking lot to
  // take it in.
  leader->action.emplace_back([self, l, s, walkToStop] {
    Cemetery* c = self.get();
    Actor* a = l.get();
    if (!c || !a) return;
    ElectricVehicle* bus = c->electricVehicle.get();
    if (BusStation* here = s.get(); here && bus && bus->haveCar) {
      walkToStop(a, here);
      here->ActorArrivalBusStation(a);
      return;
    }
    const auto out = c->GetOutCemetery();
    a->SetPath(out, false, false, true);
    if (a->actorModel) a->actorModel->FamilyFollow(out, false, true);
    a->action.emplace_back([l] {
      Actor* v = l.get();
      if (!v) return;
      ParkingLot* lot = ParkingLot::FindLive();
      if (!lot || !lot->GetIntoParkingLotFromCemetery(v, false)) {
        // A family without its parking space has no car to return to; it goes.
        Log::Warn("Cemetery: a family leaves without its car");
        if (engine::Ref<Actor> body = v->relatedPerson) body->Disable();
        v->Disable();
      }
    });
  });
}

void Cemetery::VipExit(Actor* leader, CemeteryList* row, int index) {
  // The leader first steps 4 units back along world z, then follows the VIP road with one corner
  // put between its first two points: a road A, B, C gives step, A, corner, B, C.
  std::vector<Vector3> path{leader->transform()->position() - Vector3(0, 0, 4)};
  const std::vector<Vector3> out = GetActorPath(0);
  for (size_t i = 0; i < out.size(); ++i) {
    path.push_back(out[i]);
    if (i == 0 && out.size() > 1) path.push_back(Corner(out[0], out[1], kForward));
  }
  leader->SetPath(path, false, false, true);
  if (leader->actorModel) leader->actorModel->FamilyFollow(path, false, true);
  engine::Ref<Actor> l(leader);
  leader->action.emplace_back([l] {
    Actor* v = l.get();
    if (!v) return;
    if (HighWay* road = HighWay::FindLive()) road->VipLevelfromCemetery(v);
    if (v->actorModel) {
      if (v->actorModel->characterModel) v->actorModel->characterModel->gameObject()->SetActive(false);
      v->actorModel->HideFamily();
    }
  });
  // A VIP family buried in an ordinary row leaves by this method too. Without the test that row's
  // digger would be hidden, although it has to go on to the next plot.
  if (IsVipRow(row)) {
    if (NPC* digger = row->npc.get()) {
      digger->PlayAnimation("Idle");
      digger->gameObject()->SetActive(false);
    }
    ActorInOrOutUpdataVIP();
    // Looked up by the name that InitVIPCemetery gives to its copy, so the two strings must stay
    // the same.
    if (Transform* plot = row->seats[static_cast<size_t>(index)].get())
      if (Transform* fence = plot->Find("vipFence")) fence->gameObject()->SetActive(false);
    GameGAEvent::Event(World(), "GenerateTombstoneVIP:" + std::to_string(GetVipUsedCount()));
  }
  engine::PlayerPrefs::SetInt(std::string(G::VIP_GOIN) + std::to_string(World()), 0);
  // The next VIP may be offered while this family walks back to its car.
  if (AdsCtrl* ads = AdsCtrl::FindLive())
    if (AdsSceneInteraction* offer = ads->SceneOffer(2)) offer->StartEnable();
  if (IsVipRow(row) && !row->seats.empty() && row->seats[0])
    UIServices::Current().MoveCameraToVipCemetery(row->seats[0]->position());
}

// ---- row reset ----------------------------------------------------------------------------------

engine::Routine Cemetery::CemeteryListClean(CemeteryList* row) {
  // Also needed for a row restored as full by AddCemetery, which starts this coroutine without
  // setting the state itself.
  row->state = CemeteryListState::Resetting;
  co_await engine::WaitForSeconds(kResetWait);
  if (NPC* digger = row->npc.get())
    if (Transform* look = digger->transform()->GetChild(0)) look->gameObject()->SetActive(false);
  ShowCemeteryFence(*row);
  SetShown(row->timeText, true);
  float time = ResetSeconds(CemeteryList::resetTime, row->UnlockedCount(), ManagerEfficiency());
  // A countdown saved when the game was left goes on less the time away.
  const float saved = engine::PlayerPrefs::GetFloat(ResetKey(row->unitId), 0);
  // A saved 120 and a lastQuitTime of 50 leave 70. A longer absence is cut off at 0, and the row
  // then resets on the first pass of the loop.
  if (saved > 0) time = std::max(saved - OfflineRevenue::lastQuitTime, 0.0f);
  SceneCanvas* canvas = Canvas();
  for (;;) {
    if (time <= 0) {
      SetShown(row->timeText, false);
      CemeteryListReset(row);
      co_return;
    }
    time -= 1;
    if (canvas && row->timeText) canvas->SetTimeText(row->timeText.get(), time, true);
    // Written on each pass, so that a countdown interrupted by leaving the game can go on from its
    // last value.
    engine::PlayerPrefs::SetFloat(ResetKey(row->unitId), std::max(time, 0.0f));
    co_await engine::WaitForSeconds(1);
    // The button on the board may have reset the row during the wait. Ending here keeps a second
    // reset from clearing graves that were dug since.
    if (row->state != CemeteryListState::Resetting) co_return;
  }
}

// Empties the row, whether the countdown ran out or the button was pressed. Flags, models, stones
// and saved entries are cleared together, so that a reload shows the same row. Plots that are
// still locked are left alone.
void Cemetery::CemeteryListReset(CemeteryList* row) {
  engine::PlayerPrefs::SetFloat(ResetKey(row->unitId), 0);
  SetShown(row->timeText, false);
  HideCemeteryFence(*row);
  for (int i = 0; i < row->PlotCount(); ++i) {
    const auto u = static_cast<size_t>(i);
    if (!row->unlock[u]) continue;
    row->used[u] = false;
    UnlockCemetery(row->seats[u].get());
    if (row->tombsTones[u]) row->tombsTones[u]->gameObject()->SetActive(false);
    engine::PlayerPrefs::SetInt(PlotKey(row->unitId, i), 0);
  }
  const Transform* plot0 = row->seats.empty() ? nullptr : row->seats[0].get();
  if (plot0 && !EffectManager::InstanceNull())
    for (int i = 0; i < row->PlotCount(); ++i)
      if (row->unlock[static_cast<size_t>(i)] && row->seats[static_cast<size_t>(i)])
        EffectManager::Instance()->GetSoulExp(row->seats[static_cast<size_t>(i)]->position() + Vector3(0, 1.03f, 0) -
                                              plot0->forward() * 1.75f + plot0->right() * 1.75f);
  // CemeteryListClean hid the digger's look, so it is shown again here. Its remaining path nodes
  // are dropped so that an old walk does not carry on from the place PlaceDigger is about to give
  // it.
  if (NPC* digger = row->npc.get()) {
    if (Transform* look = digger->transform()->GetChild(0)) look->gameObject()->SetActive(true);
    digger->pathNode.clear();
  }
  PlaceDigger(*row, 0);
  // Idle lets families in again, and it is also the sign by which a countdown still running for
  // this row stops.
  row->state = CemeteryListState::Idle;
}

void Cemetery::ShowCemeteryFence(CemeteryList& row) {
  Transform* fence = row.fence.get();
  if (!fence) return;
  fence->gameObject()->SetActive(true);
  fence->SetLocalPosition(Vector3(0, 1, -1.75f));
  Transform* frame = fence->GetChild(0);
  Transform* segments = frame ? frame->GetChild(0) : nullptr;
  Transform* end = frame ? frame->GetChild(1) : nullptr;
  // Fits the fence to the open part of the row. Segment i - 1 belongs to plot i, so with 3 of 5
  // plots open segments 0 and 1 are shown and 2 and 3 hidden, and the end piece goes to the right
  // of plot 2.
  for (int i = 0; i < row.PlotCount(); ++i) {
    const auto u = static_cast<size_t>(i);
    Transform* plot = row.seats[u].get();
    // The length test comes before the look at the next plot, so the last plot never reads past
    // the end of the list.
    const bool lastUnlocked = row.unlock[u] && (i == row.PlotCount() - 1 || !row.unlock[u + 1]);
    if (lastUnlocked && end && plot)
      end->SetPosition(plot->position() + plot->right() * 3.5f - plot->forward() * 1.75f + kUp);
    if (i >= 1 && segments)
      if (Transform* seg = segments->GetChild(i - 1)) seg->gameObject()->SetActive(row.unlock[u]);
  }
}

void Cemetery::HideCemeteryFence(CemeteryList& row) {
  if (Transform* fence = row.fence.get()) fence->gameObject()->SetActive(false);
}

// ---- VIP rows -----------------------------------------------------------------------------------

void Cemetery::Start() { InitVIPCemetery(); }

void Cemetery::InitVIPCemetery() {
  // Destroys the rows held so far, so no burial or visit may be under way when this runs. Saved
  // plots are then read back in. Unset slots are skipped, so the index of a row can differ from
  // that of its slot in buildsVIP.
  vipCemeteryLists.clear();
  for (size_t a = 0; a < buildsVIP.size(); ++a) {
    Transform* slot = buildsVIP[a].build.get();
    if (!slot) continue;
    auto row = std::make_unique<CemeteryList>(0);
    row->unitId = buildsVIP[a].unitId;
    const int plots = slot->childCount();
    for (int p = 0; p < plots; ++p) {
      Transform* plot = slot->GetChild(p);
      row->seats.emplace_back(plot);
      // VIP plots are all open from the start; the column upgrade does not touch them.
      row->unlock.push_back(true);
      Transform* tomb = nullptr;
      if (!vipTombstone.empty()) {
        // The numbering runs on from slot to slot, so neighbouring slots need not start with the
        // same stone. In slot 1 with 4 plots, plot 1 has number 5, and with 3 stones it takes 5 %
        // 3 = 2.
        const size_t which = (a * static_cast<size_t>(plots) + static_cast<size_t>(p)) % vipTombstone.size();
        if (engine::GameObject* tpl = vipTombstone[which].get())
          if (engine::GameObject* made = engine::Instantiate(tpl, plot)) {
            made->isStatic = true;
            tomb = made->transform();
            tomb->SetLocalPosition(Vector3(1.5f, 1, -1.9f));
          }
      }
      Transform* fence = nullptr;
      if (engine::GameObject* tpl = vipFences.get())
        if (engine::GameObject* made = engine::Instantiate(tpl, plot)) {
          made->SetName("vipFence");
          fence = made->transform();
          fence->SetLocalPosition(Vector3(1.75f, 1.01f, -1.75f));
          if (const Transform* look = plot->GetChild(0)) fence->SetLocalEulerAngles(look->localEulerAngles());
        }
      const bool used = engine::PlayerPrefs::GetInt(PlotKey(row->unitId, p), 0) == 1;
      row->used.push_back(used);
      // Stone and fence are opposites: a used plot shows its stone, a free one its fence. VipExit
      // takes the fence away after a burial.
      if (tomb) tomb->gameObject()->SetActive(used);
      if (fence) fence->gameObject()->SetActive(!used);
      if (used) UsedCemetery(plot);
      else UnlockCemetery(plot);
      row->tombsTones.emplace_back(tomb);
    }
    if (NPC* digger = row->npc.get()) {
      digger->gameObject()->SetActive(false);
      digger->transform()->SetParent(slot, false);
    }
    if (SceneCanvas* canvas = Canvas()) row->bar = canvas->CreateBar(slot->position() + barPoint);
    vipCemeteryLists.push_back(std::move(row));
  }
  ActorInOrOutUpdataVIP();
  VIPnumber = GetVipUsedCount();
}

int Cemetery::GetVipUsedCount() const {
  int n = 0;
  if (vipCemeteryLists.empty()) {
    // Asked before the rows are built (the factory starts first): the saved plots answer.
    for (const BuildId& slot : buildsVIP)
      if (const Transform* t = slot.build.get())
        for (int p = 0; p < t->childCount(); ++p) n += engine::PlayerPrefs::GetInt(PlotKey(slot.unitId, p), 0) == 1;
    return n;
  }
  for (const auto& r : vipCemeteryLists) n += static_cast<int>(std::count(r->used.begin(), r->used.end(), true));
  return n;
}

int Cemetery::GetVipPlotCount() const {
  int n = 0;
  for (const auto& r : vipCemeteryLists) n += r->PlotCount();
  return n;
}

bool Cemetery::ActorInOrOutUpdataVIP() {
  const int used = GetVipUsedCount(), total = GetVipPlotCount();
  CapacityUpdadtaVIP(used, total);
  // True when no VIP plot is free. With no plots and no saved graves, 0 of 0 also counts as full.
  return used == total;
}

void Cemetery::CapacityUpdadtaVIP(int use, int max) {
  if (SceneCanvas* canvas = Canvas())
    if (CapacityText* text = canvas->capacityText.get()) text->SetCapacityText(use, max, BuildType::VipCemetery);
}

bool Cemetery::IsVipRow(const CemeteryList* row) const {
  // Rows are told apart by address, which works because a row stays where it was allocated for as
  // long as its list owns it.
  return std::any_of(vipCemeteryLists.begin(), vipCemeteryLists.end(), [row](const auto& r) { return r.get() == row; });
}

// ---- worship ------------------------------------------------------------------------------------

void Cemetery::ApplyIntoVipWorship(Actor* visitor) {
  if (!visitor) return;
  // A visit is a chain in which the end of one walk starts the next step: path 2 in, path 4 on
  // foot, over to the grave, the tips in ActorWorship, path 5 back and path 3 out. Without a road
  // in or a VIP row the visitor is disabled straight away.
  const std::vector<Vector3> in = GetActorPath(2);
  if (in.empty() || vipCemeteryLists.empty()) {
    Log::Warn("Cemetery: no VIP row or worship road; the worship visitor goes");
    visitor->Disable();
    return;
  }
  visitor->transform()->SetPosition(in.front());
  visitor->SetPath(in, true, true, true);
  engine::Ref<Cemetery> self(this);
  engine::Ref<Actor> v(visitor);
  visitor->action.emplace_back([self, v] {
    if (self) self->WorshipArrived(v);
  });
}

void Cemetery::WorshipArrived(engine::Ref<Actor> visitor) {
  Actor* v = visitor.get();
  if (!v || !v->actorModel) return;
  if (Transform* look = v->actorModel->characterModel.get()) look->gameObject()->SetActive(true);
  if (const Transform* car = v->actorModel->car.get()) {
    // The visitor leaves the car one unit to its right, and the family is shown from there, given
    // the direction opposite to the car's.
    v->transform()->SetPosition(car->position() + car->right());
    v->actorModel->ShowFamily(v, true, -car->forward());
  }
  const std::vector<Vector3> walk = GetActorPath(4);
  v->SetPath(walk, false, false, true);
  v->actorModel->FamilyFollow(walk, false, true);
  engine::Ref<Cemetery> self(this);
  v->action.emplace_back([self, visitor] {
    if (self) self->WorshipAtGrave(visitor);
  });
}

CemeteryList* Cemetery::PickWorshipRow() {
  if (vipCemeteryLists.empty()) return nullptr;
  // Tries up to kWorshipPicks random rows and takes the first whose plot 0 holds a grave. The
  // tries may hit the same row twice, so an occupied row can be missed; the first row is then the
  // answer, with or without a grave.
  CemeteryList* pick = vipCemeteryLists[0].get();
  const int n = static_cast<int>(vipCemeteryLists.size());
  for (int i = 0; i < kWorshipPicks; ++i) {
    CemeteryList* r = vipCemeteryLists[static_cast<size_t>(engine::Random::Global().Range(0, n))].get();
    if (!r->used.empty() && r->used[0]) {
      pick = r;
      break;
    }
  }
  return pick;
}

void Cemetery::WorshipAtGrave(engine::Ref<Actor> visitor) {
  Actor* v = visitor.get();
  CemeteryList* row = PickWorshipRow();
  if (!v || !row || row->seats.empty() || !row->seats[0]) return;
  const Transform* plot0 = row->seats[0].get();
  const Vector3 g = plot0->position() + plot0->forward() * 2.0f + Vector3(0, 1.1f, 0);
  // The corner leaves out movement along plot 0's right axis, so the visitor first draws level
  // with the grave and then walks sideways, ending 3 units to the right of g.
  const std::vector<Vector3> walk{Corner(v->transform()->position(), g, plot0->right()), g + plot0->right() * 3.0f};
  v->SetPath(walk, false, false, true);
  if (v->actorModel) v->actorModel->FamilyFollow(walk, false, true);
  engine::Ref<Cemetery> self(this);
  v->action.emplace_back([self, visitor, row] {
    Cemetery* c = self.get();
    Actor* a = visitor.get();
    if (!c || !a || !row->seats[0]) return;
    const Transform* p0 = row->seats[0].get();
    if (a->actorModel) {
      const Vector3 at = a->transform()->position();
      const std::vector<Vector3> spots{at - p0->right(), at - p0->right() * 2.0f};
      a->actorModel->FamilyPoint(spots);
      a->actorModel->FamilyWorship(p0->eulerAngles() - Vector3(0, 180, 0));
    }
    a->StandCry(true);
    c->StartRoutine(c->ActorWorship(visitor, row), "ActorWorship");
  });
}

engine::Routine Cemetery::ActorWorship(engine::Ref<Actor> visitor, CemeteryList* row) {
  Actor* v = visitor.get();
  if (!v || row->seats.empty() || !row->seats[0]) co_return;
  v->transform()->SetForward(-row->seats[0]->forward());
  for (int counter = kWorshipTips; counter > 0; --counter) {
    co_await engine::WaitForSeconds(kWorshipGap);
    // The visitor may have been removed during the wait, which ends the visit without further
    // tips. The same check follows the last wait below.
    if (!(v = visitor.get())) co_return;
    Vault* vault = Vault::FindLive();
    // Fractions of a tip are dropped, so 7.9 pays 7. Without a vault the amount is 0.
    const int tip = vault ? static_cast<int>(std::trunc(vault->GetACustomerTip())) : 0;
    fees::Pay(tip, "vip_worship", v->transform()->position() + Vector3(0, 3, 0), false);
    if (AudioManager* audio = AudioManager::instance.get()) audio->Money();
    if (vault) vault->VisitorGiveGratuity();
  }
  co_await engine::NextFrame();
  if (!(v = visitor.get()) || !row->seats[0]) co_return;
  std::vector<Vector3> back = GetActorPath(5);
  if (!back.empty()) back.insert(back.begin(), Corner(v->transform()->position(), back.front(), row->seats[0]->forward()));
  v->SetPath(back, false, false, true);
  if (v->actorModel) v->actorModel->FamilyFollow(back, true, true);
  engine::Ref<Cemetery> self(this);
  v->action.emplace_back([self, visitor] {
    Cemetery* c = self.get();
    Actor* a = visitor.get();
    if (!c || !a) return;
    // Family and figure are hidden for the drive out, while the visitor itself still travels along
    // path 3. At the end the factory's visitor is cleared even if this one is already gone, and
    // then the visitor is disabled.
    a->SetPath(c->GetActorPath(3), true, true, true);
    if (a->actorModel) {
      a->actorModel->HideFamily();
      if (Transform* look = a->actorModel->characterModel.get()) look->gameObject()->SetActive(false);
    }
    a->action.emplace_back([visitor] {
      if (Factory* factory = Factory::FindLive()) factory->WorshipBisitor = nullptr;
      if (Actor* gone = visitor.get()) gone->Disable();
    });
  });
}

// ---- camera, tip and diggers --------------------------------------------------------------------

bool Cemetery::TryGetCameraPosition(int unitId, int dataid, Vector3& targetPosition, float& orthoSize,
                                    CallBack& finishCallback) {
  targetPosition = Vector3(0, 0, 0);
  orthoSize = 20;
  const int rows = static_cast<int>(cemeteryLists.size());
  const int columns = CemeteryList::column;
  const bool world1 = World() == 1;
  // Row and plot are clamped, so callers can pass rows - 1 or columns - 1 without checking: no
  // rows, a missing plot or more columns than plots still gives a usable point. The fallback is
  // the cemetery's own position.
  const auto plotAt = [this](int row, int plot) {
    if (cemeteryLists.empty()) return transform()->position();
    const CemeteryList& r = *cemeteryLists[static_cast<size_t>(std::clamp(row, 0, static_cast<int>(cemeteryLists.size()) - 1))];
    if (r.seats.empty()) return transform()->position();
    const Transform* p = r.seats[static_cast<size_t>(std::clamp(plot, 0, r.PlotCount() - 1))].get();
    return p ? p->position() : transform()->position();
  };
  const auto guide = [&finishCallback](const Vector3& at, int guideId) {
    // Combine keeps a callback that the caller has already set and adds this one to it. The point
    // and the id are captured by value, because the callback runs after this method has returned.
    finishCallback = Combine(std::move(finishCallback), [at, guideId] {
      BusSend(GameEventKey::TaskGoGuide, ParamList{at}, true);
      BusSend(GameEventKey::SetForceSelecteUnitUI, ParamList{14, guideId}, true);
    });
  };
  switch (unitId) {
    case 1401: case 1402: case 1403: case 1404: case 1407: case 1408: {
      const Vector3 p = plotAt(rows - 1, columns - 1);
      curSelectPos = p;
      // The view moves back and widens as the graveyard grows. In world 1, 2 rows and 3 columns
      // make k = 5: the camera goes 10 units further along negative x and the size becomes 19 +
      // 7.5 = 26.5.
      const float k = static_cast<float>(rows + columns);
      targetPosition = world1 ? p + Vector3(-15, 20, 15) - Vector3(1, 0, 0) * (k * 2)
                              : p + Vector3(-17, 20, 22) - Vector3(1, 0, -0.5f) * (k * 1.8f);
      orthoSize = 19 + k * 1.5f;
      if (dataid == 1) guide(plotAt(rows / 2, columns / 2), unitId * 10 + 1);
      break;
    }
    case 1405: case 1406: {
      const Vector3 anchor = busCameraOffsetPoint ? busCameraOffsetPoint->position() : transform()->position();
      targetPosition = anchor + Vector3(-18.1f, 20, 18.2f);
      orthoSize = 25;
      if (dataid == 1) {
        targetPosition += Vector3(5, 0, -5);
        guide(anchor, unitId * 10 + 1);
      }
      break;
    }
    case 14: {
      // -1 asks for the previous framing again and returns early, so the stored target stays as it
      // is.
      if (dataid == -1) {
        targetPosition = lastTargetPosition;
        orthoSize = 20;
        return true;
      }
      if (dataid == 0 || dataid == 1) {
        // The cemetery's own anchor, seen along the camera's framing offset, in either world.
        const Vector3 anchor = cemeteryCameraOffsetPoint ? cemeteryCameraOffsetPoint->position() : transform()->position();
        targetPosition = anchor + kFraming;
        orthoSize = 50;
        if (dataid == 1) {
          targetPosition += Vector3(0, 0, 5);
          guide(anchor, 14);
        }
      }
      break;
    }
    default: break;
  }
  lastTargetPosition = targetPosition;
  return true;
}

bool Cemetery::GetNextUpgradeTipPostion(Vector3& position) const {
  const ElectricVehicle* line = electricVehicle.get();
  return line && line->GetNextCarPosition(position);
}

void Cemetery::NpcWorkHard() {
  // Removes a repeat that is already running, so that calling this twice does not leave two of
  // them. The first tick comes without delay.
  CancelInvoke("InvokeNpcWorkHard");
  InvokeRepeating("InvokeNpcWorkHard", 0, kWorkHardEvery, [this] { InvokeNpcWorkHard(); });
}

void Cemetery::InvokeNpcWorkHard() {
  for (const auto& row : cemeteryLists) {
    NPC* digger = row->npc.get();
    if (!digger) continue;
    // The digger of a resetting row has its look hidden, so it gets no emoji and a buff shown
    // earlier is taken off.
    if (row->state == CemeteryListState::Resetting) {
      if (digger->npcModel) digger->npcModel->HideInspireBuff();
      continue;
    }
    digger->ShowEmoji(EmojiType::Work);
    if (digger->npcModel) digger->npcModel->ShowInspireBuff();
  }
}

void Cemetery::NpcWorkNormal() {
  // The name must match the one used in NpcWorkHard. The repeat is stopped before the diggers are
  // cleared, or its next tick would bring emoji and buff back.
  CancelInvoke("InvokeNpcWorkHard");
  for (const auto& row : cemeteryLists)
    if (NPC* digger = row->npc.get()) {
      digger->HideEmoji();
      if (digger->npcModel) digger->npcModel->HideInspireBuff();
    }
}

void Cemetery::SetNpcAniamtionSpeed(float value) {
  for (const auto& row : cemeteryLists) {
    NPC* digger = row->npc.get();
    if (!digger || !digger->gameObject()->activeInHierarchy()) return;
    // Passing true includes inactive children in the search, so the animator is found even when
    // the digger's look is switched off.
    engine::Animator* anim = digger->gameObject()->GetComponentInChildren<engine::Animator>(true);
    if (!anim) return;
    // The digger hands its own speed to its controller every frame.
    digger->SetAnimatorSpeed(value);
    anim->SetSpeed(value);
  }
}
