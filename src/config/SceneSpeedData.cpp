/*
 * Saves star levels in PlayerPrefs, one key per world id.
 */
#include "config/SceneSpeedData.h"

#include <string>

#include "config/G.h"
#include "engine/data/PlayerPrefs.h"

void SceneSpeedData::SetScene_level(int SceneID, int level) {
  engine::PlayerPrefs::SetInt(G::SCENE_STAR + std::to_string(SceneID), level);
}
