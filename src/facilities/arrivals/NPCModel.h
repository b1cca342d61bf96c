#pragma once
// What a worker carries: the barrow it pushes and the glow it shows while it works hard. Both
// are made on first use and then only shown and hidden.
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class NPC;

class NPCModel {
 public:
  engine::Ref<NPC> npc;
  engine::Ref<engine::Transform> barrow;
  engine::Ref<engine::GameObject> inspireBuff;

  NPCModel() = default;
  explicit NPCModel(NPC* worker);

  static constexpr float kBarrowAhead = 1.4f;   // along the holder's forward axis
  static constexpr float kBuffHeight = 0.05f;   // above the worker's feet

  void ShowBarrow(engine::Transform* holder);
  void HideBarrow();
  void ShowInspireBuff();
  void HideInspireBuff();
};
