/*
 * Runs the claiming of milestone rewards on the Customer and Relics tracks. Init builds the items
 * and bars; ListSwitch then picks the track and loads its claimed count into index, which the
 * claim steps work on. A press goes through NextReached, RewardTypeSwitch and BtnEnd, which saves
 * the new count and refreshes the strip. Collected and claimed counts live in PlayerPrefs, while
 * the amounts and conditions of a claim are read back from the item labels, so items must be built
 * before progress or claims are worked out.
 */
#include "managers/RewardCtrl.h"

#include <algorithm>
#include <charconv>

#include "config/G.h"
#include "config/GameData.h"
#include "core/Log.h"
#include "core/UIServices.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/platform/Random.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "managers/ChestCtrl.h"
#include "managers/DirectorManager.h"
#include "managers/HandBookPanel.h"
#include "services/GameGAEvent.h"

namespace {
// Null for a missing or destroyed component, and also when its transform is not a RectTransform,
// so callers test only the result.
engine::RectTransform* RectOf(engine::Component* c) {
  return engine::Alive(c) ? dynamic_cast<engine::RectTransform*>(c->transform()) : nullptr;
}

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.get()) g->SetActive(on);
}

// Labels double as the data store here, so their text must stay plain digits. Parsing stops at the
// first other character: "1,000" would give 1, and an empty, missing or overflowing label gives 0.
int ParseInt(const engine::Ref<engine::Text>& label) {
  const engine::Text* t = label.get();
  int v = 0;
  if (t) std::from_chars(t->text().data(), t->text().data() + t->text().size(), v);
  return v;
}

// Used for the currency kinds only; whatever is not matched above the last line goes to the
// diamonds channel.
const char* Channel(const std::string& kind) {
  if (kind == "Coin") return "collection_coin";
  if (kind == "Money") return "collection_money";
  if (kind == "Ticket") return "collection_ticket";
  return "collection_diamonds";
}
}  // namespace

std::vector<const CollectionRewards*> RewardCtrl::Milestones(const std::string& track) {
  std::vector<const CollectionRewards*> out;
  const GameData* gd = G::dc.gd.get();
  if (!gd) return out;
  const auto& dict = track == "Relics" ? gd->collectionRelicsRewardsDict : gd->collectionCustomerRewardsDict;
  // Ids must run from 1 without a gap, since the first missing or null one ends the track: ids 1,
  // 2 and 4 give two milestones. This keeps position k - 1 equal to id k, which the claimed count
  // relies on as an index.
  for (int k = 1;; ++k) {
    auto it = dict.find(k);
    if (it == dict.end() || !it->second) break;
    out.push_back(it->second);
  }
  return out;
}

// The collected count is saved under the bare track name, the claimed count under "NowReward" plus
// that name. BtnEnd writes the second key and RewardItem::UpdateView reads it too, so the spelling
// must change in all of them together.
int RewardCtrl::Collected(const std::string& track) { return engine::PlayerPrefs::GetInt(track, 0); }
int RewardCtrl::Claimed(const std::string& track) { return engine::PlayerPrefs::GetInt("NowReward" + track, 0); }

bool RewardCtrl::IsClaimable(const std::string& track) {
  const auto steps = Milestones(track);
  const int c = Claimed(track);
  // The claimed count is also the zero-based position of the next milestone. The range tests come
  // first, so a finished track or a negative saved count never reaches the indexing.
  return c >= 0 && c < static_cast<int>(steps.size()) &&
         isUnlock(Collected(track), steps[static_cast<size_t>(c)]->conditionValue);
}

float RewardCtrl::Fill(int n, const std::vector<int>& conditions) {
  if (n <= 0 || conditions.empty()) return 0;
  const int m = static_cast<int>(conditions.size());
  for (int k = 1; k <= m; ++k) {
    const int c = conditions[static_cast<size_t>(k - 1)];
    // Within the found step the fill is n / c of k shares out of m. With conditions 5 and 10, n =
    // 5 gives 5 * 1 / (2 * 5) = 0.5 and n = 7 gives 7 * 2 / (2 * 10) = 0.7.
    if (c >= n) return c <= 0 ? 1.0f : std::min(1.0f, static_cast<float>(n) * k / (static_cast<float>(m) * c));
  }
  return 1;
}

