#pragma once
// The scene side of every facility: one root per building level of which one shows the model
// of the current level, a short grow-in with sparks when the building levels up in play, and
// the facility's walking and driving paths read from the children of path root nodes.
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class SceneBuildBase : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> scenes;  // entry L-1: the root of level L
  std::vector<std::string> scenesName;                  // the model names, same index
  std::vector<engine::Ref<engine::Transform>> actorPath;  // path roots; their children are the points
  int scnenCurLevel = 0;

  // The node whose show animation the grow-in follows (the hub's; empty: no grow, full size).
  inline static std::function<engine::GameObject*()> growReference;
  static constexpr float kGrowTime = 1.0f;  // seconds
  static constexpr int kSparkEvery = 3;     // a level-up spark on every third leaf

  // Shows the model of building level `level` (from 1); isInit: restored at start, no grow-in.
  virtual void UpgradeScene(int level, bool isInit);
  // The world positions of path `index`; out of range: logged, no points.
  std::vector<engine::Vector3> GetActorPath(int index) const;
  engine::Routine ScaleBuild(std::vector<engine::Ref<engine::Transform>> builds);
  // Authoring helpers: wrap each level root's parts in one node named after the facility.
  void SetBuild();
  void SetScenes();

  // "Model/World<w>_Scenes/<name>".
  static std::string ModelPath(int worldId, const std::string& name);

  // The saved fields of the base, for each facility's own list.
  template <class T>
  static constexpr auto BuildFields() {
    return std::tuple{SW_FIELD(T, scenes), SW_FIELD(T, scenesName), SW_FIELD(T, actorPath)};
  }

 protected:
  // A facility without authored path roots takes the children of its node "Path".
  void Awake() override;

 private:
  void Wrap(bool byFirstChild);
};
