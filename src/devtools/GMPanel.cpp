/*
 * Builds the developer panel from its prefab and ties its buttons to operations on the game. Awake
 * finds the widgets by node name, Start schedules InitGM, and InitGM walks one table to attach a
 * listener to each button it finds. The operations hand their work to the hub, the event bus, the
 * chest controller or the stored preferences, and those that store a level or a day then reload
 * the level. Update refreshes the debug labels and the tab tints only while the part that shows
 * them is open. A widget that wasn't found stays null and is skipped where it is used.
 */
#include "devtools/GMPanel.h"

#include <cmath>
#include <limits>
#include <type_traits>

#include <fmt/format.h>

#include "config/ConfigEnums.h"
#include "config/ConfigRecords.h"
#include "config/G.h"
#include "config/GameData.h"
#include "config/ResourcesRecords.h"
#include "core/GameEventKey.h"
#include "core/GameLinks.h"
#include "core/Log.h"
#include "core/LogicNodeMgr.h"
#include "core/MissionConditionType.h"
#include "core/TimeManager.h"
#include "core/UIServices.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"
#include "facilities/arrivals/Factory.h"
#include "facilities/arrivals/Vault.h"
#include "facilities/final_rest/Cemetery.h"
#include "managers/ChestCtrl.h"
#include "offers/AdsCtrl.h"
#include "offers/AdsSceneInteraction.h"
#include "ui/FPSCounter.h"
#include "ui/SceneCanvas.h"
#include "upgrades/CostStatus.h"

using engine::PlayerPrefs;

