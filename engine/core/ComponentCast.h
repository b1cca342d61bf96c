#pragma once
// Component lookups cast every component of an object to the type asked for; a failed
// dynamic_cast walks the type tree comparing names. ComponentCast<T> asks dynamic_cast once
// per dynamic type and remembers the answer.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;

namespace detail {

// What dynamic_cast<T*> does to a Component* of each dynamic type met so far: the offset from
// the Component part to the T part, or kNone. A type is the address of its type_info; should a
// type ever have two of them, each is simply learned on its own.
class CastAnswers {
 public:
  static constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;
  static constexpr std::ptrdiff_t kUnknown = PTRDIFF_MAX;

  std::ptrdiff_t Find(const std::type_info* type) const {
    if (slots_.empty()) return kUnknown;
    const size_t mask = slots_.size() - 1;
    for (size_t s = Hash(type) & mask;; s = (s + 1) & mask) {
      if (slots_[s].type == type) return slots_[s].offset;
      if (!slots_[s].type) return kUnknown;
    }
  }
  void Learn(const std::type_info* type, std::ptrdiff_t offset);

 private:
  struct Slot {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = kNone;
  };
  static size_t Hash(const std::type_info* t) {
    const auto x = reinterpret_cast<std::uintptr_t>(t);
    return static_cast<size_t>((x >> 4) ^ (x >> 12));
  }
  std::vector<Slot> slots_;  // a power of two, at most half full
  size_t used_ = 0;
};

template <class T> CastAnswers& CastAnswersOf() {
  static CastAnswers answers;
  return answers;
}

}  // namespace detail

// dynamic_cast<T*>(c) for a non-null component, without the name comparisons after the first
// time a dynamic type is met.
template <class T>
T* ComponentCast(Component* c) {
  using Base = std::remove_const_t<T>;
  if constexpr (std::is_same_v<Base, Component>) {
    return c;
  } else {
    const std::type_info* type = &typeid(*c);
    detail::CastAnswers& answers = detail::CastAnswersOf<Base>();
    std::ptrdiff_t offset = answers.Find(type);
    if (offset == detail::CastAnswers::kUnknown) {
      Base* t = dynamic_cast<Base*>(c);
      offset = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : detail::CastAnswers::kNone;
      answers.Learn(type, offset);
      return t;
    }
    if (offset == detail::CastAnswers::kNone) return nullptr;
    // A component type derives from Component once and not virtually: the plain downcast is the
    // one dynamic_cast made. Interfaces beside Component move by the offset it found.
    if constexpr (requires(Component* p) { static_cast<Base*>(p); })
      return static_cast<Base*>(c);
    else
      return reinterpret_cast<Base*>(reinterpret_cast<char*>(c) + offset);
  }
}

}  // namespace engine
