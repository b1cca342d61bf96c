#pragma once
// Sits beside the scene camera and asks it for a depth texture. The renderer draws depth for
// every view anyway, so there is nothing to switch.
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

class CameraDepthMode : public engine::Behaviour {};
