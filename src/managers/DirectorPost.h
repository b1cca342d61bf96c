#pragma once
// The scene post of one manager (tag "director"). Declared with what a tap reads; the post's
// behaviour arrives with the managers.
#include "engine/scene/ComponentRegistry.h"
#include "facilities/arrivals/NPC.h"

struct DirectorData;

class DirectorPost : public NPC {
 public:
  int id = 0;
  // The manager's configuration row once the post is bound; none until then.
  const DirectorData* directorData = nullptr;

  static constexpr auto Fields() { return std::tuple{SW_FIELD(DirectorPost, id)}; }
};
