#pragma once
// One entry of the handbook's grids: its picture, name and unlock condition, covered with "???"
// until it is collected. It also owns the entry's saved collected flag.
#include <string>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class HandBookPanel;

class HandBookItem : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> IntroductionBtn;
  engine::Ref<engine::Image> iconImg;
  engine::Ref<engine::Text> NameText;
  engine::Ref<engine::Text> ConditionText;
  engine::Ref<engine::Image> MaskImg;
  engine::Ref<engine::Image> itemBGIcon, itemBGMask, itemLock;
  engine::Ref<engine::GameObject> StarIcon;
  engine::Ref<engine::Text> ConditionTextStar;
  int order = 0;
  std::string lockname = "???";
  std::string unlockname;
  std::string Explain;
  bool isUnlock = false;
  int m_TagID = 0;
  // "Customer" or "Relics": the track the flag is saved under.
  std::string track;
  engine::Ref<HandBookPanel> panel;

  // The saved flag of an entry. Namespaced by track so that no entry name can write another
  // entry's flag or a key of the game (a name "Money" once wrote world 1's money).
  static std::string FlagKey(const std::string& track, int id);
  static bool IsCollected(const std::string& track, int id);

  void InitBG(const std::string& iconbg, const std::string& maskbg, const std::string& lockimg);
  void UpdateView(int tagID, const std::string& icon, const std::string& mask, const std::string& name,
                  const std::string& condition, const std::string& conditionvalue, int Order,
                  const std::string& explain);
  void Get();
  // The highlight of an entry just scrolled to; it goes after 3 s.
  void ShowNewFx();
  void ShowInformation() {}

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(HandBookItem, IntroductionBtn), SW_FIELD(HandBookItem, iconImg),
                      SW_FIELD(HandBookItem, NameText),        SW_FIELD(HandBookItem, ConditionText),
                      SW_FIELD(HandBookItem, MaskImg),         SW_FIELD(HandBookItem, itemBGIcon),
                      SW_FIELD(HandBookItem, itemBGMask),      SW_FIELD(HandBookItem, itemLock),
                      SW_FIELD(HandBookItem, StarIcon),        SW_FIELD(HandBookItem, ConditionTextStar),
                      SW_FIELD(HandBookItem, order),           SW_FIELD(HandBookItem, lockname)};
  }

  static constexpr float kHighlightSeconds = 3;
  bool highlighted() const { return highlighted_; }

 private:
  engine::Routine HideNewFx();
  bool highlighted_ = false;
};
