/*
 * Builds the customers of the road and decides when they come. InitFactory reads the star level's
 * spawn range and starts a timer that reschedules itself; each tick makes a visitor and a body,
 * links them to each other and hands the visitor to the road. VIP pairs, the add-guest button and
 * restored cars go through the same building steps, which copy templates, attach looks and cars
 * and set speeds. The running indices for names and meeting weights are shared by all these paths,
 * and looks are drawn from a list with a parallel list of flags.
 */
#include "facilities/arrivals/Factory.h"

#include <algorithm>
#include <string>

#include "config/ConfigRecords.h"
#include "config/G.h"
#include "config/GameData.h"
#include "core/AudioManager.h"
#include "core/CustomerFollow.h"
#include "core/EffectManager.h"
#include "core/GM.h"
#include "core/GameEventKey.h"
#include "core/GameLinks.h"
#include "core/Log.h"
#include "core/MissionConditionType.h"
#include "core/Timer.h"
#include "core/UIServices.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/platform/Input.h"
#include "engine/platform/Random.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "facilities/arrivals/Actor.h"
#include "facilities/arrivals/BusSend.h"
#include "facilities/arrivals/HighWay.h"
#include "facilities/arrivals/Morgue.h"
#include "facilities/arrivals/NPC.h"
#include "facilities/arrivals/ParkingLot.h"
#include "facilities/final_rest/Cemetery.h"
#include "managers/DirectorManager.h"
#include "offers/AdsCtrl.h"
#include "offers/VipRoadLinks.h"

namespace {
// The copy is switched on whatever the template's own state, so callers that want it hidden must
// switch it off again. An empty reference gives null.
engine::GameObject* Copy(const engine::Ref<engine::GameObject>& original, engine::Transform* parent = nullptr) {
  engine::GameObject* t = original.get();
  if (!t) return nullptr;
  engine::GameObject* made = engine::Instantiate(t, parent);
  if (made) made->SetActive(true);
  return made;
}

// The result points into the list, so it must be used before the list changes; an empty list gives
// null. The upper bound of Range is exclusive, which keeps the index valid.
template <class T>
const T* Pick(const std::vector<T>& list) {
  if (list.empty()) return nullptr;
  return &list[static_cast<size_t>(engine::Random::Global().Range(0, static_cast<int>(list.size())))];
}

const GameData* Tables() { return G::dc.gd.get(); }
int World() { return UIServices::Current().WorldID(); }
float WalkSpeed() { return Tables() ? Tables()->speedSettingData.guestWalkSpeed : 2.0f; }
// The managers' bonus to the walk of every ordinary visitor and body.
float WalkBonus() {
  const DirectorManager* d = DirectorManager::Instance();
  return d ? d->customerWalkSpeedaddition : 0.0f;
}
float DriveSpeed() { return Tables() ? Tables()->speedSettingData.guestDriveSpeed : 10.0f; }
bool FlowBoost() {
  const AdsCtrl* ads = AdsCtrl::FindLive();
  return ads && ads->IsADSFlows;
}
}  // namespace

// The flow boost divides the wait by one plus the ratio and drops the fraction. With base 20, r 5
// and a ratio of 0.1, 15 seconds become 13.6 and then 13. Both steps stop at 1, so a large r or
// ratio cannot give a zero or negative wait.
int Factory::SpawnInterval(float base, int r, bool boosted, float boostRatio) {
  int t = std::max(1, static_cast<int>(base) - r);
  if (boosted) t = std::max(1, static_cast<int>(static_cast<float>(t) * (1.0f / (1.0f + boostRatio))));
  return t;
}

// Fractions are cut before drawing, so 2.9 and 5.9 give 2, 3 or 4. The early return also covers a
// reversed range, which yields the lower argument.
int Factory::DrawSpawnOffset(float min, float max) {
  const int lo = static_cast<int>(min), hi = static_cast<int>(max);
  return hi <= lo ? lo : engine::Random::Global().Range(lo, hi);
}

