/*
 * Shows the picture for a world id and runs the text animation beside it. An id outside the list
 * only logs a warning: the old picture stays and the animation still starts.
 */
#include "core/LoadWorldTip.h"

#include "engine/platform/Log.h"

void LoadWorldTip::ShowLoad(int worldId) {
  if (worldId < 1 || static_cast<size_t>(worldId) > worldIcons.size()) {
    engine::Log::Warn("LoadWorldTip::ShowLoad -> no picture for world {}", worldId);
  } else if (bgImage) {
    bgImage->SetSprite(worldIcons[static_cast<size_t>(worldId) - 1]);
  }
  // Without this stop, a second ShowLoad would leave two routines writing to the same text.
  StopRoutine("LoadTextAnimaton");
  StartRoutine(LoadTextAnimaton(), "LoadTextAnimaton");
}

engine::Routine LoadWorldTip::LoadTextAnimaton() {
  std::string text = "Loading";
  int dots = 0;
  if (loadText) loadText->SetText(text);
  for (;;) {
    co_await engine::WaitForSeconds(0.3);
    // The sixth tick, after "Loading.....", goes back to one dot, so the bare word appears only at
    // the start.
    if (dots == 5) {
      text = "Loading.";
      dots = 1;
    } else {
      text += ".";
      ++dots;
    }
    if (loadText) loadText->SetText(text);
  }
}
