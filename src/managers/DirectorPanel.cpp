/*
 * Draws the managers as cards grouped by building and runs the hire, level-up and diamond purchase
 * flows on them. Init clones the parking group for the other buildings, hands each manager to its
 * group through kGroups, then sorts and draws the cards. A card press leads to ShowCareState,
 * whose button goes to HireAction or UpgradeAction; when something is missing these open the
 * diamond prompt, and its button ends in Purchase. Manager state lives in the Director objects
 * held by DirectorManager, so the views keep no copy and must be redrawn after every change. Init
 * has to run before any card can be found or refreshed.
 */
#include "managers/DirectorPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "config/G.h"
#include "config/GameData.h"
#include "core/ResourcesChannel.h"
#include "core/AudioManager.h"
#include "core/GM.h"
#include "core/Log.h"
#include "core/UIServices.h"
#include "engine/animation/Animator.h"
#include "engine/core/ColorUtility.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/Input.h"
#include "engine/scene/Instantiate.h"
#include "managers/DirectorManager.h"
#include "ui/PanelStatus.h"
#include "ui/PathParts.h"
#include "ui/ToastManager.h"

namespace {
// The panel that woke last. Card presses and groups reach the panel through it instead of storing
// a raw pointer.
engine::Ref<DirectorPanel> current;

const engine::Color kWhite{1, 1, 1, 1};
engine::Color Short() {
  engine::Color c;
  engine::ColorUtility::TryParseHtmlString(DirectorPanel::kShortColour, c);
  return c;
}

// Null while no manager instance exists, so callers test the result before using it.
DirectorManager* Directors() { return DirectorManager::InstanceNull() ? nullptr : DirectorManager::Instance(); }
const GameData* Data() { return G::dc.gd.get(); }

std::string Head(const Director& d) { return "UI/Director/" + d.data->headIconName; }
// Art and card prices are chosen by this one test: any quality other than Rare takes the epic
// variant.
bool Rare(const Director& d) { return d.data->quality == DirectorQuality::Rare; }

// The building names the groups are matched by, with the group each one fills.
struct GroupOf {
  // Compared for equality with a manager's buildType. A manager whose buildType matches no entry
  // gets no card and no place in managerModulesDict.
  const char* building;
  // Pointers to members, so the table holds no panel: the same entries give the slot of whichever
  // panel applies them with this->*.
  engine::Ref<ManagerModule> DirectorPanel::*slot;
  std::string DirectorTextData::*title;
};
// Drives the assignment of managers in Init as well as the sort there and the card recovery in
// ShowPanel. A new building needs an entry here and a filled slot, because a null slot is skipped
// silently.
const GroupOf kGroups[] = {
    {"Parking", &DirectorPanel::parkingManager, &DirectorTextData::parkingCardName},
    {"Hall", &DirectorPanel::receptionManager, &DirectorTextData::hallCardName},
    {"Farewell", &DirectorPanel::churchManager, &DirectorTextData::churchCardName},
    {"Embalming", &DirectorPanel::morgueManager, &DirectorTextData::embalmingCardName},
    {"Staff", &DirectorPanel::staffLoungeManager, &DirectorTextData::staffCardName},
    {"Cemetery", &DirectorPanel::cemeteryManager, &DirectorTextData::cemeteryCardName},
    {"Vault", &DirectorPanel::vaultManager, &DirectorTextData::vaultCardName},
    // No title of its own: the special group is named as the vault's.
    {"Special", &DirectorPanel::specialManager, &DirectorTextData::vaultCardName},
};

}  // namespace

// ---- one group -----------------------------------------------------------------------------

DirectorPanel* ManagerModule::Panel() {
  if (!directorPanel) directorPanel = DirectorPanel::Current();
  return directorPanel.get();
}

// Takes the first child of "Product" as the template and remembers it. The lookup has to happen
// before DirectorCareSort, which moves the cards in front of the template.
engine::GameObject* ManagerModule::Template() {
  if (!manager1)
    if (engine::Transform* product = transform()->Find("Product"); product && product->childCount() > 0)
      manager1 = product->GetChild(0)->gameObject();
  return manager1.get();
}

void ManagerModule::ChnageName(const std::string& title) {
  if (!topText) topText = parts::Get<engine::Text>(transform(), "Top/Text");
  parts::SetText(topText.get(), title);
  gameObject()->SetName(title);
}