// The spawn range has to be loaded before the first timed customer, because that call draws its
// interval from it at once. The two hook flags keep a repeated call from adding the button
// listener or the per-second callback twice.
void Factory::InitFactory() {
  visitorRegister = std::make_unique<VisitorRegister>([] {
    const DirectorManager* d = DirectorManager::Instance();
    return d ? d->receptionNewCustomerRatio : 0.0f;
  });
  LoadNowDataSpawnTime();
  InitVisitor({});
  if (!GameLinks::IsNewbieGuide()) InVokeVisitorCrossTheThreshold();
  if (addCarBtn) {
    engine::Button* press = addCarBtn->GetComponent<engine::Button>();
    if (press && !addCarHooked_) {
      addCarHooked_ = true;
      engine::Ref<Factory> self(this);
      press->onClick.AddListener([self] {
        if (self) self->AddCarBtnOnClick();
      });
    }
    addCarBtn->SetActive(false);
  }
  if (Tables()) staio = Tables()->Adsratiomsg.Flowssatio;
  {
    engine::Ref<Factory> self(this);
    // The link is static and can outlive this factory, so it holds a checked reference instead of
    // a bare pointer.
    VipRoadLinks::sendVip = [self] { if (self) self->VipVisitorCrossTheThreshold(); };
  }
  // A stored 1 for this world brings the VIP in one second after the start, but only while the
  // grave count is 7 or less.
  if (GameLinks::VipGraveCount() <= 7 && engine::PlayerPrefs::GetInt("vip_goin" + std::to_string(World()), 0) == 1)
    Invoke("VipVisitorCrossTheThreshold", 1.0f, [this] { VipVisitorCrossTheThreshold(); });
  ReadGameState();
  if (!perSecondHooked_) {
    perSecondHooked_ = true;
    engine::Ref<Factory> self(this);
    UIServices::Current().AddPerSecond([self] { if (self) self->NewBieGuideButtonTime(); }, this);
  }
}

// Only the first and last entries of the configured list count, as lower and upper bound. If the
// star level has no row or an empty one, the previous bounds stay in force and only a warning is
// logged.
void Factory::LoadNowDataSpawnTime() {
  const int stars = engine::PlayerPrefs::GetInt("Scene_Star" + std::to_string(World()), 0);
  SpawnTimeRange.clear();
  if (const GameData* gd = Tables()) {
    auto it = gd->starLevelRelationConfigDict.find(stars);
    if (it != gd->starLevelRelationConfigDict.end() && it->second) SpawnTimeRange = it->second->SpawnTime;
  }
  if (SpawnTimeRange.empty()) {
    Log::Warn("Factory: no spawn range for star level " + std::to_string(stars));
    return;
  }
  minspawntime = static_cast<float>(SpawnTimeRange.front());
  maxspawntime = static_cast<float>(SpawnTimeRange.back());
}

// Each run plans the next one, so a single call keeps customers coming, and a second call from
// elsewhere would add a second chain. With reduceSpawntime at 30 and bounds 5 and 10, r is 5 to 9
// and the unboosted wait is 25 down to 21 seconds. The register can add a second customer to the
// same tick without changing the wait.
void Factory::InVokeVisitorCrossTheThreshold() {
  const int r = DrawSpawnOffset(minspawntime, maxspawntime);
  SpawnTime = SpawnInterval(reduceSpawntime, r, FlowBoost(), staio);
  VisitorCrossTheThreshold();
  if (visitorRegister && visitorRegister->VisitorRegisterOne()) VisitorCrossTheThreshold();
  Invoke("InVokeVisitorCrossTheThreshold", static_cast<float>(SpawnTime), [this] { InVokeVisitorCrossTheThreshold(); });
}

// A customer is a visitor and a body or nothing: if one half fails, the other is disabled and null
// is returned. Both links are set before the road receives the visitor, so the road gets a
// complete pair.
Actor* Factory::VisitorCrossTheThreshold() {
  Actor* visitor = CreateVisitor();
  Actor* body = CreateCorpse();
  if (!visitor || !body) {
    Log::Error("Factory: a customer needs the visitor and body templates");
    if (visitor) visitor->Disable();
    if (body) body->Disable();
    return nullptr;
  }
  visitor->relatedPerson = body;
  body->relatedPerson = visitor;
  if (HighWay* road = HighWay::Current()) road->ApplyHightWay(visitor, false);
  return visitor;
}

// A template without an Actor component is useless here, so its copy is destroyed and null is
// returned. Callers therefore need to check only the result.
Actor* Factory::MakeMover(const engine::Ref<engine::GameObject>& tpl, engine::Transform* at, const std::string& name) {
  engine::GameObject* go = Copy(tpl, at);
  if (!go) return nullptr;
  if (at) go->transform()->SetPosition(at->position());
  go->SetName(name);
  Actor* a = go->GetComponent<Actor>();
  if (!a) engine::Destroy(go);
  return a;
}

