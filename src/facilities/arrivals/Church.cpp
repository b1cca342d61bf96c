/*
 * Seats families in pews, sends them out again and collects their fee. ApplyIntoChurch reserves a
 * pew, lays the walking paths and queues the sitting down; LeaveChurch lays the way out, pays and
 * frees the pew. The two meet in the pew's `actor`, which marks it as taken, and in the static
 * `full`. Open pew i belongs to slot i of `builds`, and the seat models, the capacity text and the
 * upgrade pointer depend on that order.
 */
#include "facilities/arrivals/Church.h"

#include <algorithm>
#include <string>

#include "config/BuildingLevelData.h"
#include "core/Counters.h"
#include "core/GameEventKey.h"
#include "core/GameLinks.h"
#include "core/Log.h"
#include "core/LogicNodeMgr.h"
#include "core/ResourcesChannel.h"
#include "core/Tavek.h"
#include "core/UIServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "facilities/arrivals/Actor.h"
#include "facilities/arrivals/Fees.h"
#include "facilities/arrivals/Pianoplayer.h"
#include "facilities/arrivals/SeatShowWithLevel.h"
#include "managers/DirectorManager.h"
#include "ui/BuildType.h"
#include "ui/SceneCanvas.h"

namespace {
const engine::Vector3 kWorldForward{0, 0, 1};

// Collects the child positions of one root in child order. An index out of range or a missing root
// gives an empty list, so callers test before using its ends.
std::vector<engine::Vector3> Points(const std::vector<engine::Ref<engine::Transform>>& roots, int index) {
  std::vector<engine::Vector3> out;
  if (index < 0 || index >= static_cast<int>(roots.size())) return out;
  if (const engine::Transform* root = roots[static_cast<size_t>(index)].get())
    for (int i = 0; i < root->childCount(); ++i) out.push_back(root->GetChild(i)->position());
  return out;
}

void ShowSlot(const BuildId& b, bool show) {
  if (engine::Transform* t = b.build.get()) t->gameObject()->SetActive(show);
}
}  // namespace

// The wait and the charge go back to 5 at every level, so a charge that should differ has to be
// set after this call.
void ChurchSeat::SetLevel(int curLevel) {
  level = curLevel;
  waitTime = 5;
  charge = 5;
}

void Church::Awake() {
  SceneBuildBase::Awake();
  // Shown once so every slot's own components come up before the pews hide them.
  for (const BuildId& b : builds) ShowSlot(b, true);
  // The flag is static and outlives a church, so a new one clears what an earlier one left.
  full = false;
}

void Church::OnEnable() {
  for (const BuildId& b : builds) ShowSlot(b, false);
}

// Pews are only added: with 3 open, a count of 5 opens slots 3 and 4, and a lower count closes
// none. Opening stops at the last slot, while curSeatCount keeps the count as given.
void Church::SetChurchSeat(int count, int charge) {
  curSeatCount = count;
  while (static_cast<int>(seatActors.size()) < count && seatActors.size() < builds.size()) {
    const BuildId& slot = builds[seatActors.size()];
    auto pew = std::make_unique<ChurchSeat>(slot.build.get());
    pew->charge = charge;
    pew->unlock = true;
    seatActors.push_back(std::move(pew));
    ShowSlot(slot, true);
  }
  ActorInOrOutUpdata();
}

void Church::UpdateCharge(int charge) {
  for (auto& pew : seatActors) pew->charge = charge;
}

float Church::SideOf(const engine::Transform* pew) { return pew && pew->localPosition().x < 0 ? 1.0f : -1.0f; }

int Church::UsedPews() const {
  return static_cast<int>(std::count_if(seatActors.begin(), seatActors.end(), [](const auto& p) { return !!p->actor; }));
}

