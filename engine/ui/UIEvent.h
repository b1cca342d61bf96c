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
// the next invocation; listeners removed while it runs are not called, and none runs once
// the event's owner is gone (a listener may destroy it, say by unloading the scene). A
// listener that throws is logged and the others still run.
template <class... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;

  UIEvent() = default;
  ~UIEvent() { state_->gone = true; }
  UIEvent(const UIEvent&) = delete;
  UIEvent& operator=(const UIEvent&) = delete;

  int AddListener(Listener fn) {
    if (!fn) return 0;
    int id = state_->nextId++;
    state_->listeners.push_back({id, std::make_shared<Listener>(std::move(fn))});
    return id;
  }
  void RemoveListener(int id) {
    std::erase_if(state_->listeners, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { state_->listeners.clear(); }
  size_t listenerCount() const { return state_->listeners.size(); }

  void Invoke(Args... args) {
    // Held here: the event itself may be destroyed by a listener.
    std::shared_ptr<State> state = state_;
    const auto snapshot = state->listeners;
    for (const Entry& e : snapshot) {
      if (state->gone) return;
      bool stillThere = false;
      for (const Entry& cur : state->listeners) stillThere |= cur.id == e.id;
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
  struct State {
    std::vector<Entry> listeners;
    int nextId = 1;
    bool gone = false;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
