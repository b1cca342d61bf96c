#pragma once
// What start-up, the day clock, the tables and the platform services ask of parts of the game
// that sit on higher floors or come up later (the game hub, the loading screen, toasts, the
// pop-up flag, the offer service, the facilities). Each owner fills its link when it comes up,
// or the hub floor fills it at start; an empty link does the safe thing noted beside it, so a
// lower floor runs on its own.
#include <functional>
#include <optional>
#include <string>

class GameData;

class GameLinks {
 public:
  GameLinks() = delete;

  // A short message on screen for `seconds`. Empty: written to the log.
  inline static std::function<void(const std::string& text, float seconds)> showToast;
  // The hub's daily refresh. Empty: nothing.
  inline static std::function<void()> dailyRefresh;
  // Hangs an action on the hub's once-a-second tick. Empty: nothing ticks.
  inline static std::function<void(std::function<void()>)> addPerSecondAction;
  // The hub's current player level. Empty: the saved "Level" (default 1).
  inline static std::function<int()> curLevel;
  // Tells the rewarded-video service that the player earned the reward. Empty: nothing.
  inline static std::function<void()> rewardAdSucceeded;
  // The hub's tutorial is running. Empty: false.
  inline static std::function<bool()> isNewbieGuide;
  // The crematorium wing is unlocked. Empty: false (no hub, no wing).
  inline static std::function<bool()> isCrematoriumUnlocked;
  // Seconds until the scene's vault is full. Empty or nullopt: no vault.
  inline static std::function<std::optional<float>()> vaultSecondsToFull;
  // Puts the tips of `number` offline vault rounds into the scene's vault; what they came to.
  // Empty: 0 (no vault).
  inline static std::function<float(int number)> vaultOfflineGratuity;
  // Raises or lowers the pop-up flag. Empty: nothing.
  inline static std::function<void(bool, const void*)> setPopUpShow;
  // Lets the loading screen go on to the world scene. Empty: nothing.
  inline static std::function<void()> openStartupGate;
  // The tables of a world were just indexed: the parts that keep table values take them.
  // Empty: nothing.
  inline static std::function<void(const GameData&)> tablesLoaded;
  // VIP graves in use in the cemetery. Empty: 0.
  inline static std::function<int()> vipGraveCount;

  static void ShowToast(const std::string& text, float seconds);
  static void DailyRefresh();
  static void AddPerSecondAction(std::function<void()> action);
  static int CurLevel();
  static void RewardAdSucceeded();
  static bool IsNewbieGuide();
  static bool IsCrematoriumUnlocked();
  static std::optional<float> VaultSecondsToFull();
  static float VaultOfflineGratuity(int number);
  static void SetPopUpShow(bool show, const void* panel = nullptr);
  static void OpenStartupGate();
  static void TablesLoaded(const GameData& gameData);
  static int VipGraveCount();
  // Empties every link (tests).
  static void Reset();
};
