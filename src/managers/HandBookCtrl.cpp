/*
 * Decides which handbook entries are available, passes their looks and relics through
 * HandBookLinks, and records an entry as collected when its visitor appears or NewUnlock is called
 * for it. Init wires the panel, whose own Init calls back into InitVisitorModel and initmodel, so
 * the collected lists are ready before conditions are tested. NewUnlock then raises the saved
 * count, queues a bubble and lets the panel mark the item. Bubbles wait in showTips and come out
 * one at a time, while no popup or upgrade panel is open.
 */
#include "managers/HandBookCtrl.h"

#include <algorithm>

#include "config/BuildingLevelData.h"
#include "config/G.h"
#include "config/GameData.h"
#include "core/Counters.h"
#include "core/GameLinks.h"
#include "core/Log.h"
#include "core/NumberCast.h"
#include "core/UIServices.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/Resources.h"
#include "engine/scene/Instantiate.h"
#include "managers/HandBookLinks.h"
#include "managers/RewardCtrl.h"
#include "services/GameGAEvent.h"
#include "ui/PanelStatus.h"

namespace {
int World() { return UIServices::Current().WorldID(); }

struct Condition {
  const char* type;
  int building;  // 0: no building
};
// The order initmodel tests them in.
constexpr Condition kConditions[] = {{"Init", 0},      {"Parking", 10}, {"Hall", 11},    {"Farewell", 12},
                                     {"Embalming", 13}, {"Cemetery", 14}, {"Staff", 15}, {"Vault", 16},
                                     {"Memorial", 17},  {"Star", 0}};

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.get()) g->SetActive(on);
}
}  // namespace

// The key is built per world, "Collction1" for world 1, and its spelling is part of the saved
// data. The default 0 means the book is off until 1 is stored.
bool HandBookCtrl::IsOn() { return engine::PlayerPrefs::GetInt("Collction" + std::to_string(World()), 0) == 1; }

// TestConditions compares the result with an entry's UnlockLevel. "Init" and unknown types end at
// 0, which passes entries of level 0 or below.
int HandBookCtrl::ConditionLevel(const std::string& unlocktype) {
  // The 0LL widens the sum, so two large saved values cannot overflow int before the clamp.
  if (unlocktype == "Star")
    return ClampToInt(0LL + engine::PlayerPrefs::GetInt("Scene_Star1", 0) + engine::PlayerPrefs::GetInt("Scene_Star2", 0));
  // Must come before the loop: the table also holds Memorial, and the loop would return its level
  // without asking whether the crematorium is unlocked.
  if (unlocktype == "Memorial")
    return GameLinks::IsCrematoriumUnlocked() ? BuildingLevelData::GetLevelByID(17, 1) : 0;
  for (const Condition& c : kConditions)
    if (c.building != 0 && unlocktype == c.type) return BuildingLevelData::GetLevelByID(c.building, 1);
  return 0;
}

void HandBookCtrl::Init() {
  // A second run would add the button listeners again, and one tap would then call its handler
  // twice.
  if (inited_) return;
  inited_ = true;
  HandBookPanel* panel = handBookPanel.get();
  if (panel) {
    // Both back links are set before panel->Init, which already calls the reward controller
    // through SelectTab and this controller at its end.
    panel->ctrl = engine::Ref<HandBookCtrl>(this);
    if (RewardCtrl* r = panel->rewardCtrl.get()) r->panel = engine::Ref<HandBookPanel>(panel);
    panel->Init();
    if (RewardCtrl* r = panel->rewardCtrl.get()) r->Init();
  }
  engine::Ref<HandBookCtrl> self(this);
  if (engine::Button* b = ShowPanelBtn.get()) b->onClick.AddListener([self] {
      if (self) self->ShowPanel();
    });
  if (engine::Button* b = HidePanelBtn.get()) b->onClick.AddListener([self] {
      if (self) self->HidePanel();
    });
  showfirsttip();
  if (RewardCtrl::IsClaimable("Customer") || RewardCtrl::IsClaimable("Relics")) Show(tip, true);
}

void HandBookCtrl::initmodel() {
  for (const Condition& c : kConditions) TestConditions(c.type, ConditionLevel(c.type));
}

