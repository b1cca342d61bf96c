#include "services/AnalyticsJournal.h"

#include <fstream>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"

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
  std::ofstream out(path, std::ios::app | std::ios::binary);
  if (!out) {
    engine::Log::Warn("Cannot write {}", path.string());
    return;
  }
  out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}
