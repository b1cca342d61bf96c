#pragma once
// The chest screen: the cost prompt that previews a chest's kinds of items and takes its price
// (event 210), and the reveal (event 209) in which each rolled item pops out in turn before all
// of them fly into a summary grid. Closing the reveal runs the chest's end callback, which shows
// the next chest of a chain.
#include <memory>
#include <string>
#include <vector>

#include "config/ResourcesRecords.h"
#include "core/CallBack.h"
#include "core/IEventListener.h"
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "managers/Chest.h"

enum class ChestStatus { Free = 0, Used = 1 };

// One card face: the large card of the reveal, or one summary slot.
class ChestItemShowUI : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> bg, icon, lvBg, progress, countImg;
  engine::Ref<engine::Text> addCount, desText, lvText, progressText;
  engine::Ref<engine::GameObject> showCountObj, lvObj, progressObj, newUnlcokObj;
  std::vector<std::string> itemBgs;   // 0 rare card, 1 epic card, 2 money or coin
  std::vector<std::string> lvBgs;     // 0 rare, 1 epic
  std::vector<std::string> itemSprites;  // by item kind - 1
  std::vector<engine::Ref<engine::GameObject>> showCountIcons;  // by item kind - 1

  std::shared_ptr<ChestItemVeiwModle> chestItemData;
  int64_t curCountValue = 0;
  engine::Vector3 startPosition{};
  bool isShowProgress = false;
  bool isEnable = false;

  void InitValue();
  void UpdateMessage(const std::shared_ptr<ChestItemVeiwModle>& item);
  void UpdateShowValue(int64_t count);
  void ShowItem(const engine::Vector3& position, const engine::Vector3& offset);
  void ShowItemAnimation(float popupDuration, float duration);
  void HideItem(float hideDelay);
  // Where the count sits on a face with a count image, and its font size.
  static float CountX(int64_t count);
  static int CountFont(int64_t count);

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(ChestItemShowUI, bg),           SW_FIELD(ChestItemShowUI, icon),
                      SW_FIELD(ChestItemShowUI, lvBg),         SW_FIELD(ChestItemShowUI, progress),
                      SW_FIELD(ChestItemShowUI, countImg),     SW_FIELD(ChestItemShowUI, addCount),
                      SW_FIELD(ChestItemShowUI, desText),      SW_FIELD(ChestItemShowUI, lvText),
                      SW_FIELD(ChestItemShowUI, progressText), SW_FIELD(ChestItemShowUI, showCountObj),
                      SW_FIELD(ChestItemShowUI, lvObj),        SW_FIELD(ChestItemShowUI, progressObj),
                      SW_FIELD(ChestItemShowUI, newUnlcokObj), SW_FIELD(ChestItemShowUI, itemBgs),
                      SW_FIELD(ChestItemShowUI, lvBgs),        SW_FIELD(ChestItemShowUI, itemSprites),
                      SW_FIELD(ChestItemShowUI, showCountIcons)};
  }

 private:
  void SetProgress(float shown);
  engine::Routine PopIn(float popupDuration, float duration);
  engine::Routine FlyIn(engine::Vector3 target);
  engine::Routine HideLater(float delay);
  void Hide();
};

// One preview row of the prompt.
class ChestItemUI : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> chestTip;
  void UpdateMsg(const std::string& tip);
  void Show() { gameObject()->SetActive(true); }
  void Hide() { gameObject()->SetActive(false); }
  static constexpr auto Fields() { return std::tuple{SW_FIELD(ChestItemUI, icon), SW_FIELD(ChestItemUI, chestTip)}; }
};

// The prompt's open button: the free face, or the price face with its currency icon.
class ChestOpenBtn : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> freeStatusObj, resourcesStatusObj;
  engine::Ref<engine::Text> useText;
  std::vector<engine::Ref<engine::GameObject>> iconObjs;  // Money, Diamond, Coin, Ticket
  void UpdateMsg(ChestStatus status, const ResourcesUsed& resourcesUsed);
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(ChestOpenBtn, freeStatusObj), SW_FIELD(ChestOpenBtn, resourcesStatusObj),
                      SW_FIELD(ChestOpenBtn, useText), SW_FIELD(ChestOpenBtn, iconObjs)};
  }
};

// The chest models beside the screen, one per chest type.
class ChestOpenCtrl : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> chestItems;
  engine::Ref<engine::Animator> curAnimator;
  void ShowChest(ChestType chestType);
  void Open();
  void Close();
  static constexpr auto Fields() { return std::tuple{SW_FIELD(ChestOpenCtrl, chestItems)}; }
};

class ChestPanel : public engine::Behaviour, public IEventListener {
 public:
  static constexpr int SHOW_ITEM_COUNT = 6;

  engine::Ref<engine::GameObject> panelUI, chestUI, popupUI;
  engine::Ref<engine::Image> chestIcon, chestIc;
  engine::Ref<engine::Text> itemCountText, titleText;
  engine::Ref<ChestItemShowUI> showItem;
  engine::Ref<engine::Button> openChestBtn, closeShowBtn, openBtn, clostBtn;
  engine::Ref<ChestOpenBtn> btnShowUI;
  std::vector<engine::Ref<ChestItemShowUI>> chestItemShowUIs;
  std::vector<std::string> chestOpenIconSprites, chestCloseIconSprites;
  std::vector<engine::Ref<ChestItemUI>> chestItemUIs;  // money, rare cards, epic cards, coins

  std::shared_ptr<ChestViewModle> curChestViewModle;
  int chestItemCount = 0;
  int chestIconIndex = 0;
  bool isNextStip = false;
  engine::Ref<ChestOpenCtrl> openCtrl;
  CallBack saveChestMsgCallback;
  ChestStatus chestStatus = ChestStatus::Free;
  ResourcesUsed used;
  CallBack showFinishCallback;

  bool HandleEvent(uint32_t key, const ParamList* paramList) override;
  int GetListenerPriority(uint32_t) override { return 0; }

  void ShowTipPanel();
  void HideTipPanel();
  void OpenChestOnClick();
  void OpenChest();
  void ShowPanel();
  void HidePanel();
  void NextChestBtnOnClick();
  void CloseBtnOnClick();
  // The reveal has shown every item and its close button.
  bool RevealDone() const;
  // The toast of a cost the player cannot pay: it names the currency that was short.
  static std::string ShortToast(ResourcesType type);

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(ChestPanel, panelUI),         SW_FIELD(ChestPanel, chestUI),
                      SW_FIELD(ChestPanel, popupUI),         SW_FIELD(ChestPanel, chestIcon),
                      SW_FIELD(ChestPanel, chestIc),         SW_FIELD(ChestPanel, itemCountText),
                      SW_FIELD(ChestPanel, titleText),       SW_FIELD(ChestPanel, showItem),
                      SW_FIELD(ChestPanel, openChestBtn),    SW_FIELD(ChestPanel, closeShowBtn),
                      SW_FIELD(ChestPanel, openBtn),         SW_FIELD(ChestPanel, clostBtn),
                      SW_FIELD(ChestPanel, btnShowUI),       SW_FIELD(ChestPanel, chestItemShowUIs),
                      SW_FIELD(ChestPanel, chestOpenIconSprites), SW_FIELD(ChestPanel, chestCloseIconSprites),
                      SW_FIELD(ChestPanel, chestItemUIs),    SW_FIELD(ChestPanel, openCtrl)};
  }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool attached_ = false;
  engine::Routine Reveal();
  void SetCount(int count);
};
