#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object;

namespace detail {
// Shared by an object and every handle to it; cleared when the object is really gone.
struct Life {
  Object* object = nullptr;
};
}  // namespace detail

// Base of scene objects and components: identity, a name and a lifetime that handles can test.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  uint64_t instanceId() const { return id_; }
  // True once Destroy was called on it (or an ancestor); the object stays readable until the
  // end of the frame.
  bool destroyRequested() const { return destroyRequested_; }
  const std::shared_ptr<detail::Life>& life() const { return life_; }

 protected:
  friend class Engine;
  void MarkDead() { life_->object = nullptr; }
  bool destroyRequested_ = false;

 private:
  uint64_t id_;
  std::shared_ptr<detail::Life> life_;
};

// A weak handle. Reads as missing once its object has been destroyed; never dangles.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p), life_(p ? p->life() : nullptr) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return life_ && life_->object ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  void reset() { ptr_ = nullptr; life_.reset(); }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<detail::Life> life_;
};

// Tests an object pointer the way game code tests a reference: missing or being destroyed.
inline bool Alive(const Object* o) { return o != nullptr && o->life()->object != nullptr; }

}  // namespace engine
