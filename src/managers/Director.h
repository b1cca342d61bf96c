#pragma once
// One manager: its configuration row, its level and cards (saved without a world id, shared by
// both worlds) and its state, with the employ test, the hire and the level-up.
#include <string>

#include "config/ConfigRecords.h"

enum class DirectorState { Lock = 0, HoldButLock = 1, Unlock = 2, FullLevel = 3 };

class DirectorManager;

class Director {
 public:
  const DirectorData* data = nullptr;
  int level = 0;
  int exp = 0;  // cards held
  DirectorState state = DirectorState::Lock;

  // Loads the saved level and cards and takes the state they give.
  Director(const DirectorData& row, DirectorManager* owner);

  int id() const { return data->id; }
  int RowCount() const { return static_cast<int>(data->directorUpgradeData.size()); }
  // The row of the current level (the first before the hire); nullptr without rows.
  const DirectorUpgradeData* CurRow() const;
  bool IsUnlock() const { return state == DirectorState::Unlock || state == DirectorState::FullLevel; }

  // Lock -> HoldButLock once the building level or the world's stars reach the condition.
  void UpdataGainState();
  // The building level or star count the employ test compares; -1 for a building without one.
  int EmployValue() const;
  void AddCards(int count);

  bool IsCanUnlock() const;
  // Spends the hire's cards and takes level 1; false and nothing changed when not hireable.
  bool Unlock();
  // Cards and coins of the current row are held, and a next level exists.
  bool IsCanUpGrade() const;
  // Spends the row's cards and coins and raises the level; false when it cannot pay.
  bool UpGrade();
  // Cards needed for the hire, or for the next level once hired.
  int GetCurLevelNeedCardCount() const;
  int GetCurLevelNeedCoin() const;
  // The first effect of the current level rounded up to a tenth of a percent, worked in whole
  // numbers so that 1000 reads exactly 0.1.
  float GetCurLevelEffectValue() const;
  static float EffectValueForDisplay(int entry);

 private:
  DirectorManager* owner_ = nullptr;
  void Save() const;
};
