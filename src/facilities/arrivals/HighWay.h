#pragma once
// The entry road. Declared for the scene registry; the road arrives with the facility.
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

class HighWay : public engine::Behaviour {};
