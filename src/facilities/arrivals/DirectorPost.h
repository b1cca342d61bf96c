#pragma once
// The scene post of one manager (tag "director"): a staff worker beside the manager's building
// that carries the manager's model, stays hidden until the hire, then strolls, can be tapped, and
// applies the manager's current level to the bonus fields.
#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "facilities/arrivals/NPC.h"

struct DirectorData;
class Director;

class DirectorPost : public NPC {
 public:
  int id = 0;
  const Director* director = nullptr;
  // The manager's configuration row once the post is bound; none until then.
  const DirectorData* directorData = nullptr;
  engine::Ref<engine::Transform> directorModel;

  static constexpr int kTapLayer = 11;

  // Lets the managers bind and show their posts (DirectorPostLinks).
  static void ConnectLinks();

  // Binds the manager, creates its model and shows a hired manager.
  void Init(const Director& manager);
  // Shows the manager and applies its current level.
  void ShopwDirector();
  void Effect();

  static constexpr auto Fields() {
    return std::tuple_cat(MoverFields<DirectorPost>(),
                          std::tuple{SW_FIELD(DirectorPost, npcType), SW_FIELD(DirectorPost, npcState),
                                     SW_FIELD(DirectorPost, strollPath), SW_FIELD(DirectorPost, id)});
  }

 protected:
  void Start() override;
  void Update() override;
};
