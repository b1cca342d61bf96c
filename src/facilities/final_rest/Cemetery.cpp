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
#include "core/ObjectPoolManager.h"
#include "core/SpeedManager.h"
#include "core/UIServices.h"
#include "engine/core/Engine.h"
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
#include "goals/MissionConditionType.h"
#include "managers/DirectorManager.h"
#include "ui/BuildType.h"
#include "ui/CapacityText.h"
#include "ui/MbuttonUp.h"
#include "ui/SceneCanvas.h"

namespace {
using engine::Transform;
using engine::Vector3;

const Vector3 kUp(0, 1, 0);
const Vector3 kForward(0, 0, 1);
constexpr int kResetTimeData = 14041;

int World() { return UIServices::Current().WorldID(); }

// s plus the part of (t - s) in the plane normal to n: a right-angled corner.
Vector3 Corner(const Vector3& s, const Vector3& t, const Vector3& n) {
  return s + engine::Vec3::ProjectOnPlane(t - s, n);
}

std::vector<Vector3> ChildPositions(const Transform* root) {
  std::vector<Vector3> out;
  if (!root) return out;
  for (const Transform* c : root->children()) out.push_back(c->position());
  return out;
}

const Transform* Route(const std::vector<engine::Ref<Transform>>& routes, size_t i) {
  return i < routes.size() ? routes[i].get() : nullptr;
}

engine::ModelRenderer* PlotRenderer(Transform* plot) {
  Transform* look = plot ? plot->GetChild(0) : nullptr;
  return look ? look->gameObject()->GetComponent<engine::ModelRenderer>() : nullptr;
}

void SetShown(const engine::Ref<engine::GameObject>& obj, bool shown) {
  if (engine::GameObject* o = obj.get()) o->SetActive(shown);
}

float ManagerEfficiency() {
  const DirectorManager* d = DirectorManager::Instance();
  return d ? d->cemeteryEfficiencyRatio : 1.0f;
}

SceneCanvas* Canvas() { return UIServices::Current().GetSceneCanvas(); }

}  // namespace

// ---- rows ---------------------------------------------------------------------------------------

CemeteryList::CemeteryList(int lv) : level(lv) {
  Factory* factory = engine::GameObject::FindObjectOfType<Factory>();
  engine::GameObject* digger = factory ? factory->GetGraveDigger() : nullptr;
  if (digger) npc = digger->GetComponent<NPC>();
  if (!npc) Log::Warn("Cemetery: a row opens without its grave digger");
}

int CemeteryList::FirstFreePlot() const {
  for (size_t i = 0; i < used.size(); ++i)
    if (!used[i]) return static_cast<int>(i);
  return -1;
}

int CemeteryList::UnlockedCount() const { return static_cast<int>(std::count(unlock.begin(), unlock.end(), true)); }

std::string Cemetery::PlotKey(int unitId, int plot) {
  return std::to_string(World()) + "_" + std::to_string(unitId) + "_" + std::to_string(plot);
}

std::string Cemetery::ResetKey(int unitId) {
  return std::to_string(World()) + "_" + std::to_string(unitId) + "_reset_time";
}

void Cemetery::Awake() {
  SceneBuildBase::Awake();
  if (!builds.empty() && builds[0].build)
    if (Transform* plot0 = builds[0].build->GetChild(0))
      if (Transform* lock = plot0->Find("Lock")) lockSpritePoint = lock->localPosition();
}

void Cemetery::InitCemetery(int rows, int columns, int charge, float resetTime, int busCount, float diggingTime,
                            float buryTime, int resetCost) {
  CemeteryList::column = columns;
  CemeteryList::resetTime = resetTime;
  CemeteryList::charge = charge;
  CemeteryList::busCount = busCount;
  CemeteryList::diggingTime = diggingTime;
  CemeteryList::buryTime = buryTime;
  CemeteryList::resetCost = resetCost;
  for (int i = 0; i < rows; ++i) AddCemetery(true);
}