std::vector<engine::Vector3> Church::GetIntoChurchPath(const engine::Transform* pew) const {
  std::vector<engine::Vector3> out = Points(actorInPath, 0);
  if (!pew) return out;
  const engine::Vector3 at = pew->position();
  if (!out.empty()) {
    const engine::Vector3 aisle = out.back();
    // The projection drops the part of the way that runs along the pew's right, leaving a corner
    // in the aisle beside the row. With the aisle head at the origin, the pew at (4, 0, 10) and
    // its right along x, (4, 0, 9) becomes (0, 0, 9).
    out.push_back(aisle + engine::Vec3::ProjectOnPlane(at - kWorldForward - aisle, pew->right()));
  }
  out.push_back(at - transform()->forward());
  out.push_back(at);
  return out;
}

bool Church::ApplyIntoChurch(Actor* visitor) {
  if (!visitor) return false;
  // The shuffle works on a list of plain pointers; seatActors itself must keep its slot order.
  std::vector<ChurchSeat*> pews;
  for (auto& p : seatActors) pews.push_back(p.get());
  Tavek::ShuffleCards(pews);
  auto found = std::find_if(pews.begin(), pews.end(), [](const ChurchSeat* p) { return !p->actor && p->unlock; });
  if (found == pews.end()) {
    full = true;
    return false;
  }
  ChurchSeat* pew = *found;
  // A free pew was found, so seatActors is not empty and size() - 1 cannot wrap around. With 5
  // pews the index is min(7, 4) = 4.
  if (GameLinks::IsNewbieGuide()) {
    // The tutorial frames pew 7; a church with fewer pews seats at its last one. A family
    // already there keeps it: a pew holds one family, or the first would leave unpaid.
    ChurchSeat* framed = seatActors[std::min<size_t>(kTutorialPew, seatActors.size() - 1)].get();
    if (!framed->actor && framed->unlock) pew = framed;
  }
  const engine::Transform* at = pew->seat.get();
  // Tested before the pew is taken, so a lost slot object leaves no family booked on it.
  if (!at) return false;
  const float side = SideOf(at);
  // Booked before the walk begins, so the next family to ask cannot be given the same pew.
  pew->actor = visitor;

  const engine::Vector3 step = at->right() * (kRowStep * side);
  std::vector<engine::Vector3> path = GetIntoChurchPath(at);
  std::vector<engine::Vector3> own = path;
  // A path to an existing pew always ends with the pew's own point, so back() is valid and is the
  // one to replace. For a pew at x = -3 with its right along +x, the visitor sits at -4.1 and the
  // members at -3 and -1.9.
  own.back() = at->position() - step;
  visitor->SetPath(own, false, false, false);
  if (visitor->actorModel) {
    const auto& family = visitor->actorModel->familys;
    for (size_t k = 0; k < family.size(); ++k) {
      Actor* member = family[k].get();
      if (!member) continue;
      std::vector<engine::Vector3> theirs = path;
      theirs.back() = at->position() + step * static_cast<float>(k);
      // The point before the seat is shifted too, so each member walks straight in to its own
      // place.
      if (theirs.size() >= 2) theirs[theirs.size() - 2] = theirs.back() - transform()->forward();
      member->SetPath(theirs, false, false, false);
      member->actorState = ActorState::Walk;
    }
  }
  const engine::Vector3 euler = at->eulerAngles();
  engine::Ref<Actor> v(visitor);
  // The angles are copied, so the action needs nothing from the pew when it runs, and the Ref
  // makes it do nothing if the visitor is gone.
  visitor->action.emplace_back([v, euler] {
    if (!v) return;
    v->DOLocalRotate(euler);
    v->actorState = ActorState::Sit;
    if (v->actorModel) v->actorModel->FamilySit(euler);
  });
  Counters::Add("seated_church", 1);
  ActorInOrOutUpdata();
  return true;
}

std::vector<engine::Vector3> Church::GetOutChurchPath(int index) const { return Points(actorOutPath, index); }

