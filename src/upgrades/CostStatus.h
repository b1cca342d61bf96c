#pragma once
// How a unit card's purchase is paid: the first two pay money, the others nothing.
enum class CostStatus {
  Upgrade = 0,
  Buy = 1,  // the first purchase of a data id
  BuyFree = 2,
  AdsFree = 3,
  Free = 4,
  Ticket = 5,
};

inline bool PaysMoney(CostStatus status) { return status == CostStatus::Upgrade || status == CostStatus::Buy; }
