#pragma once
// The store's in-app review flow on this desktop: asking for a review ticket and launching the
// review dialog both complete at once (there is no store to ask). Either step can be set to
// fail, to see the game's failure path.
#include <memory>
#include <string>

class DesktopReviewManager {
 public:
  struct ReviewInfo {
    int id = 0;
  };
  struct Operation {
    bool isDone = false;
    std::string error;  // empty: no error
    std::shared_ptr<ReviewInfo> result;
  };

  std::shared_ptr<Operation> RequestReviewFlow();
  std::shared_ptr<Operation> LaunchReviewFlow(const std::shared_ptr<ReviewInfo>& info);

  inline static bool failRequest = false;
  inline static bool failLaunch = false;
  inline static int launches = 0;  // dialogs shown in this process
};
