/*
 * Appends each event as one line, opening and closing the file every time, so no handle is held
 * between events.
 */
#include "services/AnalyticsJournal.h"

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/OwnFile.h"

std::filesystem::path AnalyticsJournal::Path() {
  engine::Engine* e = engine::Engine::TryGet();
  if (!e || e->dataDir().empty()) return {};
  return e->dataDir() / FILE_NAME;
}

void AnalyticsJournal::Append(nlohmann::ordered_json event) {
  const std::filesystem::path path = Path();
  if (path.empty()) return;
  nlohmann::ordered_json line;
  line["time"] = engine::Engine::Get().clock().UtcNowMs();
  for (auto& [k, v] : event.items()) line[k] = std::move(v);
  const int fd = engine::OpenOwnFile(path, O_APPEND);
  // The replace handler swaps invalid UTF-8 for a substitute character; the default handler would
  // throw on such text.
  if (fd < 0 || !engine::WriteAll(fd, line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n'))
    engine::Log::Warn("Cannot write {}", path.string());
  if (fd >= 0) ::close(fd);
}
