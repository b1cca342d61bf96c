/*
 * Turns finished dressings into relic drops and collected relics into money. InitJewelCs has to
 * run first, because it gathers the free spots and reads the cooldown; GetShowJewel fills the pool
 * of models, and while that pool is empty nothing drops. ShowJewel leads through the draw in
 * IsShowJewel to ShowRewardNote, which takes a spot out of showtrans; GetNoteReward puts one back
 * and lowers the count of lying relics. Room indices run from 0 inside, but GetNoteReward takes
 * them from 1.
 */
#include "facilities/arrivals/Jewel.h"

#include <algorithm>
#include <cmath>

#include "config/BuildingLevelData.h"
#include "config/G.h"
#include "config/GameData.h"
#include "core/AudioManager.h"
#include "core/EffectManager.h"
#include "core/GameLinks.h"
#include "core/Log.h"
#include "core/ObjectsShowOrHide.h"
#include "core/ResourcesChannel.h"
#include "core/UIServices.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/Resources.h"
#include "engine/graphics/Model.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Random.h"
#include "engine/scene/Instantiate.h"
#include "facilities/arrivals/Prop.h"
#include "facilities/arrivals/SeatActor.h"
#include "facilities/arrivals/Vault.h"
#include "managers/DirectorManager.h"
#include "managers/HandBookCtrl.h"
#include "services/GameGAEvent.h"

namespace {
// Subtracted from a room's unit id to get its index: 13013 gives 2, the third entry of showtrans.
constexpr int kFirstRoomId = 13011;
constexpr int kPropLayer = 13;  // taps on props

// Walks the whole subtree below t, leaving out t itself, and copies the world positions of active
// objects. Moving or hiding an object later does not change the list.
void CollectSpots(engine::Transform* t, std::vector<engine::Vector3>& out) {
  for (engine::Transform* c : t->children()) {
    if (c->gameObject()->activeInHierarchy()) out.push_back(c->position());
    CollectSpots(c, out);
  }
}

float DropFactor() {
  return DirectorManager::InstanceNull() ? 1.0f : DirectorManager::Instance()->morgueJewelDropRatio;
}

int StarLevel() {
  return engine::PlayerPrefs::GetInt("Scene_Star" + std::to_string(UIServices::Current().WorldID()), 0);
}
}  // namespace

void Jewel::InitJewelCs() {
  // Cleared first so that a second call rebuilds the lists instead of doubling them. Anchors
  // beyond the six rooms are ignored.
  for (auto& spots : showtrans) spots.clear();
  for (size_t i = 0; i < TransbuildId.size() && i < showtrans.size(); ++i)
    if (engine::Transform* anchor = TransbuildId[i].get()) CollectSpots(anchor, showtrans[i]);
  cdtimer = 0;
  GetRatio();
  const GameData* gd = G::dc.gd.get();
  IntervalTime = gd ? gd->propmsg.JewelIntervalTime : 0;
}

void Jewel::GetRatio() {
  const GameData* gd = G::dc.gd.get();
  // Morgue level 1 reads entry 0. The table holds fractions, so 0.25 becomes 25 percent; without
  // data or outside the table the ratio stays 0.
  const int index = BuildingLevelData::MorgueLevel() - 1;
  Jewelsratio = 0;
  if (gd && index >= 0 && index < static_cast<int>(gd->propmsg.Jewelsratio.size()))
    Jewelsratio = gd->propmsg.Jewelsratio[static_cast<size_t>(index)] * 100;
}

void Jewel::GetShowJewel(const std::string& name) {
  // A duplicate name would raise that model's share in the random pick.
  if (std::find(Getjewels.begin(), Getjewels.end(), name) == Getjewels.end()) Getjewels.push_back(name);
}

void Jewel::Update() {
  // The clock runs only during a cooldown. With an interval of 0 the cooldown ends at the next
  // update.
  if (!isStarttimer) return;
  cdtimer += engine::Time::deltaTime();
  if (cdtimer >= IntervalTime) {
    cdtimer = 0;
    isStarttimer = false;
  }
}

