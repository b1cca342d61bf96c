/*
 * Plays the SDK's side of the start-up, login and rewarded advertisement exchange and checks what
 * the game does with each answer. Requests go out through MyZorvikSDK to the desktop bridge, which
 * records them; answers come back as JSON text to zorvikSDKCallback, either from the bridge a
 * frame later or straight from the test. An answer's event is 0 for init, 1 for login and 2 for an
 * advertisement, and its data.ret is 1 for success. The screen's isload is the gate: true holds
 * the loading screen, false lets the game go on.
 */
#include <gtest/gtest.h>

#include "StartupFixture.h"
#include "hub/Prepareloading.h"
#include "engine/platform/Log.h"
#include "services/MyZorvikSDK.h"
#include "services/ZorvikSDKAndroid.h"

using namespace startuptest;

namespace {

class Sdk : public StartupTest {
 protected:
  Sdk() {
    GameLinks::showToast = [this](const std::string& text, float seconds) {
      toasts.push_back(text);
      EXPECT_EQ(seconds, 1.0f);
    };
    GameLinks::rewardAdSucceeded = [this] { ++rewards; };
    // The object's name matters: init passes it to the bridge, and answers are delivered to the
    // object of that name.
    auto* audio = engine::GameObject::Create("AudioManager");
    sdk = audio->AddComponent<MyZorvikSDK>();
    screen = engine::GameObject::Create("Prepareloading")->AddComponent<Prepareloading>();
    screen->isload = true;
  }
  // The bridge is one object for the process, so tests that count calls case by case call Reset
  // first.
  DesktopZorvikSDK& Bridge() { return DesktopZorvikSDK::getInstance(); }
  int Count(const char* method) { return Bridge().CountCalls(method); }
  int Toasts(const std::string& text) { return static_cast<int>(std::count(toasts.begin(), toasts.end(), text)); }

  MyZorvikSDK* sdk = nullptr;
  Prepareloading* screen = nullptr;
  std::vector<std::string> toasts;
  int rewards = 0;
};

TEST_F(Sdk, InitThenLoginOpensTheGateAndPreloadsOneAdvertisement) {
  sdk->InitSdk();
  ASSERT_EQ(Count("init"), 1);
  EXPECT_EQ(Bridge().calls()[0].args, (std::vector<std::string>{"AudioManager", engine->config().version, ""}));
  Frames(1);  // init answered
  EXPECT_EQ(Count("login"), 1);
  EXPECT_TRUE(screen->isload);
  Frames(1);  // login answered
  EXPECT_FALSE(screen->isload);
  EXPECT_EQ(Count("rewardAdPreload"), 1);
  EXPECT_EQ(Bridge().calls().back().args, std::vector<std::string>{sdk->rewardUnionId});
  EXPECT_TRUE(toasts.empty());
  EXPECT_EQ(ZorvikSDKAndroid::Inner::lookups, 1);  // looked up once for the process
}

// One failure gives a second login that succeeds: 2 logins, 1 toast, 1 preload. With three
// failures the fourth login still succeeds. With four or more the gate opens all the same, but
// nothing is preloaded because nobody is logged in.
TEST_F(Sdk, FailedLoginsRetryUntilTheFourthAnswerOpensTheGate) {
  struct Case {
    int failures;
    int logins;
    int toasts;
    int preloads;
  };
  const Case cases[] = {{1, 2, 1, 1}, {3, 4, 3, 1}, {4, 4, 4, 0}, {9, 4, 4, 0}};
  for (const Case& c : cases) {
    Bridge().Reset();
    toasts.clear();
    // The attempts are counted in loginCount; without the reset the next case would start with its
    // tries already used up.
    sdk->loginCount = 0;
    screen->isload = true;
    Bridge().SetFailLogins(c.failures);
    sdk->InitSdk();
    // Bounded, so a gate that stays shut fails the check below instead of hanging the test.
    for (int i = 0; i < 30 && screen->isload; ++i) Frames(1);
    Frames(30);  // no fifth request comes later
    EXPECT_FALSE(screen->isload) << c.failures;
    EXPECT_EQ(Count("login"), c.logins) << c.failures;
    EXPECT_EQ(Toasts("login fail"), c.toasts) << c.failures;
    EXPECT_EQ(Count("rewardAdPreload"), c.preloads) << c.failures;
  }
}

// The extra string contains an escaped copy of a data record with ret 0. A search through the text
// would meet it first and take the login for a failure.
TEST_F(Sdk, AnswersAreReadAsJsonNotByPosition) {
  sdk->Login();
  // Spaces, another member name, the marker in capitals: all fine for a JSON reader.
  sdk->zorvikSDKCallback(R"({ "event" : 1, "extra": "x\"data\":{\"ret\":0}", "DATA": {"ret": 1} })");
  EXPECT_FALSE(screen->isload);
  EXPECT_EQ(Count("rewardAdPreload"), 1);
}

