#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
class Behaviour;

class Component : public Object {
 public:
  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view t) const;

  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInParent(bool includeInactive = false) const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  // A readable type name, for logs, state hashes and the scene format.
  virtual std::string typeName() const;
  // Components whose object is active; Behaviour also requires its enabled flag.
  virtual bool isActiveAndEnabled() const;
  uint64_t creationOrder() const { return seq_; }
  // This component as a Behaviour, or null: a flag test where a cast would walk type names.
  Behaviour* AsBehaviour();
  const Behaviour* AsBehaviour() const;

 protected:
  Component() = default;
  // Life cycle. Awake runs once, when the object is (or first becomes) active in the hierarchy.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Engine;
  friend class Behaviour;
  GameObject* gameObject_ = nullptr;
  const bool* ownerActive_ = nullptr;  // the object's activeInHierarchy flag, set with gameObject_
  uint64_t seq_ = 0;
  bool awoken_ = false;
  bool enabledDelivered_ = false;  // OnEnable delivered and OnDisable not yet
  bool isBehaviour_ = false;
};

// A component with an enabled flag, per-frame calls, routines and invokes.
class Behaviour : public Component {
 public:
  Behaviour() { isBehaviour_ = true; }
  bool enabled() const { return enabled_; }
  void SetEnabled(bool e);
  // No type below overrides it: calls through a Behaviour or a Collider skip the virtual table
  // and read the two flags in place.
  bool isActiveAndEnabled() const final { return enabled_ && ownerActive_ && *ownerActive_; }

  // Order among component types: lower runs first; equal orders run in creation order.
  virtual int executionOrder() const { return 0; }

  RoutineHandle StartRoutine(Routine routine, std::string name = {});
  void StopRoutine(RoutineHandle h);
  void StopRoutine(const std::string& name);
  void StopAllRoutines();
  bool IsRoutineRunning(RoutineHandle h) const;

  // Calls fn after `delay` seconds of scaled time; `name` is how it is cancelled and queried.
  void Invoke(const std::string& name, float delay, std::function<void()> fn);
  void InvokeRepeating(const std::string& name, float delay, float rate, std::function<void()> fn);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;
  bool IsInvoking() const;

  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnApplicationFocus(bool /*focus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnTriggerEnter(Collider* /*other*/) {}
  virtual void OnTriggerStay(Collider* /*other*/) {}
  virtual void OnTriggerExit(Collider* /*other*/) {}
  virtual void OnCollisionEnter(Collider* /*other*/) {}
  virtual void OnCollisionStay(Collider* /*other*/) {}
  virtual void OnCollisionExit(Collider* /*other*/) {}

  bool started() const { return started_; }

  // Which per-frame calls a type overrides; the engine calls only those. Set by
  // GameObject::AddComponent<T>; components added without their static type get all of them.
  enum Phase : uint8_t { kFixed = 1, kUpdate = 2, kLate = 4, kAllPhases = 7 };
  template <class T> static constexpr uint8_t PhasesOf();
  // Likewise the contact calls: any of the trigger ones, any of the collision ones.
  enum Contacts : uint8_t { kTriggerCalls = 1, kCollisionCalls = 2, kAllContacts = 3 };
  template <class T> static constexpr uint8_t ContactsOf();
  uint8_t contactCalls() const { return contacts_; }
  // Notes which calls T overrides on a new T, so the engine skips the rest.
  template <class T> static void NoteOverrides(T* b) {
    b->phases_ = PhasesOf<T>();
    b->contacts_ = ContactsOf<T>();
  }

 private:
  friend class Engine;
  friend class GameObject;
  uint8_t phases_ = kAllPhases;
  uint8_t contacts_ = kAllContacts;
  size_t phaseIndex_[3] = {SIZE_MAX, SIZE_MAX, SIZE_MAX};
  bool enabled_ = true;
  bool started_ = false;
  bool startQueued_ = false;
  int order_ = 0;
  size_t listIndex_ = SIZE_MAX;
};

// A type that does not override a call still names the base member; an inaccessible override
// counts as an override.
template <class T>
constexpr uint8_t Behaviour::PhasesOf() {
  uint8_t m = 0;
  if constexpr (requires { &T::FixedUpdate; }) {
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>) m |= kFixed;
  } else {
    m |= kFixed;
  }
  if constexpr (requires { &T::Update; }) {
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) m |= kUpdate;
  } else {
    m |= kUpdate;
  }
  if constexpr (requires { &T::LateUpdate; }) {
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>) m |= kLate;
  } else {
    m |= kLate;
  }
  return m;
}

template <class T>
constexpr uint8_t Behaviour::ContactsOf() {
  using Call = void (Behaviour::*)(Collider*);
  auto overrides = [](auto member) { return !std::is_same_v<decltype(member), Call>; };
  uint8_t m = 0;
  if constexpr (requires { &T::OnTriggerEnter; &T::OnTriggerStay; &T::OnTriggerExit; }) {
    if (overrides(&T::OnTriggerEnter) || overrides(&T::OnTriggerStay) || overrides(&T::OnTriggerExit))
      m |= kTriggerCalls;
  } else {
    m |= kTriggerCalls;
  }
  if constexpr (requires { &T::OnCollisionEnter; &T::OnCollisionStay; &T::OnCollisionExit; }) {
    if (overrides(&T::OnCollisionEnter) || overrides(&T::OnCollisionStay) || overrides(&T::OnCollisionExit))
      m |= kCollisionCalls;
  } else {
    m |= kCollisionCalls;
  }
  return m;
}

inline Behaviour* Component::AsBehaviour() { return isBehaviour_ ? static_cast<Behaviour*>(this) : nullptr; }
inline const Behaviour* Component::AsBehaviour() const {
  return isBehaviour_ ? static_cast<const Behaviour*>(this) : nullptr;
}

}  // namespace engine
