#pragma once
// The world-space overlay of a game scene: progress bars over service slots, countdown boards
// that can be skipped for diamonds (or for free, after a per-facility cooldown), emoji bubbles
// over people, rising money labels and the buildings' capacity counters. Every element is a copy
// of a template that sits in the canvas, so all share its orientation towards the camera.
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <unordered_map>

#include "core/GameObjectPool.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "ui/BuildType.h"
#include "ui/BulletinBoard.h"
#include "config/ConfigRecords.h"
#include "ui/CapacityText.h"
#include "ui/Emoji.h"
#include "ui/EmojiType.h"

class SceneCanvas : public engine::Behaviour {
 public:
  engine::Ref<Emoji> emoji;
  engine::Ref<CapacityText> capacityText;
  engine::Ref<engine::GameObject> barObj, timeBulletinBoard, emojiFrame, moneyTextObj;

  std::unordered_map<uint64_t, engine::Ref<engine::Image>> barDict;
  std::unordered_map<uint64_t, BulletinBoard> timeBulletinBoardDict;
  GameObjectPool moneyTextObjPool;
  bool m_bIsShowTimeBulletinBoard = true;
  // Set by the HUD once the reset-time mission's reward is taken; until then no board goes free.
  bool isMissionComplet = false;
  CDTime cemeteryCdTime, loungeCdTime, otherCdTime;

  static constexpr float kMoneyTextTime = 1.6f;

  void Init() {}

  // A hidden copy of the bar template at the position; its child 1 is the fill.
  engine::GameObject* CreateBar(const engine::Vector3& postion);
  // Fill 0..1 of a bar made here; other objects are ignored.
  void SetBarProgress(engine::GameObject* bar, float value);
  // A hidden countdown board at the position; a skip runs `action`.
  engine::GameObject* CreateTimeText(const engine::Vector3& postion, int cost, float timeMax,
                                     std::function<void()> action, BuildType buildType, const std::string& placement,
                                     const std::string& channel, bool isCanPlayAd);
  // The countdown update: time text, price (rounded up to fives with isFive) and what shows.
  void SetTimeText(engine::GameObject* timeText, float second, bool isFive);
  int GetCostDiamond(engine::GameObject* obj) const;
  void SetTextMaxTime(engine::GameObject* timeText, float maxTime);
  engine::GameObject* CreateEmojiFrame(const engine::Vector3& postion, EmojiType emojiType);
  void ShowOrHideTimeBulletinBoard(bool enable);
  // "+money" rising from the position for 1.6 s.
  void ShowMoneyText(const engine::Vector3& pos, int money);

  // A tap on the board and on its switch.
  void ResetBoard(engine::GameObject* board);
  void SwitchBoard(engine::GameObject* board);
  // The once-a-second cooldown step.
  void PerSecondTick();

  // Whole seconds as hours:minutes:seconds ("00:02:05").
  static std::string FormatCountdown(float second);
  // The price of skipping `second` of `timeMax` for a full price of `originalCost`.
  static int SkipCost(float second, float timeMax, int originalCost, bool isFive);

  const BulletinBoard* FindBoard(const engine::GameObject* board) const;

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(SceneCanvas, emoji),           SW_FIELD(SceneCanvas, capacityText),
                      SW_FIELD(SceneCanvas, barObj),          SW_FIELD(SceneCanvas, timeBulletinBoard),
                      SW_FIELD(SceneCanvas, emojiFrame),      SW_FIELD(SceneCanvas, moneyTextObj),
                      SW_FIELD(SceneCanvas, m_bIsShowTimeBulletinBoard)};
  }

 protected:
  void Awake() override;
  void Update() override;

 private:
  BulletinBoard* Board(const engine::GameObject* board);
  engine::GameObject* CloneTemplate(const engine::Ref<engine::GameObject>& original, const engine::Vector3& position);
  static void ShowPriceState(BulletinBoard& b);
  static void SetShown(const engine::Ref<engine::GameObject>& obj, bool shown);
  static bool Shown(const engine::GameObject* obj);
  engine::Routine ReturnMoneyText(engine::Ref<engine::GameObject> label);

  bool tickAdded_ = false;
};