engine::GameObject* Factory::MakeCar(const engine::Ref<engine::GameObject>& tpl, engine::Transform* at,
                                     const std::string& name) {
  engine::GameObject* c = Copy(tpl, transform());
  if (!c) return nullptr;
  c->SetName(name);
  if (at) c->transform()->SetLocalPosition(at->position());
  return c;
}

// The name and the car's name use the index before it advances. Only ordinary visitors advance it,
// so VIPs leave no gaps in the numbering. A missing car or look does not stop the visitor from
// being made; only a missing mover does.
Actor* Factory::MakeVisitor(const std::string& prefix, const std::vector<engine::Ref<engine::GameObject>>& cars,
                            const std::string& carPrefix, bool vip) {
  const std::string n = std::to_string(visitorIndex);
  Actor* v = MakeMover(visitorActor, visitorCreatePoint.get(), prefix + n);
  if (!v) return nullptr;
  const auto* tpl = Pick(cars);
  engine::GameObject* c = tpl ? MakeCar(*tpl, visitorCreatePoint.get(), carPrefix + n) : nullptr;
  if (c && v->actorModel) v->actorModel->car = c->transform();
  // Ordinary visitor 3 weighs 3 and body 3 weighs 2.9, so a body sorts just below the visitor of
  // the same number. A VIP weighs 0.1 and the VIP body 0, both below the first ordinary body at
  // 0.9.
  v->meetWeight = vip ? 0.1f : static_cast<float>(visitorIndex);
  if (!vip) ++visitorIndex;
  engine::GameObject* look = vip ? GetVipVisitor() : GetVisitor(v);
  if (look) {
    v->SetCharacterModel(look->transform(), false);
    look->SetActive(false);
  }
  v->walkSpeed = WalkSpeed() + (vip ? 0.0f : WalkBonus());
  v->driveSpeed = DriveSpeed();
  if (c) v->actorCar = c->GetComponent<ActorCar>();
  if (v->actorModel) v->actorModel->AddFamily(v, kFamilyMembers, vip);
  if (vip && look) Copy(vipHeadSign, look->transform());
  return v;
}

Actor* Factory::CreateVisitor() {
  Actor* v = MakeVisitor("Visitor_", car, "Car_", false);
  // During the newbie guide in world 1 the visitor starts 40 units to the right of the creation
  // point, measured along that point's own axis.
  if (v && World() == 1 && GameLinks::IsNewbieGuide() && visitorCreatePoint)
    v->transform()->SetPosition(v->transform()->position() + visitorCreatePoint->right() * 40.0f);
  return v;
}

Actor* Factory::CreateCorpse() {
  Actor* b = MakeMover(corpseAcort, corpseCreatePoint.get(), "Corpse_" + std::to_string(corpseIndex));
  if (!b) return nullptr;
  engine::GameObject* h = MakeCar(hearseCar, corpseCreatePoint.get(), "hearseCar_" + std::to_string(visitorIndex));
  b->meetWeight = static_cast<float>(corpseIndex) - 0.1f;
  ++corpseIndex;
  if (engine::GameObject* look = GetCorpse()) {
    b->SetCharacterModel(look->transform(), true);
    look->SetActive(false);
  }
  if (b->actorModel) {
    if (h) b->actorModel->car = h->transform();
    // The coffin is taken by child order and the urn below by name, so a change to the body
    // template must keep both the order and the name "BoneAshBox".
    b->actorModel->coffin = b->transform()->GetChild(0);
  }
  b->walkSpeed = WalkSpeed() + WalkBonus();
  b->driveSpeed = DriveSpeed();
  if (h) b->actorCar = h->GetComponent<ActorCar>();
  engine::Transform* urn = b->transform()->Find("BoneAshBox");
  if (!urn) Log::Error("没有骨灰盒" + b->gameObject()->name());
  if (b->actorModel) b->actorModel->boneAshBox = urn;
  return b;
}

// As with ordinary customers, half a pair is disabled and dropped. The type is set before the road
// receives the visitor, so the road already sees a VIP.
void Factory::VipVisitorCrossTheThreshold() {
  if (AdsCtrl* ads = AdsCtrl::FindLive()) ads->ADSStateON();
  Actor* v = CreateVipVisitor();
  Actor* b = CreateVipCross();
  if (!v || !b) {
    if (v) v->Disable();
    if (b) b->Disable();
    return;
  }
  v->relatedPerson = b;
  b->relatedPerson = v;
  v->actorType = ActorType::VipVisitor;
  if (HighWay* road = HighWay::Current()) road->ApplyHightWay(v, true);
}

