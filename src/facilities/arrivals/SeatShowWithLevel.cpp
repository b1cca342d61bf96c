/*
 * Shows and hides the listed objects along with its own node. AddSeat only stores an object, so
 * the caller sets its first visibility.
 */
#include "facilities/arrivals/SeatShowWithLevel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void SeatShowWithLevel::ShowAll(bool show) {
  for (const auto& s : seatsList)
    if (engine::GameObject* go = s.get()) go->SetActive(show);
}

void SeatShowWithLevel::OnEnable() { ShowAll(true); }
void SeatShowWithLevel::OnDisable() { ShowAll(false); }

void SeatShowWithLevel::AddSeat(engine::GameObject* obj) {
  // Entries emptied with an old level model are used again, so the list does not grow with each
  // upgrade.
  for (auto& s : seatsList)
    if (!s) {
      s = obj;
      return;
    }
  seatsList.emplace_back(obj);
}

engine::Vector3 SeatShowWithLevel::GetPosition() const {
  if (!seatsList.empty())
    if (engine::GameObject* first = seatsList.front().get()) return first->transform()->position();
  return transform()->position();
}
