#pragma once
// The start-up loading screen.
#include "core/SingletonMono.h"

class Prepareloading : public SingletonMono<Prepareloading> {
 public:
  // The gate: true from the screen's start until the SDK login succeeded or its fourth attempt
  // was answered.
  bool isload = false;
};
