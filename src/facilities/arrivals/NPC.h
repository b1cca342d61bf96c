#pragma once
// A staff worker: receptionist, dresser, doctor, gravedigger, driver, manager or cremator. It
// walks its working paths (rows of markers laid out in the scene, addressed by index) on the
// same moving record as the actors, strolls when a doctor, manager or cremator has nothing to
// do, gives way to lighter workers, shows emoji bubbles, and a driver can be hurried by a tap.
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "facilities/arrivals/ActorData.h"
#include "facilities/arrivals/ActorType.h"
#include "facilities/arrivals/NPCModel.h"
#include "facilities/arrivals/TurnMemo.h"
#include "ui/EmojiType.h"

namespace engine {
class Animator;
class GameObject;
class Image;
}  // namespace engine

enum class NPCType { Reception = 0, Dresser = 1, Doctor = 2, GraveDigger = 3, Driver = 4, Director = 5, Cremator = 6 };
enum class NPCState { Idle = 0, Walk = 1, Work = 2, Stroll = 3, Noting = 4 };

// The markers of one path, in walking order.
struct NPCPath {
  std::vector<engine::Ref<engine::Transform>> pathList;
  static constexpr auto Fields() { return std::tuple{SW_FIELD(NPCPath, pathList)}; }
};

class NPC : public ActorData {
 public:
  NPCType npcType = NPCType::Reception;
  std::unique_ptr<NPCModel> npcModel;
  NPCState npcState = NPCState::Idle;
  ActorBehavior actorBehavior = ActorBehavior::Nothing;
  std::vector<NPCPath> path;
  std::vector<NPCPath> strollPath;
  std::deque<engine::Vector3> pathNode;
  engine::Ref<engine::Animator> animator;
  bool stopMove = false;
  engine::Ref<engine::GameObject> emoji;
  engine::Ref<engine::Image> emojiImage;
  EmojiType emojiType = EmojiType::Time;
  engine::Vector3 emojiPosition{0, 3, 0};
  float idleTime = 0;        // idle seconds since the last stroll
  float strollNeedTime = 3;  // idle seconds before the next
  bool isClicked = false;

  static constexpr float kDoctorRunSpeed = 5;
  static constexpr int kStrollPauseMin = 5, kStrollPauseMax = 7;  // whole seconds, both included
  static constexpr float kDriverBoost = 2.5f;                     // times the walk speed
  static constexpr float kBoostRamp = 0.2f, kBoostHold = 2.0f, kTrailTime = 3.0f;

  NPC();
  ~NPC() override;

  void SetPath(std::span<const engine::Vector3> points, bool clear);
  void SetPath(const engine::Vector3& point);
  void WalkPath(int index, bool reverse);
  void StrollPathRandom();
  void DelaySetPath(std::span<const engine::Vector3> points, float delay);
  engine::Routine Wait(float seconds, std::function<void()> callBack);
  void DOLocalRotate(const engine::Vector3& euler);
  void PlayAnimation(const std::string& state);
  void IdleAnimation();
  void WorkAnimation();
  void ShowEmoji(EmojiType type);
  void HideEmoji();
  void SetEmojiPostion(const engine::Vector3& position) { emojiPosition = position; }
  void ShowBoxCollider();
  void HideBoxCollider();
  // A driver's tap boost; ignored for any other worker and for one standing still.
  virtual void Clicked();
  void RecoverySpeed();

  static constexpr auto Fields() {
    return std::tuple_cat(MoverFields<NPC>(),
                          std::tuple{SW_FIELD(NPC, npcType), SW_FIELD(NPC, npcState), SW_FIELD(NPC, path),
                                     SW_FIELD(NPC, strollPath), SW_FIELD(NPC, emojiPosition)});
  }

 protected:
  // The three handlers a manager's post replaces; its versions call these first.
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerStay(engine::Collider* other) override;

 private:
  // A bubble under a still camera would be given the same rotation again every frame, and over
  // a standing mover the same place.
  TurnMemo<engine::Vector3> bubbleTurn_;
  PlaceMemo bubblePlace_;
  void Move();
  engine::Routine Clicked_();
  engine::Routine Ramp(float from, float to);
  engine::Routine DelaySetPath_(std::vector<engine::Vector3> points, float delay);
  static std::vector<engine::Vector3> Positions(const NPCPath& p);
};