// Starts from where the visitor is and which way it faces: a step back from the pew, a corner
// level with the row on the line of the exit route, then the route. LeaveChurch therefore asks for
// it before setting any new path.
std::vector<engine::Vector3> Church::GetOutChurchPath(const Actor* visitor) const {
  std::vector<engine::Vector3> out;
  if (!visitor) return out;
  const engine::Transform* t = visitor->transform();
  const engine::Vector3 at = t->position();
  out.push_back(at);
  out.push_back(at - transform()->forward() * kRowStep);
  const std::vector<engine::Vector3> route = Points(actorOutPath, 0);
  if (!route.empty()) {
    const engine::Vector3 o = route.front();
    out.push_back(o + engine::Vec3::ProjectOnPlane(at - o - kWorldForward, t->right()));
  }
  out.insert(out.end(), route.begin(), route.end());
  return out;
}

void Church::LeaveChurch(Actor* visitor, bool vip) {
  if (!visitor) return;
  const std::vector<engine::Vector3> path = GetOutChurchPath(visitor);
  visitor->SetPath(path, true, false, true);
  visitor->actorState = ActorState::Walk;
  engine::Ref<Actor> v(visitor);
  visitor->action.emplace_back([v] {
    if (v) v->actorState = ActorState::Walk;
  });
  if (visitor->actorModel)
    for (const auto& m : visitor->actorModel->familys)
      if (Actor* member = m.get()) {
        member->SetPath(path, true, false, true);
        member->actorState = ActorState::Walk;
      }
  // A visitor who holds no pew still walks out, but nothing is paid for it.
  UpdataChurchSeat(visitor, vip);
}

bool Church::UpdataChurchSeat(Actor* visitor, bool vip) {
  // The search is by visitor and the pew is emptied below, so a second call for the same family
  // finds nothing and cannot charge twice.
  auto it = std::find_if(seatActors.begin(), seatActors.end(), [&](const auto& p) { return p->actor.get() == visitor; });
  if (it == seatActors.end()) return false;
  // A charge of 5 and a profit ratio of 2 give a base of 10, which ChurchCharge then scales by the
  // directors' ratios.
  const int base = (*it)->charge * visitor->GetProfitRatio();
  const int fee = ChurchCharge(base);
  fees::Pay(fee, ResourcesChannel::GetVIP(vip) + ResourcesChannel::Church,
            visitor->transform()->position() + engine::Vector3(0, 1, 0), vip);
  (*it)->actor = nullptr;
  ActorInOrOutUpdata();
  // Lifted only once the pew is empty, so whoever asks next finds a place.
  full = false;
  return true;
}

int Church::ChurchCharge(int base) {
  float ratio = 1, all = 1;
  if (!DirectorManager::InstanceNull()) {
    ratio = DirectorManager::Instance()->churchChargeRatio;
    all = DirectorManager::Instance()->allModuleChargeRatio;
  }
  // The cast cuts off the fraction: 5 at ratios 1.1 and 1.25 is 6.875 and pays 6. With no
  // DirectorManager both ratios stay 1.
  return static_cast<int>(ratio * static_cast<float>(base) * all);
}

int Church::GetVIpChurchCharge() const {
  if (seatActors.empty()) return 0;
  int best = seatActors.front()->charge;
  // Pews can differ in charge, because those opened later may have come with another one; the
  // highest counts.
  for (const auto& p : seatActors) best = std::max(best, p->charge);
  return ChurchCharge(best);
}

void Church::ActorInOrOutUpdata() { CapacityUpdadta(UsedPews(), static_cast<int>(seatActors.size())); }

void Church::CapacityUpdadta(int use, int max) {
  if (SceneCanvas* canvas = UIServices::Current().GetSceneCanvas())
    if (CapacityText* text = canvas->capacityText.get()) text->SetCapacityText(use, max, BuildType::Church);
}