namespace {

constexpr int kBigMoney = 100000000;
constexpr int kSmallMoney = 1000;
constexpr int kDiamonds = 1000;
constexpr int kCoins = 1000;
// The value UpgradeUIHideTime switches to from 0. The caption kDelayOff spells out the same 3
// seconds, so the two have to change together.
constexpr int kDelaySeconds = 3;
constexpr float kInitDelay = 0.1f;
// What skipping the tutorial buys: the first reception desk and the first morgue table.
constexpr int kHall = 11, kHallUnit = 11011;
constexpr int kEmbalming = 13, kEmbalmingUnit = 13011;
const engine::Color kTabOn{0.30f, 0.80f, 0.35f, 1.0f};

// Asked for at every call and not kept, so an operation works on whichever hub is current when its
// button is pressed.
UIServices& Hub() { return UIServices::Current(); }
int World() { return Hub().WorldID(); }

// Finds a node by name at any depth under `root`, so nodes can be regrouped in the prefab but not
// renamed. A missing node is logged and gives null; a node that lacks the component T gives null
// without a log line.
template <class T>
T* Below(engine::Transform* root, std::string_view name) {
  engine::Transform* t = root ? root->FindDeep(name) : nullptr;
  if (!t) {
    Log::Warn("GMPanel: no '{}' in the panel", name);
    return nullptr;
  }
  // A GameObject is the node itself and not a component on it, so it can't go through
  // GetComponent.
  if constexpr (std::is_same_v<T, engine::GameObject>) {
    return t->gameObject();
  } else {
    return t->gameObject()->GetComponent<T>();
  }
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

// Reads the object's own switch, not its parents', which is the same switch SetActive writes; a
// null reference counts as hidden.
bool Showing(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (label) label->SetText(text);
}

void Tint(const engine::Ref<engine::Button>& button, const engine::Color& colour) {
  if (!button) return;
  if (auto* image = button->gameObject()->GetComponent<engine::Image>()) image->SetColor(colour);
}

}  // namespace

// Gives null when the developer switch is off, there is no canvas, the prefab doesn't load or its
// root carries no GMPanel, so callers must expect null. Only the failed load is logged.
GMPanel* GMPanel::Attach(engine::Transform* canvas) {
  if (!GM::developer || !canvas) return nullptr;
  std::string error;
  auto prefab = engine::Prefab::Load(kPrefab, &error);
  if (!prefab) {
    Log::Error("GMPanel: the developer panel can't load: " + error);
    return nullptr;
  }
  engine::GameObject* go = engine::Instantiate(*prefab, canvas);
  return go ? go->GetComponent<GMPanel>() : nullptr;
}

// The base class wakes first. The names are the prefab's node names, odd spellings included, and
// have to match it exactly.
void GMPanel::Awake() {
  GM::Awake();
  engine::Transform* root = transform();
  panel = Below<engine::GameObject>(root, "panel");
  showPanelButton = Below<engine::Button>(root, "showPanelButton");
  resourceButton = Below<engine::Button>(root, "resourceButton");
  functionButton = Below<engine::Button>(root, "functionButton");
  settingButton = Below<engine::Button>(root, "settingButton");
  resourceSpace = Below<engine::GameObject>(root, "resourceSpace");
  functionSpace = Below<engine::GameObject>(root, "functionSpace");
  settingSpace = Below<engine::GameObject>(root, "settingSpace");
  upgradeHideUIDelayBtn = Below<engine::Button>(root, "upgradeHideUIDelayBtn");
  levelText = Below<engine::Text>(root, "levelText");
  textPanel = Below<engine::GameObject>(root, "textPanel");
  SumOfAllUnitsText = Below<engine::Text>(root, "SumOfAllUnitsText");
  dayTimeText = Below<engine::Text>(root, "dayTimeText");
  allTimeText = Below<engine::Text>(root, "allTimeText");
  cameraPostionText = Below<engine::Text>(root, "cameraPostionText");
  sumMoneyText = Below<engine::Text>(root, "sumMoneyText");
  gratuitySumText = Below<engine::Text>(root, "gratuitySumText");
  offlineMoney = Below<engine::Text>(root, "offlineMoney");
  oneMoney = Below<engine::Text>(root, "oneMoney");
  fPSCounter = Below<FPSCounter>(root, "FPSCounter");
  wipeConfirm = Below<engine::GameObject>(root, "wipeConfirm");
}

void GMPanel::Start() {
  // The delayed call holds a Ref and tests it, because the panel may be destroyed before the delay
  // is over.
  engine::Ref<GMPanel> self(this);
  Invoke("InitGM", kInitDelay, [self] {
    if (self) self->InitGM();
  });
}

// Every button and the operation it runs, bound once when the panel initialises.
const std::vector<GMPanel::Binding>& GMPanel::Bindings() {
  // Built on the first call and shared afterwards. Operations that take an amount are wrapped in
  // lambdas, since a member pointer alone can't carry the argument. A new button needs a row here
  // and a node of the same name that has a Button on it.
  static const std::vector<Binding> kBindings = {
      {"showPanelButton", &GMPanel::ShowPanel},
      {"panel", &GMPanel::HidePanel},
      {"resourceButton", &GMPanel::ShowResourceSpace},
      {"functionButton", &GMPanel::ShowFunctionSpace},
      {"settingButton", &GMPanel::ShowSettingSpace},
      {"addlevel", &GMPanel::AddLevel},
      {"lossLevel", &GMPanel::LossLevel},
      {"determineLevel", &GMPanel::GotoLevel},
      {"addVisitor", &GMPanel::AddVisitor},
      {"addMoney", [](GMPanel& p) { p.AddMoney(kBigMoney); }},
      {"add1Kbtn", [](GMPanel& p) { p.AddMoney(kSmallMoney); }},
      {"addDiamond", &GMPanel::AddDiamond},
      {"addCoinButton", &GMPanel::AddCoin},
      {"addStar", &GMPanel::AddStar},
      {"staranishow", &GMPanel::StarAniShow},
      {"resetData", &GMPanel::ResetData},
      {"wipeYes", &GMPanel::ConfirmResetData},
      {"wipeNo", &GMPanel::CancelResetData},
      {"addVisitorButton", &GMPanel::SetAddBisitorButton},
      {"oneSpeedButton", &GMPanel::OneSpeed},
      {"fiveSpeedButton", &GMPanel::FiveSpeed},
      {"cancelGuideButton", &GMPanel::CancelGuide},
      {"textPanelBtn", &GMPanel::TextPanelEnable},
      {"fpsBtn", &GMPanel::FpsBtnOnClick},
      {"showOrHideUIBtn", &GMPanel::ShowOrHideUI},
      {"upgradeHideUIDelayBtn", &GMPanel::UpgradeUIHideTime},
      {"cancelStarsButton", &GMPanel::CancelStars},
      {"companyUpLevelButton", &GMPanel::CompanyUpLevel},
      {"scene_1", &GMPanel::LoadScene1},
      {"scene_2", &GMPanel::LoadScene2},
      {"nextDayButton", &GMPanel::NextDay},
      {"showDailyLogin", &GMPanel::ShowDailyLogin},
      {"openChest", &GMPanel::OpenFreeChest},
      {"openChestTip", &GMPanel::OpenRareChest},
      {"epicChest", &GMPanel::OpenEpicChest},
      {"specialChest", &GMPanel::OpenSpecialChest},
      {"showMunicipalPanel", &GMPanel::ShowMunicipalPanel},
      {"addMunicipalProgress", [](GMPanel& p) { p.AddMunicipalProgress(5); }},
      {"addMunicipal50Progress", [](GMPanel& p) { p.AddMunicipalProgress(50); }},
  };
  return kBindings;
}

void GMPanel::InitGM() {
  // Guards the listeners alone: running InitGM again would otherwise add a second set, and one
  // press of addMoney would then pay twice. The settings below are read again on each call.
  if (!bound_) {
    bound_ = true;
    engine::Ref<GMPanel> self(this);
    for (const Binding& b : Bindings()) {
      auto* button = Below<engine::Button>(transform(), b.button);
      if (!button) continue;
      // The listener keeps its own copy of the operation, and tests the panel before it runs it.
      auto operation = b.operation;
      button->onClick.AddListener([self, operation] {
        if (self) operation(*self.get());
      });
    }
  }
  // A key that was never stored reads as 1, so the add-guest button counts as shown by default.
  isShowAddVisitorButton = PlayerPrefs::GetInt(ADD_VISITOR_BUTTON, 1) == 1;
  if (Factory* factory = Factory::Instance()) addVisitorBtn = factory->addCarBtn;
  // The level buttons start from the level being played, not from the header's initial 1.
  aimLevel = GameLinks::CurLevel();
  RefreshLevelText();
}

void GMPanel::RefreshLevelText() { SetLabel(levelText, "Level:" + std::to_string(aimLevel)); }

void GMPanel::ShowPanel() {
  SetActive(panel, true);
  if (showPanelButton) showPanelButton->gameObject()->SetActive(false);
}

void GMPanel::HidePanel() {
  SetActive(panel, false);
  if (showPanelButton) showPanelButton->gameObject()->SetActive(true);
}

// Turns on the page that is `shown` and turns the others off in the same pass, so at most one page
// is open. With null, all of them close.
void GMPanel::ShowSpace(engine::GameObject* shown) {
  for (const auto* space : {&resourceSpace, &functionSpace, &settingSpace})
    if (*space) (*space)->SetActive(space->get() == shown);
}

void GMPanel::ShowResourceSpace() { ShowSpace(resourceSpace.get()); }
void GMPanel::ShowFunctionSpace() { ShowSpace(functionSpace.get()); }
void GMPanel::ShowSettingSpace() { ShowSpace(settingSpace.get()); }

// Changes only the number on the panel; nothing is stored or loaded until GotoLevel. At the
// largest int it stays put, as one more would overflow.
void GMPanel::AddLevel() {
  if (aimLevel < std::numeric_limits<int>::max()) ++aimLevel;
  RefreshLevelText();
}

// Level 1 is the floor: from 2 it goes to 1, and another press does nothing.
void GMPanel::LossLevel() {
  if (aimLevel <= 1) return;
  --aimLevel;
  RefreshLevelText();
}

// Stores the chosen level first, so that it is already in the preferences when the reload begins.
void GMPanel::GotoLevel() {
  PlayerPrefs::SetInt("Level", aimLevel);
  Hub().ReloadLevel();
}

void GMPanel::AddVisitor() {
  if (Factory* factory = Factory::Instance()) factory->VisitorCrossTheThreshold();
}

void GMPanel::AddMoney(int amount) { Hub().AddMoney(amount, "GM", true); }
void GMPanel::AddDiamond() { Hub().AddDiamonds(kDiamonds, "GM"); }
void GMPanel::AddCoin() { Hub().AddCoin(kCoins, "GM"); }
void GMPanel::AddStar() { Hub().UpgradeStar(); }
void GMPanel::StarAniShow() { Hub().StarEffectTest(); }

// Only opens the question; nothing is deleted until ConfirmResetData runs.
void GMPanel::ResetData() { SetActive(wipeConfirm, true); }
void GMPanel::CancelResetData() { SetActive(wipeConfirm, false); }

void GMPanel::ConfirmResetData() {
  SetActive(wipeConfirm, false);
  // Only the game's own store: the log and the service stand-ins' files stay.
  PlayerPrefs::DeleteAll();
  // The emptied store is saved before the hub is told and the level reloads, so both start after
  // the wipe.
  PlayerPrefs::Save();
  Hub().AppResetStart();
  Hub().ReloadLevel();
}

// Flips the stored flag and applies it at once. With no stored value the default 1 applies, so the
// first press stores 0 and hides the button.
void GMPanel::SetAddBisitorButton() {
  const int now = PlayerPrefs::GetInt(ADD_VISITOR_BUTTON, 1) == 1 ? 0 : 1;
  PlayerPrefs::SetInt(ADD_VISITOR_BUTTON, now);
  isShowAddVisitorButton = now == 1;
  SetActive(addVisitorBtn, isShowAddVisitorButton);
}

void GMPanel::OneSpeed() {
  engine::Time::SetTimeScale(1);
  HidePanel();
}

void GMPanel::FiveSpeed() {
  engine::Time::SetTimeScale(5);
  HidePanel();
}

// The guide flag is kept per world: in world 1 the key is "NewbieGuide1". The flag and both units
// are set before the reload, which comes last so that the level starts with them.
void GMPanel::CancelGuide() {
  PlayerPrefs::SetInt("NewbieGuide" + std::to_string(World()), 1);
  Hub().UpgradeUnit(kHall, kHallUnit, static_cast<int>(CostStatus::Free));
  Hub().UpgradeUnit(kEmbalming, kEmbalmingUnit, static_cast<int>(CostStatus::BuyFree));
  Hub().ReloadLevel();
}

void GMPanel::TextPanelEnable() { SetActive(textPanel, !Showing(textPanel)); }

// The counter's own active switch decides the direction, so the toggle stays right even if
// something else showed or hid it.
void GMPanel::FpsBtnOnClick() {
  if (!fPSCounter) return;
  if (fPSCounter->gameObject()->activeSelf())
    fPSCounter->Hide();
  else
    fPSCounter->Show();
}

// One flag drives both the HUD and the countdown boards, so they can't drift apart through this
// button; with no scene canvas only the HUD follows.
void GMPanel::ShowOrHideUI() {
  m_bIsShowUI = !m_bIsShowUI;
  if (SceneCanvas* boards = Hub().GetSceneCanvas()) boards->ShowOrHideTimeBulletinBoard(m_bIsShowUI);
  Hub().ShowOrHideHud(m_bIsShowUI);
}

// Switches the shared delay between 0 and 3; any value other than 3 becomes 3. The caption names
// what the next press will do, so it offers to cancel while the delay is on.
void GMPanel::UpgradeUIHideTime() {
  G::UPGRADE_UI_HIDE_OFFSET_TIME = G::UPGRADE_UI_HIDE_OFFSET_TIME == kDelaySeconds ? 0 : kDelaySeconds;
  if (!upgradeHideUIDelayBtn) return;
  if (auto* caption = upgradeHideUIDelayBtn->gameObject()->GetComponentInChildren<engine::Text>(true))
    caption->SetText(G::UPGRADE_UI_HIDE_OFFSET_TIME == kDelaySeconds ? kDelayOn : kDelayOff);
}

// A toggle, unlike CompanyUpLevel below, which only ever sets its flag and leaves clearing it to
// others.
void GMPanel::CancelStars() {
  cancelStars = !cancelStars;
  HidePanel();
}

void GMPanel::CompanyUpLevel() {
  companyUpLevel = true;
  HidePanel();
}

void GMPanel::LoadScene1() { Hub().LoadScene("PlayScene"); }
void GMPanel::LoadScene2() { Hub().LoadScene("PlayScene_2"); }

void GMPanel::NextDay() {
  // Stores the day after GmDay without changing GmDay here; at the largest int the day stays as it
  // is instead of overflowing.
  PlayerPrefs::SetInt(GM_ADD_DAY, GmDay < std::numeric_limits<int>::max() ? GmDay + 1 : GmDay);
  Hub().ReloadLevel();
  TimeManager::isFirstLogin = false;
}

void GMPanel::ShowDailyLogin() { Hub().ShowDailyLoginUI(); }

void GMPanel::OpenFreeChest() {
  HidePanel();
  ChestCtrl::Instance().OpenChest(ChestType::Free, nullptr);
}

// The panel closes first, as it does for all four chests. This one and the epic chest go through
// OpenChestHasTip with a resource amount, 100 Money here and 100 Diamond there, while the free and
// special chests open without one.
void GMPanel::OpenRareChest() {
  HidePanel();
  ChestCtrl::Instance().OpenChestHasTip(ChestType::Rare, ResourcesUsed(ResourcesType::Money, 100), nullptr);
}

void GMPanel::OpenEpicChest() {
  HidePanel();
  ChestCtrl::Instance().OpenChestHasTip(ChestType::Epic, ResourcesUsed(ResourcesType::Diamond, 100), nullptr);
}

void GMPanel::OpenSpecialChest() {
  HidePanel();
  ChestCtrl::Instance().OpenChest(ChestType::Special, nullptr);
}

void GMPanel::ShowMunicipalPanel() {
  HidePanel();
  LogicNodeMgr::Instance()->SendEvent(GameEventKey::ShowMunicipalPanel);
}

// Reports `amount` as completed burials through the ordinary mission event, so progress takes the
// same route as an event from play. The two buttons pass 5 and 50.
void GMPanel::AddMunicipalProgress(int amount) {
  LogicNodeMgr::Instance()->SendEventNow(GameEventKey::UpdateMission, ParamList{MissionConditionType::CompletedBury, amount});
}

// The text panel and the main panel are tested separately, because the debug figures can stay up
// after the main panel is closed.
void GMPanel::Update() {
  if (Showing(textPanel)) {
    SetLabel(SumOfAllUnitsText,
             "Sum: " + std::to_string(PlayerPrefs::GetInt("sumofallunits" + std::to_string(World()), 0)));
    UpdateTimeText();
  }
  if (Showing(panel)) {
    // The first page that shows tints its tab; with none showing the tints stay.
    const engine::Ref<engine::GameObject>* pages[] = {&resourceSpace, &functionSpace, &settingSpace};
    // Matched to `pages` by position: page i belongs to tab i, so both arrays must keep the same
    // order.
    const engine::Ref<engine::Button>* tabs[] = {&resourceButton, &functionButton, &settingButton};
    for (size_t i = 0; i < 3; ++i) {
      if (!Showing(*pages[i])) continue;
      for (size_t j = 0; j < 3; ++j) Tint(*tabs[j], i == j ? kTabOn : engine::Color::White());
      break;
    }
  }
}

// Hours aren't wrapped into days and nothing is padded: 3725 gives "1h:2m:5s" and 90000 gives
// "25h:0m:0s".
std::string GMPanel::HoursMinutesSeconds(int64_t t) {
  return fmt::format("{}h:{}m:{}s", t / 3600, (t / 60) % 60, t % 60);
}

void GMPanel::UpdateTimeText() {
  UIServices& hub = Hub();
  SetLabel(dayTimeText, "DayTime: " + HoursMinutesSeconds(hub.DayPlayTime()));
  SetLabel(allTimeText, "AllTime: " + HoursMinutesSeconds(hub.PlayTimeCounter()));
  // With no camera position the label keeps its last text.
  if (auto cam = hub.CameraPosition()) SetLabel(cameraPostionText, fmt::format("{}_{}_{}", cam->x, cam->y, cam->z));
  SetLabel(sumMoneyText,
           fmt::format("SumMoney:{}_VIP：{}", hub.OneVisitorCharge(false), hub.OneVisitorCharge(true)));
  const Vault* vault = Vault::FindLive();
  // The tip before bonuses is B + A * sqrt(sum), cut to a whole number; with B = 2, A = 0.5 and a
  // sum of 100 it is 7. A negative sum counts as 0, since its root would not be a number. With no
  // live vault the second figure repeats this one.
  const int baseTip = static_cast<int>(Vault::gratuityCoefficient_B +
                                       Vault::gratuityCoefficient_A * std::sqrt(std::max(hub.SumOfAllUnits(), 0.0f)));
  const int tip = vault ? static_cast<int>(vault->GetACustomerTip()) : baseTip;
  SetLabel(gratuitySumText, fmt::format("当前小费：{}_加成后：{}", baseTip, tip));
  // A configured burial time of 0 would divide by zero: no minute's income then.
  int perMinute = 0;
  if (const GameData* gd = G::dc.gd.get()) {
    const int stars = PlayerPrefs::GetInt("Scene_Star" + std::to_string(World()), 0);
    auto it = gd->starLevelRelationConfigDict.find(stars);
    // Whole burials per minute, rounded down: a burial time of 7 gives 8, and one above 60 gives
    // 0. An unknown star level or an empty record leaves 0 as well.
    if (it != gd->starLevelRelationConfigDict.end() && it->second && it->second->OfflineBurialTime > 0)
      perMinute = 60 / it->second->OfflineBurialTime;
  }
  // Widened before the multiplication, so a large charge can't overflow int.
  const int64_t minute = static_cast<int64_t>(perMinute) * CemeteryList::charge;
  SetLabel(offlineMoney, "一分钟离线:" + std::to_string(minute));
  if (const AdsCtrl* offers = engine::GameObject::FindObjectOfType<AdsCtrl>(true);
      offers && !offers->adsSceneInteractions.empty() && offers->adsSceneInteractions[0])
    SetLabel(oneMoney, fmt::format("飞机一笔钱:{}", offers->adsSceneInteractions[0]->AdsMoneyResult));
}
