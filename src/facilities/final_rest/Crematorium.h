#pragma once
// The crematorium wing's lock. The player starts the unlock from the HUD's panel once the world
// has the stars and pays its price; a countdown then runs once a second, also while the game is
// closed (the saved seconds minus the time away), and opens the wing at 0 or when finished early
// for diamonds. Open, the wing's rooms are built and the morgue sends it a share of the ordinary
// bodies that grows with the world's stars. Only world 1 has a wing.
#include <string>
#include <tuple>

#include "core/Listed.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "facilities/arrivals/SceneBuildBase.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
struct SceneModuleUnlockData;
class SceneCanvas;

enum class CrematoriumState { Lock = 0, Unlocking = 1, Unlock = 2 };

class Crematorium : public SceneBuildBase, public Listed<Crematorium> {
 public:
  static constexpr const char* CREMATORIUM_UNLOCK = "crematorium_unlock";
  static constexpr const char* CREMATORIUM_UNLOCKING = "crematorium_unlocking";
  static constexpr const char* CREMATORIUM_UNLOCK_TIME = "crematorium_unlock_time";
  static constexpr int intoCrematoriumRatioId = 1;

  int sceneModuleUnlockId = 1;
  engine::Ref<engine::Transform> lockModel, unlockingModel, unlockModel;
  engine::Ref<engine::GameObject> timeText;  // the countdown board over the padlock
  engine::Ref<engine::Image> uiNeedTimeImage;  // the panel's bar, once the panel was opened
  engine::Ref<engine::Text> uiCostText;        // the panel's finish price, likewise
  float unlockTime = 0;                        // seconds left
  CrematoriumState crematoriumState = CrematoriumState::Lock;

  // World 1 with "crematorium_unlock" set.
  static bool IsUnlock();
  // The unlock record of the tables; null without one.
  const SceneModuleUnlockData* UnlockData() const;

  void UnlockPanel();
  void CostDiamondUnlock();
  void UpdataSceneState(CrematoriumState state);
  void Unlocking();
  void UnlockComplet();
  void Unlock();
  void InitCrematoriumBuild();
  // The share of ordinary bodies cremated at the world's stars; past the table, its last entry.
  float GetActorIntoCrematoriumRatio() const;
  void SetUITImeText(engine::Image* image, engine::Text* costText);
  void Init();
  // The panel's finish price: the board's current one.
  int DiamondPrice() const;

  static constexpr auto Fields() {
    return std::tuple_cat(BuildFields<Crematorium>(), std::tuple{SW_FIELD(Crematorium, sceneModuleUnlockId)});
  }

 protected:
  void Awake() override;
  void Start() override;

 private:
  // Charges the unlock price in the record's currency; false (with a toast) when short or unknown.
  bool PayUnlock(const SceneModuleUnlockData& data);
  static int Stars();
  void ShowBoard(bool shown);
  bool ticking_ = false;
};