float RewardCtrl::GetScrollRectXValue(float g, float m) {
  // Fewer than two claims leave the strip at its start, and the early returns also keep both
  // divisions away from zero. With m = 10, g = 2 gives 0.1 and g = 3 gives 0.1 + 1 / 8 = 0.225.
  if (m <= 0 || g < 2) return 0;
  if (g == 2 || m <= 2) return 1 / m;
  return 1 / m + (g - 2) / (m - 2);
}

void RewardCtrl::Init() {
  Show(GetBtn, false);
  Show(GetText, true);
  if (engine::Button* b = ClaimBtn.get()) {
    // The listener holds a Ref and tests it on each press instead of keeping a bare this, as the
    // button may outlive this object.
    engine::Ref<RewardCtrl> self(this);
    b->onClick.AddListener([self] {
      if (self) self->ClaimClick();
    });
  }
  if (engine::Button* b = DoubleBtn.get()) {
    engine::Ref<RewardCtrl> self(this);
    b->onClick.AddListener([self] {
      if (self) self->DoubleClick();
    });
  }
  dataCout_customer = static_cast<int>(Milestones("Customer").size());
  dataCout_relics = static_cast<int>(Milestones("Relics").size());
  for (auto [bg, fill, m] : {std::tuple{CustomerProgress.get(), CustomerParent.get(), dataCout_customer},
                             std::tuple{RelicsProgress.get(), RelicsParent.get(), dataCout_relics}}) {
    const engine::Vector2 size(kStepWidth * static_cast<float>(m), kBarHeight);
    if (engine::RectTransform* r = RectOf(bg)) r->SetSizeDelta(size);
    if (engine::RectTransform* r = RectOf(fill)) r->SetSizeDelta(size);
  }
  // The items have to exist before InitProgress, because AddProgress takes the conditions from
  // their labels.
  UpdateView();
  InitProgress();
}

void RewardCtrl::UpdateView() {
  RewardItem* tpl = rewardItem.get();
  if (!tpl) return;
  struct Track {
    const char* type;
    std::vector<engine::Ref<RewardItem>>& items;
    engine::Image* fill;
    engine::Transform* start;
    engine::Transform* end;
  };
  for (Track t : {Track{"Customer", rewardItems_Customer, CustomerParent.get(), StartTransC.get(), EndTransC.get()},
                  Track{"Relics", rewardItems_Relics, RelicsParent.get(), StartTransR.get(), EndTransR.get()}}) {
    const auto steps = Milestones(t.type);
    const int m = static_cast<int>(steps.size());
    if (!t.fill) continue;
    // Creates only the items still lacking, so a repeated call adds no duplicates, but it does not
    // refresh those already there.
    while (static_cast<int>(t.items.size()) < m) {
      RewardItem* item = engine::Instantiate(tpl, t.fill->transform());
      if (!item) break;
      t.items.emplace_back(item);
      const int k = static_cast<int>(t.items.size());
      item->gameObject()->SetName(std::string(t.type) + "_" + std::to_string(k));
      const CollectionRewards* step = steps[static_cast<size_t>(k - 1)];
      if (t.start && t.end) {
        const engine::Vector3 a = t.start->position(), b = t.end->position();
        // Spreads the items evenly, the last one on the end marker: with m = 4, item 1 sits a
        // quarter of the way and item 4 at the end.
        item->transform()->SetPosition(a + (b - a) * (static_cast<float>(k) / static_cast<float>(m)));
      }
      item->UpdateView(k, step->rewardTypeStr, std::to_string(step->rewardValue), std::to_string(step->conditionValue),
                       t.type);
      item->gameObject()->SetActive(true);
    }
  }
}

