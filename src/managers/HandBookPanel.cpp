/*
 * Builds the two grids from the game data, switches between their tabs and keeps lists of
 * collected and uncollected ids. The saved flags are the source: initGet rebuilds the lists from
 * them, and an item's Get writes the flag and then calls initGet. Ids run from 1 without gaps, so
 * entry and item id sit at index id - 1, whatever order the grid shows. Init moves old flags
 * before it builds items, and turns to the controller last, when the lists are complete.
 */
#include "managers/HandBookPanel.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <string_view>

#include "config/G.h"
#include "config/GameData.h"
#include "core/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "managers/HandBookCtrl.h"
#include "managers/RewardCtrl.h"

namespace {
constexpr const char* kTracks[] = {"Customer", "Relics"};
constexpr const char* kMovedKey = "handbook_flags_moved";

// Keys of the game that carry a number after their base (a world, a level, an id).
constexpr std::array<std::string_view, 24> kGameKeyBases{
    "Money", "Diamond", "Old_Diamond", "Ticket", "Coin", "Chest", "OfflineTime", "Municipal",
    "Star", "Level", "World", "NewbieGuide", "Scene_Star", "Scene_Star_Reward", "vip_goin", "sumofallunits",
    "Customer", "Relics", "Collction", "director_level", "director_exp", "vault_gratuity", "Audio", "Bgm"};

// True for the base alone or followed by nothing but digits: "Money" and "Money12" match the base
// "Money", "MoneyBag1" does not. all_of over an empty rest is true, which covers the bare base.
bool IsBaseWithNumber(std::string_view key, std::string_view base) {
  if (key.substr(0, base.size()) != base) return false;
  return std::all_of(key.begin() + static_cast<std::ptrdiff_t>(base.size()), key.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

void SetImage(const engine::Ref<engine::Image>& img, const std::string& sprite) {
  if (engine::Image* i = img.get()) i->SetSprite(sprite);
}
}  // namespace

// Walks the ids from 1 and stops at the first one missing, so ids 1, 2 and 4 give two entries.
// This keeps index + 1 equal to the id. The pointers belong to the game data; missing data or an
// unknown track gives an empty list.
std::vector<const Collectionmsg*> HandBookPanel::Entries(const std::string& track) {
  std::vector<const Collectionmsg*> out;
  const GameData* gd = G::dc.gd.get();
  if (!gd || (track != "Customer" && track != "Relics")) return out;
  const auto& dict = track == "Customer" ? gd->collectionCustomerDict : gd->collectionRelicsDict;
  for (int k = 1;; ++k) {
    auto it = dict.find(k);
    if (it == dict.end() || !it->second) break;
    out.push_back(it->second);
  }
  return out;
}

// Returns 0 when no relic has this model, which is no valid id; if several share it, the last one
// wins.
int HandBookPanel::GetID(const std::string& name) {
  int id = 0;
  for (const Collectionmsg* e : Entries("Relics"))
    if (e->model == name) id = e->Id;
  return id;
}

// Tells why an old key, made of name and id, cannot be read as a flag; an empty result means it
// can.
std::string HandBookPanel::OldKeyClash(const std::string& key, const GameData& gd) {
  for (std::string_view base : kGameKeyBases)
    if (IsBaseWithNumber(key, base)) return "the saved key " + key + " is the game's own " + std::string(base);
  int uses = 0;
  for (const auto* list : {&gd.collectionCustomer, &gd.collectionRelics})
    for (const Collectionmsg& e : *list)
      if (e.Name + std::to_string(e.Id) == key) ++uses;
  // The entry being checked counts once itself, so a clash starts at two. "Rose" with id 12 and
  // "Rose1" with id 2 both give "Rose12", and the value could belong to either.
  if (uses > 1) return "the saved key " + key + " belongs to " + std::to_string(uses) + " entries";
  return {};
}

// Carries flags from the old keys to the ones HandBookItem uses, once per save. A clashing key is
// neither read nor deleted, since it may hold a value of the game: an entry "Money" with id 1
// would point at "Money1".
void HandBookPanel::MoveOldFlags() {
  const GameData* gd = G::dc.gd.get();
  // Without game data the marker stays unset, so a later start can still do the move.
  if (!gd || engine::PlayerPrefs::GetInt(kMovedKey, 0) == 1) return;
  for (const char* track : kTracks) {
    for (const Collectionmsg* e : Entries(track)) {
      const std::string old = e->Name + std::to_string(e->Id);
      if (!engine::PlayerPrefs::HasKey(old)) continue;
      const std::string clash = OldKeyClash(old, *gd);
      if (!clash.empty()) {
        Log::Warn("HandBook: " + clash + "; not read as a handbook flag");
        continue;
      }
      // Copied before the old key is deleted. A value other than 1 is dropped with its key.
      if (engine::PlayerPrefs::GetInt(old, 0) == 1) engine::PlayerPrefs::SetInt(HandBookItem::FlagKey(track, e->Id), 1);
      engine::PlayerPrefs::DeleteKey(old);
    }
  }
  engine::PlayerPrefs::SetInt(kMovedKey, 1);
}

void HandBookPanel::Init() {
  if (engine::Button* b = CustomerBtn.get()) {
    engine::Ref<HandBookPanel> self(this);
    b->onClick.AddListener([self] {
      if (self) self->CustomerClick();
    });
  }
  if (engine::Button* b = RelicsBtn.get()) {
    engine::Ref<HandBookPanel> self(this);
    b->onClick.AddListener([self] {
      if (self) self->RelicsClick();
    });
  }
  const std::string res = ResPath;
  itemBGIcon = res + "Img_Iconbg";
  itemBGMask = res + "Img_Maskbg";
  itemLock = res + "Img_Lock";
  CustomerIcon = res + "Icon_CustomerIcon";
  RelicsIcon = res + "Icon_RelicsIcon";
  BtnOff = res + "label_off";
  BtnOn = res + "label_on";
  CustomerBtnIconOff = res + "label_customer_normal";
  CustomerBtnIconOn = res + "label_customer_select";
  RelicsBtnIconOff = res + "label_items_normal";
  RelicsBtnIconOn = res + "label_items_select";
  // The template gets its backgrounds before UpdateView copies it, so the items need no InitBG of
  // their own.
  if (HandBookItem* tpl = handbookItem.get()) tpl->InitBG(itemBGIcon, itemBGMask, itemLock);
  dataCout_customer = static_cast<int>(Entries("Customer").size());
  dataCout_relics = static_cast<int>(Entries("Relics").size());
  // Has to precede UpdateView and initGet, which read the new keys; otherwise entries collected
  // under old keys would come up covered.
  MoveOldFlags();
  // Fit the grids' views to the screen's shape.
  auto* view = ViewCustomerParent ? dynamic_cast<engine::RectTransform*>(ViewCustomerParent->transform()) : nullptr;
  if (view && engine::Screen::width() > 0) {
    const float w = view->rect().width;
    // The height follows the screen's proportions: a view 1000 wide on a 1080 x 1920 screen gets
    // 1000 * 1920 / (1080 * 1.18) - 390, about 1117. On a very wide screen the result can fall
    // below zero, hence the clamp where it is applied.
    const float h = w * static_cast<float>(engine::Screen::height()) / (static_cast<float>(engine::Screen::width()) * 1.18f) - 390;
    for (engine::ScrollRect* v : {ViewCustomerParent.get(), ViewRelicsParent.get()})
      if (auto* r = v ? dynamic_cast<engine::RectTransform*>(v->transform()) : nullptr)
        r->SetSizeDelta(engine::Vector2(w, std::max(h, 0.0f)));
  }
  UpdateView();
  CustomerClick();
  initGet();
  // Last, because both calls rely on the lists: the collected customers are handed over first,
  // then initmodel uses textGet to leave them out of the new ones.
  if (HandBookCtrl* c = ctrl.get()) {
    c->InitVisitorModel(GetItems_Customer);
    c->initmodel();
  }
}

// Creates just the items still missing, so a repeated call leaves existing ones as they are. A
// missing template or grid creates nothing.
void HandBookPanel::UpdateView() {
  HandBookItem* tpl = handbookItem.get();
  if (!tpl) return;
  for (const char* type : kTracks) {
    engine::Transform* grid = std::string(type) == "Customer" ? CustomerParent.get() : RelicsParent.get();
    if (!grid) continue;
    const auto entries = Entries(type);
    auto& items = ItemsOf(type);
    while (items.size() < entries.size()) {
      HandBookItem* item = engine::Instantiate(tpl, grid);
      if (!item) break;
      items.emplace_back(item);
      const int k = static_cast<int>(items.size());
      item->gameObject()->SetName(std::string(type) + "_" + std::to_string(k));
      // Track and panel are set before the item's UpdateView, which reads the flag by track and,
      // for a collected entry, calls back into initGet.
      item->track = type;
      item->panel = engine::Ref<HandBookPanel>(this);
      const Collectionmsg* e = entries[static_cast<size_t>(k - 1)];
      item->UpdateView(k, std::string(ResPath) + "Icon_" + e->icon, std::string(ResPath) + "Mask_" + e->icon, e->Name,
                       e->UnlockType, std::to_string(e->UnlockLevel), e->Order, e->Explain);
      item->gameObject()->SetActive(true);
    }
  }
  UpdateNumber();
}

// Turns the configured order, counted from 1, into a sibling index counted from 0: order 3 goes to
// index 2. An order of 0 is held at index 0.
void HandBookPanel::UpdateNumber() {
  for (const char* type : kTracks)
    for (const auto& ref : ItemsOf(type))
      if (HandBookItem* item = ref.get()) item->transform()->SetSiblingIndex(std::max(0, item->order - 1));
}

// Reads the saved flags rather than the items, so the lists are right even for entries that have
// no item. Each id lands in exactly one list of its track.
void HandBookPanel::initGet() {
  GetItems_Customer.clear();
  GetItems_Relics.clear();
  NotGetItems_Customer.clear();
  NotGetItems_Relics.clear();
  for (const char* type : kTracks) {
    const bool customer = std::string(type) == "Customer";
    auto& got = customer ? GetItems_Customer : GetItems_Relics;
    auto& notGot = customer ? NotGetItems_Customer : NotGetItems_Relics;
    const int n = static_cast<int>(Entries(type).size());
    for (int id = 1; id <= n; ++id) (HandBookItem::IsCollected(type, id) ? got : notGot).push_back(id);
  }
}

// Answers from the lists, so a flag written elsewhere shows up after the next initGet. An unknown
// type gives false.
bool HandBookPanel::textGet(const std::string& type, int id) const {
  const std::vector<int>* list = type == "Customer" ? &GetItems_Customer : type == "Relics" ? &GetItems_Relics : nullptr;
  return list && std::find(list->begin(), list->end(), id) != list->end();
}

// Not simply the opposite of textGet: an unknown type or an id outside the entries is false in
// both.
bool HandBookPanel::textNotGet(const std::string& type, int id) const {
  const std::vector<int>* list =
      type == "Customer" ? &NotGetItems_Customer : type == "Relics" ? &NotGetItems_Relics : nullptr;
  return list && std::find(list->begin(), list->end(), id) != list->end();
}

// The bound is the number of items made, which is lower than the number of entries if the template
// was missing or a copy failed.
void HandBookPanel::UnLock(const std::string& type, int id) {
  auto& items = ItemsOf(type);
  if (id < 1 || id > static_cast<int>(items.size())) return;
  if (HandBookItem* item = items[static_cast<size_t>(id - 1)].get()) item->Get();
}

void HandBookPanel::SelectTab(bool relics) {
  const std::string type = relics ? "Relics" : "Customer";
  UpdateHeader(relics);
  if (engine::ScrollRect* v = ViewCustomerParent.get()) v->gameObject()->SetActive(!relics);
  if (engine::ScrollRect* v = ViewRelicsParent.get()) v->gameObject()->SetActive(relics);
  if (engine::Button* b = CustomerBtn.get())
    if (auto* img = b->GetComponent<engine::Image>()) img->SetSprite(relics ? BtnOff : BtnOn);
  if (engine::Button* b = RelicsBtn.get())
    if (auto* img = b->GetComponent<engine::Image>()) img->SetSprite(relics ? BtnOn : BtnOff);
  SetImage(CustomerBtnIcon, relics ? CustomerBtnIconOff : CustomerBtnIconOn);
  SetImage(RelicsBtnIcon, relics ? RelicsBtnIconOn : RelicsBtnIconOff);
  if (engine::Text* t = CustomerBtntext.get()) t->SetColor(relics ? textOff : textOn);
  if (engine::Text* t = RelicsBtntext.get()) t->SetColor(relics ? textOn : textOff);
  if (RewardCtrl* r = rewardCtrl.get()) {
    r->ListSwitch(type);
    r->RefreshProgress();
  }
}

// Shows the saved count over the total taken in Init, such as "4/12". Reading the count afresh
// lets ShowPanel pick up entries collected while the panel was closed.
void HandBookPanel::UpdateHeader(bool relics) {
  unlockNumber = engine::PlayerPrefs::GetInt(relics ? "Relics" : "Customer", 0);
  if (engine::Text* t = DataText.get())
    t->SetText(std::to_string(unlockNumber) + "/" + std::to_string(relics ? dataCout_relics : dataCout_customer));
}

// The relics view's own active state serves as the memory of the chosen tab; activeSelf keeps it
// readable while the whole panel is hidden.
bool HandBookPanel::RelicsShown() const {
  const engine::ScrollRect* v = ViewRelicsParent.get();
  return v && v->gameObject()->activeSelf();
}

void HandBookPanel::CustomerClick() { SelectTab(false); }
void HandBookPanel::RelicsClick() { SelectTab(true); }

// Follows the children's current order in the grid, which differs from the id order of ItemsOf
// once items are sorted. Children without a HandBookItem are skipped.
std::vector<HandBookItem*> HandBookPanel::ShownOrder(engine::Transform* grid) const {
  std::vector<HandBookItem*> out;
  if (!grid) return out;
  for (engine::Transform* c : grid->children())
    if (HandBookItem* item = c->gameObject()->GetComponent<HandBookItem>()) out.push_back(item);
  return out;
}

// Returns 0 both for the first item and for no match, so a caller has to compare the name again to
// tell them apart.
int HandBookPanel::TestItemNumber(const std::vector<HandBookItem*>& items, const std::string& name) const {
  int found = 0;
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i]->gameObject()->name() == name) found = static_cast<int>(i);
  return found;
}

