/*
 * Keeps the rating prompt's count in the stored "evaluate" value and drives the review itself. The
 * static methods decide whether a level may prompt and advance the count. ShowReview, which Update
 * also ties to the Y key, hides the panel and starts ReviewFlow. That routine waits for a request
 * and then a launch, and deactivates the object on each of its exits.
 */
#include "services/ReviewUI.h"

#include "engine/data/PlayerPrefs.h"
#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "core/GameLinks.h"

using engine::PlayerPrefs;

// An absent key reads as 0 in the first test and as 1 in the second, so with nothing stored either
// level passes. Once the value is 2, neither does.
bool ReviewUI::MayPromptAt(int newBuildingLevel) {
  return (newBuildingLevel == 2 && PlayerPrefs::GetInt("evaluate", 0) == 0) ||
         (newBuildingLevel == 3 && PlayerPrefs::GetInt("evaluate", 1) == 1);
}

void ReviewUI::CountPrompt() {
  // Values other than 0 and 1 are left alone, so 2 is the final state.
  const int shown = PlayerPrefs::GetInt("evaluate", 0);
  if (shown == 0)
    PlayerPrefs::SetInt("evaluate", 1);
  else if (shown == 1)
    PlayerPrefs::SetInt("evaluate", 2);
}

void ReviewUI::Awake() {
  if (transform()->childCount() > 0) panel = transform()->GetChild(0)->gameObject();
  reviewManager = std::make_unique<DesktopReviewManager>();
}

void ReviewUI::OnEnable() { GameLinks::SetPopUpShow(true, this); }
void ReviewUI::OnDisable() { GameLinks::SetPopUpShow(false, this); }

void ReviewUI::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Y)) ShowReview();
}

void ReviewUI::ShowPanel() {
  gameObject()->SetActive(true);
  if (panel) panel->SetActive(true);
  if (auto* backdrop = GetComponent<engine::Image>()) backdrop->SetEnabled(true);
}

void ReviewUI::HidePanel() {
  if (panel) panel->SetActive(false);
  if (auto* backdrop = GetComponent<engine::Image>()) backdrop->SetEnabled(false);
}

void ReviewUI::ShowReview() {
  // Only the child panel and the backdrop go here; the object stays active until ReviewFlow ends.
  HidePanel();
  // Stopping the named routine first keeps a second press from running two flows side by side.
  StopRoutine("ReviewFlow");
  StartRoutine(ReviewFlow(), "ReviewFlow");
}

engine::Routine ReviewUI::ReviewFlow() {
  // The waits look at the operations through plain pointers: the locals outlive them, and a
  // capture that owns a reference is destroyed twice by this compiler inside co_await.
  auto request = reviewManager->RequestReviewFlow();
  co_await engine::WaitUntil([op = request.get()] { return op->isDone; });
  if (!request->error.empty()) {
    engine::Log::Warn("Log error. For example, using requestFlowOperation.Error.ToString()");
    gameObject()->SetActive(false);
    co_return;
  }
  // The result is read only after the wait is over and the error has proved empty, because the
  // launch needs it.
  std::shared_ptr<DesktopReviewManager::ReviewInfo> info = request->result;
  auto launch = reviewManager->LaunchReviewFlow(info);
  co_await engine::WaitUntil([op = launch.get()] { return op->isDone; });
  info.reset();
  if (!launch->error.empty()) {
    engine::Log::Warn(" Log error. For example, using requestFlowOperation.Error.ToString().");
    gameObject()->SetActive(false);
    co_return;
  }
  engine::Log::Info("评价结束");
  co_await engine::NextFrame();
  gameObject()->SetActive(false);
}