Actor* Factory::CreateVipVisitor() { return MakeVisitor("VIP_Visitor_", vipCar, "VIPCar_", true); }

// Reuses the ordinary body and swaps its hearse for the VIP one. CreateCorpse has already advanced
// the index, so it is stepped back here: from 5 it goes to 6, the body is named VIPCorpse_6, and
// the next ordinary body is again number 5. The weight is overwritten with 0.
Actor* Factory::CreateVipCross() {
  Actor* b = CreateCorpse();
  if (!b) return nullptr;
  b->gameObject()->SetName("VIPCorpse_" + std::to_string(corpseIndex));
  if (b->actorModel && b->actorModel->car) engine::Destroy(b->actorModel->car->gameObject());
  engine::GameObject* h = Copy(vipHearseCar, transform());
  if (h && corpseCreatePoint) h->transform()->SetPosition(corpseCreatePoint->position());
  if (b->actorModel) b->actorModel->car = h ? h->transform() : nullptr;
  b->actorCar = h ? h->GetComponent<ActorCar>() : nullptr;
  --corpseIndex;
  b->meetWeight = 0;
  return b;
}

// A worship visitor has no paired body and goes to the cemetery instead of the road. The reference
// kept here lets Update move the camera and keeps the button from starting another worship while
// this visitor exists.
void Factory::WorshipTheThreshold() {
  Cemetery* cemetery = Cemetery::FindLive();
  if (!cemetery) return;
  Actor* visitor = CreateVipVisitor();
  if (!visitor) return;
  cemetery->ApplyIntoVipWorship(visitor);
  WorshipBisitor = visitor;
}

// Looks added here count as already seen. An empty list still matters: it gives flags to the looks
// that the scene put into the list.
void Factory::InitVisitor(const std::vector<engine::Ref<engine::GameObject>>& list) {
  variant.insert(variant.end(), list.begin(), list.end());
  while (variantCame.size() < variant.size()) variantCame.push_back(true);
}

// A look already in the list is skipped, so it is not announced again. The false flag makes
// GetVisitor choose it ahead of the random draw.
void Factory::AddNewVisitorModel(engine::GameObject* model) {
  if (!model) return;
  for (const auto& v : variant)
    if (v.get() == model) return;
  variant.emplace_back(model);
  variantCame.push_back(false);
}

// The random index stands only if no look is waiting to be introduced. With flags true, false,
// false the next visitors get look 1, then look 2, each marked as a new visitor, and after that
// the choice is random.
engine::GameObject* Factory::GetVisitor(Actor* actor) {
  if (variant.empty()) return nullptr;
  variantCame.resize(variant.size(), true);
  int index = engine::Random::Global().Range(0, static_cast<int>(variant.size()));
  for (size_t i = 0; i < variantCame.size(); ++i) {
    if (!variantCame[i]) {
      variantCame[i] = true;
      if (actor) actor->isNewVisitor = true;
      index = static_cast<int>(i);
      break;
    }
  }
  return Copy(variant[static_cast<size_t>(index)]);
}

engine::GameObject* Factory::GetVipVisitor() {
  const auto* t = Pick(variantVip);
  return t ? Copy(*t) : nullptr;
}

engine::GameObject* Factory::GetCorpse() {
  const auto* t = Pick(corpse);
  if (!t) return nullptr;
  engine::GameObject* made = Copy(*t);
  if (made) {
    EffectManager* fx = EffectManager::Instance();
    if (engine::GameObject* death = fx ? fx->GetRangeCorpseDeathEffects(made) : nullptr)
      death->transform()->SetLocalPosition({0, 0.75f, 0});
  }
  return made;
}

// Each pick must be a valid index into looks, as it is not checked. A copy without an Actor is
// destroyed and skipped, so the result can be shorter than the picks.
std::vector<Actor*> Factory::MakeFamily(const std::vector<engine::Ref<engine::GameObject>>& looks,
                                        const std::vector<int>& picks) {
  std::vector<Actor*> out;
  for (int idx : picks) {
    engine::GameObject* go = Copy(visitorActor, visitorCreatePoint.get());
    Actor* a = go ? go->GetComponent<Actor>() : nullptr;
    if (!a) {
      if (go) engine::Destroy(go);
      continue;
    }
    if (engine::GameObject* look = Copy(looks[static_cast<size_t>(idx)])) a->SetCharacterModel(look->transform(), false);
    out.push_back(a);
  }
  return out;
}

