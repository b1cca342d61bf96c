#pragma once
// The developer switches that game code reads, with their defaults, and the command line's
// developer switch. They hold even where the developer panel (devtools/GMPanel) is absent: only
// the panel changes them. As a component it loads the day offset when it is created.
#include "engine/core/Component.h"

class GM : public engine::Behaviour {
 public:
  static constexpr const char* GM_ADD_DAY = "GM_ADD_DAY";
  static constexpr const char* ADD_VISITOR_BUTTON = "add_Visitor_Button";

  // Days added to the day index; loaded from "GM_ADD_DAY" when the panel is created.
  inline static int GmDay = 0;
  // While false the add-guest button's timer stands still, so the button never shows.
  inline static bool isShowAddVisitorButton = true;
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
