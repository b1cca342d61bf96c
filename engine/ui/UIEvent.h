#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/platform/Log.h"

namespace engine {

// A list of listeners that a widget invokes (a button's click, a toggle's value change).
// AddListener returns an id for RemoveListener. Listeners added while the event runs wait for
// the next invocation; listeners removed while it runs are not called. A listener that throws
// is logged and the others still run.
template <class... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;

  int AddListener(Listener fn) {
    if (!fn) return 0;
    int id = nextId_++;
    listeners_.push_back({id, std::make_shared<Listener>(std::move(fn))});
    return id;
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }

  void Invoke(Args... args) {
    auto snapshot = listeners_;
    for (const Entry& e : snapshot) {
      bool stillThere = false;
      for (const Entry& cur : listeners_) stillThere |= cur.id == e.id;
      if (!stillThere) continue;
      try {
        (*e.fn)(args...);
      } catch (const std::exception& ex) {
        Log::Error("A UI event listener failed: {}", ex.what());
      } catch (...) {
        Log::Error("A UI event listener failed");
      }
    }
  }

 private:
  struct Entry {
    int id;
    std::shared_ptr<Listener> fn;
  };
  std::vector<Entry> listeners_;
  int nextId_ = 1;
};

}  // namespace engine
