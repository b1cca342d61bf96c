/*
 * Rebuilds a manager's state from its saved level and cards, then moves it on through the employ
 * test, the hire and the level-ups. The state itself is never saved, so the constructor derives it
 * again from those two numbers. Unlock reports to the owning DirectorManager, while UpGrade leaves
 * the follow-up to its caller.
 */
#include "managers/Director.h"

#include <algorithm>

#include "config/BuildingLevelData.h"
#include "config/G.h"
#include "config/GameData.h"
#include "core/BuildingType.h"
#include "core/Log.h"
#include "core/UIServices.h"
#include "engine/data/PlayerPrefs.h"
#include "managers/DirectorManager.h"

namespace {
std::string LevelKey(int id) { return "director_level" + std::to_string(id); }
std::string ExpKey(int id) { return "director_exp" + std::to_string(id); }

// The building ids a manager's building name is looked for among, in this order.
constexpr int kEmployBuildings[] = {10, 11, 12, 13, 15, 14, 16, 22};
}  // namespace

// The checks run from the highest state down. With 5 rows, level 5 gives FullLevel, level 3 gives
// Unlock, and level 0 with 4 cards gives HoldButLock. Only a pointer to the row is kept, so the
// row must outlive this object.
Director::Director(const DirectorData& row, DirectorManager* owner) : data(&row), owner_(owner) {
  level = engine::PlayerPrefs::GetInt(LevelKey(row.id), 0);
  exp = engine::PlayerPrefs::GetInt(ExpKey(row.id), 0);
  if (level < 0 || exp < 0) {
    state = DirectorState::Lock;  // an edited save: locked, no employ test
  } else if (RowCount() > 0 && level >= RowCount()) {
    state = DirectorState::FullLevel;
  } else if (level >= 1) {
    state = DirectorState::Unlock;
  } else if (exp > 0 || row.employCondition == 1) {
    state = DirectorState::HoldButLock;
  } else {
    state = DirectorState::Lock;
    UpdataGainState();
  }
}

const DirectorUpgradeData* Director::CurRow() const {
  // Tested first because clamp needs a lower bound no greater than the upper one. Levels 0 and 1
  // both give index 0, level 3 gives index 2.
  if (data->directorUpgradeData.empty()) return nullptr;
  const int i = std::clamp(level, 1, RowCount()) - 1;
  return &data->directorUpgradeData[static_cast<size_t>(i)];
}

int Director::EmployValue() const {
  if (data->employType == "star")
    return engine::PlayerPrefs::GetInt("Scene_Star" + std::to_string(UIServices::Current().WorldID()), 0);
  if (data->employType != "level") return -1;
  int buildingId = 0;
  if (const GameData* gd = G::dc.gd.get()) {
    for (int id : kEmployBuildings) {
      auto it = gd->idBuilingDict.find(id);
      if (it != gd->idBuilingDict.end() && it->second && it->second->name == data->buildType) {
        buildingId = id;
        break;
      }
    }
  }
  if (buildingId == 0) {
    Log::Error("没有拿到id。BuildType " + data->buildType);
    return -1;
  }
  if (buildingId == static_cast<int>(BuildingType::Special)) return -1;
  return BuildingLevelData::GetLevelByID(buildingId, 1);
}

void Director::UpdataGainState() {
  if (state != DirectorState::Lock || level < 0 || exp < 0) return;
  if (data->employType != "level" && data->employType != "star") return;
  if (EmployValue() >= data->employCondition) state = DirectorState::HoldButLock;
}

void Director::AddCards(int count) {
  if (state == DirectorState::Lock) state = DirectorState::HoldButLock;
  // Summed in 64 bits so that a large total is clamped to INT32_MAX instead of overflowing int; a
  // negative count stops at 0 cards.
  exp = static_cast<int>(std::clamp<int64_t>(int64_t{exp} + count, 0, INT32_MAX));
  engine::PlayerPrefs::SetInt(ExpKey(id()), exp);
}

bool Director::IsCanUnlock() const { return state == DirectorState::HoldButLock && exp >= data->unlockCount; }

bool Director::Unlock() {
  if (!IsCanUnlock()) return false;
  // 12 cards against an unlockCount of 10 leave level 1 and 2 cards. Level, cards and state are
  // set before the owner is called, because it redraws the card and reads the level.
  level = 1;
  exp -= data->unlockCount;
  state = RowCount() <= 1 ? DirectorState::FullLevel : DirectorState::Unlock;
  Save();
  if (owner_) owner_->DirectorUnlock(id());
  return true;
}

bool Director::IsCanUpGrade() const {
  if (state != DirectorState::Unlock || level >= RowCount()) return false;
  const DirectorUpgradeData* row = CurRow();
  if (!row || exp < row->needExp) return false;
  return UIServices::Current().GetCurResources(ResourcesType::Coin) >= row->needCoin;
}

bool Director::UpGrade() {
  if (!IsCanUpGrade()) return false;
  const DirectorUpgradeData* row = CurRow();
  // Coins go first because this step can fail, and cards and level are then still untouched. The
  // row was fetched at the old level, so going from 2 to 3 costs what row 2 asks.
  if (row->needCoin > 0 &&
      !UIServices::Current().UseResources(ResourcesType::Coin, row->needCoin, "direcotr_upgrade:" + std::to_string(id())))
    return false;
  exp -= row->needExp;
  level += 1;
  Save();
  if (level >= RowCount()) {
    state = DirectorState::FullLevel;
    Log::Debug("满级");
  }
  return true;
}

int Director::GetCurLevelNeedCardCount() const {
  if (level <= 0) return data->unlockCount;
  const DirectorUpgradeData* row = CurRow();
  return row ? row->needExp : 0;
}

int Director::GetCurLevelNeedCoin() const {
  if (level <= 0) return 0;
  const DirectorUpgradeData* row = CurRow();
  return row ? row->needCoin : 0;
}

// 1001 gives 1010 / 10 = 101 and reads 0.101; -1005 gives -100 and reads -0.1, since integer
// division drops the remainder.
float Director::EffectValueForDisplay(int entry) {
  // ceil(entry / 10) in whole numbers, toward +infinity for either sign.
  const int tenths = entry >= 0 ? (entry + 9) / 10 : -((-entry) / 10);
  return static_cast<float>(tenths) / 1000.0f;
}

float Director::GetCurLevelEffectValue() const {
  const DirectorUpgradeData* row = CurRow();
  if (!row || row->effectValues.empty()) return 0;
  return EffectValueForDisplay(row->effectValues.front());
}

void Director::Save() const {
  engine::PlayerPrefs::SetInt(ExpKey(id()), exp);
  engine::PlayerPrefs::SetInt(LevelKey(id()), level);
}
