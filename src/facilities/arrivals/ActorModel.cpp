/*
 * Moves, seats, animates and weighs a visitor's family and a coffin's bearers as groups. Two
 * private loops, one per list, skip references that come back null but keep counting, so weights,
 * slots and poses stay tied to list position. Group operations either act at once or append a
 * callback to each member's arrival list, which fires when that member's own path has run out.
 * Bearers arrive in a shared list, while family members are adopted one by one and weighted after
 * their leader.
 */
#include "facilities/arrivals/ActorModel.h"

#include <string>

#include "core/Log.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "facilities/arrivals/Actor.h"
#include "facilities/arrivals/AnimationName.h"
#include "facilities/arrivals/Factory.h"

namespace {
// The controller of a bearer's own first child (its character).
engine::Animator* FirstChildAnimator(Actor* a) {
  engine::Transform* first = a->transform()->GetChild(0);
  return first ? first->gameObject()->GetComponent<engine::Animator>() : nullptr;
}
}  // namespace

ActorModel::ActorModel(Actor* owner) : actor(owner) {}

template <class Fn>
void ActorModel::EachMember(Fn&& fn) {
  for (size_t i = 0; i < familys.size(); ++i)
    if (Actor* m = familys[i].get()) fn(m, i);
}

template <class Fn>
void ActorModel::EachLifter(Fn&& fn) {
  if (!lifters) return;
  for (size_t i = 0; i < lifters->size(); ++i)
    if (Actor* b = (*lifters)[i].get()) fn(b, i);
}

// Null references are skipped, so the result may be empty. The borrowed bearers are not included,
// which matters to a caller that removes what it gets back.
std::vector<engine::GameObject*> ActorModel::GetAllGameObject() const {
  std::vector<engine::GameObject*> out;
  for (const auto* t : {&characterModel, &car, &barrow, &coffin, &boneAshBox})
    if (engine::Transform* tr = t->get()) out.push_back(tr->gameObject());
  for (const auto& m : familys)
    if (Actor* a = m.get()) out.push_back(a->gameObject());
  return out;
}

// The bearers are seated before the pose is played, because the pose reaches them through the
// stored list.
void ActorModel::ShowCoffin(std::shared_ptr<std::vector<engine::Ref<Actor>>> bearers) {
  if (engine::Transform* c = coffin.get()) c->gameObject()->SetActive(true);
  SetLifter(std::move(bearers));
  LifterIdleWithLift();
}

void ActorModel::HideCoffin() {
  if (engine::Transform* c = coffin.get()) c->gameObject()->SetActive(false);
}

void ActorModel::SetLifter(std::shared_ptr<std::vector<engine::Ref<Actor>>> bearers) {
  if (!bearers) {
    Log::Warn("黑衣人赋值为null");
    return;
  }
  // A list already held stays in place, and its bearers are seated again.
  if (!lifters) lifters = std::move(bearers);
  Actor* body = actor.get();
  if (!body) return;
  // The body's second child holds the slots; bearer i goes under its child i.
  engine::Transform* slots = body->transform()->GetChild(1);
  Actor* visitor = body->relatedPerson.get();
  const float base = visitor ? visitor->meetWeight : body->meetWeight;
  EachLifter([&](Actor* b, size_t i) {
    if (engine::Transform* slot = slots ? slots->GetChild(static_cast<int>(i)) : nullptr) {
      b->transform()->SetParent(slot, false);
      b->transform()->SetLocalPosition(engine::Vector3(0));
      b->transform()->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
    } else {
      Log::Warn("SetLifter: " + body->gameObject()->name() + " has no bearer slot " + std::to_string(i));
    }
    b->animator = FirstChildAnimator(b);
    // The heavier of two touching movers stops, so bearers yield to the visitor and no two weigh
    // the same. With a base of 3, the first three get 3.5, 3.6 and 3.7.
    b->meetWeight = base + static_cast<float>(i) * kFamilyWeightStep + kLifterWeight;
    // Points and callbacks left from earlier work would otherwise move the bearer out of its slot
    // or fire during the carrying.
    b->PathClear();
    b->ActionClear();
  });
}

