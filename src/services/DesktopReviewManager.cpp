/*
 * Both steps return an operation that is already done, so callers waiting on isDone continue at
 * once and must look at error.
 */
#include "services/DesktopReviewManager.h"

#include "engine/platform/Log.h"

std::shared_ptr<DesktopReviewManager::Operation> DesktopReviewManager::RequestReviewFlow() {
  auto op = std::make_shared<Operation>();
  op->isDone = true;
  // The ticket id is one past the dialogs shown: after two launches it is 3.
  if (failRequest)
    op->error = "review service unavailable";
  else
    op->result = std::make_shared<ReviewInfo>(ReviewInfo{launches + 1});
  return op;
}

std::shared_ptr<DesktopReviewManager::Operation> DesktopReviewManager::LaunchReviewFlow(
    const std::shared_ptr<ReviewInfo>& info) {
  auto op = std::make_shared<Operation>();
  op->isDone = true;
  if (failLaunch || !info) {
    op->error = "review dialog could not be shown";
    return op;
  }
  ++launches;
  engine::Log::Info("Review dialog shown (a desktop build has no store to rate in)");
  return op;
}
