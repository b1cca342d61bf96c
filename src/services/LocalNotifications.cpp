/*
 * Keeps channels and scheduled notifications in static lists and mirrors them to a JSON file.
 * Registering, scheduling and cancelling change the list in memory first and then call Write,
 * which rewrites the whole document. A failed write is only logged, so the lists in memory stay
 * the current state and the next change tries again.
 */
#include "services/LocalNotifications.h"

#include <sys/utsname.h>

#include <fmt/format.h>

#include <fcntl.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/OwnFile.h"

namespace {
// The offset is looked up for the given instant, not for now, so a reminder beyond a clock change
// shows the local time it will have then. An offset of 3600 s adds 3,600,000 ms.
std::string LocalText(int64_t utcMs) {
  const engine::CivilTime t = engine::CivilFromMs(utcMs + int64_t{engine::Engine::Get().clock().LocalOffsetSeconds(utcMs)} * 1000);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute, t.second);
}
}  // namespace

std::string LocalNotifications::OperatingSystem() {
  // A description set by SetOperatingSystem wins over the real one until Reset.
  if (os_) return *os_;
  utsname u{};
  if (uname(&u) != 0) return "Linux";
  return fmt::format("{} {} {}", u.sysname, u.release, u.machine);
}

void LocalNotifications::SetOperatingSystem(std::string description) { os_ = std::move(description); }

void LocalNotifications::RegisterChannel(const Channel& channel) {
  // Identifiers stay unique: a second registration with the same id overwrites the entry where it
  // stands, keeping the order of the list.
  for (Channel& c : channels_) {
    if (c.id == channel.id) {
      c = channel;
      Write();
      return;
    }
  }
  channels_.push_back(channel);
  Write();
}

int LocalNotifications::Schedule(Notification n) {
  // Any id the caller filled in is overwritten. Numbers start at 1 and go on rising after
  // CancelAll; only Reset starts them again.
  n.id = nextId_++;
  engine::Log::Info("Reminder '{}: {}' for {}{}", n.title, n.text, LocalText(n.fireTimeUtcMs),
                    n.repeatIntervalMs ? fmt::format(", every {} s", *n.repeatIntervalMs / 1000) : std::string());
  scheduled_.push_back(std::move(n));
  Write();
  // n has been moved from by now, so the id is read from the stored copy.
  return scheduled_.back().id;
}

void LocalNotifications::CancelAll() {
  scheduled_.clear();
  Write();
}

std::filesystem::path LocalNotifications::Path() {
  engine::Engine* e = engine::Engine::TryGet();
  // An empty path means there is nowhere to write; Write then returns at once and the lists live
  // in memory only.
  if (!e || e->dataDir().empty()) return {};
  return e->dataDir() / FILE_NAME;
}

// Does not call Write, so a file already on disk keeps its contents until the next change.
void LocalNotifications::Reset() {
  channels_.clear();
  scheduled_.clear();
  os_.reset();
  nextId_ = 1;
}

void LocalNotifications::Write() {
  const std::filesystem::path path = Path();
  if (path.empty()) return;
  using J = nlohmann::ordered_json;
  // An absent optional becomes a JSON null, so each entry has the same keys.
  auto opt = [](const std::optional<std::string>& s) { return s ? J(*s) : J(); };
  J doc;
  doc["channels"] = J::array();
  for (const Channel& c : channels_) {
    doc["channels"].push_back({{"id", c.id},
                               {"name", c.name},
                               {"description", c.description},
                               {"importance", c.importance},
                               {"canBypassDnd", c.canBypassDnd},
                               {"canShowBadge", c.canShowBadge},
                               {"enableLights", c.enableLights},
                               {"enableVibration", c.enableVibration},
                               {"vibrationPattern", c.vibrationPattern},
                               {"lockScreenVisibility", c.lockScreenVisibility}});
  }
  doc["scheduled"] = J::array();
  for (const Notification& n : scheduled_) {
    J e = {{"id", n.id},
           {"channel", n.channel},
           {"title", n.title},
           {"text", n.text},
           {"fireTime", LocalText(n.fireTimeUtcMs)},
           {"fireTimeMs", n.fireTimeUtcMs}};
    // Whole seconds, rounded down: 90,000 ms gives 90 and 1,500 ms gives 1. No repeat gives null.
    e["repeatSeconds"] = n.repeatIntervalMs ? J(*n.repeatIntervalMs / 1000) : J();
    e["smallIcon"] = opt(n.smallIcon);
    e["largeIcon"] = opt(n.largeIcon);
    e["intentData"] = opt(n.intentData);
    doc["scheduled"].push_back(std::move(e));
  }
  // Written beside and renamed, so a reader never sees half a file; the rename only follows a
  // write that fully reached the file (a full disk must not empty the list).
  const std::filesystem::path tmp = path.string() + ".tmp";
  std::error_code ec;
  {
    const int fd = engine::OpenOwnFile(tmp, O_TRUNC);
    // The replace handler swaps invalid UTF-8 in a title or text for a substitute character; the
    // default handler would throw.
    bool written =
        fd >= 0 && engine::WriteAll(fd, doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
    // Close can report a write error that came late, so its failure counts as a failed write.
    if (fd >= 0 && ::close(fd) != 0) written = false;
    if (!written) {
      engine::Log::Warn("Cannot write {}; {} is kept as it was", tmp.string(), path.string());
      std::filesystem::remove(tmp, ec);
      return;
    }
  }
  // The rename replaces a link in the list's place, never its target; say so.
  engine::RemoveLinkInPlaceOf(path);
  std::filesystem::rename(tmp, path, ec);
  if (ec) engine::Log::Warn("Cannot write {}: {}", path.string(), ec.message());
}
