#pragma once
// The names of the game's scenes, and the one place where the game asks for a scene load.
#include <memory>
#include <string>

namespace engine {
class AsyncOperation;
}

class Scenes {
 public:
  static constexpr const char* PLAY_SCENE_1 = "PlayScene";
  static constexpr const char* PLAY_SCENE_2 = "PlayScene_2";
  static constexpr const char* SHOP_SCENE = "ShopScene";
  // The scene the first screen starts in.
  static constexpr const char* LOADING_SCENE = "Loading";

  // "PlayScene_2" for world 2, "PlayScene" for any other id.
  static std::string GetSceneName(int worldId);
};
