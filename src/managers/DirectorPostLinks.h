#pragma once
// What the managers ask of their posts in the scene, staff workers that sit with the facilities
// and include the managers: the hub fills these at start, so the managers never include the
// facilities. An empty link finds no post.
#include <functional>
#include <optional>

namespace engine {
class GameObject;
}
class Director;

struct DirectorPostLinks {
  // The manager id of the post on `go`; nullopt when `go` carries none.
  inline static std::function<std::optional<int>(engine::GameObject* go)> postId;
  // Binds the post on `go` to its manager and shows a hired one.
  inline static std::function<void(engine::GameObject* go, const Director& manager)> init;
  // Shows the manager of the post on `go` and applies its current level.
  inline static std::function<void(engine::GameObject* go)> show;
};
