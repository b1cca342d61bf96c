#pragma once
#include <cstdint>
#include <memory>

#include "core/IEvent.h"

// A listener of the bus, registered per key.
class IEventListener {
 public:
  virtual ~IEventListener() { *alive_ = false; }
  // True when the event was handled; false makes the bus log an error line.
  virtual bool HandleEvent(uint32_t key, const ParamList* paramList) = 0;
  // Higher runs earlier; asked when the listener is attached.
  virtual int GetListenerPriority(uint32_t eventKey) = 0;

  // Reads false once the listener is gone: a node skips listeners destroyed without detaching.
  const std::shared_ptr<bool>& listenerLife() const { return alive_; }

 protected:
  IEventListener() = default;
  IEventListener(const IEventListener&) {}
  IEventListener& operator=(const IEventListener&) { return *this; }

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
