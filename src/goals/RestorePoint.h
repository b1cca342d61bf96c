#pragma once
// A renovation point on a building; a tap on an object tagged "repairPoint" sends it with event
// 214. Declared for the taps; the renovation arrives with the goals.
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

class RestorePoint : public engine::Behaviour {};
