#pragma once
// A list of no-argument handlers that run together, in the order they were added (the game's
// once-a-second clock is one). A handler is removed by the id Add gave it; a handler added with
// an owner is dropped once that owner is destroyed, so a scene object that forgets to remove
// itself is never called after it is gone.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

class Action {
 public:
  using Handler = std::function<void()>;
  using Id = uint64_t;

  // 0 for an empty handler (nothing is added).
  Id Add(Handler handler, const engine::Object* owner = nullptr);
  void Remove(Id id);
  void Clear();
  // Handlers that would run now (those of destroyed owners do not count).
  size_t Count() const;
  bool Empty() const { return Count() == 0; }
  // Runs the handlers present when the call begins; one removed meanwhile is skipped, one added
  // meanwhile runs from the next call on.
  void Invoke();

 private:
  struct Entry {
    Id id = 0;
    Handler handler;
    bool owned = false;
    std::shared_ptr<engine::detail::Life> owner;
    bool removed = false;
    bool Live() const { return !removed && (!owned || (owner && owner->object)); }
  };
  void Compact();

  std::vector<std::shared_ptr<Entry>> entries_;
  Id nextId_ = 1;
  int invoking_ = 0;
};
