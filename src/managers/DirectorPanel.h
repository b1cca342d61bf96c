#pragma once
// The manager panel: every manager as a card in the group of its building, the detail view with
// the hire and level-up button, the prompt that buys missing cards and coins with diamonds, and
// the red dot of the HUD's manager button. Its cards are lent to the upgrade panel's manager
// tab and taken back whenever the panel opens.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "managers/Director.h"

class DirectorPanel;
namespace engine {
class Transform;
}

// One building's group of cards.
class ManagerModule : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> manager1;  // the card template, under "Product"
  engine::Ref<engine::Text> topText;
  std::map<int, engine::Ref<engine::GameObject>> directorsDict;
  std::vector<Director*> directors;  // sorted by `order`
  engine::Ref<DirectorPanel> directorPanel;

  void ChnageName(const std::string& title);
  void AddManagerCare(Director* director);
  void DirectorCareSort();
  void UpdataDirectorUI(const Director& director);
  // Puts every card back under "Product" in its order at scale 1.
  void RecoveryDirectorUI();
  void OpenAnimator(int id);
  engine::Transform* CardOf(int id) const;
  // The cards in the group's order.
  std::vector<engine::Transform*> Cards() const;

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(ManagerModule, manager1), SW_FIELD(ManagerModule, topText)};
  }

 private:
  engine::GameObject* Template();
  DirectorPanel* Panel();
};

class DirectorPanel : public engine::Behaviour {
 public:
  static constexpr const char* kShortColour = "#942A0D";

  engine::Ref<engine::GameObject> panel;    // the first child
  engine::Ref<engine::GameObject> redNode;  // "RedNode" of the HUD's manager button
  // The grey that stands for the unhired managers' material.
  engine::Color ashingColor{0.45f, 0.45f, 0.45f, 1};
  std::string rareSprite, epicSprite, rareCardSprite, epicCardSprite, rareLevelSprite, epicLevelSprite;
  std::string cardRareBgSprite, cardRareSprite, cardEpicBgSpirte, cardEpicSprite;
  engine::Ref<ManagerModule> parkingManager, receptionManager, churchManager, morgueManager, staffLoungeManager,
      cemeteryManager, vaultManager, specialManager;
  std::map<int, engine::Ref<ManagerModule>> managerModulesDict;
  std::vector<std::string> moduleSprites;
  bool isInit = false;

  // Opens the shop at its chests; the shop fills it when it comes up (the shop sits above the
  // managers). Empty: the shop button does nothing.
  inline static std::function<void()> openChestShop;

  // The panel of the running scene, once it was created.
  static DirectorPanel* Current();

  void ShowPanel() { ShowPanel(0); }
  void ShowPanel(int id);
  void HidePanel();
  void Init();
  ManagerModule* CreateManagerModule(engine::Ref<ManagerModule>& slot, const std::string& picture);
  void UpdataDirectorUI(const Director& director);
  void ShowCareState(int id);
  void ShowCareState(const Director& director);
  void ShowDiamondBuyCardAndCoin(const Director& director);
  void UnlockAnimation();
  void ShowRedNode();
  void GetDirectorUpgrade(int id);
  // The shop button: this panel closes first, so the shop's pop-up flag stays raised.
  void OpenShop();
  // The price of what the manager lacks, with the missing cards and coins.
  struct Shortfall {
    int cards = 0;
    int coins = 0;
    int price = 0;
  };
  static Shortfall MissingOf(const Director& director);
  // "+<v>%" with v in its shortest form.
  static std::string Percent(double value);
  // The bonus the next level adds, in percent (d x 0.1 of the rule).
  static double NextGain(const Director& director);

  engine::Transform* CareState() const;
  engine::Transform* TipsBg() const;
  int careDirectorId() const { return careId_; }

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(DirectorPanel, panel),          SW_FIELD(DirectorPanel, redNode),
                      SW_FIELD(DirectorPanel, ashingColor),    SW_FIELD(DirectorPanel, rareSprite),
                      SW_FIELD(DirectorPanel, epicSprite),     SW_FIELD(DirectorPanel, rareCardSprite),
                      SW_FIELD(DirectorPanel, epicCardSprite), SW_FIELD(DirectorPanel, rareLevelSprite),
                      SW_FIELD(DirectorPanel, epicLevelSprite), SW_FIELD(DirectorPanel, cardRareBgSprite),
                      SW_FIELD(DirectorPanel, cardRareSprite), SW_FIELD(DirectorPanel, cardEpicBgSpirte),
                      SW_FIELD(DirectorPanel, cardEpicSprite), SW_FIELD(DirectorPanel, parkingManager),
                      SW_FIELD(DirectorPanel, specialManager), SW_FIELD(DirectorPanel, moduleSprites)};
  }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  int careId_ = 0;
  void HireAction(int id);
  void UpgradeAction(int id);
  void Purchase(int id);
  void QualityArt(const Director& director);
  engine::Routine LevelUpEffect();
};
