#pragma once
// The hand pointer overlay. Declared for the HUD to find; the pointer arrives with the goals.
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

class HandGuide : public engine::Behaviour {};
