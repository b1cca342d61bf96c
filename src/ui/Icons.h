#pragma once
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/ResourcesIcon.h"

// A set of icons of which one kind shows at a time.
class Icons : public engine::Behaviour {
 public:
  std::vector<ResourcesIcon> resourcesIcons;

  // Shows the icons of that kind and hides the others (all of them for a kind none has).
  void ShowIcon(ResourcesType resourcesType);
  // The same rule for any list of icons.
  static void ShowIcon(const std::vector<ResourcesIcon>& icons, ResourcesType resourcesType);

  static constexpr auto Fields() { return std::tuple{SW_FIELD(Icons, resourcesIcons)}; }
};