void RewardCtrl::InitProgress() {
  for (engine::Image* fill : {CustomerParent.get(), RelicsParent.get()})
    if (fill) fill->SetFillAmount(0);
  HandBookPanel* book = panel.get();
  // The panel's own count is preferred; the saved one serves when no panel is set.
  const int numc = book ? book->GetUnlockCount_Customer() : Collected("Customer");
  const int numr = book ? book->GetUnlockCount_Relics() : Collected("Relics");
  AddProgress(numc, numr);
}

void RewardCtrl::AddProgress(int numc, int numr) {
  for (auto [items, fill, n] : {std::tuple{&rewardItems_Customer, CustomerParent.get(), numc},
                                std::tuple{&rewardItems_Relics, RelicsParent.get(), numr}}) {
    std::vector<int> conditions;
    for (const auto& item : *items)
      if (RewardItem* r = item.get()) conditions.push_back(ParseInt(r->ConditionText));
    if (fill) fill->SetFillAmount(Fill(n, conditions));
  }
}

// Starts from the unreached state, so returning early leaves the claim controls hidden and the
// waiting text shown.
void RewardCtrl::GetBtnIsShow(int nowvalue, int isGetValue) {
  Show(GetBtn, false);
  Show(GetText, true);
  if (!isUnlock(nowvalue, isGetValue)) return;
  Show(GetText, false);
  Show(GetBtn, true);
  Show(BtnTextFree, true);
  Show(BtnTextGet, false);
  Show(BtnTextTickts, false);
}

void RewardCtrl::ListSwitch(const std::string& type) {
  const bool relics = type == "Relics";
  if (type != "Customer" && !relics) return;
  if (engine::ScrollRect* v = CustomerView.get()) v->gameObject()->SetActive(!relics);
  if (engine::ScrollRect* v = RelicsView.get()) v->gameObject()->SetActive(relics);
  if (HandBookPanel* book = panel.get())
    if (engine::Image* icon = typeicon.get()) icon->SetSprite(relics ? book->RelicsIcon : book->CustomerIcon);
  index = Claimed(type);
  // Must be set before rewardItems() is called below, since that picks its list by NowType.
  NowType = type;
  const int m = relics ? dataCout_relics : dataCout_customer;
  auto& items = rewardItems();
  if (index < m && index < static_cast<int>(items.size()) && items[static_cast<size_t>(index)])
    GetBtnIsShow(Collected(type), ParseInt(items[static_cast<size_t>(index)]->ConditionText));
}

bool RewardCtrl::PanelShown() const {
  const HandBookPanel* book = panel.get();
  return book && book->gameObject()->activeInHierarchy();
}

// The Customer view wins if both are active; null means neither is.
engine::ScrollRect* RewardCtrl::ShownView() const {
  engine::ScrollRect* c = CustomerView.get();
  if (c && c->gameObject()->activeSelf()) return c;
  engine::ScrollRect* r = RelicsView.get();
  return r && r->gameObject()->activeSelf() ? r : nullptr;
}

void RewardCtrl::RefreshProgress() {
  if (!PanelShown()) return;
  engine::ScrollRect* view = ShownView();
  if (!view) return;
  const bool relics = view == RelicsView.get();
  const std::string track = relics ? "Relics" : "Customer";
  // Stopping by name first keeps a single glide running; two at once would both write the strip's
  // position.
  StopRoutine("ScrollRectAniamtion");
  StartRoutine(ScrollRectAniamtion(engine::Ref<engine::ScrollRect>(view), static_cast<float>(Claimed(track)),
                                   static_cast<float>(relics ? dataCout_relics : dataCout_customer)),
               "ScrollRectAniamtion");
}

