#pragma once
// The device's local-notification service on this desktop: it keeps the channels and the
// scheduled notifications, writes them to notifications.json in the data directory on every
// change (nothing pops up: a desktop has no service that fires them while the game is closed),
// and logs each one. Cancelling empties the schedule.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class LocalNotifications {
 public:
  static constexpr const char* FILE_NAME = "notifications.json";

  struct Channel {
    std::string id, name, description;
    int importance = 0;
    bool canBypassDnd = false, canShowBadge = false, enableLights = false, enableVibration = false;
    std::vector<int64_t> vibrationPattern;
    int lockScreenVisibility = 0;
  };
  struct Notification {
    int id = 0;
    std::string channel, title, text;
    int64_t fireTimeUtcMs = 0;
    std::optional<int64_t> repeatIntervalMs;
    std::optional<std::string> smallIcon, largeIcon, intentData;
  };

  // The operating-system description ("Linux 6.1.0 x86_64" and the like).
  static std::string OperatingSystem();
  static void SetOperatingSystem(std::string description);  // tests

  static void RegisterChannel(const Channel& channel);
  // Returns the identifier of the scheduled notification.
  static int Schedule(Notification n);
  // Every scheduled and every shown notification.
  static void CancelAll();
  // The intent data of the notification that opened the game: a desktop game is never opened
  // by one.
  static std::optional<std::string> LastIntentData() { return std::nullopt; }

  static const std::vector<Notification>& Scheduled() { return scheduled_; }
  static const std::vector<Channel>& Channels() { return channels_; }
  static std::filesystem::path Path();
  static void Reset();

 private:
  static void Write();
  inline static std::vector<Channel> channels_;
  inline static std::vector<Notification> scheduled_;
  inline static std::optional<std::string> os_;
  inline static int nextId_ = 1;
};