// Copies the template into a card for one manager and grows the group to fit. The Director is
// borrowed from DirectorManager, which owns it, so the group and its cards must not be used after
// that manager list is gone.
void ManagerModule::AddManagerCare(Director* director) {
  engine::GameObject* tmpl = Template();
  if (!tmpl || !director) return;
  // The template stays hidden and is never a card itself, which is why each copy is switched on
  // explicitly below.
  tmpl->SetActive(false);
  directors.push_back(director);
  engine::GameObject* card = engine::Instantiate(tmpl, tmpl->transform()->parent());
  card->SetName("Manager_" + std::to_string(director->id()));
  card->SetActive(true);
  directorsDict[director->id()] = card;
  const int id = director->id();
  const Director* d = director;
  // The state is read at press time, not when the card is built, so a card that starts out locked
  // begins to answer presses once its manager leaves Lock, without being bound again.
  parts::OnPress(card->transform(), "", [id, d] {
    if (d->state == DirectorState::Lock) return;
    if (DirectorPanel* p = DirectorPanel::Current()) p->ShowCareState(id);
  });
  // Cards start with the animator off; UpdataDirectorUI or OpenAnimator turns it on once the
  // manager is hired.
  if (auto* anim = card->GetComponent<engine::Animator>()) anim->SetEnabled(false);
  if (const DirectorUpgradeData* row = director->CurRow(); row && !row->effect.empty())
    if (DirectorManager* m = Directors())
      parts::SetSprite(card->transform(), "GainBgImage/Image", m->GetDirectorEffectSprite(row->effect.front()));
  // Three cards share a row, and each row after the first adds 434 to both heights. With 3 cards
  // rows is 0 and the group is 526.5 high; the fourth makes rows 1 and the height 960.5.
  const int rows = (static_cast<int>(directors.size()) - 1) / 3;
  parts::SetHeight(parts::Rect(transform()), 526.5f + 434.0f * static_cast<float>(rows));
  parts::SetHeight(parts::Rect(transform(), "Product"), 454.0f + 434.0f * static_cast<float>(rows));
}

// Sorts by the configured order, then moves the cards to match and draws them. The sort is stable,
// so managers with equal order keep the sequence in which they were added. Drawing comes last
// because a locked card's look depends on its neighbour in the sorted list.
void ManagerModule::DirectorCareSort() {
  std::stable_sort(directors.begin(), directors.end(),
                   [](const Director* a, const Director* b) { return a->data->order < b->data->order; });
  // Cards are placed from the front, which pushes the template back. From template, A, B, C with
  // the sorted order B, A, C, the children become B, A, C, template.
  for (size_t i = 0; i < directors.size(); ++i)
    if (engine::Transform* card = CardOf(directors[i]->id()))
      card->SetSiblingIndex(std::min(static_cast<int>(i), card->parent()->childCount() - 1));
  for (const Director* d : directors) UpdataDirectorUI(*d);
}

// Null both for an id this group does not hold and for a card whose object is gone.
engine::Transform* ManagerModule::CardOf(int id) const {
  auto it = directorsDict.find(id);
  return it == directorsDict.end() || !it->second ? nullptr : it->second->transform();
}

// These are the live cards, not copies. Whoever moves them elsewhere relies on RecoveryDirectorUI
// to bring them home.
std::vector<engine::Transform*> ManagerModule::Cards() const {
  std::vector<engine::Transform*> out;
  for (const Director* d : directors)
    if (engine::Transform* card = CardOf(d->id())) out.push_back(card);
  return out;
}