void RewardCtrl::UpdateScrollRectView() {
  if (!PanelShown()) return;
  if (dataCout_customer == 0 || dataCout_relics == 0) {
    if (const GameData* gd = G::dc.gd.get()) {
      dataCout_customer = static_cast<int>(gd->collectionCustomer.size());
      dataCout_relics = static_cast<int>(gd->collectionRelics.size());
    }
  }
  if (engine::ScrollRect* view = ShownView()) {
    ListSwitch(view == RelicsView.get() ? "Relics" : "Customer");
    RefreshProgress();
  }
  if (HandBookPanel* book = panel.get()) {
    // Tips are only switched off here; Redinit is the counterpart that only switches them on.
    if (!IsClaimable("Customer")) Show(book->ViewCustomerTip, false);
    if (!IsClaimable("Relics")) Show(book->ViewRelicsTip, false);
  }
}

void RewardCtrl::Redinit() {
  HandBookPanel* book = panel.get();
  if (!book) return;
  if (IsClaimable("Customer")) Show(book->ViewCustomerTip, true);
  if (IsClaimable("Relics")) Show(book->ViewRelicsTip, true);
}

engine::Routine RewardCtrl::ScrollRectAniamtion(engine::Ref<engine::ScrollRect> scrollRect, float g, float m) {
  engine::ScrollRect* view = scrollRect.get();
  if (!view) co_return;
  const engine::Vector2 start = view->normalizedPosition();
  const engine::Vector2 end(GetScrollRectXValue(g, m), start.y);
  float t = 0;
  for (;;) {
    // The view is fetched again after each wait, as it may have been destroyed between frames.
    view = scrollRect.get();
    if (!view) co_return;
    t += engine::Time::deltaTime();
    // The last step sets the end itself rather than extrapolating, so a long frame cannot
    // overshoot. Halfway, at 0.15 s, the strip is at the midpoint.
    if (t >= kGlideSeconds) {
      view->SetNormalizedPosition(end);
      co_return;
    }
    view->SetNormalizedPosition(start + (end - start) * (t / kGlideSeconds));
    co_await engine::NextFrame();
  }
}

bool RewardCtrl::NextMilestone(std::string& kind, int& amount, int& condition) {
  const int m = NowType == "Relics" ? dataCout_relics : dataCout_customer;
  auto& items = rewardItems();
  // Every failure returns before the outputs and the Rewardvalue and ConditionValue fields are
  // touched.
  if (index >= m || index < 0 || index >= static_cast<int>(items.size())) return false;
  RewardItem* item = items[static_cast<size_t>(index)].get();
  if (!item) return false;
  kind = item->Rewardtype;
  amount = ParseInt(item->RewardText);
  condition = ParseInt(item->ConditionText);
  Rewardvalue = amount;
  ConditionValue = condition;
  return true;
}

bool RewardCtrl::NextReached(std::string& kind, int& amount) {
  int condition = 0;
  if (!NextMilestone(kind, amount, condition)) return false;
  // Clears the flag a previous double claim left set, which would otherwise make a single chest
  // claim open two.
  doubleReward = false;
  return isUnlock(Collected(NowType), condition);
}

void RewardCtrl::ClaimClick() {
  std::string kind;
  int amount = 0;
  // BtnEnd runs only after a successful grant; otherwise index and the saved count stay, and the
  // same milestone can be pressed again.
  if (NextReached(kind, amount) && RewardTypeSwitch(kind, amount)) BtnEnd();
}

void RewardCtrl::DoubleClick() {
  std::string kind;
  int amount = 0;
  if (!NextReached(kind, amount)) return;
  engine::Ref<RewardCtrl> self(this);
  // Kind and amount are captured by value because the callback can run after this method has
  // returned.
  UIServices::Current().PlayAd("NowReward", [self, kind, amount] {
    if (self) self->AdsEndDoubleClick(kind, amount);
  });
}

