/*
 * Loads the saved day offset into the static GmDay when the component wakes, or 0 without one.
 */
#include "core/GM.h"

#include "engine/data/PlayerPrefs.h"

void GM::Awake() { GmDay = engine::PlayerPrefs::GetInt(GM_ADD_DAY, 0); }