engine::GameObject* HandBookCtrl::CustomerModel(const std::string& model) {
  auto it = looks_.find(model);
  // A cached look whose object is gone tests false here, and the new one made below replaces it in
  // the map.
  if (it != looks_.end() && it->second) return it->second.get();
  auto prefab = engine::Resources::LoadPrefab(std::string(ResPath) + model);
  if (!prefab) {
    Log::Warn("HandBook: no customer model " + std::string(ResPath) + model);
    return nullptr;
  }
  // The looks are the factory's templates: kept out of sight at the scene's root, so a copy
  // takes the look's own pose and scale, not the HUD's.
  if (!lookHolder_) {
    engine::GameObject* holder = engine::GameObject::Create("NewCustomerLooks");
    holder->SetActive(false);
    lookHolder_ = holder;
  }
  engine::GameObject* look = engine::Instantiate(*prefab, lookHolder_->transform());
  if (!look) return nullptr;
  look->SetName(model);
  looks_[model] = look;
  return look;
}

// Takes the entries of one type up to the given level: "Hall" at level 3 takes those asking for 1,
// 2 or 3. Customers already collected are skipped, since InitVisitorModel hands those over; relics
// are passed on whether collected or not.
void HandBookCtrl::TestConditions(const std::string& unlocktype, int unlocklevel) {
  HandBookPanel* panel = handBookPanel.get();
  for (const Collectionmsg* e : HandBookPanel::Entries("Customer")) {
    if (e->UnlockType != unlocktype || e->UnlockLevel > unlocklevel) continue;
    engine::GameObject* look = CustomerModel(e->model);
    // The panel's lists mirror the saved flags as of its last initGet; with no panel the flag
    // itself is read.
    const bool collected = panel ? panel->textGet("Customer", e->Id) : HandBookItem::IsCollected("Customer", e->Id);
    if (look && !collected) AddNewVisitorModel(look);
  }
  for (const Collectionmsg* e : HandBookPanel::Entries("Relics"))
    if (e->UnlockType == unlocktype && e->UnlockLevel <= unlocklevel) GetJewel(e->model);
}

void HandBookCtrl::GetJewel(const std::string& modelname) {
  if (HandBookLinks::showJewel) HandBookLinks::showJewel(modelname);
}

// With an object it passes on that one look; with null it passes on the looks held in NewAdd and
// empties the list. While the book is off, an object is held for later and null changes nothing.
void HandBookCtrl::AddNewVisitorModel(engine::GameObject* obj) {
  if (!IsOn()) {
    if (obj) NewAdd.emplace_back(obj);
    return;
  }
  std::vector<engine::GameObject*> models;
  if (obj) {
    models.push_back(obj);
  } else {
    for (const auto& held : NewAdd)
      if (held) models.push_back(held.get());
    NewAdd.clear();
  }
  if (HandBookLinks::addVisitorModels) HandBookLinks::addVisitorModels(models);
}

// The panel calls this with the ids of the collected customers. Ids without an entry are skipped,
// and two entries that share a model give one look, because CustomerModel returns the same cached
// object for both.
void HandBookCtrl::InitVisitorModel(const std::vector<int>& modelids) {
  const GameData* gd = G::dc.gd.get();
  if (!gd) return;
  std::vector<engine::Ref<engine::GameObject>> models;
  for (int id : modelids) {
    auto it = gd->collectionCustomerDict.find(id);
    if (it == gd->collectionCustomerDict.end() || !it->second) continue;
    engine::GameObject* look = CustomerModel(it->second->model);
    if (look && std::find(models.begin(), models.end(), engine::Ref<engine::GameObject>(look)) == models.end())
      models.emplace_back(look);
  }
  if (!IsOn()) return;
  if (HandBookLinks::initVisitors) HandBookLinks::initVisitors(models);
}

void HandBookCtrl::NewVisitorAppear(engine::Transform* actor, const std::string& name) {
  for (const Collectionmsg* e : HandBookPanel::Entries("Customer")) {
    if (e->model != name) continue;
    NewUnlock("Customer", e->Id);
    UIServices& hub = UIServices::Current();
    hub.StopCameraMove();
    hub.SetCameraUnFollow();
    // The camera's current movement and follow are ended first, so they do not compete with the
    // new routine. An open upgrade panel keeps the camera where it is.
    if (!PanelStatus::IsUpgradePanelShow && actor) StartRoutine(FollowNewCustomer_(engine::Ref<engine::Transform>(actor)));
    GameGAEvent::Event(World(), "NewVisitorAppear:" + e->Name);
  }
}

