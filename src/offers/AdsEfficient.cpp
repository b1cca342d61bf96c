#include "offers/AdsEfficient.h"

#include "engine/data/PlayerPrefs.h"

void AdsEfficient::RefreshAdsNumber() { engine::PlayerPrefs::SetInt(AdsNumberString(), 0); }