void Jewel::ShowJewel(const SeatActor& seatActor, const engine::Vector3& position) {
  // Set before the early return, so buildnumber follows the last dressed room even when the
  // cooldown or the tutorial stops the drop.
  buildnumber = seatActor.unitId - kFirstRoomId;
  if (isStarttimer || GameLinks::IsNewbieGuide()) return;
  IsShowJewel(buildnumber, position);
}

// Equality counts as a hit: 25 percent with a factor of 1 hits for r from 0 to 25.
bool Jewel::DropHits(float percent, float directorRatio, int r) { return percent * directorRatio >= static_cast<float>(r); }

bool Jewel::UnderCap(int lying, int max) { return lying <= max; }

bool Jewel::IsShowJewel(int id, const engine::Vector3& position) {
  if (Getjewels.empty()) return false;
  const int r = engine::Random::Global().Range(0, 100);
  GetRatio();
  if (!DropHits(Jewelsratio, DropFactor(), r)) return false;
  ShowRewardNote(id, position);
  // The cooldown starts and true is returned once the draw hits, even if ShowRewardNote met the
  // cap or found no free spot.
  isStarttimer = true;
  return true;
}

engine::GameObject* Jewel::MakeRelic(const std::string& model, engine::Transform* parent) {
  const std::string path = std::string(ResPath) + model;
  if (engine::Resources::Resolve(path, {".json"}))
    if (auto prefab = engine::Resources::LoadPrefab(path)) return engine::Instantiate(*prefab, parent);
  // No authored relic: its first child is named like the relic row, and a tap child routes the
  // tap through its prop to this relic.
  engine::GameObject* go = engine::GameObject::Create("relic", parent);
  // Has to be created before the tap child, because GetNoteReward reads the name of child 0 to
  // find the relic row.
  engine::GameObject* look = engine::GameObject::Create(model, go->transform());
  if (engine::ModelCatalog::Get().Find(path)) look->AddComponent<engine::ModelRenderer>()->model = path;
  engine::GameObject* tap = engine::GameObject::Create("Tap", go->transform());
  tap->SetLayer(kPropLayer);
  tap->AddComponent<engine::BoxCollider>()->size = engine::Vector3(1, 1, 1);
  tap->AddComponent<Prop>()->propType = PropType::Jewel;
  return go;
}

void Jewel::ShowRewardNote(int id, const engine::Vector3& position) {
  const GameData* gd = G::dc.gd.get();
  int max = 0;
  if (gd) {
    auto it = gd->starLevelRelationConfigDict.find(StarLevel());
    if (it != gd->starLevelRelationConfigDict.end() && it->second) max = it->second->JewelMaxNumber;
  }
  // Every refusal comes before number is raised, so a failed try leaves the count and the spots
  // unchanged. Without an entry for the star level max is 0, which still lets one relic lie.
  if (!UnderCap(number, max)) return;
  if (id < 0 || id >= static_cast<int>(showtrans.size()) || id >= static_cast<int>(TransbuildId.size())) return;
  auto& spots = showtrans[static_cast<size_t>(id)];
  engine::Transform* anchor = TransbuildId[static_cast<size_t>(id)].get();
  if (spots.empty() || !anchor || Getjewels.empty()) return;
  number += 1;
  engine::Random& rng = engine::Random::Global();
  const size_t k = static_cast<size_t>(rng.Range(0, static_cast<int>(spots.size())));
  // Copied, not referenced, because the erase below moves the elements. Once off the list, the
  // spot is not drawn again until it is handed back.
  const engine::Vector3 spot = spots[k];
  spots.erase(spots.begin() + static_cast<std::ptrdiff_t>(k));
  const std::string& model = Getjewels[static_cast<size_t>(rng.Range(0, static_cast<int>(Getjewels.size())))];
  engine::GameObject* relic = MakeRelic(model, anchor);
  relic->SetName(std::to_string(jewelname++));
  relic->SetActive(true);
  // The relic starts at size zero on the body; noteAni grows it while it flies.
  relic->transform()->SetLocalScale(engine::Vector3(0, 0, 0));
  relic->transform()->SetPosition(position);
  Jewelobj = relic;
  const engine::Vector3 end(spot.x, kLandingHeight, spot.z);
  noteAni(relic, end);
  // The guide is shown only for the first drop this component counts.
  if (growJewelCount <= 0) ObjectsShowOrHide::Instance()->ShowObj("RemainsGuide", end);
  growJewelCount += 1;
}

