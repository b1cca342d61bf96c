#pragma once
// The publisher SDK's part on this desktop: it takes the bridge's calls, keeps a journal of
// them, and answers init, login and rewarded-advertisement requests one frame later with the
// callback message the game expects: {"event":<code>,"data":{...}}, delivered to the
// zorvikSDKCallback of the scene object named at init (the game's SDK object or the SDK test
// screen), and to nothing else.
// Pushed events are written to the analytics journal (analytics.jsonl) as the SDK's sink.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

class DesktopZorvikSDK {
 public:
  static DesktopZorvikSDK& getInstance();

  // The first `n` login requests are answered with a failure (ret 0).
  void SetFailLogins(int n) { failLogins_ = n; }
  int failLogins() const { return failLogins_; }

  struct Call {
    std::string method;
    std::vector<std::string> args;
  };
  // The calls made (the most recent few thousand).
  const std::vector<Call>& calls() const { return calls_; }
  int CountCalls(std::string_view method) const;
  // Forgets the journal, the settings, the callback target and the answers not yet delivered.
  void Reset();
  // Sends `message` as an answer one frame from now (tests use it for answers of their own).
  void Post(std::string message);
  // Delivers the answers posted before this frame; run once a frame.
  void DeliverDue();
  size_t pendingAnswers() const { return pending_.size(); }

  void init(const std::string& objName, const std::string& appv, const std::string& options);
  void login();
  void customLoginToken();
  void customLogin(const std::string& type);
  std::string getLinkedList();
  void link(const std::string& type, bool sw);
  void logout();
  void pushEvent(const std::string& event, const std::string& data, bool media);
  void rewardAdPreload(const std::string& unionId);
  void rewardAdShow(const std::string& unionId, const std::string& pname, const std::string& options);
  void fullVideoAdPreload(const std::string& unionId);
  void fullVideoAdShow(const std::string& unionId, const std::string& pname, const std::string& options);
  void nativeAdPreload(const std::string& unionId, int width, int height);
  void nativeAdShow(const std::string& unionId, const std::string& pname, int width, int height, int x, int y);
  void nativeAdClose(const std::string& unionId, const std::string& pname);
  void pageBannerAdShow(const std::string& data);
  void showPrivate();
  void showUser();
  void remoteDataSave(const std::string& roleid, const std::string& data);
  void remoteDataRead(const std::string& roleid);
  void requestReview();
  void abtestConfig();
  int getCutoutHeight(int defaultPercent);
  std::string getUserInfo();
  void updateUserInfo(const std::string& data);
  void socialInvite(const std::string& type);
  void socialInviteCount();
  int socialFromType();
  void socialInviteReward();
  void leaderboardScore(int score);
  void leaderboardQueryInit(const std::string& type, int size, const std::string& options);
  void leaderboardQuery(const std::string& type, bool up);
  void getTime();

 private:
  DesktopZorvikSDK() = default;
  void Record(std::string method, std::vector<std::string> args = {});
  void Answer(int code, nlohmann::ordered_json data);
  void EnsurePump();

  struct Pending {
    int64_t frame;
    std::string message;
  };
  std::vector<Call> calls_;
  std::vector<Pending> pending_;
  std::string objName_;
  int failLogins_ = 0;
  int loginsAnswered_ = 0;
  engine::Ref<engine::GameObject> pump_;
};
