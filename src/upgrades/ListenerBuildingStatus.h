#pragma once
// The building markers that show whether something can be bought. Declared for the scene
// registry; the markers arrive with the upgrades.
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

class ListenerBuildingStatus : public engine::Behaviour {};