void Jewel::noteAni(engine::GameObject* jewel, const engine::Vector3& end) {
  engine::Transform* t = jewel->transform();
  engine::Tweens::Scale(t, 1.0f, kHalfFlight);
  // With a landing height of 2 the relic rises to 5 in 0.2 seconds and falls back to 2 in another
  // 0.2, which matches the 0.4 seconds of the sideways moves. The Ref covers a relic that is
  // destroyed in mid-flight.
  engine::Tweens::MoveY(t, end.y + kRiseHeight, kHalfFlight)->OnComplete([ref = engine::Ref<engine::Transform>(t), end] {
    if (engine::Transform* r = ref.get()) engine::Tweens::MoveY(r, end.y, kHalfFlight)->SetEase(engine::Ease::OutElastic);
  });
  engine::Tweens::MoveX(t, end.x, kFlight);
  engine::Tweens::MoveZ(t, end.z, kFlight)->SetEase(engine::Ease::OutBounce);
}

void Jewel::GetNoteReward(int listid, engine::GameObject* obj) {
  if (!obj) return;
  number -= 1;
  ObjectsShowOrHide::Instance()->Hide("RemainsGuide");
  // Position and child name are read before Destroy, since the object must not be used after it.
  const engine::Vector3 at = obj->transform()->position();
  engine::Transform* first = obj->transform()->GetChild(0);
  const std::string model = first ? first->name() : std::string();
  engine::Destroy(obj);
  const int id = HandBookPanel::GetID(model);
  if (HandBookCtrl* book = HandBookCtrl::FindLive(true)) book->NewUnlock("Relics", id);
  // Id 0 stands for a model without a handbook row: it is logged and sends no event, but the
  // reward below is still paid.
  if (id == 0) {
    Log::Warn("Jewel: no relic row for the model " + model);
  } else {
    GameGAEvent::Event(UIServices::Current().WorldID(), "ShowJewel:" + G::dc.gd->collectionRelicsDict.at(id)->Name);
  }
  if (AudioManager* audio = AudioManager::instance.get()) audio->Money();
  float tip = 0;
  if (Vault* vault = Vault::FindLive()) tip = vault->GetACustomerTip();
  // The upper bound is the largest float below 2 to the power of 31. The int maximum would round
  // up to 2147483648 as a float, and casting that to int is undefined.
  const int amount = JewelCharge(static_cast<int>(std::clamp(tip, -2147483648.0f, 2147483520.0f)));
  UIServices::Current().AddMoney(amount, ResourcesChannel::MorgueJewel, true);
  if (!EffectManager::InstanceNull())
    EffectManager::Instance()->ShowProfitExp(at + engine::Vector3(0, 1, 0), amount, false, 4);
  // Room 1 goes back to showtrans[0]. A listid outside the rooms still pays but returns no spot.
  if (listid >= 1 && listid <= static_cast<int>(showtrans.size()))
    showtrans[static_cast<size_t>(listid - 1)].push_back(at);
}

int Jewel::JewelCharge(int baseCharge) const {
  const float ratio = DirectorManager::InstanceNull() ? 1.0f : DirectorManager::Instance()->JewelChargeRatio;
  // Cut toward zero: a ratio of 1.5 on 25 gives 37. The clamp works in double, which holds both
  // int bounds exactly.
  const double v = std::trunc(static_cast<double>(ratio * static_cast<float>(baseCharge)));
  return static_cast<int>(std::clamp(v, -2147483648.0, 2147483647.0));
}