// Hides every state part, then shows what the manager's state needs. Lock and HoldButLock return
// early; Unlock and FullLevel share the rest. It can be called again at any time, since nothing
// depends on what the card showed before.
void ManagerModule::UpdataDirectorUI(const Director& d) {
  engine::Transform* card = CardOf(d.id());
  if (!card) {
    Log::Error("没有这个经理。id:" + std::to_string(d.id()));
    return;
  }
  DirectorPanel* panel = Panel();
  // The panel's own grey is preferred; the literal only serves a group that finds no panel.
  const engine::Color grey = panel ? panel->ashingColor : engine::Color{0.45f, 0.45f, 0.45f, 1};
  auto tint = [card](const engine::Color& c) {
    for (const char* p : {"", "ManagerImageBg", "ManagerImageBg/ManagerImage"}) parts::SetTint(card, p, c);
  };
  // Every state part starts hidden, so a card drawn again shows only what its state asks.
  for (const char* p : {"State/MaxText", "State/LockText", "State/UnlockTipText", "State/StarImage",
                        "State/UnlockButton", "State/BarBg", "RedNode", "LevelImage", "Upgrade", "GainBgImage"})
    parts::Show(card, p, false);

  if (d.state == DirectorState::Lock) {
    parts::Show(card, "State/LockText", true);
    tint(grey);
    // Only the first locked manager after a hired or held one shows its unlock condition. With
    // states Unlock, Lock, Lock, the second card shows the condition and the third the plain lock
    // text. The search compares addresses, so `d` must be the very object stored in `directors`,
    // not a copy.
    auto at = std::find(directors.begin(), directors.end(), &d);
    const bool next = at == directors.begin() || (at != directors.end() && (*(at - 1))->state != DirectorState::Lock);
    if (next) {
      parts::Show(card, "State/LockText", false);
      parts::Show(card, "State/UnlockTipText", true);
      if (d.data->employType == "level") {
        parts::SetText(card, "State/UnlockTipText",
                       "Unlock need\n" + d.data->buildType + " lv." + std::to_string(d.data->employCondition));
      } else if (d.data->employType == "star") {
        // A star condition swaps the text for the star picture and its number. An employType that
        // is neither "level" nor "star" leaves the tip visible with whatever text it already has.
        parts::Show(card, "State/UnlockTipText", false);
        parts::Show(card, "State/StarImage", true);
        parts::SetText(card, "State/StarImage/Text", std::to_string(d.data->employCondition));
      }
    }
    return;
  }
  // Set only past the Lock branch, so a locked card keeps the template's portrait.
  parts::SetSprite(card, "ManagerImageBg/ManagerImage", Head(d));
  if (d.state == DirectorState::HoldButLock) {
    tint(grey);
    parts::Show(card, "State/UnlockButton", true);
    parts::Show(card, "RedNode", d.IsCanUnlock());
    return;
  }
  tint(kWhite);
  if (auto* anim = card->gameObject()->GetComponent<engine::Animator>()) anim->SetEnabled(true);
  const int need = d.GetCurLevelNeedCardCount();
  if (d.state == DirectorState::Unlock) {
    parts::Show(card, "State/BarBg", true);
    // A need of zero counts as a full bar and avoids the division. With 3 cards of 12 the fill is
    // 0.25 and the text "3/12".
    parts::SetFill(card, "State/BarBg/Bar", need > 0 ? static_cast<float>(d.exp) / static_cast<float>(need) : 1.0f);
    parts::SetText(card, "State/BarBg/Bar/Text", std::to_string(d.exp) + "/" + std::to_string(need));
  }
  parts::Show(card, "LevelImage", true);
  parts::SetText(card, "LevelImage/Text", "Lv." + std::to_string(d.level));
  if (panel) {
    const bool rare = Rare(d);
    parts::SetSprite(card, "LevelImage", rare ? panel->rareLevelSprite : panel->epicLevelSprite);
    parts::SetSprite(card, "", rare ? panel->cardRareBgSprite : panel->cardEpicBgSpirte);
    parts::SetSprite(card, "ManagerImageBg", rare ? panel->cardRareSprite : panel->cardEpicSprite);
  }
  parts::Show(card, "Upgrade", d.IsCanUpGrade());
  parts::Show(card, "GainBgImage", true);
  // The effect value is a fraction, so it is scaled here: 0.125 appears as "+12.5%".
  parts::SetText(card, "GainBgImage/Text", fmt::format("+{:.1f}%", d.GetCurLevelEffectValue() * 100.0));
  // Comes after the common part because it has to switch off the upgrade mark that part may have
  // shown.
  if (d.state == DirectorState::FullLevel) {
    parts::Show(card, "State/BarBg", false);
    parts::Show(card, "Upgrade", false);
    parts::Show(card, "State/MaxText", true);
  }
}

// Takes lent cards back in sorted order. Running tweens are stopped first, since one still active
// could go on changing a card after its place and scale are restored.
void ManagerModule::RecoveryDirectorUI() {
  engine::Transform* product = transform()->Find("Product");
  if (!product) return;
  int i = 0;
  for (engine::Transform* card : Cards()) {
    engine::Tweens::KillTweensOf(card);
    // False keeps the card's local values instead of preserving its world placement under the new
    // parent.
    card->SetParent(product, false);
    card->SetSiblingIndex(std::min(i++, product->childCount() - 1));
    card->SetLocalScale({1, 1, 1});
  }
}

void ManagerModule::OpenAnimator(int id) {
  if (engine::Transform* card = CardOf(id))
    if (auto* anim = card->gameObject()->GetComponent<engine::Animator>()) anim->SetEnabled(true);
}

// ---- the panel -----------------------------------------------------------------------------

DirectorPanel* DirectorPanel::Current() { return current.get(); }

// Registers this panel as the current one and falls back to the first child when no panel object
// was assigned.
void DirectorPanel::Awake() {
  current = this;
  if (!panel && transform()->childCount() > 0) panel = transform()->GetChild(0)->gameObject();
}

void DirectorPanel::OnDestroy() {
  // Cleared only if it still points here, so destroying an old panel does not unregister one that
  // woke after it.
  if (current.get() == this) current = nullptr;
}