void HandBookPanel::UpdateViewHight(const std::string& Type, int id) {
  if (Type != "Customer" && Type != "Relics") return;
  engine::Transform* grid = Type == "Customer" ? CustomerParent.get() : RelicsParent.get();
  const auto items = ShownOrder(grid);
  const std::string name = Type + "_" + std::to_string(id);
  const int i = TestItemNumber(items, name);
  // The size check covers an empty grid, and the name check keeps the first item from lighting up
  // when the id was not found.
  if (i < static_cast<int>(items.size()) && items[static_cast<size_t>(i)]->gameObject()->name() == name)
    items[static_cast<size_t>(i)]->ShowNewFx();
  const float rowHeight = Type == "Customer" ? kCustomerRow : kRelicsRow;
  // The integer division gives the row, so entries of one row share an offset and the first row
  // stays at 0.
  grid->SetLocalPosition(engine::Vector3(0, static_cast<float>(i / kPerRow) * rowHeight, 0));
}

// Reading the count also stores it: the items' state replaces the number NewUnlock has been
// raising under the same key. With no items it stores 0.
int HandBookPanel::CountUnlocked(const std::string& type) {
  int n = 0;
  for (const auto& ref : ItemsOf(type))
    if (const HandBookItem* item = ref.get(); item && item->isUnlock) ++n;
  engine::PlayerPrefs::SetInt(type, n);
  return n;
}

int HandBookPanel::GetUnlockCount_Customer() { return CountUnlocked("Customer"); }
int HandBookPanel::GetUnlockCount_Relics() { return CountUnlocked("Relics"); }

// Puts collected entries first and sorts by order within both groups: a locked 1 with unlocked 2
// and 3 gives 2, 3, 1. The stable sort leaves entries of equal order by id. Just the siblings
// move; ItemsOf keeps its id order, which UnLock depends on.
void HandBookPanel::StateOrder() {
  initGet();
  for (const char* type : kTracks) {
    std::vector<HandBookItem*> items;
    for (const auto& ref : ItemsOf(type))
      if (HandBookItem* item = ref.get()) items.push_back(item);
    std::stable_sort(items.begin(), items.end(), [](const HandBookItem* a, const HandBookItem* b) {
      if (a->isUnlock != b->isUnlock) return a->isUnlock;
      return a->order < b->order;
    });
    // Indices are assigned from the front upwards, so placing a later item does not shift those
    // already placed.
    for (size_t i = 0; i < items.size(); ++i) items[i]->transform()->SetSiblingIndex(static_cast<int>(i));
  }
}
