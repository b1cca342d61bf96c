/*
 * Puts one channel and a system check in front of LocalNotifications. Initialize registers the
 * channel that each notification names, so it belongs before the first SendNotification. Both
 * SendNotification overloads work out a UTC fire time in milliseconds and hand it to Post, which
 * builds the record and schedules it. On a gated system the public operations do nothing, and the
 * intent query gives no value.
 */
#include "services/NotificationManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "services/LocalNotifications.h"

using engine::Log;

NotificationManager* NotificationManager::Instance() {
  // The manager is created on first use and remembered in instance, so later calls return the same
  // one while it is alive.
  if (NotificationManager* n = instance.get()) return n;
  engine::GameObject* go = engine::GameObject::Create("NotificationManager");
  engine::DontDestroyOnLoad(go);
  NotificationManager* made = go->AddComponent<NotificationManager>();
  instance = made;
  return made;
}

bool NotificationManager::Gated() { return LocalNotifications::OperatingSystem().find("API-24") != std::string::npos; }

void NotificationManager::Initialize(bool cancelPendingNotifications) {
  const std::string os = LocalNotifications::OperatingSystem();
  // The phone's version lines say nothing a desktop player can use.
  Log::Debug("AndroidSDKVersion = {}", os);
  Log::Debug("AndroidSDKVersion = 29 {}", os.find("API-29") != std::string::npos ? "True" : "False");
  // Returns before initialized is set, so a gated call leaves the manager uninitialized and
  // registers no channel.
  if (Gated()) return;
  // The channel is registered once per manager, but the cancelling below runs on each ungated call
  // that asks for it.
  if (!initialized) {
    initialized = true;
    LocalNotifications::Channel c;
    c.id = channelID;
    c.name = "Default Channel";
    c.description = "Generic notifications";
    c.importance = 4;
    LocalNotifications::RegisterChannel(c);
  }
  if (cancelPendingNotifications) LocalNotifications::CancelAll();
}

void NotificationManager::SendNotification(const std::string& title, const std::string& text,
                                           TimeSpan timeDelayFromNow, const std::optional<std::string>& smallIcon,
                                           const std::optional<std::string>& largeIcon,
                                           const std::optional<std::string>& customData,
                                           std::optional<TimeSpan> repeatInterval) {
  if (Gated()) return;
  // The delay is already in milliseconds: 90 seconds adds 90,000 to the current UTC time.
  const int64_t at = engine::Engine::Get().clock().UtcNowMs() + timeDelayFromNow.count();
  Post(title, text, at, smallIcon, largeIcon, customData, repeatInterval);
}

void NotificationManager::SendNotification(const std::string& title, const std::string& text,
                                           const engine::CivilTime& timeSend,
                                           const std::optional<std::string>& smallIcon,
                                           const std::optional<std::string>& largeIcon,
                                           const std::optional<std::string>& customData,
                                           std::optional<TimeSpan> repeatInterval) {
  if (Gated()) return;
  const engine::Clock& clock = engine::Engine::Get().clock();
  // The local date and time is converted to UTC first, since both the comparison and the stored
  // fire time are in UTC.
  const int64_t at = clock.UtcFromLocal(timeSend);
  // Strictly earlier is refused; a time equal to now is still scheduled.
  if (at < clock.UtcNowMs()) {
    Log::Warn("发送时间已经过去了,无法发送！");
    return;
  }
  Post(title, text, at, smallIcon, largeIcon, customData, repeatInterval);
}

// Does not check the gate itself; both callers do so before they get here. The id is left at 0
// because Schedule assigns it.
void NotificationManager::Post(const std::string& title, const std::string& text, int64_t fireTimeUtcMs,
                               const std::optional<std::string>& smallIcon,
                               const std::optional<std::string>& largeIcon,
                               const std::optional<std::string>& customData, std::optional<TimeSpan> repeatInterval) {
  LocalNotifications::Notification n;
  n.channel = channelID;
  n.title = title;
  n.text = text;
  n.fireTimeUtcMs = fireTimeUtcMs;
  if (repeatInterval) n.repeatIntervalMs = repeatInterval->count();
  // The large icon is taken only together with a small one: given alone it is dropped, and both
  // fields stay empty.
  if (smallIcon) {
    n.smallIcon = smallIcon;
    n.largeIcon = largeIcon;
  }
  if (customData) n.intentData = customData;
  LocalNotifications::Schedule(std::move(n));
}

void NotificationManager::Clear() {
  // Stops before CancelAll, which would otherwise rewrite the notification file even on a gated
  // system.
  if (Gated()) return;
  LocalNotifications::CancelAll();
}

std::optional<std::string> NotificationManager::AppWasOpenFromNotification() {
  if (Gated()) return std::nullopt;
  return LocalNotifications::LastIntentData();
}
