#pragma once
// The publisher SDK's test screen: four buttons call the bridge directly (start the SDK, log in,
// preload and show a rewarded advertisement) and every answer the SDK sends to this object is
// appended to the log label, which only grows.
#include <string>
#include <tuple>

#include "core/SingleInstance.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class GoogleTest : public SingleInstance<GoogleTest> {
 public:
  static constexpr const char* kPlacement = "testButton";

  engine::Ref<engine::Text> logText;
  engine::Ref<engine::Button> initButton, loginButton, loadButton, showButton;

  void InitSdk();
  void Login();
  void rewardAdPreload();
  void showAdPreload();
  // One answer of the SDK.
  void zorvikSDKCallback(const std::string& message);

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(GoogleTest, logText), SW_FIELD(GoogleTest, initButton),
                      SW_FIELD(GoogleTest, loginButton), SW_FIELD(GoogleTest, loadButton),
                      SW_FIELD(GoogleTest, showButton)};
  }

 protected:
  void Start() override;
};
