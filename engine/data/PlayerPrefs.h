#pragma once
#include <string>
#include <string_view>

#include "engine/data/PrefsKey.h"

namespace engine {

class PrefsStore;

// The player's key-value store: int, float and string values by key. Writes land in memory at
// once; the engine commits them at the end of a frame that changed something, at most once per
// EngineConfig::prefsCommitInterval, and at once on Save(), focus loss, pause and quit. A read of
// a missing key gives the default; a number is read whatever type it was stored as (an int from a
// float toward zero and within int, either from text that is a number), anything else gives the
// default.
class PlayerPrefs {
 public:
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  // A saved count, level or index: the save is a file the player can edit, so a value outside
  // [lo, hi] is clamped, written back and logged.
  static int GetIntIn(std::string_view key, int defaultValue, int lo, int hi);
  // Adds to a saved counter, saturating at the limits of int; returns the new value.
  static int AddInt(std::string_view key, int delta, int defaultValue = 0);
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  // The same through a key that remembers its entry: for values read or written every frame.
  static int GetInt(const PrefsKey& key, int defaultValue = 0);
  static float GetFloat(const PrefsKey& key, float defaultValue = 0.0f);
  static void SetInt(const PrefsKey& key, int value);
  static void SetFloat(const PrefsKey& key, float value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static void Save();

 private:
  // The current engine's store; defined beside the engine.
  static PrefsStore& Store();
};

}  // namespace engine
