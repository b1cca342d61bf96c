/*
 * Sets the abstract contract through which game code reaches the publisher SDK, so that callers
 * need not know the platform class behind it. Most operations return void and only start
 * something; the outcome is told apart later by the codes in ZorvikSDKEvent. Four getters are the
 * exception and hand their value straight back to the caller.
 */
#pragma once
// The publisher SDK's operations. Answers do not come back through these calls: the SDK sends
// them later as one callback message to the scene object named at Init.
#include <string>

// Every operation is pure virtual, so an implementation can be instantiated only when it overrides
// them all; a new operation added here must be added there too.
class ZorvikSDK {
 public:
  // Virtual, so deleting an implementation through a ZorvikSDK pointer runs the derived
  // destructor.
  virtual ~ZorvikSDK() = default;
  virtual void Init(const std::string& objName, const std::string& appv, const std::string& options) = 0;
  virtual void Login() = 0;
  virtual void CustomLoginToken() = 0;
  virtual void CustomLogin(const std::string& type) = 0;
  virtual std::string GetLinkedList() = 0;
  virtual void Link(const std::string& type, bool sw) = 0;
  virtual void Logout() = 0;
  virtual void PushEvent(const std::string& _event, const std::string& data, bool media) = 0;
  virtual void RewardAdPreload(const std::string& unionId) = 0;
  virtual void RewardAdShow(const std::string& unionId, const std::string& pname, const std::string& options) = 0;
  virtual void FullVideoAdPreload(const std::string& unionId) = 0;
  virtual void FullVideoAdShow(const std::string& unionId, const std::string& pname, const std::string& options) = 0;
  virtual void NativeAdPreload(const std::string& unionId, int width, int height) = 0;
  virtual void NativeAdShow(const std::string& unionId, const std::string& pname, int width, int height, int x, int y) = 0;
  virtual void NativeAdClose(const std::string& unionId, const std::string& pname) = 0;
  virtual void PageBannerAdShow(const std::string& data) = 0;
  virtual void ShowPrivate() = 0;
  virtual void ShowUser() = 0;
  virtual void RemoteDataSave(const std::string& roleid, const std::string& data) = 0;
  // The data is not returned here; the answer has its own code, RemoteDataRead (11), apart from
  // RemoteDataSave (10).
  virtual void RemoteDataRead(const std::string& roleid) = 0;
  virtual void RequestReview() = 0;
  virtual void AbtestConfig() = 0;
  // Returns at once, unlike the operations that are answered by message.
  virtual int GetCutoutHeight(int defaultPercent) = 0;
  virtual std::string GetUserInfo() = 0;
  virtual void UpdateUserInfo(const std::string& data) = 0;
  virtual void SocialInvite(const std::string& type) = 0;
  virtual void SocialInviteCount() = 0;
  virtual int SocialFromType() = 0;
  virtual void SocialInviteReward() = 0;
  virtual void LeaderboardScore(int score) = 0;
  virtual void LeaderboardQueryInit(const std::string& type, int size, const std::string& options) = 0;
  // ZorvikSDKEvent has a code for this query, but none named for LeaderboardScore or
  // LeaderboardQueryInit.
  virtual void LeaderboardQuery(const std::string& type, bool up) = 0;
  virtual void GetTime() = 0;
};
