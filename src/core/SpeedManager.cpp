/*
 * Writes the current ActorSpeed to the debug log without changing it.
 */
#include "core/SpeedManager.h"

#include "core/Log.h"

void SpeedManager::DebugAll() { Log::Debug("ActorSpeed:{}", ActorSpeed); }
