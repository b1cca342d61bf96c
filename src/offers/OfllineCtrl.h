#pragma once
// The offline-earnings check: on every return (event 111) it measures the world's time away
// from its last timestamp, caps it, hands it to the pop-up and stamps now.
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

  bool HandleEvent(uint32_t key, const ParamList* paramList) override;
  int GetListenerPriority(uint32_t) override { return 0; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  bool attached_ = false;
};
