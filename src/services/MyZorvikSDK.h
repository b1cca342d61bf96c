#pragma once
// The game's side of the publisher SDK: start-up and login (which open the start-up screen's
// gate), one rewarded advertisement kept preloaded, showing one on request, pushing analytics
// events, and reading every answer of the SDK (zorvikSDKCallback).
#include <string>
#include <tuple>

#include "core/SingleInstance.h"
#include "engine/data/Record.h"

class MyZorvikSDK : public SingleInstance<MyZorvikSDK> {
 public:
  static constexpr int kMaxLoginRequests = 4;

  // Game placement name of the last rewarded advertisement asked for.
  std::string placement;
  // Login requests made so far.
  int loginCount = 0;
  // The SDK's rewarded-advertisement placement identifier (16 lowercase hexadecimal digits);
  // authored with the component in the loading scene. The SDK test screen asks with the default.
  static constexpr const char* kRewardUnionId = "3f9a6c1e8b2d4075";
  std::string rewardUnionId = kRewardUnionId;

  void InitSdk();
  void Login();
  void CustomLogin();
  void rewardAdPreload();
  void showAdPreload(const std::string& placementName);
  void ZorvikEvent(const std::string& eventName, bool media);
  void ZorvikEvent(const std::string& eventName, const std::string& value, bool media);
  // One answer of the SDK.
  void zorvikSDKCallback(const std::string& message);

  static constexpr auto Fields() { return std::tuple{SW_FIELD(MyZorvikSDK, rewardUnionId)}; }

 protected:
  void Awake() override;

 private:
  void OnInit(const engine::Json* data);
  void OnLogin(const engine::Json* data);
  void OnRewardAd(const engine::Json* data);
};