void DirectorPanel::Start() {
  if (const GameData* gd = Data())
    parts::SetText(transform(), "CareBlackBg/TipsBg/NeedBg/Image/Text", gd->directorTextData.directorDiamondsDisplaceText);
  engine::Ref<DirectorPanel> self(this);
  // `this` is used only while binding. The stored handler holds a Ref and checks it on every
  // press, so a press after the panel is gone does nothing.
  auto bind = [this, self](const char* path, void (DirectorPanel::*action)()) {
    parts::OnPress(transform(), path, [self, action] {
      if (DirectorPanel* p = self.get()) (p->*action)();
    });
  };
  bind("Panel/BG/ManagerBg/Bottom/ShopButton", &DirectorPanel::OpenShop);
  bind("Panel/BG/ManagerBg/CloseButton", &DirectorPanel::HidePanel);
  // The detail view and the prompt close without acting.
  parts::OnPress(transform(), "CareBlackBg/CareStateBg/CloseButton", [self] {
    if (DirectorPanel* p = self.get()) parts::Show(p->transform(), "CareBlackBg", false);
  });
  parts::OnPress(transform(), "CareBlackBg/TipsBg/CloseButton", [self] {
    if (DirectorPanel* p = self.get()) parts::Show(p->transform(), "CareBlackBg", false);
  });
}

void DirectorPanel::Update() {
  if (GM::developer && engine::Input::GetKeyDown(engine::KeyCode::M)) ShowPanel(0);
}

void DirectorPanel::OpenShop() {
  HidePanel();
  if (openChestShop) openChestShop();
}

engine::Transform* DirectorPanel::CareState() const { return transform()->Find("CareBlackBg/CareStateBg"); }
engine::Transform* DirectorPanel::TipsBg() const { return transform()->Find("CareBlackBg/TipsBg"); }

// Clones the parking group into `slot`. This must happen while that group has no cards yet, or the
// copy would bring along cards that belong to parking's managers. Returns null without a parking
// group.
ManagerModule* DirectorPanel::CreateManagerModule(engine::Ref<ManagerModule>& slot, const std::string& picture) {
  ManagerModule* tmpl = parkingManager.get();
  if (!tmpl) return nullptr;
  engine::Transform* parent = tmpl->transform()->parent();
  ManagerModule* made = engine::Instantiate(tmpl, parent);
  made->transform()->SetAsLastSibling();
  // The copied bookkeeping is dropped so that the new group starts empty and looks up its template
  // and title text under its own transform, not the parking group's.
  made->directorsDict.clear();
  made->directors.clear();
  made->manager1 = nullptr;
  made->topText = nullptr;
  if (engine::Image* img = parts::Get<engine::Image>(made->transform(), "Top/DiamondsImage"); img && !picture.empty()) {
    img->SetSprite(picture);
    img->SetNativeSize();
  }
  slot = made;
  return made;
}

// Builds the groups once; later calls return at once, so callers may use it freely as a
// precondition. The order matters: groups are cloned before cards are added, and cards are added
// before sorting and before the content height is summed.
void DirectorPanel::Init() {
  if (isInit) return;
  isInit = true;
  const GameData* gd = Data();
  DirectorManager* m = Directors();
  if (!gd || !m || !parkingManager) return;
  // Written before the cloning, so every copied group carries the same bottom text.
  parts::SetText(parkingManager->transform(), "Bottom/Text", gd->directorTextData.directorBottomText);
  engine::Ref<ManagerModule>* made[] = {&receptionManager, &churchManager,      &morgueManager,
                                        &staffLoungeManager, &cemeteryManager, &vaultManager};
  // Entry 0 of moduleSprites is passed over because the parking group is not cloned: the reception
  // group takes entry 1 and the vault group entry 6. If the list is too short, an empty name is
  // passed and the copy keeps the template's picture.
  for (size_t i = 0; i < std::size(made); ++i)
    CreateManagerModule(*made[i], i + 1 < moduleSprites.size() ? moduleSprites[i + 1] : std::string());
  for (const auto& d : m->directors()) {
    const GroupOf* group = nullptr;
    for (const GroupOf& g : kGroups)
      if (d->data->buildType == g.building) group = &g;
    // The special group is not among the clones above, so its slot is filled only if the scene
    // assigned it. A manager whose group is null is skipped.
    ManagerModule* module = group ? (this->*(group->slot)).get() : nullptr;
    if (!module) continue;
    module->AddManagerCare(d.get());
    managerModulesDict[d->id()] = module;
    module->ChnageName(gd->directorTextData.*(group->title));
  }
  for (const GroupOf& g : kGroups)
    if (ManagerModule* module = (this->*(g.slot)).get()) module->DirectorCareSort();
  // The scroll content is 400 plus the heights of its children. Three groups of 526.5 give 1979.5.
  // The groups must have their final heights by now.
  if (engine::RectTransform* content = parts::Rect(panel ? panel->transform() : nullptr, "BG/ManagerBg/CaretPanel")) {
    float height = 400;
    for (engine::Transform* child : content->children())
      if (engine::RectTransform* r = parts::Rect(child)) height += r->sizeDelta().y;
    parts::SetHeight(content, height);
  }
}

