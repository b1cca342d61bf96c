#pragma once
// Marks scene objects that show a path while a scene is authored; it does nothing.
#include "engine/core/Component.h"

class PathShow : public engine::Behaviour {};