void RewardCtrl::AdsEndDoubleClick(const std::string& rewardtype, int rewardvalue) {
  doubleReward = true;
  // Doubled in 64 bits and then clamped: 1500000000 would be 3000000000, which becomes 2147483647
  // instead of overflowing int.
  const int twice = static_cast<int>(std::clamp(2LL * rewardvalue, -2147483648LL, 2147483647LL));
  if (RewardTypeSwitch(rewardtype, twice)) BtnEnd();
}

// Only the card branch can return false, when AddDirectorCards does.
bool RewardCtrl::RewardTypeSwitch(const std::string& type, int value) {
  const engine::Vector3 start(static_cast<float>(engine::Screen::width()) * 0.5f,
                              static_cast<float>(engine::Screen::height()) * 0.5f, 0);
  const ResourcesType kind = RewardItem::ShownKind(type);
  switch (kind) {
    case ResourcesType::Coin:
    case ResourcesType::Money:
    case ResourcesType::Ticket:
    case ResourcesType::Diamond:
      UIServices::Current().FlyCoins(value, std::max(value, 10), start, type, Channel(type), true);
      return true;
    case ResourcesType::FreeChest:
    case ResourcesType::RareChest:
    case ResourcesType::EpicChest: {
      const ChestType chest = kind == ResourcesType::FreeChest  ? ChestType::Free
                              : kind == ResourcesType::RareChest ? ChestType::Rare
                                                                 : ChestType::Epic;
      // Chests ignore value: the number opened depends on doubleReward alone, so AdsEndDoubleClick
      // must set it before calling.
      if (doubleReward) ChestCtrl::Instance().OpenChests(chest, 2);
      else ChestCtrl::Instance().OpenChest(chest, nullptr);
      return true;
    }
    case ResourcesType::RareCard:
    case ResourcesType::EpicCard: {
      // A card milestone gives cards of a manager the player can still gain. With none to gain
      // it is claimed without cards, so the track behind it never locks.
      const DirectorQuality quality = kind == ResourcesType::RareCard ? DirectorQuality::Rare : DirectorQuality::Epic;
      DirectorManager* managers = DirectorManager::InstanceNull() ? nullptr : DirectorManager::Instance();
      const std::vector<int> gainable = managers ? managers->GetGainDirector(quality) : std::vector<int>{};
      if (gainable.empty()) {
        Log::Warn("RewardCtrl: no manager can take the cards of milestone " + std::to_string(index + 1) + " of " +
                  NowType + "; claimed without cards");
        return true;
      }
      // The upper bound has to be exclusive, as the result indexes the list; the list is known to
      // be non-empty here.
      const int pick = gainable[static_cast<size_t>(engine::Random::Global().Range(0, static_cast<int>(gainable.size())))];
      // At least one card is asked for, even when the label parsed to 0.
      return managers->AddDirectorCards(pick, std::max(1, value), "collection_card");
    }
    default:
      // A kind that grants nothing still counts as claimed, so it cannot block the milestones
      // after it.
      return true;
  }
}

void RewardCtrl::BtnEnd() {
  auto& items = rewardItems();
  // The item is marked with the old index, before the increment. Claiming the third milestone
  // marks position 2 and then saves 3.
  if (index >= 0 && index < static_cast<int>(items.size()))
    if (RewardItem* item = items[static_cast<size_t>(index)].get()) item->Get();
  index += 1;
  engine::PlayerPrefs::SetInt("NowReward" + NowType, index);
  GameGAEvent::Event(UIServices::Current().WorldID(), NowType + "GetRweard:" + std::to_string(index));
  const int m = NowType == "Relics" ? dataCout_relics : dataCout_customer;
  // With every milestone claimed nothing is left to press.
  if (index >= m) {
    Show(GetBtn, false);
    Show(GetText, false);
  }
  // Comes after the save, because ListSwitch reloads index from PlayerPrefs and would otherwise
  // offer the claimed milestone again.
  UpdateScrollRectView();
}

void RewardCtrl::BtnEnable(bool state) {
  for (engine::Button* b : {ClaimBtn.get(), DoubleBtn.get()})
    if (b) b->SetInteractable(state);
}