// Redraws one card and silently ignores a manager that was given no group.
void DirectorPanel::UpdataDirectorUI(const Director& director) {
  auto it = managerModulesDict.find(director.id());
  if (it != managerModulesDict.end() && it->second) it->second->UpdataDirectorUI(director);
}

// Opens the panel, optionally scrolled to the group of manager `id`; 0 means no particular
// manager. An already built panel refreshes each manager's state and card first, while the first
// opening leaves the drawing to Init.
void DirectorPanel::ShowPanel(int id) {
  DirectorManager* m = Directors();
  if (isInit && m) {
    for (const auto& d : m->directors()) {
      auto it = managerModulesDict.find(d->id());
      if (it == managerModulesDict.end() || !it->second) {
        Log::Error("没有这个经理数据啊！ id：" + std::to_string(d->id()));
        continue;
      }
      // The state has to be brought up to date before the card is drawn from it. Managers are
      // visited in configuration order.
      d->UpdataGainState();
      it->second->UpdataDirectorUI(*d);
    }
    auto it = managerModulesDict.find(id);
    // Moves the content up so that the group comes near the top of the view. A group at y -900
    // gives a content y of 790; the horizontal position is left alone.
    if (id != 0 && it != managerModulesDict.end() && it->second)
      if (engine::RectTransform* content = parts::Rect(panel->transform(), "BG/ManagerBg/CaretPanel"))
        if (engine::RectTransform* group = parts::Rect(it->second->transform()))
          content->SetAnchoredPosition({content->anchoredPosition().x, -110.0f - group->anchoredPosition().y});
  } else {
    Init();
  }
  // Runs on every opening because the cards may be sitting in the upgrade panel's manager tab.
  for (const GroupOf& g : kGroups)
    if (ManagerModule* module = (this->*(g.slot)).get()) module->RecoveryDirectorUI();
  if (engine::GameObject* p = panel.get()) p->SetActive(true);
  PanelStatus::IsPopUpShow(true, this);
}

void DirectorPanel::HidePanel() {
  if (engine::GameObject* p = panel.get()) p->SetActive(false);
  PanelStatus::IsPopUpShow(false, this);
  // Hires and level-ups made while the panel was open may have changed what the dot should say, so
  // it is worked out again on closing.
  ShowRedNode();
}

// Lights the dot if at least one manager can be hired or levelled up. The state test keeps
// managers at full level from lighting it.
void DirectorPanel::ShowRedNode() {
  bool lit = false;
  if (DirectorManager* m = Directors())
    for (const auto& d : m->directors())
      lit = lit || d->IsCanUnlock() || (d->state == DirectorState::Unlock && d->IsCanUpGrade());
  if (engine::GameObject* dot = redNode.get()) dot->SetActive(lit);
}

// Builds the cards if needed and opens the detail view without activating the card list. Unknown
// and locked managers are ignored.
void DirectorPanel::GetDirectorUpgrade(int id) {
  Init();
  DirectorManager* m = Directors();
  const Director* d = m ? m->Find(id) : nullptr;
  if (d && d->state != DirectorState::Lock) ShowCareState(*d);
}

void DirectorPanel::ShowCareState(int id) {
  DirectorManager* m = Directors();
  const Director* d = m ? m->Find(id) : nullptr;
  if (!d) {
    Log::Error("没有这个经理");
    return;
  }
  ShowCareState(*d);
}

// Formats with three decimals and strips trailing zeros. The decimal point stops the stripping, so
// 10 goes from "10.000" to "10." to "+10%" and keeps its own zero, while 12.5 gives "+12.5%". A
// tiny negative value rounds to "-0" and is shown as "+0%".
std::string DirectorPanel::Percent(double value) {
  std::string s = fmt::format("{:.3f}", value);
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  if (s == "-0") s = "0";
  return "+" + s + "%";
}

// Levels count from 1 and rows from 0, so the row at index `level` is the next level's. Returns 0
// for an unhired manager and at the last row, where there is no next one.
double DirectorPanel::NextGain(const Director& d) {
  if (d.level < 1 || d.level >= d.RowCount()) return 0;
  const auto& next = d.data->directorUpgradeData[static_cast<size_t>(d.level)];
  const double nextValue = next.effectValues.empty() ? 0 : Director::EffectValueForDisplay(next.effectValues.front());
  // Works in steps of a tenth of a percent, which removes floating-point residue. From 0.10 to
  // 0.125 the difference is 25 steps, returned as 2.5.
  const double steps = std::nearbyint((nextValue - d.GetCurLevelEffectValue()) * 1000.0);  // halves to even
  return steps * 0.1;
}

