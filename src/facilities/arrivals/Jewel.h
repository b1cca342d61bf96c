#pragma once
// The morgue's relic drops: when a dressing ends a relic may pop out of the body and land on a
// free spot of that room, within the star level's cap and after a cooldown; a tap collects it
// for a tip-sized reward. Only relics the handbook has made droppable appear. Nothing is saved.
#include <array>
#include <cstddef>
#include <string>
#include <tuple>
#include <vector>

#include "core/Listed.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class SeatActor;

class Jewel : public engine::Behaviour, public Listed<Jewel> {
 public:
  static constexpr int kRooms = 6;
  static constexpr const char* ResPath = "Model/Jewel/";
  static constexpr float kLandingHeight = 2;
  static constexpr float kRiseHeight = 3;
  static constexpr float kHalfFlight = 0.2f;  // seconds
  static constexpr float kFlight = 0.4f;      // seconds

  // ---- scene-set -------------------------------------------------------------------------------
  std::vector<engine::Ref<engine::Transform>> TransbuildId;  // one relic anchor per room

  // ---- state -----------------------------------------------------------------------------------
  std::array<std::vector<engine::Vector3>, kRooms> showtrans;  // free spots per room
  std::vector<std::string> Getjewels;  // droppable relic model names, no duplicates
  float IntervalTime = 0;              // seconds of cooldown after a drop
  float cdtimer = 0;
  int number = 0;                      // relics lying now
  float Jewelsratio = 0;               // drop chance in percent
  engine::Ref<engine::GameObject> Jewelobj;
  bool isStarttimer = false;
  int buildnumber = 0;
  int jewelname = 0;
  int growJewelCount = 0;

  void InitJewelCs();
  void GetRatio();
  void GetShowJewel(const std::string& name);
  void ShowJewel(const SeatActor& seatActor, const engine::Vector3& position);
  bool IsShowJewel(int id, const engine::Vector3& position);
  // The draw: percent chance x the manager's factor >= r (0 to 99).
  static bool DropHits(float percent, float directorRatio, int r);
  // Drops go on while number <= max, so max + 1 relics can lie at once.
  static bool UnderCap(int number, int max);
  void ShowRewardNote(int id, const engine::Vector3& position);
  void noteAni(engine::GameObject* jewel, const engine::Vector3& end);
  // The player tapped relic `obj` lying in room `listid` (from 1).
  void GetNoteReward(int listid, engine::GameObject* obj);
  int JewelCharge(int baseCharge) const;

  static constexpr auto Fields() { return std::tuple{SW_FIELD(Jewel, TransbuildId)}; }

 protected:
  void Update() override;

 private:
  engine::GameObject* MakeRelic(const std::string& model, engine::Transform* parent);
};