TEST_F(Sdk, AnUnreadableAnswerIsDroppedWhileALoginWaits) {
  // In order: no JSON at all, a ret that is text instead of a number, a message cut short, and one
  // without an event. None may count as a failed login, since that would show a toast and send a
  // second request.
  const char* bad[] = {"garbage", R"({"event":1,"data":{"ret":"1"}})", "{\"event\":1", R"({"data":{"ret":1}})"};
  for (const char* m : bad) {
    Bridge().Reset();
    toasts.clear();
    sdk->loginCount = 0;
    sdk->Login();
    engine::LogCapture log;
    sdk->zorvikSDKCallback(m);
    Frames(3);
    EXPECT_TRUE(toasts.empty()) << m;
    EXPECT_TRUE(screen->isload) << m;
    EXPECT_EQ(Count("login"), 1) << m;  // no retry
    EXPECT_TRUE(log.Contains("dropped", engine::LogLevel::Warn)) << m;
  }
}

TEST_F(Sdk, ASuccessfulLoginCancelsARetryStillWaiting) {
  struct Case {
    const char* before;
    int toasts;
  };
  // Both answers arrive within one frame, so a retry set up by the first is still waiting when the
  // success comes. Were it not cancelled, the five frames would show a second login. An array as
  // data is readable JSON but has no ret, so it counts as a failure, unlike garbage.
  const Case cases[] = {
      {R"({"event":1,"data":{"ret":0}})", 1},  // failed: a retry is due next frame
      {"garbage", 0},
      {R"({"event":1,"data":[1]})", 1},  // no record: ret 0
  };
  Frames(1);  // the loading screen has started
  for (const Case& c : cases) {
    Bridge().Reset();
    toasts.clear();
    sdk->loginCount = 0;
    screen->isload = true;
    sdk->Login();
    sdk->zorvikSDKCallback(c.before);
    sdk->zorvikSDKCallback(R"({"event":1,"data":{"ret":1}})");
    Frames(5);
    EXPECT_FALSE(screen->isload) << c.before;
    EXPECT_EQ(Toasts("login fail"), c.toasts) << c.before;
    EXPECT_EQ(Count("login"), 1) << c.before;
    EXPECT_EQ(Count("rewardAdPreload"), 1) << c.before;
  }
}

// {"event":1,"data":{"ret":R,"deep":[[[...]]]}} with `depth` levels of nesting inside "deep".
std::string NestedLoginAnswer(int ret, size_t depth) {
  return R"({"event":1,"data":{"ret":)" + std::to_string(ret) + R"(,"deep":)" + std::string(depth, '[') +
         std::string(depth, ']') + "}}";
}

TEST_F(Sdk, HugeOrDeeplyNestedAnswersAreRefused) {
  // A data member 100,000 levels deep in a 600 KB message: refused without a crash.
  std::string huge = R"({"event":1,"data":)";
  // Each level adds five characters here and one closing brace below: 100000 * 6 = 600000, which
  // the size check relies on.
  for (int i = 0; i < 100000; ++i) huge += R"({"a":)";
  huge += "1" + std::string(100000, '}') + "}";
  ASSERT_GE(huge.size(), 600000u);
  struct Case {
    std::string message;
    const char* logged;  // empty: accepted
  };
  // The 30000-level answer has only about 60 KB, so it passes the size limit and must be stopped
  // by the depth limit. That limit lies somewhere between 20 and 40 levels.
  const Case cases[] = {
      {huge, "too large"},
      {NestedLoginAnswer(1, 30000), "nested deeper"},  // under the size limit, far too deep
      {NestedLoginAnswer(1, 40), "nested deeper"},
      {NestedLoginAnswer(1, 20), ""},  // deep enough for any real answer
  };
  for (const Case& c : cases) {
    Bridge().Reset();
    screen->isload = true;
    sdk->loginCount = 0;
    sdk->Login();
    engine::LogCapture log;
    sdk->zorvikSDKCallback(c.message);
    const bool accepted = *c.logged == 0;
    EXPECT_EQ(!screen->isload, accepted) << c.message.size();
    EXPECT_EQ(Count("rewardAdPreload"), accepted ? 1 : 0) << c.message.size();
    if (!accepted) {
      EXPECT_TRUE(log.Contains(c.logged, engine::LogLevel::Warn)) << c.message.size();
    }
  }
}

