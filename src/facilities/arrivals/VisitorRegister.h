#pragma once
// Counts the customers of the spawn timer and picks, in every block of ten, the counts at which
// one more customer arrives at once: the manager's new-customer bonus.
#include <array>
#include <functional>
#include <vector>

class VisitorRegister {
 public:
  int visitorCount = 0;
  std::vector<int> visitorDoubleIndex;
  std::array<int, 10> range{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

  // ratio: the share of doubled arrivals; read again at the start of every block.
  explicit VisitorRegister(std::function<float()> ratio = {});
  void RandomDouble(float ratio);
  // Counts one timed spawn; returns true when one extra customer is due now.
  bool VisitorRegisterOne();
  bool VisitorDouble() const;

 private:
  std::function<float()> ratio_;
  float Ratio() const { return ratio_ ? ratio_() : 0.0f; }
};
