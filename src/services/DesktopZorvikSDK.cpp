/*
 * Stands in for the platform SDK by recording every call and answering a few of them. Init, login
 * and the rewarded advertisement queue a JSON message through Answer and Post, stamped with the
 * current frame. DeliverDue later passes messages from earlier frames to the object named in init,
 * so a caller is not called back from inside its own call. The remaining methods only record, or
 * return a fixed value at once.
 */
#include "services/DesktopZorvikSDK.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "services/AnalyticsJournal.h"
#include "services/GoogleTest.h"
#include "services/MyZorvikSDK.h"
#include "services/ZorvikCallbackPump.h"
#include "services/ZorvikSDKRecords.h"

using engine::Log;

DesktopZorvikSDK& DesktopZorvikSDK::getInstance() {
  static DesktopZorvikSDK sdk;
  return sdk;
}

// Counts what calls_ still holds, so after Record has trimmed old entries the result can be lower
// than the number of calls made.
int DesktopZorvikSDK::CountCalls(std::string_view method) const {
  return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.method == method; }));
}

// The pump object is left alone, so EnsurePump can go on using it after a reset.
void DesktopZorvikSDK::Reset() {
  calls_.clear();
  pending_.clear();
  objName_.clear();
  failLogins_ = 0;
  loginsAnswered_ = 0;
}

void DesktopZorvikSDK::Record(std::string method, std::vector<std::string> args) {
  Log::Debug("DesktopZorvikSDK::{}", method);
  // A long session pushes many events: the journal keeps the recent ones.
  constexpr size_t kKeep = 4096;
  // Trimming waits for 8192 entries and then drops the oldest 4096, so the costly shift at the
  // front happens once in thousands of calls rather than on each one.
  if (calls_.size() >= 2 * kKeep) calls_.erase(calls_.begin(), calls_.begin() + kKeep);
  calls_.push_back({std::move(method), std::move(args)});
}

void DesktopZorvikSDK::EnsurePump() {
  // Without an engine no object can be created. The message is still queued, and the next Post
  // tries again.
  if (pump_ || !engine::Engine::TryGet()) return;
  engine::GameObject* go = engine::GameObject::Create("ZorvikSDKDesktop");
  go->AddComponent<ZorvikCallbackPump>();
  // Keeps the pump across scene loads, which would otherwise destroy it along with the old scene.
  engine::DontDestroyOnLoad(go);
  pump_ = go;
}

void DesktopZorvikSDK::Post(std::string message) {
  EnsurePump();
  // Without an engine the stamp is 0, which makes the message due from frame 1 on.
  const int64_t frame = engine::Engine::TryGet() ? engine::Engine::Get().time().frameCount : 0;
  pending_.push_back({frame, std::move(message)});
}

// Builds the envelope the receivers get, for example {"event":code,"data":{"ret":1}}, and queues
// it as text.
void DesktopZorvikSDK::Answer(int code, nlohmann::ordered_json data) {
  nlohmann::ordered_json msg;
  msg["event"] = code;
  msg["data"] = std::move(data);
  Post(msg.dump());
}

void DesktopZorvikSDK::DeliverDue() {
  const int64_t frame = engine::Engine::Get().time().frameCount;
  std::vector<std::string> due;
  // Messages still waiting move to the front and due ones to the back, both in posting order. With
  // stamps 7, 7, 8 in frame 8, the two from frame 7 are delivered and the last one stays.
  auto split = std::stable_partition(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.frame >= frame; });
  for (auto it = split; it != pending_.end(); ++it) due.push_back(std::move(it->message));
  // Must come before the callbacks: a receiver may call login or show an advertisement, which
  // pushes to pending_ and would invalidate the iterators. Such new messages carry this frame's
  // stamp and wait.
  pending_.erase(split, pending_.end());
  for (const std::string& m : due) {
    // Looked up again for each message, since an earlier callback may have destroyed the receiver
    // or called init with another name.
    engine::GameObject* target = objName_.empty() ? nullptr : engine::GameObject::Find(objName_);
    // When the object has both components, MyZorvikSDK gets the message and GoogleTest does not.
    if (MyZorvikSDK* sdk = target ? target->GetComponent<MyZorvikSDK>() : nullptr) {
      sdk->zorvikSDKCallback(m);
    } else if (GoogleTest* screen = target ? target->GetComponent<GoogleTest>() : nullptr) {
      screen->zorvikSDKCallback(m);
    } else {
      Log::Warn("DesktopZorvikSDK: no receiver named '{}'; an answer was dropped", objName_);
    }
  }
}

void DesktopZorvikSDK::init(const std::string& objName, const std::string& appv, const std::string& options) {
  Record("init", {objName, appv, options});
  objName_ = objName;
  Answer(static_cast<int>(ZorvikSDKEvent::Init), {{"ret", 1}, {"msg", "init ok"}});
}

void DesktopZorvikSDK::login() {
  Record("login");
  // The first failLogins_ logins are refused: with 2, the first and second answer ret 0 and the
  // third answers 1. Reset restarts the count.
  const bool fail = loginsAnswered_ < failLogins_;
  ++loginsAnswered_;
  Answer(static_cast<int>(ZorvikSDKEvent::Login), {{"ret", fail ? 0 : 1}});
}

