#pragma once
// The hidden developer panel. Only the switches that game code reads are here so far: the day
// offset the day clock adds to the day index, the star bonus of the building cards and the fast
// upgrade of the unit cards.
#include "engine/core/Component.h"

class GM : public engine::Behaviour {
 public:
  // Days added to the day index; loaded from "GM_ADD_DAY" when the panel is created.
  inline static int GmDay = 0;
  // A building card counts 5 more stars for its unlock display while on.
  inline static bool cancelStars = false;
  // A unit card takes presses before its refresh, and a held upgrade button fires up to 10 more
  // taps per repeat. Set by the panel only, never cleared while the process runs.
  inline static bool companyUpLevel = false;
  // The command line's developer switch: without it no developer key or panel acts.
  inline static bool developer = false;

 protected:
  void Awake() override;
};