namespace {
// `count` distinct indices of `size` looks that pass `ok`, drawn at most 100 times; the rest is
// filled with index 0. With fewer looks than members the distinct rule cannot hold, so every
// index is allowed again once each has been used.
std::vector<int> PickLooks(int size, int count, const std::function<bool(int)>& ok) {
  // With two looks and three members, the first two picks differ and the third may repeat either.
  // The limit of 100 draws ends the loop when the filter rejects everything. The fill with 0 needs
  // at least one look, which both callers ensure.
  std::vector<int> picks;
  auto& rnd = engine::Random::Global();
  for (int draw = 0; draw < 100 && static_cast<int>(picks.size()) < count; ++draw) {
    const int i = rnd.Range(0, size);
    const bool taken = std::find(picks.begin(), picks.end(), i) != picks.end();
    const bool allTaken = static_cast<int>(picks.size()) >= size;
    if ((!taken || allTaken) && ok(i)) picks.push_back(i);
  }
  while (static_cast<int>(picks.size()) < count) picks.push_back(0);
  return picks;
}
}  // namespace

// Family members are drawn from looks that have already come, so a waiting new look is left for a
// main visitor to introduce.
std::vector<Actor*> Factory::GetVisitors(int count) {
  if (count <= 0 || variant.empty()) {
    if (count > 0) Log::Error("模型不够");
    return {};
  }
  if (static_cast<int>(variant.size()) < count) Log::Error("模型不够");
  variantCame.resize(variant.size(), true);
  return MakeFamily(variant, PickLooks(static_cast<int>(variant.size()), count,
                                       [this](int i) { return variantCame[static_cast<size_t>(i)]; }));
}

std::vector<Actor*> Factory::GetVipVisitors(int count) {
  if (count <= 0 || variantVip.empty()) {
    if (count > 0) Log::Error("模型不够");
    return {};
  }
  if (static_cast<int>(variantVip.size()) < count) Log::Error("模型不够");
  return MakeFamily(variantVip, PickLooks(static_cast<int>(variantVip.size()), count, [](int) { return true; }));
}

engine::GameObject* Factory::GetFlower() {
  const auto* t = Pick(flowerPrefabs);
  return t ? Copy(*t) : nullptr;
}

engine::GameObject* Factory::GetBarrow() { return Copy(barrow); }
engine::GameObject* Factory::GetGraveDigger() { return Copy(graveDigger); }

engine::Vector3 Factory::FirstVisitorPos() const {
  engine::Transform* c = visitorCreatePoint ? visitorCreatePoint->GetChild(0) : nullptr;
  return c ? c->position() : engine::Vector3{};
}

engine::Vector3 Factory::FirstCorpsePos() const {
  engine::Transform* c = corpseCreatePoint ? corpseCreatePoint->GetChild(0) : nullptr;
  return c ? c->position() : engine::Vector3{};
}

// Falls back in steps: the first room's doctor, then the morgue's reception, then the factory
// itself.
engine::Vector3 Factory::FirstDoctor() const {
  const Morgue* morgue = Morgue::FindLive();
  engine::Transform* room = morgue && !morgue->builds.empty() ? morgue->builds[0].build.get() : nullptr;
  if (NPC* doctor = Morgue::DoctorOf(room)) return doctor->transform()->position();
  return morgue ? morgue->GetReceptionPosition() : transform()->position();
}

