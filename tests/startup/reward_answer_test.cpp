// The SDK's reward answer reaches the reward service that the start-up scene brings along.
#include <gtest/gtest.h>

#include "StartupFixture.h"
#include "engine/scene/SceneManager.h"
#include "hub/StartupComponents.h"
#include "offers/AdsManager.h"
#include "services/MyZorvikSDK.h"

using namespace startuptest;

namespace {

class RewardAnswer : public StartupTest {
 protected:
  RewardAnswer() { StartupComponents::Register(); }
};

}  // namespace

// A watched advertisement runs the waiting action once, in the next frame; any other answer
// leaves it waiting.
TEST_F(RewardAnswer, TheSdksAnswerRunsTheWaitingActionOnceInTheNextFrame) {
  std::string error;
  ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Loading", &error)) << error;
  Frames(1);
  AdsManager* ads = AdsManager::Instance.get();
  ASSERT_NE(ads, nullptr) << "no reward service in the start-up scene";
  MyZorvikSDK* sdk = engine::GameObject::FindObjectOfType<MyZorvikSDK>();
  ASSERT_NE(sdk, nullptr);
  struct Case {
    const char* data;
    int runs;
  };
  for (const Case& c : {Case{R"({"ret":0,"msg":"closed"})", 0}, Case{R"({"ret":1,"msg":"success"})", 1}}) {
    SCOPED_TRACE(c.data);
    int runs = 0;
    ads->successCallback = [&runs] { ++runs; };
    sdk->zorvikSDKCallback(std::string(R"({"event":2,"data":)") + c.data + "}");
    EXPECT_EQ(runs, 0) << "not inside the answer";
    Frames(2);
    EXPECT_EQ(runs, c.runs);
    ads->successCallback = nullptr;
  }
}
