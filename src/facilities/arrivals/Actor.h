#pragma once
// A person of the customer road: a visitor (who drives in and walks from station to station), a
// family member, a body in its hearse or coffin, a bearer. It walks or drives its queue of
// points, fires its arrival callbacks the frame after the last point, stops for lighter movers
// it touches, can be hurried by a tap and shows an emoji bubble above its head.
#include <deque>
#include <memory>
#include <span>
#include <vector>

#include "core/Listed.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "facilities/arrivals/ActorCar.h"
#include "facilities/arrivals/ActorData.h"
#include "facilities/arrivals/ActorModel.h"
#include "facilities/arrivals/ActorType.h"
#include "facilities/arrivals/TurnMemo.h"
#include "ui/EmojiType.h"

namespace engine {
class Animator;
class BoxCollider;
class GameObject;
class Image;
}  // namespace engine
// ActorCar is a field of the template, so its type is needed whole.

class Actor : public ActorData, public Listed<Actor> {
 public:
  std::unique_ptr<ActorModel> actorModel;
  ActorState actorState = ActorState::Drive;
  ActorBehavior actorBehavior = ActorBehavior::Nothing;
  ActorType actorType = ActorType::Visitor;
  AcotrDemand acotrDemand = AcotrDemand::Burial;
  std::deque<engine::Vector3> pathNode;
  engine::Ref<Actor> leader;         // a family member's visitor
  engine::Ref<ActorCar> actorCar;
  engine::Ref<Actor> relatedPerson;  // visitor <-> body
  engine::Ref<engine::Animator> animator;
  bool stopMove = false;
  bool isBackCar = false;  // the car reverses: turns face away from the next point
  bool isNewVisitor = false;
  engine::Ref<engine::GameObject> emoji;
  engine::Ref<engine::Image> emojiImage;
  EmojiType emojiType = EmojiType::Time;
  engine::Ref<engine::BoxCollider> boxCollider;
  engine::Vector3 emojiPosition{0, 3, 0};
  engine::Vector3 actorColliderSize{0.8f, 0.8f, 0.8f};
  engine::Vector3 carColliderSize{2, 1, 4.5f};
  engine::Vector3 coffinColliderSize{1.5f, 1.5f, 3};
  float carWight = 100;  // 100 while driving, 0 on foot
  bool isClicked = false;

  Actor();
  ~Actor() override;

  void SetPath(std::span<const engine::Vector3> points, bool isClear, bool isDrive, bool isCollision);
  void SetPath(const engine::Vector3& point, bool isClear, bool isDrive, bool isCollision);
  void ModifyPath(std::span<const engine::Vector3> points, bool isClear, bool isDrive, bool isCollision) {
    SetPath(points, isClear, isDrive, isCollision);
  }
  void ModifyPath(const engine::Vector3& point, bool isClear, bool isDrive, bool isCollision) {
    SetPath(point, isClear, isDrive, isCollision);
  }
  bool PathZero() const { return pathNode.empty(); }
  int GetPathCount() const { return static_cast<int>(pathNode.size()); }
  void PathClear();
  void ActionClear() { action.clear(); }

  void Walk(bool value) { SetFlag(kWalk, value); }
  void Sit(bool value) { SetFlag(kSit, value); }
  void StandCry(bool value) { SetFlag(kStandCry, value); }
  void Idle(bool value) { SetFlag(kIdle, value); }
  void PlayAnimation(const std::string& state);
  void DOLocalRotate(const engine::Vector3& euler);

  void SetCharacterModel(engine::Transform* character, bool isCorpse);
  void SetColliderSizeByCorpse() { actorColliderSize = coffinColliderSize; }
  void OpenCollider() { SetMoverLayer(kMeetLayer); }
  void ShowBoxCollider();
  void HideBoxCollider();

  void ShowEmoji(EmojiType type);
  void HideEmoji();
  void SetEmojiPostion(const engine::Vector3& position);

  // The tap boost: ignored while inactive, driving or already boosted.
  virtual void Clicked();
  void ShowFlower();
  void HideFlower();
  void ExchangeModelAndPostion(Actor* other);
  bool IsVIP() const { return actorType == ActorType::VipVisitor; }
  int GetProfitRatio() const;
  // Removes the actor and everything it owns; borrowed bearers live on.
  void Disable();
  void InitActor() { actorState = ActorState::Drive; }
  virtual void SetCorpse(Actor* corpse) { relatedPerson = corpse; }

  // The hand bone a flower goes to.
  static constexpr const char* kRightHandPath =
      "Bip002/Bip002 Pelvis/Bip002 Spine/Bip002 Spine1/Bip002 Spine2/Bip002 Neck/Bip002 R Clavicle/"
      "Bip002 R UpperArm/Bip002 R Forearm/Bip002 R Hand";
  static constexpr float kBoostTime = 3.0f;

  static constexpr auto Fields() {
    return std::tuple_cat(MoverFields<Actor>(),
                          std::tuple{SW_FIELD(Actor, actorType), SW_FIELD(Actor, emojiPosition),
                                     SW_FIELD(Actor, actorColliderSize), SW_FIELD(Actor, carColliderSize),
                                     SW_FIELD(Actor, coffinColliderSize), SW_FIELD(Actor, actorCar)});
  }

 protected:
  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerStay(engine::Collider* other) override;

 private:
  // A car driving straight and a bubble under a still camera would be given the same rotation
  // again every frame, and a bubble over a standing mover the same place.
  TurnMemo<engine::Quaternion> carTurn_;
  TurnMemo<engine::Vector3> bubbleTurn_;
  PlaceMemo bubblePlace_;
  void Move();
  // car->SetPositionAndRotation(self's position, self's rotation), writing the rotation only
  // when it would change.
  void CarFollows(engine::Transform* car);
  void RecoverySpeed();
  enum Flag { kWalk, kSit, kStandCry, kIdle };
  void SetFlag(Flag flag, bool value);
  void SetTrigger(const engine::Vector3& size);
  engine::Routine Clicked_();
};
