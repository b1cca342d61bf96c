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

// Reads a result record; a missing data part or one that doesn't fit the record gives the
// record's zero values, which every caller takes as a failure.
template <class T>
T ReadData(const std::string* data) {
  if (!data) return T{};
  std::string error;
  if (auto r = engine::ParseRecord<T>(*data, "SDK answer", error)) return *r;
  Log::Warn("MyZorvikSDK: {}", error);
  return T{};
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
  loginPending_ = true;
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
  // Answers may carry account data: only a debug build's log shows them.
  Log::Debug("Zorvik::{}", message);
  std::optional<int64_t> code;
  std::optional<std::string> data;
  const auto j = nlohmann::ordered_json::parse(message, nullptr, false);
  if (!j.is_discarded() && j.is_object() && !j.empty()) {
    if (const auto& first = *j.begin(); first.is_number_integer()) code = first.get<int64_t>();
    for (auto it = j.begin(); it != j.end(); ++it)
      if (EqualsIgnoreCase(it.key(), "data") && it->is_object()) data = it->dump();
  }
  if (!code) {
    Log::Warn("MyZorvikSDK: an SDK answer could not be read");
    // The game must not wait for a login answer that will never be readable.
    if (loginPending_) OnLogin(nullptr);
    return;
  }
  const std::string* d = data ? &*data : nullptr;
  switch (*code) {
    case static_cast<int64_t>(ZorvikSDKEvent::Init): OnInit(d); break;
    case static_cast<int64_t>(ZorvikSDKEvent::Login): OnLogin(d); break;
    case static_cast<int64_t>(ZorvikSDKEvent::RewardAd): OnRewardAd(d); break;
    default: break;
  }
}

void MyZorvikSDK::OnInit(const std::string* data) {
  const ZorvikInitData r = ReadData<ZorvikInitData>(data);
  if (r.ret == 1) {
    Login();
    return;
  }
  Log::Error("初始化失败");
  // Without a started SDK no login can succeed: the game goes on without one.
  GameLinks::OpenStartupGate();
}

void MyZorvikSDK::OnLogin(const std::string* data) {
  loginPending_ = false;
  const ZorvikLoginData r = ReadData<ZorvikLoginData>(data);
  if (r.ret == 1) {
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

void MyZorvikSDK::OnRewardAd(const std::string* data) {
  const ZorvikRewardadData r = ReadData<ZorvikRewardadData>(data);
  if (r.ret == 1) {
    Log::Info("Zorvik::观看激励广告给予奖励");
    const std::string level = std::to_string(GameLinks::CurLevel());
    SDKManager::GALogRewardAd(level, placement);
    GameLinks::RewardAdSucceeded();
    SDKManager::GALogRewardAdRewardReceived(level, "Reward_RewardReceived");
  } else if (r.msg != "success") {
    GameLinks::ShowToast("Unable to get rewards!", 1.0f);
  }
  rewardAdPreload();
}
