/*
 * Saves a scene's level in PlayerPrefs under G::SCENE_STAR followed by the scene id.
 */
#include "core/SceneSpeedData.h"

#include <string>

#include "core/G.h"
#include "engine/data/PlayerPrefs.h"

void SceneSpeedData::SetScene_level(int SceneID, int level) {
  engine::PlayerPrefs::SetInt(G::SCENE_STAR + std::to_string(SceneID), level);
}
