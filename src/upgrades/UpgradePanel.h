#pragma once
// The upgrade panel: slides in from the bottom of the HUD when a building is tapped and shows
// that building's card, a row of tabs for its unlocked units and the card of the selected unit;
// once managers are open, a second tab holds the building's manager cards. It is driven entirely
// by the bus: the selected building's model sends 201 (show) and 205 (refresh), anyone sends 202
// (hide). A real close gives the HUD and the scene back, frames the whole building and may show
// the rating prompt; the level-up's close leaves them to the reopening.
#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

#include "core/CallBack.h"
#include "core/IEventListener.h"
#include "core/Timer.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "upgrades/UpgradeCards.h"
#include "upgrades/UpgradePanelMsg.h"

class UpgradePanel : public engine::Behaviour, public IEventListener {
 public:
  enum class PanelType { Upgarde = 0, Manager = 1 };

  static constexpr const char* iconPath = "Icons2.0";
  static constexpr float kSlideOffset = 700;  // below the rest position, in canvas units
  static constexpr float kSlideIn = 0.22f;
  static constexpr float kSlideOut = 0.12f;
  // Panel and content heights with and without the tab buttons and the bonus row.
  static constexpr float kPanelHeightTabs = 638, kPanelHeight = 608, kItemHeightTabs = 534, kItemHeight = 498;

  engine::Ref<engine::GameObject> mask;
  engine::Ref<engine::GameObject> upgageUI;
  engine::Ref<engine::GameObject> guideObj;
  engine::Ref<engine::GameObject> itemObj;
  engine::Ref<engine::GameObject> managerObj;
  engine::Ref<engine::Transform> managerCardRoot;
  engine::Ref<engine::Transform> managerCardHide;
  engine::Ref<BuildingItem> buildingItem;
  engine::Ref<UnitItem> unitItem;
  engine::Ref<engine::Button> hideBtn;
  engine::Ref<UpgradeItem> upgradeItem;
  engine::Ref<BuffItem> buffItem;
  engine::Ref<engine::GameObject> buffObjs;
  engine::Ref<engine::Button> upgradePanelBtn;
  engine::Ref<engine::Button> managerPanelBtn;
  bool m_bIsShow = false;
  std::vector<engine::Ref<UpgradeItem>> upgradeItems;
  std::string itemBgActive = "Icons2.0/Button_Activation";
  std::string itemBgNotActive = "Icons2.0/Button_Not activated";
  std::string itemBgSelect = "Icons2.0/Button_Light up";
  engine::Vector3 startPosition;  // local rest position of upgageUI
  int forceBuildingId = 0;
  int forceSelecteId = 0;
  bool isForceStatus = false;
  std::vector<engine::Ref<BuffItem>> buffItemsList;
  std::shared_ptr<BuildingViewModle> buildingViewBuffer;
  UnitViewModles unitViewBuffer;
  int m_iItemIndexID = 0;
  std::shared_ptr<Timer> enableHideTimer;
  PanelType panelType = PanelType::Upgarde;
  std::vector<engine::Ref<engine::Transform>> managerCards;

  bool HandleEvent(uint32_t key, const ParamList* paramList) override;
  int GetListenerPriority(uint32_t) override { return 0; }

  void UpdateUnitView(int index, bool isDifferent);
  // The scene pointer at what the selected tab's next purchase adds; -1 hides the building's.
  void UnitSelectStatus(int index);
  // Whether the building points at that unit's next purchase at all.
  static bool PointerOf(int buildingId, int unitId);
  void UpdateView(bool alreadyShown);
  int GetIndex(int dataId) const;
  bool IsExist(int dataId) const;
  int GetShowCount() const;
  void UpdatePanelStatus(PanelType requested);
  void UpdatePanelType(PanelType type);
  // The manager tab's row takes the lent cards at their own size, scaled to fit the tab.
  void FitManagerCards();
  void UpgradePanelBtnOnClick();
  void ManagerPanelBtnOnClick();
  void HideBtnOnClick();
  void ClickHideGuide();
  // "<uIcon><suffix>" in the icon atlas.
  static std::string Icon(const std::string& uIcon, const char* suffix);
  // The manager feature is open once its unlocking mission's reward was collected.
  static bool IsManagerOpen();

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(UpgradePanel, mask),          SW_FIELD(UpgradePanel, upgageUI),
                      SW_FIELD(UpgradePanel, guideObj),      SW_FIELD(UpgradePanel, itemObj),
                      SW_FIELD(UpgradePanel, managerObj),    SW_FIELD(UpgradePanel, managerCardRoot),
                      SW_FIELD(UpgradePanel, managerCardHide), SW_FIELD(UpgradePanel, buildingItem),
                      SW_FIELD(UpgradePanel, unitItem),      SW_FIELD(UpgradePanel, hideBtn),
                      SW_FIELD(UpgradePanel, upgradeItem),   SW_FIELD(UpgradePanel, buffItem),
                      SW_FIELD(UpgradePanel, buffObjs),      SW_FIELD(UpgradePanel, upgradePanelBtn),
                      SW_FIELD(UpgradePanel, managerPanelBtn)};
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static constexpr uint32_t kAwakeKeys[] = {201, 205, 202};
  static constexpr uint32_t kStartKeys[] = {203, 204, 206, 207, 114, 213};

  void Show(const UpgradePanelMsg& msg);
  void Refresh(const UpgradePanelMsg& msg);
  void Hide(bool isActualHide);
  void ForceSelect();
  // A tab outside the strip's view slides fully into it.
  void ScrollTabIntoView(UpgradeItem* tab);

  bool awakeAttached_ = false;
  bool startAttached_ = false;
  bool keepStrip_ = false;  // a redraw is under way: the strip stays where it is
};
