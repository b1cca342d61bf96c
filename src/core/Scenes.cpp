/*
 * Chooses the play scene's name from a world id, with PLAY_SCENE_1 as fallback.
 */
#include "core/Scenes.h"

std::string Scenes::GetSceneName(int worldId) { return worldId == 2 ? PLAY_SCENE_2 : PLAY_SCENE_1; }
