#pragma once
// The bonus effects a manager's level can carry: the configured key, the bonus field of
// DirectorManager it writes, how it writes it and the icon the cards show for it.
#include <string_view>

class DirectorManager;

enum class EffectRule {
  OnePlus,   // the field becomes 1 + v; the manager applied last wins
  Set,       // the field becomes v
  Additive,  // the field is its default plus the current values of every hired manager
};

struct ManagerEffect {
  std::string_view key;
  float DirectorManager::* field;
  EffectRule rule;
  float defaultValue;
  std::string_view icon;  // under "UI/DirectorEffect/"
};

// The effect of a configured key; nullptr for a key that is not an effect.
const ManagerEffect* FindManagerEffect(std::string_view key);