TEST_F(Sdk, OtherCodesChangeNothing) {
  engine::LogCapture log;
  // Both answers carry ret 1, so only the event code can keep them from opening the gate or giving
  // a reward.
  sdk->zorvikSDKCallback(R"({"event":7,"data":{"ret":1}})");
  sdk->zorvikSDKCallback(R"({"event":3,"data":{"ret":1}})");
  Frames(2);
  EXPECT_TRUE(screen->isload);
  EXPECT_TRUE(Bridge().calls().empty());
  EXPECT_TRUE(toasts.empty());
  // The whole message only ever shows at debug level.
  for (const auto& l : log.lines()) {
    if (l.text.find("Zorvik::{") != std::string::npos) {
      EXPECT_EQ(l.level, engine::LogLevel::Debug);
    }
  }
}

TEST_F(Sdk, InitFailureLetsTheGameGoOnWithoutLogin) {
  engine::LogCapture log;
  // A failed init must open the gate itself: no login follows whose answer could do it.
  sdk->zorvikSDKCallback(R"({"event":0,"data":{"ret":0,"msg":"no"}})");
  EXPECT_TRUE(log.Contains("初始化失败"));
  EXPECT_EQ(Count("login"), 0);
  EXPECT_FALSE(screen->isload);
}

TEST_F(Sdk, RewardedAdvertisementAnswers) {
  struct Case {
    const char* data;
    int rewards;
    int toasts;
  };
  // A ret of 0 with the message "success" gives neither reward nor toast; any other failure shows
  // the toast. Whatever the answer, exactly one new advertisement is preloaded.
  const Case cases[] = {
      {R"({"ret":1,"msg":"success"})", 1, 0},
      {R"({"ret":0,"msg":"success"})", 0, 0},
      {R"({"ret":0,"msg":"closed"})", 0, 1},
      {R"({"msg":"x"})", 0, 1},  // no ret: a failure
  };
  for (const Case& c : cases) {
    rewards = 0;
    toasts.clear();
    Bridge().Reset();
    sdk->showAdPreload("Shop_Diamond");
    EXPECT_EQ(sdk->placement, "Shop_Diamond");
    sdk->zorvikSDKCallback(std::string(R"({"event":2,"data":)") + c.data + "}");
    EXPECT_EQ(rewards, c.rewards) << c.data;
    EXPECT_EQ(Toasts("Unable to get rewards!"), c.toasts) << c.data;
    EXPECT_EQ(Count("rewardAdPreload"), 1) << c.data;
  }
  // The desktop SDK answers a show request with a watched advertisement, one frame later.
  sdk->InitSdk();
  // One frame answers init, the next answers the login that follows it.
  Frames(2);
  rewards = 0;
  sdk->showAdPreload("Offer");
  Frames(2);
  EXPECT_EQ(rewards, 1);
  const auto lines = Journal();
  ASSERT_GE(lines.size(), 2u);
  // Only the last two journal lines belong to this show; the cases above may have written earlier
  // ones. The received line carries a fixed placement, not the one given to showAdPreload.
  const auto& show = lines[lines.size() - 2];
  const auto& received = lines.back();
  EXPECT_EQ(show["kind"], "ad");
  EXPECT_EQ(show["action"], "Show");
  EXPECT_EQ(show["type"], "RewardedVideo");
  EXPECT_EQ(show["level"], "1");
  EXPECT_EQ(show["placement"], "Offer");
  EXPECT_EQ(received["action"], "RewardReceived");
  EXPECT_EQ(received["placement"], "Reward_RewardReceived");
}

TEST_F(Sdk, EventPayloadsAreEncodedJson) {
  // Quotes and a backslash in both name and value would break a payload put together by plain
  // joining. Parsing it back must give a single member with both texts unchanged.
  sdk->ZorvikEvent("Shop:Click:\"x\"", "a\\b\"c", false);
  const auto& call = Bridge().calls().back();
  ASSERT_EQ(call.method, "pushEvent");
  EXPECT_EQ(call.args[0], "Shop:Click:\"x\"");
  const auto data = nlohmann::json::parse(call.args[1]);
  EXPECT_EQ(data.size(), 1u);
  EXPECT_EQ(data["Shop:Click:\"x\""], "a\\b\"c");
  EXPECT_EQ(call.args[2], "false");
}

TEST_F(Sdk, AnswersGoOnlyToTheObjectNamedAtInit) {
  sdk->InitSdk();
  // Destroyed after the request but before the answer, which comes a frame later: the receiver is
  // looked up on delivery, so the answer is logged and dropped, and no login follows.
  engine::Destroy(sdk->gameObject());
  engine::LogCapture log;
  Frames(2);
  EXPECT_TRUE(log.Contains("no receiver named 'AudioManager'"));
  EXPECT_EQ(Count("login"), 0);
}

}  // namespace
