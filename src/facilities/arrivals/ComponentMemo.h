#pragma once
// Remembers the T on the object of a few components, for the contact callbacks that ask it of
// the same few others fifty times a second: GetComponent<T>() reads the other's object, a cache
// line the step touches nowhere else. An answer stands while no object anywhere gained or lost a
// component (the engine's shared count), the component asked about is the very same one
// (address and id, ids are never reused) and the answer was not asked to go since. A component
// asked to go stays so, so neither can an answer appear nor another one come first.
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

template <class T, size_t N = 4>
class ComponentMemo {
 public:
  // What other.gameObject()->GetComponent<T>() answers.
  T* Of(const engine::Component& other) {
    const uint64_t version = engine::GameObject::anyComponentsVersion();
    if (version != version_) {
      entries_ = {};
      version_ = version;
    }
    const uint64_t id = other.instanceId();
    Entry* slot = nullptr;
    for (Entry& e : entries_)
      if (e.asked == &other && e.id == id) slot = &e;
    if (slot && (!slot->found || !slot->found->destroyRequested())) return slot->found;
    T* found = other.gameObject()->template GetComponent<T>();
    if (!slot) {
      slot = &entries_[next_];
      next_ = (next_ + 1) % N;
    }
    *slot = Entry{&other, id, found};
    return found;
  }

 private:
  struct Entry {
    const engine::Component* asked = nullptr;
    uint64_t id = 0;
    T* found = nullptr;
  };
  std::array<Entry, N> entries_{};
  uint64_t version_ = 0;
  size_t next_ = 0;
};
