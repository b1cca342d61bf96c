#pragma once
// A queue flag of a facility held for the life of a routine's step: set when made, cleared when
// the routine ends or is stopped (its frame destroyed), so a stopped routine never leaves the
// queue it serialises waiting for ever. A facility gone first is left alone.
#include "engine/core/Object.h"

template <class Owner>
class FlagHold {
 public:
  FlagHold(Owner* owner, bool Owner::*flag) : owner_(owner), flag_(flag) { owner->*flag_ = true; }
  ~FlagHold() {
    if (Owner* o = owner_.get()) o->*flag_ = false;
  }
  FlagHold(const FlagHold&) = delete;
  FlagHold& operator=(const FlagHold&) = delete;

 private:
  engine::Ref<Owner> owner_;
  bool Owner::*flag_;
};
