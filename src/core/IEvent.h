#pragma once
#include <any>
#include <cstdint>
#include <vector>

// The parameters of an event, element by element; their layout is fixed per key.
using ParamList = std::vector<std::any>;

// One event of the bus.
class IEvent {
 public:
  virtual ~IEvent() = default;
  virtual uint32_t GetKey() const = 0;
  virtual const std::any& GetParam1() const = 0;
  virtual const std::any& GetParam2() const = 0;
  // Null when the event was sent without a list (not the same as an empty list).
  virtual const ParamList* GetParamList() const = 0;
};
