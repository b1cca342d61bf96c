#pragma once
// The one place where the game calls the publisher SDK's platform side. Each operation is one
// call of the platform bridge object's method of the same name, arguments passed unchanged.
// On this desktop the platform side is DesktopZorvikSDK, compiled in: nothing is looked up or
// loaded by a configured name.
#include "services/ZorvikSDK.h"

class DesktopZorvikSDK;

class ZorvikSDKAndroid final : public ZorvikSDK {
 public:
  static ZorvikSDKAndroid instance;
  static ZorvikSDKAndroid& Instance() { return instance; }

  // The platform-side bridge singleton, taken on the first call that needs it and kept.
  class Inner {
   public:
    static DesktopZorvikSDK* javaObj;
    static DesktopZorvikSDK& Get();
    // How many times the bridge object was looked up (once per process).
    static int lookups;
  };

  void Init(const std::string& objName, const std::string& appv, const std::string& options) override;
  void Login() override;
  void CustomLoginToken() override;
  void CustomLogin(const std::string& type) override;
  std::string GetLinkedList() override;
  void Link(const std::string& type, bool sw) override;
  void Logout() override;
  void PushEvent(const std::string& _event, const std::string& data, bool media) override;
  void RewardAdPreload(const std::string& unionId) override;
  void RewardAdShow(const std::string& unionId, const std::string& pname, const std::string& options) override;
  void FullVideoAdPreload(const std::string& unionId) override;
  void FullVideoAdShow(const std::string& unionId, const std::string& pname, const std::string& options) override;
  void NativeAdPreload(const std::string& unionId, int width, int height) override;
  void NativeAdShow(const std::string& unionId, const std::string& pname, int width, int height, int x, int y) override;
  void NativeAdClose(const std::string& unionId, const std::string& pname) override;
  void PageBannerAdShow(const std::string& data) override;
  void ShowPrivate() override;
  void ShowUser() override;
  void RemoteDataSave(const std::string& roleid, const std::string& data) override;
  void RemoteDataRead(const std::string& roleid) override;
  void RequestReview() override;
  void AbtestConfig() override;
  int GetCutoutHeight(int defaultPercent) override;
  std::string GetUserInfo() override;
  void UpdateUserInfo(const std::string& data) override;
  void SocialInvite(const std::string& type) override;
  void SocialInviteCount() override;
  int SocialFromType() override;
  void SocialInviteReward() override;
  void LeaderboardScore(int score) override;
  void LeaderboardQueryInit(const std::string& type, int size, const std::string& options) override;
  void LeaderboardQuery(const std::string& type, bool up) override;
  void GetTime() override;
};
