/*
 * Implements the SDK interface as a thin forwarding layer over one bridge object. Each override
 * goes through Inner::Get, which finds the bridge on first use and hands back the same object
 * afterwards, then calls the matching lower-case method. The layer keeps no state beyond that
 * pointer and its lookup counter, and it neither checks arguments nor enforces an order of calls.
 */
#include "services/ZorvikSDKAndroid.h"

#include "services/DesktopZorvikSDK.h"

// Constructing this static object does not touch the bridge, so it does not depend on when
// DesktopZorvikSDK is set up.
ZorvikSDKAndroid ZorvikSDKAndroid::instance;
// Null means not looked up yet. A constant initial value is in place before any dynamic
// initialisation, so even a very early Get sees null and not garbage.
DesktopZorvikSDK* ZorvikSDKAndroid::Inner::javaObj = nullptr;
int ZorvikSDKAndroid::Inner::lookups = 0;

// The first call takes the singleton's address and raises lookups from 0 to 1; later calls skip
// the block, so the counter stays at 1 unless javaObj is reset to null.
DesktopZorvikSDK& ZorvikSDKAndroid::Inner::Get() {
  if (!javaObj) {
    // Only an address is kept: this class does not own the bridge and must not delete it.
    javaObj = &DesktopZorvikSDK::getInstance();
    ++lookups;
  }
  return *javaObj;
}

using J = ZorvikSDKAndroid::Inner;

// Init has no special part in finding the bridge. Whichever operation runs first does the lookup,
// so a Login made before Init is still forwarded.
void ZorvikSDKAndroid::Init(const std::string& objName, const std::string& appv, const std::string& options) {
  J::Get().init(objName, appv, options);
}
void ZorvikSDKAndroid::Login() { J::Get().login(); }
void ZorvikSDKAndroid::CustomLoginToken() { J::Get().customLoginToken(); }
void ZorvikSDKAndroid::CustomLogin(const std::string& type) { J::Get().customLogin(type); }
// The bridge's string is returned directly, so the caller has it when the call ends and waits for
// no message.
std::string ZorvikSDKAndroid::GetLinkedList() { return J::Get().getLinkedList(); }
void ZorvikSDKAndroid::Link(const std::string& type, bool sw) { J::Get().link(type, sw); }
void ZorvikSDKAndroid::Logout() { J::Get().logout(); }
void ZorvikSDKAndroid::PushEvent(const std::string& _event, const std::string& data, bool media) {
  J::Get().pushEvent(_event, data, media);
}
void ZorvikSDKAndroid::RewardAdPreload(const std::string& unionId) { J::Get().rewardAdPreload(unionId); }
void ZorvikSDKAndroid::RewardAdShow(const std::string& unionId, const std::string& pname, const std::string& options) {
  J::Get().rewardAdShow(unionId, pname, options);
}
void ZorvikSDKAndroid::FullVideoAdPreload(const std::string& unionId) { J::Get().fullVideoAdPreload(unionId); }
void ZorvikSDKAndroid::FullVideoAdShow(const std::string& unionId, const std::string& pname, const std::string& options) {
  J::Get().fullVideoAdShow(unionId, pname, options);
}
void ZorvikSDKAndroid::NativeAdPreload(const std::string& unionId, int width, int height) {
  J::Get().nativeAdPreload(unionId, width, height);
}
// The four sizes and positions share the type int, so the compiler would not notice a swap; keep
// the order width, height, x, y.
void ZorvikSDKAndroid::NativeAdShow(const std::string& unionId, const std::string& pname, int width, int height,
                                    int x, int y) {
  J::Get().nativeAdShow(unionId, pname, width, height, x, y);
}
void ZorvikSDKAndroid::NativeAdClose(const std::string& unionId, const std::string& pname) {
  J::Get().nativeAdClose(unionId, pname);
}
void ZorvikSDKAndroid::PageBannerAdShow(const std::string& data) { J::Get().pageBannerAdShow(data); }
void ZorvikSDKAndroid::ShowPrivate() { J::Get().showPrivate(); }
void ZorvikSDKAndroid::ShowUser() { J::Get().showUser(); }
void ZorvikSDKAndroid::RemoteDataSave(const std::string& roleid, const std::string& data) {
  J::Get().remoteDataSave(roleid, data);
}
void ZorvikSDKAndroid::RemoteDataRead(const std::string& roleid) { J::Get().remoteDataRead(roleid); }
void ZorvikSDKAndroid::RequestReview() { J::Get().requestReview(); }
void ZorvikSDKAndroid::AbtestConfig() { J::Get().abtestConfig(); }
// The caller's default is handed to the bridge, which decides the result; no fallback is applied
// here.
int ZorvikSDKAndroid::GetCutoutHeight(int defaultPercent) { return J::Get().getCutoutHeight(defaultPercent); }
std::string ZorvikSDKAndroid::GetUserInfo() { return J::Get().getUserInfo(); }
void ZorvikSDKAndroid::UpdateUserInfo(const std::string& data) { J::Get().updateUserInfo(data); }
void ZorvikSDKAndroid::SocialInvite(const std::string& type) { J::Get().socialInvite(type); }
void ZorvikSDKAndroid::SocialInviteCount() { J::Get().socialInviteCount(); }
int ZorvikSDKAndroid::SocialFromType() { return J::Get().socialFromType(); }
void ZorvikSDKAndroid::SocialInviteReward() { J::Get().socialInviteReward(); }
void ZorvikSDKAndroid::LeaderboardScore(int score) { J::Get().leaderboardScore(score); }
void ZorvikSDKAndroid::LeaderboardQueryInit(const std::string& type, int size, const std::string& options) {
  J::Get().leaderboardQueryInit(type, size, options);
}
void ZorvikSDKAndroid::LeaderboardQuery(const std::string& type, bool up) { J::Get().leaderboardQuery(type, up); }
void ZorvikSDKAndroid::GetTime() { J::Get().getTime(); }
