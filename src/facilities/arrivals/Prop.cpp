/*
 * Hands a tapped pick-up to whoever pays for it, the live pianist or the relic display; when no
 * such component is live the tap does nothing.
 */
#include "facilities/arrivals/Prop.h"

#include <cctype>
#include <string>

#include "core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "facilities/arrivals/Jewel.h"
#include "facilities/arrivals/Pianoplayer.h"

// The digit is tested as unsigned char because isdigit is undefined for negative char values; a
// name of eleven characters or fewer gives -1.
int Prop::RoomOf(const std::string& roomName) {
  if (roomName.size() < 12 || !std::isdigit(static_cast<unsigned char>(roomName[11]))) return -1;
  return roomName[11] - '0';
}

void Prop::TriggerEffect() {
  engine::Transform* parent = transform()->parent();
  if (!parent) return;
  switch (propType) {
    case PropType::Jewel: {
      // The room is two levels above the pick-up, and a missing level ends in the warning below.
      engine::Transform* room = parent->parent() ? parent->parent()->parent() : nullptr;
      const int listId = room ? RoomOf(room->gameObject()->name()) : -1;
      if (listId < 0) {
        Log::Warn("Prop: a relic outside a numbered dressing room");
        return;
      }
      if (Jewel* jewel = Jewel::FindLive(true)) jewel->GetNoteReward(listId, parent->gameObject());
      break;
    }
    case PropType::PianoNote:
      if (Pianoplayer* pianist = Pianoplayer::FindLive(true))
        pianist->GetNoteReward(parent->gameObject());
      break;
  }
}
