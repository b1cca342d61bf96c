#pragma once
// The rating prompt: a pop-up over the HUD whose button starts the store's review flow. It is
// shown at most twice per installation: after a building first reaches level 2, and after one
// reaches level 3.
#include <memory>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "services/DesktopReviewManager.h"

class ReviewUI : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> panel;
  std::unique_ptr<DesktopReviewManager> reviewManager;

  void ShowPanel();
  void ShowReview();
  void HidePanel();

  // Whether a building that just reached `newBuildingLevel` may raise the prompt ("evaluate"
  // counts the prompts shown: level 2 while it is 0, level 3 while it is 1).
  static bool MayPromptAt(int newBuildingLevel);
  // Counts one prompt shown: "evaluate" 0 -> 1, 1 -> 2.
  static void CountPrompt();

  void Update() override;

  static constexpr auto Calls() { return std::tuple{SW_CALL(ReviewUI, ShowReview)}; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine ReviewFlow();
};