void ActorModel::HideLifter(bool now) {
  EachLifter([now](Actor* b, size_t) {
    if (now) {
      b->gameObject()->SetActive(false);
    } else {
      // The callback holds a reference, not the raw pointer, since the bearer may be gone before
      // it arrives.
      b->action.push_back([ref = engine::Ref<Actor>(b)] {
        if (Actor* a = ref.get()) a->gameObject()->SetActive(false);
      });
    }
  });
}

void ActorModel::LiftersSetPath(std::span<const engine::Vector3> points, const std::string* animation,
                                bool isCollision) {
  EachLifter([&](Actor* b, size_t) {
    b->SetPath(points, false, false, isCollision);
    if (animation) {
      b->PlayAnimation(*animation);
      b->ShowBoxCollider();
    }
  });
}

void ActorModel::PlayLiftPoses(const char* front, const char* back) {
  EachLifter([&](Actor* b, size_t i) {
    // List positions 0 and 1 take the front pose, later ones the back pose.
    if (auto* anim = b->gameObject()->GetComponentInChildren<engine::Animator>(true)) anim->Play(i < 2 ? front : back);
  });
}

void ActorModel::LifterWalkWithLift() {
  PlayLiftPoses(AnimationName::LiftCoffinWalkRight, AnimationName::LiftCoffinWalkLeft);
}
void ActorModel::LifterIdleWithLift() { PlayLiftPoses(AnimationName::LiftCoffinRight, AnimationName::LiftCoffinLeft); }

void ActorModel::SetAnimatorSpeed(float value) {
  EachLifter([value](Actor* b, size_t) {
    // The controller is looked up again from the current first child, and becomes null when there
    // is none.
    b->animator = FirstChildAnimator(b);
    b->animatorSpeed = value;
  });
}

void ActorModel::AddFamily(Actor* leader, int count, bool vip) {
  if (count <= 0 || !leader) return;
  Factory* factory = Factory::Instance();
  std::vector<Actor*> members;
  // Without a factory the list stays empty: the warning is logged and nobody is adopted.
  if (factory) members = vip ? factory->GetVipVisitors(count) : factory->GetVisitors(count);
  if (static_cast<int>(members.size()) < count)
    Log::Warn("AddFamily: " + std::to_string(members.size()) + " of " + std::to_string(count) +
              " family members for " + leader->gameObject()->name());
  AdoptFamily(leader, members);
}

void ActorModel::AdoptFamily(Actor* leader, const std::vector<Actor*>& members) {
  for (Actor* m : members) {
    if (!m) continue;
    // Numbering continues from the members already adopted. With two present and a leader weighing
    // 3, the next one is named with suffix 2 and weighs 3.3.
    const size_t i = familys.size();
    // Adopted members stay hidden until the family is shown.
    m->gameObject()->SetActive(false);
    m->meetWeight = leader->meetWeight + static_cast<float>(i + 1) * kFamilyWeightStep;
    m->gameObject()->SetName(leader->gameObject()->name() + "_family_" + std::to_string(i));
    m->actorType = ActorType::Faimly;
    m->leader = leader;
    m->walkSpeed = leader->walkSpeed;
    familys.emplace_back(m);
  }
}

// Member weights are copies made at adoption, so they must be worked out again after the leader's
// weight changes.
void ActorModel::ResetFamilyWeight() {
  Actor* lead = actor.get();
  if (!lead) return;
  EachMember([lead](Actor* m, size_t i) { m->meetWeight = lead->meetWeight + static_cast<float>(i + 1) * kFamilyWeightStep; });
}

void ActorModel::ShowFamily(Actor* at, bool lineUp, const engine::Vector3& direction) {
  EachMember([&](Actor* m, size_t i) {
    m->gameObject()->SetActive(true);
    // The spacing scales the direction, so a unit vector puts members 0.4, 0.8 and 1.2 units from
    // the given actor.
    if (lineUp && at) m->transform()->SetPosition(at->transform()->position() + direction * (static_cast<float>(i + 1) * kFamilySpacing));
  });
}

void ActorModel::HideFamily() {
  EachMember([](Actor* m, size_t) { m->gameObject()->SetActive(false); });
}

