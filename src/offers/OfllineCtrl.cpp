/*
 * Turns the gap since a world was last stamped into a paid absence. HandleEvent answers the
 * OnlineFocus event with OfflineBonus, which parses the saved stamp, limits the gap with
 * CapSeconds, passes it to the OfflinePanel found in Awake and ends in StampNow. The payout has to
 * read the stamp before StampNow moves it, or the gap would be lost.
 */
#include "offers/OfllineCtrl.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

#include "config/ConfigEnums.h"
#include "config/G.h"
#include "config/GameData.h"
#include "core/GameEventKey.h"
#include "core/GameLinks.h"
#include "core/Log.h"
#include "core/LogicNodeMgr.h"
#include "core/MathUtilLite.h"
#include "core/UIServices.h"
#include "engine/core/GameObject.h"
#include "engine/data/PlayerPrefs.h"
#include "offers/OfflinePanel.h"

namespace {
// Stops at the nearest int limit instead of changing the value in a plain cast: 3,000,000,000
// becomes 2,147,483,647.
int ClampInt(int64_t v) {
  return static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::string StampKey() {
  return std::string(G::OFFLINE_TIMESTAMP) + "_" + std::to_string(UIServices::Current().WorldID());
}
}  // namespace

void OfllineCtrl::Awake() { offlineView = gameObject()->GetComponent<OfflinePanel>(); }

void OfllineCtrl::Start() {
  LogicNodeMgr::Instance()->AttachListener(GameEventKey::OnlineFocus, this);
  attached_ = true;
}

void OfllineCtrl::OnDestroy() {
  // Shutting down never makes a bus root just to leave it.
  if (attached_ && LogicNodeMgr::IsInitialized()) LogicNodeMgr::Instance()->DetachListener(GameEventKey::OnlineFocus, this);
  attached_ = false;
}

bool OfllineCtrl::HandleEvent(uint32_t key, const ParamList* /*paramList*/) {
  if (key == GameEventKey::OnlineFocus) OfflineBonus();
  return true;
}

std::optional<int64_t> OfllineCtrl::ParseStamp(std::string_view text) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  // Reading "12x" stops at the x, so ptr differs from end and the text is refused; a number too
  // large for 64 bits sets ec.
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

int OfllineCtrl::CapSeconds(const GameData& gd, int offlineMinutes) {
  // With a director reward of 5, a base of 7200 s and 30 extra minutes the cap is 7200 + 3 * 3600
  // + 1800 = 19800 s. A reward of 2 or less adds nothing.
  const int64_t managerHours = std::max(gd.shopData.offlineDirector.reward - 2, 0);
  const int64_t cap = int64_t{gd.offlineConfig.offlineMaxSeconds} + managerHours * 3600 +
                      int64_t{std::max(offlineMinutes, 0)} * 60;
  return ClampInt(cap);
}

void OfllineCtrl::StampNow(int64_t now) {
  const std::string key = StampKey();
  const std::optional<int64_t> stamp = ParseStamp(engine::PlayerPrefs::GetString(key, ""));
  if (stamp && *stamp > now) {
    if (*stamp - now <= kFarAheadMs) return;
    Log::Warn("Offline stamp {} lies {} h ahead of the clock; it counts from now", key, (*stamp - now) / 3'600'000);
  }
  engine::PlayerPrefs::SetString(key, std::to_string(now));
}

void OfllineCtrl::OfflineBonus() {
  OfflinePanel* view = offlineView.get();
  checked_ = true;
  // Leaving here skips StampNow, so this check neither pays the gap nor uses it up.
  if ((view && view->isActive) || GameLinks::IsNewbieGuide()) return;
  const int64_t now = MathUtilLite::GetTimeStamp();
  const std::string key = StampKey();
  // The store is a file the player can edit: a stamp that is not a number counts as none.
  const std::optional<int64_t> stamp = ParseStamp(engine::PlayerPrefs::GetString(key, ""));
  const GameData* gd = G::dc.gd.get();
  if (stamp && gd && view) {
    // Saturating: a stamp far in the past or the future must not wrap round.
    int64_t away = 0;
    if (__builtin_sub_overflow(now, *stamp, &away)) away = *stamp > 0 ? std::numeric_limits<int64_t>::min()
                                                                      : std::numeric_limits<int64_t>::max();
    // 125,000 ms gives 125 s and 2 minutes, and the panel gets 125 % 60 = 5 as its seconds.
    // Minutes and seconds come from the uncapped gap.
    const int64_t elapsed = away / 1000;
    const int64_t minutes = away / 60000;
    const int cap = CapSeconds(*gd, UIServices::Current().GetCurResources(ResourcesType::OfflineTime));
    // A clock set back gives a negative time away, below the minimum: nothing is paid.
    if (elapsed >= gd->offlineConfig.offlineMinSeconds && elapsed > 0)
      view->ShowOfflineBonus(ClampInt(std::min<int64_t>(elapsed, cap)), static_cast<int>(elapsed % 60),
                             ClampInt(minutes), cap);
  }
  // Runs with or without a payout, so a world that had no readable stamp gets its first one here.
  StampNow(now);
}