void Church::UpgradeScene(int level, bool isInit) {
  SceneBuildBase::UpgradeScene(level, isInit);
  if (BuildingLevelData::ChurchLevel() > 1)
    if (Pianoplayer* pianist = Pianoplayer::FindLive(true)) pianist->ShowPianoPlayer();
  // Levels count from 1 and scenes from 0. A level with no scene leaves the seat models as they
  // are.
  if (level < 1 || level > static_cast<int>(scenes.size())) return;
  engine::GameObject* root = scenes[static_cast<size_t>(level - 1)].get();
  // The level's model is expected as the last child of its root, with the seats under a child
  // named "Seat".
  engine::Transform* model = root && root->transform()->childCount() > 0
                                 ? root->transform()->GetChild(root->transform()->childCount() - 1)
                                 : nullptr;
  engine::Transform* seatRoot = model ? model->Find("Seat") : nullptr;
  if (!seatRoot) {
    Log::Warn("教堂位置为空");
    return;
  }
  for (const BuildId& b : builds) {
    engine::Transform* slot = b.build.get();
    if (!slot) continue;
    // Slot and seat model are paired by sibling index, so both parents must list their children in
    // the same order.
    engine::Transform* seatObj = seatRoot->GetChild(slot->GetSiblingIndex());
    if (!seatObj) continue;
    if (auto* show = slot->gameObject()->GetComponent<SeatShowWithLevel>()) show->AddSeat(seatObj->gameObject());
    // The model follows its slot, so a pew not yet open stays hidden after an upgrade.
    seatObj->gameObject()->SetActive(slot->gameObject()->activeSelf());
  }
}

// Gives a view for any key, the default one if nothing matches, and always returns true. With the
// anchor at the origin, key 1201 and purpose 1 give (-11.72, 20, 11.156), size 24 and guide 12011.
bool Church::TryGetCameraPosition(int unitKey, int purpose, engine::Vector3& point, float& orthoSize,
                                  CallBack& callBack) {
  const engine::Vector3 anchor = camerOffsetPoint ? camerOffsetPoint->position() : engine::Vector3(0);
  const engine::Vector3 byDefault = anchor + engine::Vector3(-19.72f, 20, 19.156f);
  point = byDefault;
  orthoSize = 23;
  int guideId = 0;
  if (unitKey == kBuilding) {
    if (purpose == -1 || purpose == 0 || purpose == 1) {
      // This point is absolute and does not move with the anchor.
      if (UIServices::Current().WorldID() != 1) point = engine::Vector3(15.8f, 20, 6.8f);
      orthoSize = purpose == -1 ? 20 : 25;
      if (purpose == 1) guideId = kBuilding;
    }
  } else if (unitKey == 1201 || unitKey == 1202) {
    if (purpose == 1) {
      point = byDefault + engine::Vector3(8, 0, -8);
      orthoSize = 24;
      guideId = unitKey * 10 + 1;
    } else {
      orthoSize = 22;
    }
  }
  if (guideId != 0)
    callBack = Combine(std::move(callBack), [anchor, guideId] {
      if (!LogicNodeMgr::IsInitialized()) return;
      LogicNodeMgr::Instance()->SendEventNow(GameEventKey::TaskGoGuide, ParamList{anchor});
      LogicNodeMgr::Instance()->SendEventNow(GameEventKey::SetForceSelecteUnitUI, ParamList{kBuilding, guideId});
    });
  return true;
}

bool Church::GetNextUpgradeTipPostion(engine::Vector3& position) const {
  // The count is also the index of the first closed slot: with 3 pews open the pointer goes to
  // builds[3]. When every slot is open there is no next one and the answer is false.
  if (static_cast<int>(builds.size()) < curSeatCount + 1 || curSeatCount < 0) return false;
  const engine::Transform* slot = builds[static_cast<size_t>(curSeatCount)].build.get();
  if (!slot) return false;
  const auto* show = slot->gameObject()->GetComponent<SeatShowWithLevel>();
  position = show ? show->GetPosition() : slot->position();
  return true;
}
