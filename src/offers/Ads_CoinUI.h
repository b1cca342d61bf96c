#pragma once
// The reward pop-up of a tapped pick-up. Declared for the HUD to hold; the pop-up arrives with
// the pick-ups.
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

class Ads_CoinUI : public engine::Behaviour {};
