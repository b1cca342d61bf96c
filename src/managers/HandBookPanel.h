#pragma once
// The collection handbook's window: a tab per track (special customers and relics), each a grid
// of entries with their unlock conditions and a header "<collected>/<total>", and the reward
// strip of the selected track under it.
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "managers/HandBookItem.h"

class HandBookCtrl;
class RewardCtrl;
struct Collectionmsg;
class GameData;

class HandBookPanel : public engine::Behaviour {
 public:
  static constexpr const char* ResPath = "UI/Handbook/";
  static constexpr int kPerRow = 4;
  static constexpr float kCustomerRow = 220, kRelicsRow = 250;  // grid pixels per row

  engine::Ref<HandBookItem> handbookItem;
  engine::Ref<engine::ScrollRect> ViewCustomerParent, ViewRelicsParent;
  engine::Ref<engine::GameObject> ViewCustomerTip, ViewRelicsTip;
  engine::Ref<engine::Transform> CustomerParent, RelicsParent;
  engine::Ref<engine::Button> CustomerBtn, RelicsBtn;
  engine::Ref<engine::Image> CustomerBtnIcon, RelicsBtnIcon;
  engine::Ref<engine::Text> CustomerBtntext, RelicsBtntext;
  engine::Ref<engine::Text> DataText;
  engine::Color textOff{0.55f, 0.5f, 0.45f, 1}, textOn{1, 1, 1, 1};
  engine::Ref<RewardCtrl> rewardCtrl;
  std::vector<engine::Ref<HandBookItem>> handbookItems_Customer, handbookItems_Relics;
  std::vector<int> GetItems_Customer, GetItems_Relics, NotGetItems_Customer, NotGetItems_Relics;
  std::string itemBGIcon, itemBGMask, itemLock, BtnOff, BtnOn, CustomerBtnIconOff, CustomerBtnIconOn,
      RelicsBtnIconOff, RelicsBtnIconOn, CustomerIcon, RelicsIcon;
  int dataCout_customer = 0, dataCout_relics = 0;
  int unlockNumber = 0;
  // The controller that opened the book; set by it before Init.
  engine::Ref<HandBookCtrl> ctrl;

  // The entries of a track by id (1 to N); empty for any other track.
  static std::vector<const Collectionmsg*> Entries(const std::string& track);
  // The relic whose model has that name (the highest such id); 0 when none.
  static int GetID(const std::string& name);
  // Moves flags saved under the entries' bare "<Name><Id>" keys to their own keys, once per save.
  // A bare key that two entries share, or that names a key of the game, is left where it is:
  // it cannot be told apart from what else wrote it.
  static void MoveOldFlags();
  // Why an entry's bare key could not be told apart in these tables, or empty (the data check
  // refuses tables where one cannot).
  static std::string OldKeyClash(const std::string& key, const GameData& gd);

  void Init();
  void UpdateView();
  void UpdateNumber();
  void initGet();
  bool textGet(const std::string& type, int id) const;
  bool textNotGet(const std::string& type, int id) const;
  void UnLock(const std::string& type, int id);
  void CustomerClick();
  void RelicsClick();
  // The header "<collected>/<total>" of a tab.
  void UpdateHeader(bool relics);
  bool RelicsShown() const;
  void UpdateViewHight(const std::string& Type, int id);
  int TestItemNumber(const std::vector<HandBookItem*>& items, const std::string& name) const;
  int GetUnlockCount_Customer();
  int GetUnlockCount_Relics();
  void StateOrder();

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(HandBookPanel, handbookItem),     SW_FIELD(HandBookPanel, ViewCustomerParent),
                      SW_FIELD(HandBookPanel, ViewRelicsParent), SW_FIELD(HandBookPanel, ViewCustomerTip),
                      SW_FIELD(HandBookPanel, ViewRelicsTip),    SW_FIELD(HandBookPanel, CustomerParent),
                      SW_FIELD(HandBookPanel, RelicsParent),     SW_FIELD(HandBookPanel, CustomerBtn),
                      SW_FIELD(HandBookPanel, RelicsBtn),        SW_FIELD(HandBookPanel, CustomerBtnIcon),
                      SW_FIELD(HandBookPanel, RelicsBtnIcon),    SW_FIELD(HandBookPanel, CustomerBtntext),
                      SW_FIELD(HandBookPanel, RelicsBtntext),    SW_FIELD(HandBookPanel, DataText),
                      SW_FIELD(HandBookPanel, textOff),          SW_FIELD(HandBookPanel, textOn),
                      SW_FIELD(HandBookPanel, rewardCtrl)};
  }

 private:
  std::vector<engine::Ref<HandBookItem>>& ItemsOf(const std::string& type) {
    return type == "Relics" ? handbookItems_Relics : handbookItems_Customer;
  }
  // The views under a grid in display order.
  std::vector<HandBookItem*> ShownOrder(engine::Transform* grid) const;
  void SelectTab(bool relics);
  int CountUnlocked(const std::string& type);
};
