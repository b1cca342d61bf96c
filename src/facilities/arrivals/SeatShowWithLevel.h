#pragma once
// Owns a slot's decorations inside the current level model, so they follow the slot's
// placeholder when it shows or hides, also after the level model was replaced.
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class GameObject;
}

class SeatShowWithLevel : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> seatsList;  // a destroyed entry counts as empty

  // Fills the first empty entry, else appends.
  void AddSeat(engine::GameObject* obj);
  engine::Vector3 GetPosition() const;

  static constexpr auto Fields() { return std::tuple{SW_FIELD(SeatShowWithLevel, seatsList)}; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowAll(bool show);
};
