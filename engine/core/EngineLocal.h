#pragma once
#include <climits>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

// One T per engine instance, made on first use and released with its engine. Tests make many
// engines, one after another or nested, so engine systems (tweens, physics, animators, audio,
// UI, scene loading) keep their state here instead of in statics.
//
// The engine's own system list holds the only strong reference, so the state goes when the
// engine goes and a new engine that happens to reuse the old one's address starts fresh.
// T needs a constructor T(Engine&) that may hook its own systems with AddSystem, capturing
// `this` (those hooks die with the engine, together with T); a private one works if T befriends
// EngineLocal<T>. T's destructor must not use the engine: it runs after the engine has stopped
// being current.
template <class T>
class EngineLocal {
 public:
  // The state of the current engine; made (and hooked) on first use.
  static T& Get() { return Of(Engine::Get()); }

  // The state of `e`, current or not; made (and hooked) on first use.
  static T& Of(Engine& e) {
    if (T* t = Lookup(&e)) return *t;
    std::shared_ptr<T> owned(new T(e));
    T* raw = owned.get();
    Entries().push_back(Entry{&e, owned, raw});
    e.AddSystem(FramePhase::EndOfFrame, INT_MAX, [keep = std::move(owned)] {});
    return *raw;
  }

  // The state of the current engine if it was made; nullptr otherwise. For paths that must not
  // make it (components leaving while their engine shuts down).
  static T* Find() {
    Engine* e = Engine::TryGet();
    return e ? Lookup(e) : nullptr;
  }

 private:
  struct Entry {
    const Engine* engine;
    std::weak_ptr<T> life;
    T* object;
  };
  static std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
  }
  static T* Lookup(const Engine* e) {
    auto& v = Entries();
    for (size_t i = 0; i < v.size();) {
      if (v[i].life.expired()) {
        v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
      if (v[i].engine == e) return v[i].object;
      ++i;
    }
    return nullptr;
  }
};

}  // namespace engine
