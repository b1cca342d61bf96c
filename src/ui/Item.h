#pragma once
// One slot of a paged grid and the base of entry views: its background shows whether the entry
// is locked, shown, unlocked or selected, and an unlocked entry is remembered in the
// preference "unlock_<id>". Entry views override what a slot matches and how it looks.
#include <string>
#include <tuple>

#include "config/ConfigRecords.h"
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class Item : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> bg;
  engine::Ref<engine::Image> goodsImage;
  engine::Ref<engine::Button> selectedButton;
  std::string unlockBgSprite;
  std::string selectedBgSprite;
  bool isShow = false;
  bool isUnlock = false;
  UnlockData unlockData;
  std::string lockBgSprite;  // the slot's first background

  // The unlock table's rule: open from the start (order 0) or opened and stored since.
  static bool IsEntryUnlocked(const UnlockData& entry);
  static std::string PrefKey(int id) { return "unlock_" + std::to_string(id); }

  virtual void InitData(const UnlockData& entry);
  virtual void ShowGoods();
  virtual void Unlock();
  virtual void Selected();
  virtual void CancelSelected();
  virtual bool Check(const std::string& name);
  virtual void Ad() {}

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(Item, unlockBgSprite), SW_FIELD(Item, selectedBgSprite)};
  }

 protected:
  void Start() override;

 private:
  void SetBackground(const std::string& sprite);
};
