/*
 * Builds an event from two loose parameters, a list or nothing; only the list form sets
 * hasParamList, so even an empty list stays distinct from none.
 */
#include "core/GameEvent.h"

#include <utility>

GameEvent::GameEvent(uint32_t key_, std::any param1_, std::any param2_)
    : key(key_), param1(std::move(param1_)), param2(std::move(param2_)) {}

GameEvent::GameEvent(uint32_t key_, ParamList paramList_)
    : key(key_), paramList(std::move(paramList_)), hasParamList(true) {}

GameEvent::GameEvent(uint32_t key_, std::nullptr_t) : key(key_) {}
