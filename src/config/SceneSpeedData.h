#pragma once
// Writes a world's star level.
class SceneSpeedData {
 public:
  // Stores `level` under "Scene_Star" followed by the world id.
  static void SetScene_level(int SceneID, int level);
};