void Cemetery::SetFenceModel(Transform* tomb) {
  if (!tomb || level < 1 || level > static_cast<int>(fences.size())) return;
  if (Transform* f = tomb->Find("fence"))
    if (auto* r = f->gameObject()->GetComponent<engine::ModelRenderer>()) r->model = fences[static_cast<size_t>(level - 1)];
}

void Cemetery::AddCemetery(bool isInit) {
  const size_t k = cemeteryLists.size();
  if (k >= builds.size() || !builds[k].build) {
    Log::Debug("添加墓地失败--->墓地数量已经最大");
    return;
  }
  Transform* slot = builds[k].build.get();
  auto row = std::make_unique<CemeteryList>(0);
  row->unitId = builds[k].unitId;
  if (Transform* first = slot->GetChild(0)) row->fence = first->Find("Board");
  int restored = 0;
  bool full = false;
  for (int i = 0; i < slot->childCount(); ++i) {
    Transform* plot = slot->GetChild(i);
    row->seats.emplace_back(plot);
    row->used.push_back(false);
    row->unlock.push_back(false);
    Transform* tomb = nullptr;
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
    if (i >= CemeteryList::column) continue;
    row->unlock.back() = true;
    if (engine::PlayerPrefs::GetInt(PlotKey(row->unitId, i), 0) == 1) {
      row->used.back() = true;
      UsedCemetery(plot);
      if (tomb) tomb->gameObject()->SetActive(true);
      ++restored;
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
  CemeteryList* r = row.get();
  cemeteryLists.push_back(std::move(row));
  if (SceneCanvas* canvas = Canvas(); canvas && !r->seats.empty() && r->seats[0]) {
    Transform* plot0 = r->seats[0].get();
    r->bar = canvas->CreateBar(plot0->position() + barPoint);
    const GameData* gd = G::dc.gd.get();
    const Vector3 camForward = UIServices::Current().CameraForward().value_or(Vector3(0, 0, 0));
    const Vector3 at = plot0->position() + timeTextPoint - plot0->forward() * 1.75f - camForward * 5.0f;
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
  CemeteryList::column = count;
  for (auto& row : cemeteryLists) {
    for (int i = 0; i < std::min(count, row->PlotCount()); ++i) {
      const auto u = static_cast<size_t>(i);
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
  if (CemeteryList::column >= row.PlotCount()) {
    if (Transform* marker = plot0->GetChild(1)) marker->gameObject()->SetActive(false);
    return;
  }
  Transform* lock = plot0->Find("Lock");
  Transform* firstLocked = row.seats[static_cast<size_t>(std::max(CemeteryList::column, 0))].get();
  if (lock && firstLocked) lock->SetPosition(firstLocked->TransformPoint(lockSpritePoint));
}

void Cemetery::UpgradeScene(int lv, bool isInit) {
  SceneBuildBase::UpgradeScene(lv, isInit);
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

int Cemetery::BusyRows() const {
  return static_cast<int>(std::count_if(cemeteryLists.begin(), cemeteryLists.end(), [](const auto& r) {
    return r->state == CemeteryListState::Occupy || r->state == CemeteryListState::Resetting;
  }));
}

void Cemetery::ActorInOrOutUpdata() {
  if (SceneCanvas* canvas = Canvas())
    if (CapacityText* text = canvas->capacityText.get())
      text->SetCapacityText(BusyRows(), static_cast<int>(cemeteryLists.size()), BuildType::Cemetery);
}

// ---- paths --------------------------------------------------------------------------------------

// The gate path, a corner onto the plot's approach point, the approach point, and the end.
std::vector<Vector3> Cemetery::WalkToPlot(Transform* plot, const Vector3& approach, const Vector3& end) const {
  std::vector<Vector3> out;
  if (!plot) return out;
  const Transform* gate = Route(actorInPath, 0);
  out = ChildPositions(gate);
  const Vector3 a = plot->TransformPoint(approach);
  if (!out.empty()) out.push_back(Corner(out.back(), a, gate->GetChild(gate->childCount() - 1)->right()));
  out.push_back(a);
  out.push_back(plot->TransformPoint(end));
  return out;
}

std::vector<Vector3> Cemetery::GetIntoCemeteryPath1(Transform* plot) const {
  return WalkToPlot(plot, actorBuryPoint + Vector3(0, 0, 3), actorBuryPoint);
}

std::vector<Vector3> Cemetery::GetIntoCemeteryPath2(Transform* plot) const {
  return WalkToPlot(plot, coffinBuryPoint - Vector3(2, 0, 0), coffinBuryPoint);
}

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

std::vector<Vector3> Cemetery::GetGotoBusStation(const CemeteryList& row, Transform* plot) const {
  const Transform* plot0 = row.seats.empty() ? nullptr : row.seats[0].get();
  if (!plot || !plot0) return {};
  return {plot->position() - plot0->forward() * 5.5f + plot0->right() * 3.0f + kUp};
}

std::vector<Vector3> Cemetery::GetOutCemetery() const { return ChildPositions(Route(actorOutPath, 0)); }

int Cemetery::CemeteryCharge(int baseCharge) {
  const DirectorManager* d = DirectorManager::Instance();
  const double ratio = d ? static_cast<double>(d->cemeteryChargeRatio) * d->allModuleChargeRatio : 1.0;
  const double fee = std::trunc(ratio * static_cast<double>(baseCharge));
  return static_cast<int>(std::clamp(fee, -2147483648.0, 2147483647.0));
}

int Cemetery::GetVIpCemetreyCharge() {
  const int base = CemeteryCharge(CemeteryList::charge);
  const StaffLounge* lounge = engine::GameObject::FindObjectOfType<StaffLounge>();
  const int64_t sum = static_cast<int64_t>(base) + (lounge ? lounge->StaffCharge(lounge->charge) : 0);
  return static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

float Cemetery::PhaseTime(float upgraded, float flightLeft, bool tutorial) {
  return (tutorial ? kTutorialTotal * 0.5f : upgraded) - flightLeft * 0.5f;
}

float Cemetery::ResetSeconds(float perPlot, int unlocked, float efficiency) {
  return perPlot * static_cast<float>(unlocked) * (2.0f - efficiency);
}

// ---- the queue ----------------------------------------------------------------------------------

void Cemetery::GetIntoCemetery(Actor* leader) {
  if (leader) actors.emplace_back(leader);
}

void Cemetery::IntoVipCemeterySeat(Actor* leader) {
  // With no free VIP plot the family still gets a grave; it leaves by the VIP way, so the VIP
  // flags are cleared when it does.
  if (!leader) return;
  Log::Debug("Cemetery: no free VIP plot, a VIP family is buried in an ordinary row");
  GetIntoCemetery(leader);
}

void Cemetery::Update() {
  if (actors.empty() || pollScheduled_) return;
  pollScheduled_ = true;
  StartRoutine(Poll(), "ApplyGetIntoCemetery");
}

engine::Routine Cemetery::Poll() {
  co_await engine::WaitForSeconds(kPollDelay);
  pollScheduled_ = false;
  ApplyGetIntoCemetery();
}

void Cemetery::ApplyGetIntoCemetery() {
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

bool Cemetery::ApllyIntoCemeterySeat(Actor* leader) {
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
  Actor* body = leader->relatedPerson.get();
  body->HideEmoji();
  body->SetPath(GetIntoCemeteryPath2(plot), false, false, true);
  if (body->actorModel) body->actorModel->LifterWalkWithLift();
  engine::Ref<Cemetery> self(this);
  engine::Ref<Actor> l(leader), b(body);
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
  float ratio = timeline > 0 ? 1.0f / timeline : 1.0f;
  SceneCanvas* canvas = Canvas();
  engine::GameObject* bar = row->bar.get();
  if (bar) {
    bar->transform()->SetPosition(plot->position() + barPoint);
    bar->SetActive(true);
  }
  NPC* digger = row->npc.get();
  if (digger) digger->PlayAnimation("Digging");
  UnlockCemetery(plot);
  engine::Ref<Actor> corpse = leader->relatedPerson;
  // The coffin goes with its body; a body removed mid-burial takes it along.
  engine::Ref<Transform> coffinRef = corpse && corpse->actorModel ? corpse->actorModel->coffin : nullptr;
  Transform* coffin = coffinRef.get();
  const Vector3 coffinStart = coffin ? coffin->position() : plot->position();
  const Vector3 buryAt = plot->position() - plot->up() + plot->right() * 1.75f - plot->forward() * 1.75f;
  const Vector3 flyAt = (buryAt + coffinStart) * 0.5f + Vector3(0, 3, 0);
  if (digger) digger->SetEmojiPostion(Vector3(0, 5, 0));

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
    const float t = std::clamp(1 - flight, 0.0f, 1.0f);
    if ((coffin = coffinRef.get())) {
      const float u = 1 - t;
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
    if (vip) {
      std::vector<Vector3> out = GetActorPath(1);
      if (!out.empty()) out.insert(out.begin(), Corner(plot->position() + coffinBuryPoint, out.front(), kForward));
      body->actorModel->LiftersSetPath(out, &walk, true);
    } else {
      body->actorModel->LiftersSetPath(GetGraveDiggerOutPath(plot), &walk, true);
    }
    const Morgue* morgue = engine::GameObject::FindObjectOfType<Morgue>();
    StaffLounge* lounge = morgue && morgue->staffLounge ? morgue->staffLounge.get()
                                                        : engine::GameObject::FindObjectOfType<StaffLounge>();
    if (lounge) {
      lounge->GainStaffLoungeCharge(body, vip);
      if (body->actorModel->lifters) lounge->BlackMenGoHomeFromCemetery(body->actorModel->lifters);
    }
  }

  timeline = PhaseTime(CemeteryList::buryTime, flight, tutorial);
  ratio = timeline > 0 ? 1.0f / timeline : 1.0f;
  while (timeline > 0) {
    timeline -= frameStep() * ManagerEfficiency();
    if (canvas && bar) canvas->SetBarProgress(bar, 1 - timeline * ratio);
    co_await engine::NextFrame();
  }

  if (bar) bar->SetActive(false);
  if (digger) digger->SetEmojiPostion(Vector3(0, 3, 0));
  leader = leaderRef.get();
  const int ratioOf = leader ? leader->GetProfitRatio() : 1;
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
  if (engine::GameObject* label = ObjectPoolManager::instance().GetGameObject(G::MUNICIPAL_POOL, 0))
    if (MbuttonUp* up = label->GetComponent<MbuttonUp>()) up->Init(1, 0);
  if (leader) {
    leader->StandCry(false);
    leader->HideFlower();
    if (leader->actorModel) leader->actorModel->FaimlyHideFlower();
  }
  DiggerMovesOnOrRowCloses(row, index);
  if (leader) {
    if (vip) VipExit(leader);
    else FamilyLeaves(row, index, leader);
  }
  engine::PlayerPrefs::SetInt(PlotKey(row->unitId, index), 1);
  if (CorpseBuryEndCallBack) {
    CallBack hook = std::move(CorpseBuryEndCallBack);
    CorpseBuryEndCallBack = nullptr;
    hook();
  }

  co_await engine::NextFrame();
  if (row->state != CemeteryListState::Resetting) row->state = CemeteryListState::Idle;
  if (Actor* body = corpse.get(); body && body->actorModel) body->actorModel->lifters.reset();
  row->actor = nullptr;
  ActorInOrOutUpdata();
  int usedVip = 0;
  for (const auto& r : vipCemeteryLists) usedVip += static_cast<int>(std::count(r->used.begin(), r->used.end(), true));
  VIPnumber = usedVip;
}

void Cemetery::DiggerMovesOnOrRowCloses(CemeteryList* row, int index) {
  NPC* digger = row->npc.get();
  const bool next = index < row->PlotCount() - 1 && row->unlock[static_cast<size_t>(index + 1)];
  if (next) {
    if (!digger || !row->seats[0]) return;
    const Transform* plot0 = row->seats[0].get();
    const Vector3 d = digger->transform()->position();
    const Vector3 f = plot0->forward() * 3.0f, r = plot0->right() * cemeterySpacing;
    digger->PlayAnimation("Walk");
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
  row->state = CemeteryListState::Resetting;
  StartRoutine(CemeteryListClean(row), "CemeteryListClean");
}

void Cemetery::FamilyLeaves(CemeteryList* row, int index, Actor* leader) {
  const auto stop = GetGotoBusStation(*row, row->seats[static_cast<size_t>(index)].get());
  leader->SetPath(stop, false, false, true);
  if (leader->actorModel) leader->actorModel->FamilyFollow(stop, true, true);
  // No bus line runs yet: from its row's stop the family walks out to its car.
  engine::Ref<Cemetery> self(this);
  engine::Ref<Actor> l(leader);
  leader->action.emplace_back([self, l] {
    Cemetery* c = self.get();
    Actor* a = l.get();
    if (!c || !a) return;
    const auto out = c->GetOutCemetery();
    a->SetPath(out, false, false, true);
    if (a->actorModel) a->actorModel->FamilyFollow(out, false, true);
    a->action.emplace_back([l] {
      Actor* v = l.get();
      if (!v) return;
      ParkingLot* lot = engine::GameObject::FindObjectOfType<ParkingLot>();
      if (!lot || !lot->GetIntoParkingLotFromCemetery(v, false)) {
        // A family without its parking space has no car to return to; it goes.
        Log::Warn("Cemetery: a family leaves without its car");
        if (engine::Ref<Actor> body = v->relatedPerson) body->Disable();
        v->Disable();
      }
    });
  });
}

void Cemetery::VipExit(Actor* leader) {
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
    if (HighWay* road = engine::GameObject::FindObjectOfType<HighWay>()) road->VipLevelfromCemetery(v);
    if (v->actorModel) {
      if (v->actorModel->characterModel) v->actorModel->characterModel->gameObject()->SetActive(false);
      v->actorModel->HideFamily();
    }
  });
  engine::PlayerPrefs::SetInt(std::string(G::VIP_GOIN) + std::to_string(World()), 0);
}

// ---- row reset ----------------------------------------------------------------------------------

engine::Routine Cemetery::CemeteryListClean(CemeteryList* row) {
  row->state = CemeteryListState::Resetting;
  co_await engine::WaitForSeconds(kResetWait);
  if (NPC* digger = row->npc.get())
    if (Transform* look = digger->transform()->GetChild(0)) look->gameObject()->SetActive(false);
  ShowCemeteryFence(*row);
  SetShown(row->timeText, true);
  float time = ResetSeconds(CemeteryList::resetTime, row->UnlockedCount(), ManagerEfficiency());
  const float saved = engine::PlayerPrefs::GetFloat(ResetKey(row->unitId), 0);
  if (saved > 0) time = saved;
  SceneCanvas* canvas = Canvas();
  for (;;) {
    if (time <= 0) {
      SetShown(row->timeText, false);
      CemeteryListReset(row);
      co_return;
    }
    time -= 1;
    if (canvas && row->timeText) canvas->SetTimeText(row->timeText.get(), time, true);
    engine::PlayerPrefs::SetFloat(ResetKey(row->unitId), std::max(time, 0.0f));
    co_await engine::WaitForSeconds(1);
    if (row->state != CemeteryListState::Resetting) co_return;
  }
}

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
  if (NPC* digger = row->npc.get()) {
    if (Transform* look = digger->transform()->GetChild(0)) look->gameObject()->SetActive(true);
    digger->pathNode.clear();
  }
  PlaceDigger(*row, 0);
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
  for (int i = 0; i < row.PlotCount(); ++i) {
    const auto u = static_cast<size_t>(i);
    Transform* plot = row.seats[u].get();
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
