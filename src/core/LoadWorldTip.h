/*
 * ShowLoad sets the sprite on bgImage and restarts the routine that rewrites loadText; either
 * reference may be empty and is then skipped.
 */
#pragma once
// A world's picture with an animated "Loading" text.
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/Record.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class LoadWorldTip : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> bgImage;
  engine::Ref<engine::Text> loadText;
  // World n uses entry n - 1, so world 3 takes worldIcons[2]; reordering the list changes the
  // pictures.
  std::vector<std::string> worldIcons;  // sprite paths, world 1 first

  void ShowLoad(int worldId);

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(LoadWorldTip, bgImage), SW_FIELD(LoadWorldTip, loadText),
                      SW_FIELD(LoadWorldTip, worldIcons)};
  }

 private:
  // Loops without end, so it is started under a name by which ShowLoad can stop it.
  engine::Routine LoadTextAnimaton();
};