engine::Routine HandBookCtrl::FollowNewCustomer_(engine::Ref<engine::Transform> actor) {
  // The predicate holds as long as the visitor has not turned angry; with an empty link it stays
  // true.
  return customer_follow::Follow(std::move(actor), [](const engine::Transform& visitor) {
    return !(HandBookLinks::leftAngry && HandBookLinks::leftAngry(&visitor));
  });
}

// The count saved under the track name is raised once per entry and never past the number of
// entries: with 12 entries, 4 becomes 5, and at 12 the call is refused.
void HandBookCtrl::NewUnlock(const std::string& type, int id) {
  HandBookPanel* panel = handBookPanel.get();
  if (!panel || (type != "Customer" && type != "Relics")) return;
  const int a = engine::PlayerPrefs::GetInt(type, 0);
  const int n = static_cast<int>(HandBookPanel::Entries(type).size());
  if (panel->textGet(type, id) || id < 1 || a >= n) return;
  engine::PlayerPrefs::SetInt(type, a + 1);
  Counters::Add("collected", 1);
  // Must run before UnLock. That call puts the id into the collected list, and showTip makes no
  // bubble for an id found there.
  showTip(type, id);
  panel->UnLock(type, id);
  if (RewardCtrl* r = panel->rewardCtrl.get()) r->InitProgress();
  LightDots(type);
}

void HandBookCtrl::LightDots(const std::string& type) {
  if (!RewardCtrl::IsClaimable(type)) return;
  if (HandBookPanel* panel = handBookPanel.get()) Show(type == "Relics" ? panel->ViewRelicsTip : panel->ViewCustomerTip, true);
  Show(tip, true);
}

void HandBookCtrl::ShowPanel() {
  PanelStatus::IsPopUpShow(true, this);
  HandBookPanel* panel = handBookPanel.get();
  if (!panel) return;
  panel->gameObject()->SetActive(true);
  // Entries collected since the tab was last chosen count in its header at once.
  panel->UpdateHeader(panel->RelicsShown());
  if (RewardCtrl* r = panel->rewardCtrl.get()) {
    r->UpdateScrollRectView();
    r->Redinit();
  }
}

// Clearing the popup state lets a waiting bubble appear on a later Update. The HUD dot goes out
// once neither track has a reward to claim.
void HandBookCtrl::HidePanel() {
  PanelStatus::IsPopUpShow(false, this);
  if (HandBookPanel* panel = handBookPanel.get()) panel->gameObject()->SetActive(false);
  if (!RewardCtrl::IsClaimable("Customer") && !RewardCtrl::IsClaimable("Relics")) Show(tip, false);
}

void HandBookCtrl::showTip(const std::string& type, int id) {
  if (!IsOn()) return;
  if (HandBookPanel* panel = handBookPanel.get(); panel && panel->textGet(type, id)) return;
  TipItem* tpl = tipitem.get();
  if (!tpl) return;
  TipItem* bubble = engine::Instantiate(tpl, Tipparent ? Tipparent.get() : transform());
  if (!bubble) return;
  // The copy stays hidden in the queue until showfirsttip finds it at the front.
  bubble->gameObject()->SetActive(false);
  bubble->owner = engine::Ref<HandBookCtrl>(this);
  showTips.emplace_back(bubble);
  showfirsttip();
  bubble->UpdateView(type, id);
}

// Drops destroyed bubbles from the front, then shows the first live one if nothing covers it. A
// front bubble that is already active is left alone, so repeated calls do not restart its
// animation.
void HandBookCtrl::showfirsttip() {
  while (!showTips.empty() && !showTips.front()) showTips.erase(showTips.begin());
  if (PanelStatus::IsUpgradePanelShow || showTips.empty() || PanelStatus::IsPopUpShow()) return;
  TipItem* first = showTips.front().get();
  if (first->gameObject()->activeSelf()) return;
  first->gameObject()->SetActive(true);
  first->Ani();
}

// Takes the front bubble off the queue and starts the next; the bubble object itself is not
// destroyed here.
void HandBookCtrl::RemoveTip() {
  if (!showTips.empty()) showTips.erase(showTips.begin());
  showfirsttip();
}

// Polled, so a bubble held back by an open panel comes out once that panel's state clears.
void HandBookCtrl::Update() { showfirsttip(); }
