#pragma once
// The buggy stand that ends the cremation road: a family leaving the columbarium queues here and
// the first free bought buggy drives it to the drop-off by the parking lot, where it pays the fare
// and walks to its car. Before the first buggy is bought families walk the whole way. The
// buggies stand in bays of the stand; nothing of the stand is saved (the upgrade model buys the
// buggies again at start).
#include <tuple>
#include <vector>

#include "core/CallBack.h"
#include "core/Listed.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "facilities/arrivals/BuildId.h"
#include "facilities/arrivals/SceneBuildBase.h"

namespace engine {
class Transform;
}  // namespace engine
class Actor;
class NPC;

// One buggy in its bay: the bay's transform gives its place and heading.
struct WhiteCarBuggy {
  engine::Ref<engine::Transform> bay;
  engine::Ref<NPC> driver;             // the moving buggy
  engine::Ref<engine::Transform> model, lockIcon, seats;
  bool unlock = false;
  engine::Ref<Actor> actor;            // the family assigned or on board; none when free
  bool busy = false;                   // assigned and not yet on its last leg home
};

class WhiteCar : public SceneBuildBase, public Listed<WhiteCar> {
 public:
  std::vector<BuildId> buildIds;
  std::vector<WhiteCarBuggy> buses;
  std::vector<engine::Ref<Actor>> actorQueue;  // leaders waiting for a buggy, oldest first
  bool unlock = false;                         // the service runs (from the first buggy on)
  inline static int whiteCarCharge = 0;        // base fare
  engine::Ref<engine::Transform> cameraOffsetPoint;
  engine::Vector3 lastTargetPosition{0, 0, 0};

  static constexpr float kBuggySpeed = 8.0f;  // units per second: a buggy is a shuttle (`Bus::speed`)

  void Init();
  void AddCar();
  void InitWhiteCar(int count) {
    for (int i = 0; i < count; ++i) AddCar();
  }
  int OpenBuggies() const;
  void InitWhiteCarCharge(int charge) { whiteCarCharge = charge; }
  void ApplyDriveCar(Actor* actor);
  void DriveCar();
  static int WhiteCharge(int baseCharge);
  bool TryGetCameraPosition(int unitKey, int dataid, engine::Vector3& targetPosition, float& orthoSize,
                            CallBack& finishCallback);
  bool TryGetTipPosition(int unitID, int dataId, engine::Vector3& tipPosition) const;
  bool TryGetUpgradeFxPosition(int dataid, engine::Vector3& position) const;

  static constexpr auto Fields() {
    return std::tuple_cat(BuildFields<WhiteCar>(),
                          std::tuple{SW_FIELD(WhiteCar, buildIds), SW_FIELD(WhiteCar, cameraOffsetPoint)});
  }

 protected:
  void Start() override;

 private:
  void Board(size_t buggy);
  void DropOff(size_t buggy);
  static void ToCar(Actor* leader);
};
