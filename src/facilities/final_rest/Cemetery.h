#pragma once
// The cemetery facility. Only its VIP counter is here so far; the facility itself follows.
class Cemetery {
 public:
  // Number of used VIP graves; indexes the VIP money factors.
  inline static int VIPnumber = 0;
};