void DirectorPanel::QualityArt(const Director& d) {
  engine::Transform* care = CareState();
  const bool rare = Rare(d);
  parts::SetSprite(care, "Manager", rare ? cardRareBgSprite : cardEpicBgSpirte);
  parts::SetSprite(care, "Manager/ManagerImageBg", rare ? cardRareSprite : cardEpicSprite);
  parts::SetSprite(care, "QualityImage", rare ? rareSprite : epicSprite);
  parts::SetSprite(care, "Manager/LevelImage", rare ? rareLevelSprite : epicLevelSprite);
  for (const char* p : {"UpgradeState/ClickButton/Unlock/CareImage", "UpgradeState/ClickButton/Upgrade/CareImage"})
    parts::SetSprite(care, p, rare ? rareCardSprite : epicCardSprite);
}

// Fills the detail view from the manager's present state and binds its one button to hiring or
// levelling up. Everything both cases share is set first, then the unhired case returns early.
// Call it again after each change, because nothing here updates by itself.
void DirectorPanel::ShowCareState(const Director& d) {
  engine::Transform* care = CareState();
  if (!care) return;
  careId_ = d.id();
  parts::Show(transform(), "CareBlackBg", true);
  parts::Show(care, true);
  parts::Show(TipsBg(), false);
  const DirectorUpgradeData* row = d.CurRow();
  parts::SetText(care, "NameText", d.data->name);
  parts::SetText(care, "EffectBg/Explain", d.data->dec);
  parts::SetText(care, "EffectBg/ExplainBgImage/ExplainText",
                 row && !row->effectExplain.empty() ? row->effectExplain.front() : std::string());
  if (DirectorManager* m = Directors(); m && row && !row->effect.empty())
    parts::SetSprite(care, "EffectBg/GainBgImage/Gain", m->GetDirectorEffectSprite(row->effect.front()));

  parts::Show(care, "EffectBg/GainBgImage/UpImage", true);
  // Before the hire the current bonus reads "+0%" and the whole value of the row is announced as
  // the gain. Afterwards the gain is only the difference to the next level, and it is hidden at
  // the last one.
  if (!d.IsUnlock()) {
    parts::SetText(care, "EffectBg/GainBgImage/GainText", Percent(0));
    const double first = row && !row->effectValues.empty() ? Director::EffectValueForDisplay(row->effectValues.front()) : 0;
    parts::SetText(care, "EffectBg/GainBgImage/UpImage/UpGainText", Percent(first * 100.0));
  } else {
    parts::SetText(care, "EffectBg/GainBgImage/GainText", Percent(d.GetCurLevelEffectValue() * 100.0));
    if (d.level < d.RowCount())
      parts::SetText(care, "EffectBg/GainBgImage/UpImage/UpGainText", Percent(NextGain(d)));
    else
      parts::Show(care, "EffectBg/GainBgImage/UpImage", false);
  }
  parts::SetFirstChildText(care, "Manager/LevelImage", "Lv." + std::to_string(d.level));
  parts::Show(care, "Manager/RedNode", false);
  parts::SetSprite(care, "Manager/ManagerImageBg/ManagerImage", Head(d));
  parts::Show(care, "Manager/State/MaxText", false);
  parts::Show(care, "Manager/State/BarBg", true);
  parts::Show(care, "UpgradeState/ClickButton", true);
  parts::OnPress(care, "UpgradeState/ClickButton", nullptr);
  QualityArt(d);

  auto tint = [care](const engine::Color& c) {
    for (const char* p : {"Manager", "Manager/ManagerImageBg", "Manager/ManagerImageBg/ManagerImage"})
      parts::SetTint(care, p, c);
  };
  const engine::Color shortColour = Short();
  const int id = d.id();
  engine::Ref<DirectorPanel> self(this);
  if (d.state == DirectorState::HoldButLock || d.state == DirectorState::Lock) {
    parts::Show(care, "Manager/LevelImage", false);
    parts::Show(care, "UpgradeState/ClickButton/Unlock", true);
    parts::Show(care, "UpgradeState/ClickButton/Upgrade", false);
    tint(ashingColor);
    // Hiring needs cards only, so this branch compares exp with unlockCount and shows no coins.
    const std::string count = std::to_string(d.exp) + "/" + std::to_string(d.data->unlockCount);
    parts::SetFirstChildText(care, "UpgradeState/ClickButton/Unlock/CareImage", count);
    parts::SetFirstChildText(care, "Manager/State/BarBg/Bar", count);
    parts::SetFill(care, "Manager/State/BarBg/Bar",
                   d.data->unlockCount > 0 ? static_cast<float>(d.exp) / static_cast<float>(d.data->unlockCount) : 1.0f);
    if (engine::Transform* img = parts::At(care, "UpgradeState/ClickButton/Unlock/CareImage"))
      parts::SetTextColor(img->GetChild(0), "", d.exp >= d.data->unlockCount ? kWhite : shortColour);
    // The handler keeps the id and not the Director, which HireAction looks up afresh on each
    // press.
    parts::OnPress(care, "UpgradeState/ClickButton", [self, id] {
      if (DirectorPanel* p = self.get()) p->HireAction(id);
    });
    return;
  }
  parts::Show(care, "Manager/LevelImage", true);
  parts::Show(care, "UpgradeState/ClickButton/Upgrade", true);
  parts::Show(care, "UpgradeState/ClickButton/Unlock", false);
  tint(kWhite);
  const int need = d.GetCurLevelNeedCardCount();
  const int coins = UIServices::Current().GetCurResources(ResourcesType::Coin);
  const int needCoin = d.GetCurLevelNeedCoin();
  const std::string count = G::FormatNum(d.exp) + "/" + G::FormatNum(need);
  parts::SetFirstChildText(care, "Manager/State/BarBg/Bar", count);
  parts::SetFirstChildText(care, "UpgradeState/ClickButton/Upgrade/CareImage", count);
  parts::SetFill(care, "Manager/State/BarBg/Bar", need > 0 ? static_cast<float>(d.exp) / static_cast<float>(need) : 1.0f);
  parts::SetFirstChildText(care, "UpgradeState/ClickButton/Upgrade/Coin", G::FormatNum(coins) + "/" + G::FormatNum(needCoin));
  if (engine::Transform* img = parts::At(care, "UpgradeState/ClickButton/Upgrade/CareImage"))
    parts::SetTextColor(img->GetChild(0), "", d.exp >= need ? kWhite : shortColour);
  if (engine::Transform* coin = parts::At(care, "UpgradeState/ClickButton/Upgrade/Coin"))
    parts::SetTextColor(coin->GetChild(0), "", coins >= needCoin ? kWhite : shortColour);
  parts::OnPress(care, "UpgradeState/ClickButton", [self, id] {
    if (DirectorPanel* p = self.get()) p->UpgradeAction(id);
  });
  // Comes after the common part to hide the bar and the button it prepared, since a manager at
  // full level has nothing left to buy.
  if (d.state == DirectorState::FullLevel) {
    parts::Show(care, "Manager/State/BarBg", false);
    parts::Show(care, "UpgradeState/ClickButton", false);
    parts::Show(care, "Manager/State/MaxText", true);
  }
}

