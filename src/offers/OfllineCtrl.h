#pragma once
// The offline-earnings check: on every return (event 111) it measures the world's time away
// from its last timestamp, caps it, hands it to the pop-up and stamps now.
//
// The stamp is the latest moment already paid for (or played): it never moves back, so a clock
// set back and then forward pays no hour twice. A stamp more than a day ahead of the clock is a
// clock that was set far ahead: it is taken as now, so the player is not kept waiting for it.
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/IEventListener.h"
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

class GameData;
class OfflinePanel;

class OfllineCtrl : public engine::Behaviour, public IEventListener {
 public:
  engine::Ref<OfflinePanel> offlineView;  // on the same object

  void OfflineBonus();
  // The paid-time cap in seconds: the base, the offline manager's hours beyond two, and the
  // world's extra offline minutes.
  static int CapSeconds(const GameData& gd, int offlineMinutes);
  // A stored timestamp in epoch milliseconds; none unless the text is a whole decimal number.
  static std::optional<int64_t> ParseStamp(std::string_view text);
  // Moves the running world's stamp to `nowMs` by the rule above.
  static void StampNow(int64_t nowMs);
  // Whether this scene's first check has run: until then the stamp holds the time away from the
  // last run and play must not move it.
  static bool CheckedThisScene() { return checked_; }
  static void SceneStarts() { checked_ = false; }
  static constexpr int64_t kFarAheadMs = 24LL * 3600 * 1000;

  bool HandleEvent(uint32_t key, const ParamList* paramList) override;
  int GetListenerPriority(uint32_t) override { return 0; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  bool attached_ = false;
  inline static bool checked_ = false;
};
