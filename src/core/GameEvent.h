#pragma once
#include <any>
#include <cstddef>
#include <cstdint>

#include "core/IEvent.h"

// One queued event: its key and its parameters.
class GameEvent final : public IEvent {
 public:
  GameEvent(uint32_t key, std::any param1, std::any param2);
  GameEvent(uint32_t key, ParamList paramList);
  // An event sent without a list (which is not an empty list).
  GameEvent(uint32_t key, std::nullptr_t noList);

  uint32_t GetKey() const override { return key; }
  const std::any& GetParam1() const override { return param1; }
  const std::any& GetParam2() const override { return param2; }
  const ParamList* GetParamList() const override { return hasParamList ? &paramList : nullptr; }

 private:
  uint32_t key;
  std::any param1;
  std::any param2;
  ParamList paramList;
  bool hasParamList = false;
};