// Hires when the manager is ready, otherwise offers to buy what is missing. The views are redrawn
// only after Unlock, as they read the new state.
void DirectorPanel::HireAction(int id) {
  DirectorManager* m = Directors();
  Director* d = m ? m->Find(id) : nullptr;
  if (!d) return;
  if (!d->IsCanUnlock()) {
    ShowDiamondBuyCardAndCoin(*d);
    return;
  }
  d->Unlock();
  // This hides the red mark, so the mark has to be set after it.
  ShowCareState(*d);
  UpdataDirectorUI(*d);
  parts::Show(CareState(), "Manager/RedNode", true);  // the new-hire mark
  if (auto it = managerModulesDict.find(id); it != managerModulesDict.end() && it->second) it->second->OpenAnimator(id);
  UnlockAnimation();
}

void DirectorPanel::UpgradeAction(int id) {
  DirectorManager* m = Directors();
  Director* d = m ? m->Find(id) : nullptr;
  if (!d) return;
  // Covers missing cards as well as missing coins; the prompt then shows which of them is short.
  if (!d->IsCanUpGrade()) {
    ShowDiamondBuyCardAndCoin(*d);
    return;
  }
  m->DirectorUpgrade(id);
  ShowCareState(*d);
  UpdataDirectorUI(*d);
  UnlockAnimation();
}

// Counts what the next step still lacks, never below zero: cards alone before the hire, cards and
// coins after it. With 7 cards of 10, 3 are missing.
DirectorPanel::Shortfall DirectorPanel::MissingOf(const Director& d) {
  Shortfall s;
  if (d.state == DirectorState::Lock || d.state == DirectorState::HoldButLock) {
    s.cards = std::max(0, d.data->unlockCount - d.exp);
  } else {
    s.cards = std::max(0, d.GetCurLevelNeedCardCount() - d.exp);
    s.coins = std::max(0, d.GetCurLevelNeedCoin() - UIServices::Current().GetCurResources(ResourcesType::Coin));
  }
  const GameData* gd = Data();
  const DiamondsValue prices = gd ? gd->diamondsValue : DiamondsValue{};
  // Summed in 64 bits and then capped at INT32_MAX, so a large shortage cannot wrap into a small
  // or negative price. For example, 3 missing cards at a price of 20 and no missing coins cost 60.
  const int64_t price = int64_t{s.coins} * prices.coin + int64_t{s.cards} * (Rare(d) ? prices.rareCard : prices.epicCard);
  s.price = static_cast<int>(std::min<int64_t>(price, INT32_MAX));
  return s;
}

