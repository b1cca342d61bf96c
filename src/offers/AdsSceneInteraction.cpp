#include "offers/AdsSceneInteraction.h"

#include "engine/data/PlayerPrefs.h"

void AdsSceneInteraction::RefreshAdsNumber() { engine::PlayerPrefs::SetInt(AdsNumberString(), 0); }
