#pragma once
// The game's wrapper of the device's local notifications: one channel, notifications with a
// title, a text, a fire time and an optional repeat interval.
#include <chrono>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/platform/Clock.h"

class NotificationManager : public engine::Behaviour {
 public:
  static constexpr const char* channelID = "channel_id";
  using TimeSpan = std::chrono::milliseconds;

  bool initialized = false;

  // The one manager; made on an object "NotificationManager" that survives scene loads.
  static NotificationManager* Instance();
  void Initialize(bool cancelPendingNotifications);
  void SendNotification(const std::string& title, const std::string& text, TimeSpan timeDelayFromNow,
                        const std::optional<std::string>& smallIcon, const std::optional<std::string>& largeIcon,
                        const std::optional<std::string>& customData, std::optional<TimeSpan> repeatInterval);
  // At a local date and time; one in the past is refused.
  void SendNotification(const std::string& title, const std::string& text, const engine::CivilTime& timeSend,
                        const std::optional<std::string>& smallIcon, const std::optional<std::string>& largeIcon,
                        const std::optional<std::string>& customData, std::optional<TimeSpan> repeatInterval);
  void Clear();
  std::optional<std::string> AppWasOpenFromNotification();

 private:
  // The service is left alone on systems whose description names "API-24".
  static bool Gated();
  void Post(const std::string& title, const std::string& text, int64_t fireTimeUtcMs,
            const std::optional<std::string>& smallIcon, const std::optional<std::string>& largeIcon,
            const std::optional<std::string>& customData, std::optional<TimeSpan> repeatInterval);
  inline static engine::Ref<NotificationManager> instance;
};