// Runs once a second, so addCarBtnTime counts seconds; with a limit of 30 the 30th tick shows the
// button. The count stands still during the newbie guide and returns to zero only on a press, so
// later ticks keep the button on.
void Factory::NewBieGuideButtonTime() {
  if (GameLinks::IsNewbieGuide() || !GM::isShowAddVisitorButton) return;
  addCarBtnTime += 1;
  if (addCarBtnTime < reduceAddGuestBtnCDTime) return;
  engine::GameObject* button = addCarBtn.get();
  if (!button) return;
  engine::GameObject* hand = handGuideImage.get();
  const int stars = engine::PlayerPrefs::GetInt("Scene_Star" + std::to_string(World()), 0);
  if (stars <= 4 && !button->activeSelf() && hand) {
    engine::Transform* b = button->transform();
    hand->transform()->SetPosition(b->position() - b->up() * 60.0f);
    engine::Ref<engine::GameObject> btn(button), pointer(hand);
    // The hand appears five seconds later and only if the button is still showing, so a press in
    // the meantime leaves it hidden. Both objects are checked again because either may be gone by
    // then.
    Timer::DelayTimer(5.0f, [btn, pointer] {
      if (btn && pointer) pointer->SetActive(btn->activeSelf());
    });
  }
  button->SetActive(true);
  UIServices::Current().NewCustomerPerform();
}

// The pressed-for customer is made in every case; what follows decides the camera. With 1 to 8 VIP
// graves, no VIP on the road and no worship visitor present, a worship visitor is sent and
// followed, otherwise the new customer may be followed.
void Factory::AddCarBtnOnClick() {
  if (AudioManager* audio = AudioManager::instance.get()) audio->Tap();
  newCustomer = VisitorCrossTheThreshold();
  if (addCarBtn) addCarBtn->SetActive(false);
  addCarBtnTime = 0;
  if (newbieGuideAddCarCallBack) newbieGuideAddCarCallBack();
  UIServices& hub = UIServices::Current();
  hub.NewCustomerClose();
  if (handGuideImage) handGuideImage->SetActive(false);
  BusSend(GameEventKey::UpdateMission, ParamList{static_cast<int>(MissionConditionType::ClickNewCustomer), 1}, false);
  const int graves = GameLinks::VipGraveCount();
  const HighWay* road = HighWay::Current();
  if (graves >= 1 && graves <= 8 && !(road && road->vipActor) && !WorshipBisitor) {
    WorshipTheThreshold();
    hub.ClearCameraUnFollow();
    isFollowWorship = true;
    hub.StopCameraMove();
    hub.MoveCameraSize(customer_follow::kSize, customer_follow::kZoomSeconds);
  } else {
    FollowNewCustomer();
  }
}

void Factory::FollowNewCustomer() {
  if (engine::PlayerPrefs::GetInt("NEW_CUSTOMER", 0) == kNewCustomerFollowed) return;
  engine::PlayerPrefs::SetInt("NEW_CUSTOMER", kNewCustomerFollowed);
  Actor* customer = newCustomer.get();
  if (!customer) return;
  StartRoutine(customer_follow::Follow(engine::Ref<engine::Transform>(customer->transform()),
                                       [who = newCustomer](const engine::Transform&) {
                                         // The reference is read anew on each call, so a customer
                                         // that has disappeared gives false instead of a dangling
                                         // read.
                                         const Actor* a = who.get();
                                         return a && a->actorState == ActorState::Drive;
                                       }),
               "FollowNewCustomer_");
}

void Factory::Update() {
  if (GM::developer) {
    if (engine::Input::GetKeyDown(engine::KeyCode::C)) VisitorCrossTheThreshold();
    if (engine::Input::GetKeyDown(engine::KeyCode::V))
      Invoke("VipVisitorCrossTheThreshold", 0.0f, [this] { VipVisitorCrossTheThreshold(); });
    if (engine::Input::GetKeyDown(engine::KeyCode::T)) WorshipTheThreshold();
  }
  // The rig keeps its height and view over the visitor; led to the visitor's own point it would
  // sink to the ground.
  Actor* worship = WorshipBisitor.get();
  if (worship && isFollowWorship && !UIServices::Current().IsCameraUnFollow())
    UIServices::Current().MoveCameraToTarget(customer_follow::ViewOf(worship->transform()->position()), 0);
}

void Factory::ReadGameState() { StartRoutine(CreateVisitor(ParkingLot::ReadParkingLotCarCount(), kRestoreGap), "CreateVisitor"); }

// Three cars with a gap of 6 seconds arrive at 0, 6 and 12 seconds. A count of zero makes nothing.
engine::Routine Factory::CreateVisitor(int count, float time) {
  for (int made = 0; made < count; ++made) {
    if (made > 0) co_await engine::WaitForSeconds(time);
    VisitorCrossTheThreshold();
  }
}

// The delayed calls capture a bare this, and the spawn timer always has one pending, so they must
// be cancelled before the factory goes.
void Factory::OnDestroy() { CancelInvoke(); }