// Replaces the detail view with the prompt; both share the dark background. Only the missing kinds
// are pictured, and both stay visible when cards and coins are short.
void DirectorPanel::ShowDiamondBuyCardAndCoin(const Director& d) {
  engine::Transform* tips = TipsBg();
  if (!tips) return;
  parts::Show(transform(), "CareBlackBg", true);
  parts::Show(tips, true);
  parts::Show(CareState(), false);
  parts::SetSprite(tips, "NeedBg/NeedBlackImage/CareImage", Rare(d) ? rareCardSprite : epicCardSprite);
  const Shortfall s = MissingOf(d);
  parts::SetText(tips, "NeedBg/NeedBlackImage/CareImage/Text", G::FormatNum(s.cards));
  parts::SetText(tips, "NeedBg/NeedBlackImage/CoinImage/Text", G::FormatNum(s.coins));
  parts::SetText(tips, "ClickButton/Text", std::to_string(s.price));
  parts::Show(tips, "NeedBg/NeedBlackImage/CareImage", true);
  parts::Show(tips, "NeedBg/NeedBlackImage/CoinImage", true);
  if (s.coins == 0)
    parts::Show(tips, "NeedBg/NeedBlackImage/CoinImage", false);
  else if (s.cards == 0)
    parts::Show(tips, "NeedBg/NeedBlackImage/CareImage", false);
  engine::Ref<DirectorPanel> self(this);
  const int id = d.id();
  parts::OnPress(tips, "ClickButton", [self, id] {
    if (DirectorPanel* p = self.get()) p->Purchase(id);
  });
}

// Pays for the shortage and then carries out the hire or level-up in the same press. If the
// payment fails, nothing is granted and the prompt stays open.
void DirectorPanel::Purchase(int id) {
  DirectorManager* m = Directors();
  Director* d = m ? m->Find(id) : nullptr;
  if (!d) return;
  // Worked out again at the press instead of taken from the prompt, since cards or coins may have
  // changed since it was drawn. A price of 0 skips the payment.
  const Shortfall s = MissingOf(*d);
  UIServices& hub = UIServices::Current();
  // The diamonds go first; what they buy is granted only once the hub took them.
  if (hub.GetCurResources(ResourcesType::Diamond) < s.price ||
      (s.price > 0 && !hub.UseDiamonds(s.price, "direcotr_upgrade_cost_diamonds:"))) {
    ToastManager::Show("Not enough diamond :(", 1.0f);
    return;
  }
  parts::Show(TipsBg(), false);
  // Cards and coins are credited before the hire or level-up below, which needs them in place.
  if (s.cards > 0) m->AddDirectorCards(id, s.cards, "director_panel");
  if (s.coins > 0) hub.AddCoin(s.coins, ResourcesChannel::DirecotrUpgradeCostDiamonds);
  // Unlike HireAction and UpgradeAction, this goes straight to the step without asking again
  // whether it is possible, because the shortage has just been filled.
  if (d->state == DirectorState::HoldButLock) {
    d->Unlock();
    if (auto it = managerModulesDict.find(id); it != managerModulesDict.end() && it->second) it->second->OpenAnimator(id);
  } else {
    m->DirectorUpgrade(id);
  }
  UpdataDirectorUI(*d);
  UnlockAnimation();
  ShowCareState(*d);
}

void DirectorPanel::UnlockAnimation() { StartRoutine(LevelUpEffect(), "LevelUp"); }

// Plays the sound and shows a copy of the effect for one second.
engine::Routine DirectorPanel::LevelUpEffect() {
  // Waiting a frame lets the caller finish first: Purchase starts this routine before it redraws
  // the detail view.
  co_await engine::NextFrame();
  if (AudioManager* audio = AudioManager::instance.get()) audio->Star();
  engine::Transform* fx = parts::At(CareState(), "Manager/ManagerImageBg/UIFx_LvUp");
  // The copy is switched on and destroyed afterwards, so the original stays in place for the next
  // time. Without an effect object only the sound and the tint remain.
  engine::GameObject* copy = fx ? engine::Instantiate(fx->gameObject(), fx->parent()) : nullptr;
  if (copy) copy->SetActive(true);
  parts::SetTint(CareState(), "Manager/ManagerImageBg/ManagerImage", kWhite);
  co_await engine::WaitForSeconds(1.0f);
  if (copy) engine::Destroy(copy);
}
