#include "core/Log.h"

#include "engine/platform/Log.h"

// Debug lines are information lines of the platform log.
void Log::Debug(std::string_view message) { engine::Log::Info(message); }
void Log::Warn(std::string_view message) { engine::Log::Warn(message); }
void Log::Error(std::string_view message) { engine::Log::Error(message); }