void ActorModel::SetParentFamily(engine::Transform* parent) {
  EachMember([parent](Actor* m, size_t) { m->transform()->SetParent(parent, false); });
}

// The crying pose is switched off and the state set to walking at once, not on arrival.
void ActorModel::FamilyFollow(std::span<const engine::Vector3> points, bool isClear, bool isCollision) {
  EachMember([&](Actor* m, size_t) {
    m->SetPath(points, isClear, false, isCollision);
    m->StandCry(false);
    m->actorState = ActorState::Walk;
  });
}

void ActorModel::FamilyFollow(const engine::Vector3& point, bool isClear, bool isCollision) {
  // The one-element view borrows the caller's point and is used only during this call.
  FamilyFollow(std::span<const engine::Vector3>(&point, 1), isClear, isCollision);
}

void ActorModel::FamilyPoint(std::span<const engine::Vector3> points) {
  EachMember([&](Actor* m, size_t i) {
    // Each member gets its own point. With three members and two points, the third keeps the path
    // it had.
    if (i < points.size()) m->SetPath(points[i], true, false, false);
  });
}

void ActorModel::SetFamilyPosition(std::span<const engine::Vector3> points) {
  EachMember([&](Actor* m, size_t i) {
    if (i < points.size()) m->transform()->SetPosition(points[i]);
  });
}

void ActorModel::FamilyDOLocalRotate(const engine::Vector3& euler) {
  EachMember([&](Actor* m, size_t) { m->DOLocalRotate(euler); });
}

void ActorModel::FamilySit(const engine::Vector3& euler) {
  EachMember([&](Actor* m, size_t) {
    // The rotation is captured by value because the caller's reference may be gone when the member
    // arrives. Each member sits on its own arrival, without waiting for the others.
    m->action.push_back([ref = engine::Ref<Actor>(m), euler] {
      if (Actor* a = ref.get()) {
        a->DOLocalRotate(euler);
        a->actorState = ActorState::Sit;
      }
    });
  });
}

void ActorModel::FamilySit(bool sit) {
  EachMember([&](Actor* m, size_t) {
    // Queued separately from the turn above; when both are pending on a member, they run in the
    // order they were added.
    m->action.push_back([ref = engine::Ref<Actor>(m), sit] {
      if (Actor* a = ref.get()) a->Sit(sit);
    });
  });
}

// Nothing changes until a member arrives; it then turns, waits and starts crying in a single
// callback.
void ActorModel::FamilyWorship(const engine::Vector3& euler) {
  EachMember([&](Actor* m, size_t) {
    m->action.push_back([ref = engine::Ref<Actor>(m), euler] {
      if (Actor* a = ref.get()) {
        a->DOLocalRotate(euler);
        a->actorState = ActorState::Wait;
        a->StandCry(true);
      }
    });
  });
}

void ActorModel::FaimlyClick() {
  EachMember([](Actor* m, size_t) { m->Clicked(); });
}
void ActorModel::FaimlyPlayAnimation(const std::string& state) {
  EachMember([&](Actor* m, size_t) { m->PlayAnimation(state); });
}
void ActorModel::FaimlyPathClear() {
  EachMember([](Actor* m, size_t) { m->PathClear(); });
}
void ActorModel::FaimlyActionClear() {
  // This also drops sitting or worship callbacks still pending, so clear before queueing new ones.
  EachMember([](Actor* m, size_t) { m->ActionClear(); });
}
void ActorModel::FaimlySpeed(float walkSpeed) {
  // Only walkSpeed is written here; the speed field that Speed() reads is left alone.
  EachMember([walkSpeed](Actor* m, size_t) { m->walkSpeed = walkSpeed; });
}
void ActorModel::FaimlyOpenCollider() {
  EachMember([](Actor* m, size_t) { m->OpenCollider(); });
}
void ActorModel::FaimlyShowFlower() {
  EachMember([](Actor* m, size_t) { m->ShowFlower(); });
}
void ActorModel::FaimlyHideFlower() {
  EachMember([](Actor* m, size_t) { m->HideFlower(); });
}