void DesktopZorvikSDK::customLoginToken() { Record("customLoginToken"); }
void DesktopZorvikSDK::customLogin(const std::string& type) { Record("customLogin", {type}); }
std::string DesktopZorvikSDK::getLinkedList() {
  Record("getLinkedList");
  // Returned directly as JSON text for an empty list; nothing is queued.
  return "[]";
}
void DesktopZorvikSDK::link(const std::string& type, bool sw) { Record("link", {type, sw ? "true" : "false"}); }
void DesktopZorvikSDK::logout() { Record("logout"); }

// Goes to two places: the in-memory call list, and the analytics file under sink "sdk", where
// media stays a real boolean instead of text.
void DesktopZorvikSDK::pushEvent(const std::string& event, const std::string& data, bool media) {
  Record("pushEvent", {event, data, media ? "true" : "false"});
  AnalyticsJournal::Append({{"sink", "sdk"}, {"event", event}, {"data", data}, {"media", media}});
}

void DesktopZorvikSDK::rewardAdPreload(const std::string& unionId) { Record("rewardAdPreload", {unionId}); }

void DesktopZorvikSDK::rewardAdShow(const std::string& unionId, const std::string& pname, const std::string& options) {
  Record("rewardAdShow", {unionId, pname, options});
  // No advertisement network here: the player is taken to have watched it to the end.
  Answer(static_cast<int>(ZorvikSDKEvent::RewardAd), {{"ret", 1}, {"msg", "success"}});
}

void DesktopZorvikSDK::fullVideoAdPreload(const std::string& unionId) { Record("fullVideoAdPreload", {unionId}); }
// Unlike rewardAdShow this queues no answer, so the receiver gets no callback for it.
void DesktopZorvikSDK::fullVideoAdShow(const std::string& unionId, const std::string& pname,
                                       const std::string& options) {
  Record("fullVideoAdShow", {unionId, pname, options});
}
// Arguments are kept as strings, so numbers are stored in decimal form, here and in the methods
// below.
void DesktopZorvikSDK::nativeAdPreload(const std::string& unionId, int width, int height) {
  Record("nativeAdPreload", {unionId, std::to_string(width), std::to_string(height)});
}
void DesktopZorvikSDK::nativeAdShow(const std::string& unionId, const std::string& pname, int width, int height,
                                    int x, int y) {
  Record("nativeAdShow", {unionId, pname, std::to_string(width), std::to_string(height), std::to_string(x),
                          std::to_string(y)});
}
void DesktopZorvikSDK::nativeAdClose(const std::string& unionId, const std::string& pname) {
  Record("nativeAdClose", {unionId, pname});
}
void DesktopZorvikSDK::pageBannerAdShow(const std::string& data) { Record("pageBannerAdShow", {data}); }
void DesktopZorvikSDK::showPrivate() { Record("showPrivate"); }
void DesktopZorvikSDK::showUser() { Record("showUser"); }
void DesktopZorvikSDK::remoteDataSave(const std::string& roleid, const std::string& data) {
  Record("remoteDataSave", {roleid, data});
}
void DesktopZorvikSDK::remoteDataRead(const std::string& roleid) { Record("remoteDataRead", {roleid}); }
void DesktopZorvikSDK::requestReview() { Record("requestReview"); }
void DesktopZorvikSDK::abtestConfig() { Record("abtestConfig"); }
// The caller's default is recorded but does not affect the result.
int DesktopZorvikSDK::getCutoutHeight(int defaultPercent) {
  Record("getCutoutHeight", {std::to_string(defaultPercent)});
  return 0;  // a desktop window has no cut-out
}
std::string DesktopZorvikSDK::getUserInfo() {
  Record("getUserInfo");
  // An empty JSON object, so a caller that parses the text gets valid JSON without fields.
  return "{}";
}
void DesktopZorvikSDK::updateUserInfo(const std::string& data) { Record("updateUserInfo", {data}); }
void DesktopZorvikSDK::socialInvite(const std::string& type) { Record("socialInvite", {type}); }
void DesktopZorvikSDK::socialInviteCount() { Record("socialInviteCount"); }
int DesktopZorvikSDK::socialFromType() {
  Record("socialFromType");
  return 0;
}
void DesktopZorvikSDK::socialInviteReward() { Record("socialInviteReward"); }
void DesktopZorvikSDK::leaderboardScore(int score) { Record("leaderboardScore", {std::to_string(score)}); }
void DesktopZorvikSDK::leaderboardQueryInit(const std::string& type, int size, const std::string& options) {
  Record("leaderboardQueryInit", {type, std::to_string(size), options});
}
void DesktopZorvikSDK::leaderboardQuery(const std::string& type, bool up) {
  Record("leaderboardQuery", {type, up ? "true" : "false"});
}
// Only recorded: no time comes back, neither as a return value nor as a queued message.
void DesktopZorvikSDK::getTime() { Record("getTime"); }
