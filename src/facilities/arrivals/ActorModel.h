#pragma once
// What travels with an actor: its character model, car or hearse, coffin, urn box, flower, the
// family members who follow a visitor and the bearers borrowed for a coffin, with the group
// operations that move, seat and animate them together. Group operations visit the members in
// list order; on-arrival operations hang one callback on each member.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class Actor;

class ActorModel {
 public:
  engine::Ref<Actor> actor;
  engine::Ref<engine::Transform> characterModel, car, barrow, coffin, doctor, boneAshBox;
  // The staff lounge's crew while the body is carried; shared with the lounge.
  std::shared_ptr<std::vector<engine::Ref<Actor>>> lifters;
  std::vector<engine::Ref<Actor>> familys;
  engine::Ref<engine::Transform> flower;

  ActorModel() = default;
  explicit ActorModel(Actor* owner);

  std::vector<engine::GameObject*> GetAllGameObject() const;

  void ShowCoffin(std::shared_ptr<std::vector<engine::Ref<Actor>>> bearers);
  void HideCoffin();
  void SetLifter(std::shared_ptr<std::vector<engine::Ref<Actor>>> bearers);
  void HideLifter(bool now);
  // Every bearer walks the points; with a state name each plays it and takes taps again.
  void LiftersSetPath(std::span<const engine::Vector3> points, const std::string* animation, bool isCollision);
  void LifterWalkWithLift();
  void LifterIdleWithLift();
  void SetAnimatorSpeed(float value);

  // The factory supplies the members; too few looks give a smaller family (logged).
  void AddFamily(Actor* leader, int count, bool vip);
  // Makes the given actors the leader's family, named and weighted after it.
  void AdoptFamily(Actor* leader, const std::vector<Actor*>& members);
  void ResetFamilyWeight();
  void ShowFamily(Actor* at, bool lineUp, const engine::Vector3& direction);
  void HideFamily();
  void SetParentFamily(engine::Transform* parent);
  void FamilyFollow(std::span<const engine::Vector3> points, bool isClear, bool isCollision);
  void FamilyFollow(const engine::Vector3& point, bool isClear, bool isCollision);
  void FamilyPoint(std::span<const engine::Vector3> points);
  void SetFamilyPosition(std::span<const engine::Vector3> points);
  void FamilyDOLocalRotate(const engine::Vector3& euler);
  void FamilySit(const engine::Vector3& euler);
  void FamilySit(bool sit);
  void FamilyWorship(const engine::Vector3& euler);
  // Passes a tap to every family member.
  void FaimlyClick();
  void FaimlyPlayAnimation(const std::string& state);
  void FaimlyPathClear();
  void FaimlyActionClear();
  void FaimlySpeed(float walkSpeed);
  void FaimlyOpenCollider();
  void FaimlyShowFlower();
  void FaimlyHideFlower();

  static constexpr float kFamilySpacing = 0.4f;  // units between members lined up
  static constexpr float kFamilyWeightStep = 0.1f;
  static constexpr float kLifterWeight = 0.5f;   // bearers weigh the visitor's weight plus this

 private:
  template <class Fn> void EachMember(Fn&& fn);
  template <class Fn> void EachLifter(Fn&& fn);
  void PlayLiftPoses(const char* front, const char* back);
};
