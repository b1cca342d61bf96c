/*
 * Wires four optional buttons to direct bridge calls and appends each answer to a label. Answers
 * arrive separately through zorvikSDKCallback, so no button handler waits for a result.
 */
#include "services/GoogleTest.h"

#include "engine/core/Engine.h"
#include "services/MyZorvikSDK.h"
#include "services/ZorvikSDKAndroid.h"

void GoogleTest::Start() {
  engine::Ref<GoogleTest> self(this);
  auto bind = [&self](const engine::Ref<engine::Button>& button, void (GoogleTest::*operation)()) {
    // The listener holds a Ref and tests it at click time, because the button may still fire once
    // this screen is gone.
    if (button) button->onClick.AddListener([self, operation] {
      if (self) (self.get()->*operation)();
    });
  };
  bind(initButton, &GoogleTest::InitSdk);
  bind(loginButton, &GoogleTest::Login);
  bind(loadButton, &GoogleTest::rewardAdPreload);
  bind(showButton, &GoogleTest::showAdPreload);
}

void GoogleTest::InitSdk() {
  // Passing this object's own name directs the answers here.
  ZorvikSDKAndroid::Instance().Init(gameObject()->name(), engine::Application::version(), "");
}

void GoogleTest::Login() { ZorvikSDKAndroid::Instance().Login(); }

void GoogleTest::rewardAdPreload() { ZorvikSDKAndroid::Instance().RewardAdPreload(MyZorvikSDK::kRewardUnionId); }

void GoogleTest::showAdPreload() {
  ZorvikSDKAndroid::Instance().RewardAdShow(MyZorvikSDK::kRewardUnionId, kPlacement, "");
}

void GoogleTest::zorvikSDKCallback(const std::string& message) {
  if (logText) logText->SetText(logText->text() + "\n" + message);
}
