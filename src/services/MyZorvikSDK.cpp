#include "services/MyZorvikSDK.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <optional>

#include "core/GameLinks.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "services/SDKManager.h"
#include "services/ZorvikSDKAndroid.h"
#include "services/ZorvikSDKRecords.h"

using engine::Log;

namespace {
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Answers are a few hundred bytes; anything far beyond that is refused before it is read, and
// nesting is capped while parsing, so no answer can make the reader or a later copy run deep.
constexpr size_t kMaxAnswerBytes = 64 * 1024;
constexpr int kMaxAnswerDepth = 32;

// Reads a result record from the parsed data member; a missing data part gives the record's zero
// values, which every caller takes as a failure. Data that doesn't fit the record is nullopt.
template <class T>
std::optional<T> ReadData(const engine::Json* data) {
  if (!data) return T{};
  std::string error;
  if (auto r = engine::ReadRecord<T>(*data, "SDK answer", error)) return r;
  Log::Warn("MyZorvikSDK: {}; the answer is dropped", error);
  return std::nullopt;
}

// Parses an answer unless it is too large or too deep (logged); a discarded value otherwise.
nlohmann::ordered_json ParseAnswer(const std::string& message) {
  if (message.size() > kMaxAnswerBytes) {
    Log::Warn("MyZorvikSDK: an SDK answer of {} bytes is too large and is dropped", message.size());
    return nlohmann::ordered_json(nlohmann::ordered_json::value_t::discarded);
  }
  bool tooDeep = false;
  auto j = nlohmann::ordered_json::parse(
      message,
      [&](int depth, nlohmann::ordered_json::parse_event_t event, nlohmann::ordered_json&) {
        using E = nlohmann::ordered_json::parse_event_t;
        if ((event == E::object_start || event == E::array_start) && depth >= kMaxAnswerDepth) tooDeep = true;
        return !tooDeep;
      },
      false);
  if (tooDeep) {
    Log::Warn("MyZorvikSDK: an SDK answer nested deeper than {} levels is dropped", kMaxAnswerDepth);
    return nlohmann::ordered_json(nlohmann::ordered_json::value_t::discarded);
  }
  return j;
}

}  // namespace

void MyZorvikSDK::Awake() {
  // The SDK answers this object by name for the whole process.
  if (!transform()->parent()) engine::DontDestroyOnLoad(gameObject());
}

void MyZorvikSDK::InitSdk() {
  ZorvikSDKAndroid::Instance().Init(gameObject()->name(), engine::Application::version(), "");
}

void MyZorvikSDK::Login() {
  ++loginCount;
  ZorvikSDKAndroid::Instance().Login();
}

void MyZorvikSDK::CustomLogin() { ZorvikSDKAndroid::Instance().CustomLogin("guest"); }

void MyZorvikSDK::rewardAdPreload() { ZorvikSDKAndroid::Instance().RewardAdPreload(rewardUnionId); }

void MyZorvikSDK::showAdPreload(const std::string& placementName) {
  ZorvikSDKAndroid::Instance().RewardAdShow(rewardUnionId, placementName, "");
  placement = placementName;
}

void MyZorvikSDK::ZorvikEvent(const std::string& eventName, bool media) {
  ZorvikSDKAndroid::Instance().PushEvent(eventName, "", media);
}

void MyZorvikSDK::ZorvikEvent(const std::string& eventName, const std::string& value, bool media) {
  nlohmann::json payload = nlohmann::json::object();
  payload[eventName] = value;
  const std::string data = payload.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  Log::Debug("Event_Zorvik::{}", data);
  ZorvikSDKAndroid::Instance().PushEvent(eventName, data, media);
}

void MyZorvikSDK::zorvikSDKCallback(const std::string& message) {
  // Answers may carry account data: only a log with debug lines switched on shows them whole.
  Log::Debug("Zorvik::{}", message);
  std::optional<int64_t> code;
  std::optional<engine::Json> data;
  const auto j = ParseAnswer(message);
  if (!j.is_discarded() && j.is_object() && !j.empty()) {
    if (const auto& first = *j.begin(); first.is_number_integer()) code = first.get<int64_t>();
    for (auto it = j.begin(); it != j.end(); ++it)
      if (EqualsIgnoreCase(it.key(), "data") && it->is_object()) data = engine::Json(*it);
  }
  if (!code) {
    // Dropped: a retry scheduled on it would outlive a later successful login.
    Log::Warn("MyZorvikSDK: an SDK answer could not be read and is dropped");
    return;
  }
  const engine::Json* d = data ? &*data : nullptr;
  switch (*code) {
    case static_cast<int64_t>(ZorvikSDKEvent::Init): OnInit(d); break;
    case static_cast<int64_t>(ZorvikSDKEvent::Login): OnLogin(d); break;
    case static_cast<int64_t>(ZorvikSDKEvent::RewardAd): OnRewardAd(d); break;
    default: break;
  }
}

void MyZorvikSDK::OnInit(const engine::Json* data) {
  const auto r = ReadData<ZorvikInitData>(data);
  if (!r) return;
  Log::Info("Zorvik:: answer 0, ret {}", r->ret);
  if (r->ret == 1) {
    Login();
    return;
  }
  Log::Error("初始化失败");
  // Without a started SDK no login can succeed: the game goes on without one.
  GameLinks::OpenStartupGate();
}

void MyZorvikSDK::OnLogin(const engine::Json* data) {
  const auto r = ReadData<ZorvikLoginData>(data);
  if (!r) return;
  Log::Info("Zorvik:: answer 1, ret {}", r->ret);
  if (r->ret == 1) {
    // A retry still waiting from an earlier failure would log in a second time.
    CancelInvoke("Login");
    GameLinks::OpenStartupGate();
    rewardAdPreload();
  } else {
    GameLinks::ShowToast("login fail", 1.0f);
    Invoke("Login", engine::Time::deltaTime(), [this] { Login(); });
  }
  if (loginCount >= kMaxLoginRequests) {
    GameLinks::OpenStartupGate();
    CancelInvoke("Login");
  }
}

void MyZorvikSDK::OnRewardAd(const engine::Json* data) {
  const auto r = ReadData<ZorvikRewardadData>(data);
  if (!r) return;
  Log::Info("Zorvik:: answer 2, ret {}", r->ret);
  if (r->ret == 1) {
    Log::Info("Zorvik::观看激励广告给予奖励");
    const std::string level = std::to_string(GameLinks::CurLevel());
    SDKManager::GALogRewardAd(level, placement);
    GameLinks::RewardAdSucceeded();
    SDKManager::GALogRewardAdRewardReceived(level, "Reward_RewardReceived");
  } else if (r->msg != "success") {
    GameLinks::ShowToast("Unable to get rewards!", 1.0f);
  }
  rewardAdPreload();
}
