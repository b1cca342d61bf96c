#pragma once
#include <functional>
#include <utility>

// A one-shot notification passed along with requests (a camera move's finish, a pick-up's end).
using CallBack = std::function<void()>;

// `first`, then `second`; either may be empty.
inline CallBack Combine(CallBack first, CallBack second) {
  if (!first) return second;
  if (!second) return first;
  return [a = std::move(first), b = std::move(second)] {
    a();
    b();
  };
}
