#pragma once
// The scripted tutorial. Declared for the HUD to hold; the tutorial arrives with the goals.
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

class NewbieGuide : public engine::Behaviour {};
