#include "offers/AdsItems.h"

#include "engine/data/PlayerPrefs.h"

void AdsItems::RefreshAdsNumber() { engine::PlayerPrefs::SetInt(AdsNumberString(), 0); }
