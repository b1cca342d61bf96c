/*
 * Rolls a chest's contents from config rows, then grants them and tells the UI through the event
 * bus. The constructor copies the row and runs PrepareData, which turns listed items into view
 * models and leaves ShareOut to spread the remaining rare and epic cards. The same view model
 * object goes to the panel and to OpenChest, so what is shown is what is credited. IsSave keeps a
 * second OpenChest call from paying again. Later calls add to endCallback, which starts out
 * opening the linked next chest.
 */
#include "managers/Chest.h"

#include <algorithm>
#include <climits>

#include "config/G.h"
#include "config/GameData.h"
#include "core/ResourcesChannel.h"
#include "core/GameEventKey.h"
#include "core/Log.h"
#include "core/LogicNodeMgr.h"
#include "core/UIServices.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/platform/Random.h"
#include "managers/ChestCtrl.h"
#include "managers/DirectorManager.h"
#include "services/GameGAEvent.h"

namespace {
constexpr const char* kFirstChestOpen = "first_chest_open";

int R(int a, int b) { return engine::Random::Global().Range(a, b); }
bool CoinFlip() { return engine::Random::Global().Value() > 0.5f; }

DirectorManager* Directors() { return DirectorManager::InstanceNull() ? nullptr : DirectorManager::Instance(); }

const ChestItem* ItemRow(int id) {
  const GameData* gd = G::dc.gd.get();
  if (!gd) return nullptr;
  auto it = gd->chestItemDic.find(id);
  return it == gd->chestItemDic.end() ? nullptr : it->second;
}

void Send(uint32_t key, ParamList params) {
  if (LogicNodeMgr::IsInitialized()) LogicNodeMgr::Instance()->SendEventNow(key, std::move(params));
}
}  // namespace

Chest::Chest(ChestType chestType) {
  const GameData* gd = G::dc.gd.get();
  const TreasureChestData* row = nullptr;
  if (gd && chestType != ChestType::None) {
    auto it = gd->chestDic.find(static_cast<int>(chestType));
    if (it != gd->chestDic.end()) row = it->second;
  }
  if (!row) {
    Log::Warn("宝箱数据初始化失败！");
    return;
  }
  chestData = std::make_shared<const TreasureChestData>(*row);
  endCallback = [link = link_] {
    if (link->next) link->next->OpenChestNotTip(nullptr);
  };
  PrepareData();
}

// A missing key reads as 0 and counts as first. The key carries no world number, so this holds
// across worlds, unlike the _Card_ keys.
bool Chest::IsFirstFreeChest(ChestType chestType) {
  return chestType == ChestType::Free && engine::PlayerPrefs::GetInt(kFirstChestOpen, 0) != 1;
}

void Chest::SetCardItemsMsg(int cardId, ChestItemVeiwModle& item) {
  item.itemId = cardId;
  item.count = 1;
  if (DirectorManager* d = Directors()) {
    item.iconSp = d->GetDiretorIconSprite(cardId);
    item.curLv = d->GetDiretorLevel(cardId);
    item.curCount = d->GetDiretorCardCount(cardId);
    item.maxCount = d->GetDirectorCardNeedCount(cardId);
    item.name = d->GetDirectorName(cardId);
  }
}

void Chest::PrepareData() {
  // An existing view model is kept, so a repeated call cannot reroll; without chestData there is
  // nothing to roll.
  if (chestViewModle || !chestData) return;
  chestViewModle = std::make_shared<ChestViewModle>();
  chestViewModle->chestType = chestData->chestType;
  chestViewModle->rareCardCount = chestData->rareCardCount;
  chestViewModle->epicCardCount = chestData->epicCardCount;
  int rareLeft = chestData->rareCardCount, epicLeft = chestData->epicCardCount;
  std::vector<std::shared_ptr<ChestItemVeiwModle>> rare, epic;
  DirectorManager* directors = Directors();

  for (int id : chestData->itemIdList) {
    const ChestItem* row = ItemRow(id);
    if (!row) continue;
    auto item = std::make_shared<ChestItemVeiwModle>();
    item->itemType = row->itemType;
    item->dataId = id;
    item->name = row->name;
    // Spends one card of the quality's budget. A SpecifiedCard row becomes RareCard or EpicCard
    // here, so OpenChest needs no case for it. The same pointer goes into the working list, and
    // dataId still leads ShareOut to the row's cap.
    auto takeCard = [&](int cardId, ChestItemType kind) {
      item->itemType = kind;
      SetCardItemsMsg(cardId, *item);
      if (kind == ChestItemType::RareCard) {
        --rareLeft;
        rare.push_back(item);
      } else {
        --epicLeft;
        epic.push_back(item);
      }
    };
    switch (row->itemType) {
      case ChestItemType::Money: {
        const int64_t charge = ChestCtrl::oneVisitorCharge ? ChestCtrl::oneVisitorCharge(false) : 0;
        // Multiplied in 64 bits: 2,000,000 times 5,000 gives 10,000,000,000, which an int could
        // not hold.
        item->count = charge * R(row->minCount, row->maxCount);
        break;
      }
      case ChestItemType::Coin: item->count = R(row->minCount, row->maxCount); break;
      case ChestItemType::RareCard: {
        // For card rows minCount acts as a switch, below 1 meaning off, not as an amount; a taken
        // card starts at 1.
        if (rareLeft < 1 || row->minCount < 1 || !directors) break;
        const std::vector<int> pool = directors->GetGainDirector(DirectorQuality::Rare);
        if (pool.empty()) break;
        int cardId = pool[static_cast<size_t>(R(0, static_cast<int>(pool.size())))];
        if (IsFirstFreeChest(chestData->chestType)) {
          const GameData* gd = G::dc.gd.get();
          // The configured card replaces the random pick if it is in the pool; otherwise the
          // random one stands and the error is logged.
          const int forced = gd ? gd->startConfig.firstFreeChestCardId : 0;
          if (std::find(pool.begin(), pool.end(), forced) != pool.end())
            cardId = forced;
          else
            Log::Error("第一次开启免费宝箱配置指定卡牌id，未开启！");
        }
        takeCard(cardId, ChestItemType::RareCard);
        break;
      }
      case ChestItemType::EpicCard: {
        if (epicLeft < 1 || row->minCount < 1 || !directors) break;
        const std::vector<int> pool = directors->GetGainDirector(DirectorQuality::Epic);
        if (pool.empty()) break;
        takeCard(pool[static_cast<size_t>(R(0, static_cast<int>(pool.size())))], ChestItemType::EpicCard);
        break;
      }
      case ChestItemType::SpecifiedCard: {
        if (!directors || !directors->IsContainsDirector(row->specifiedCardId) || row->minCount < 1) break;
        const DirectorQuality q = directors->GetDirectorQuality(row->specifiedCardId);
        if (q == DirectorQuality::Rare && rareLeft >= 1)
          takeCard(row->specifiedCardId, ChestItemType::RareCard);
        else if (q == DirectorQuality::Epic && epicLeft >= 1)
          takeCard(row->specifiedCardId, ChestItemType::EpicCard);
        break;
      }
      default: break;
    }
    // Rows that broke out of the switch early still have count 0 and drop out here.
    if (item->count != 0) chestViewModle->itemVeiwModles.push_back(item);
  }
  // Needs the finished lists: a budget of 10 rare cards with 2 taken leaves 8 to add to those two.
  // With an empty list the rest is not handed out.
  ShareOut(rareLeft, rare);
  ShareOut(epicLeft, epic);
}

// Example: left is 5 and two cards stand at 1 with caps 3 and 2. Phase A adds 2 and 1, then both
// are capped, and phase B deals the last 2 over the caps.
void Chest::ShareOut(int left, std::vector<std::shared_ptr<ChestItemVeiwModle>>& cards) {
  // Phase A: spread over the cards below their row's cap until every card is capped.
  while (!cards.empty() && left >= 1) {
    size_t capped = 0;
    for (size_t i = 0; i < cards.size() && left > 0; ++i) {
      const ChestItem* row = ItemRow(cards[i]->dataId);
      if (!row || cards[i]->count >= row->maxCount) {
        ++capped;
        continue;
      }
      if (CoinFlip()) {
        ++cards[i]->count;
        --left;
      }
    }
    if (capped == cards.size()) break;
  }
  // Phase B: the rest falls by coin flips, caps ignored.
  while (!cards.empty() && left >= 1) {
    for (size_t i = 0; i < cards.size() && left >= 1; ++i) {
      if (CoinFlip()) {
        ++cards[i]->count;
        --left;
      }
    }
  }
}

void Chest::OpenChest() {
  // OpenChests grants the first chest ahead of its reveal, so the OpenChest inside OpenChestNotTip
  // must return here.
  if (IsSave || !chestViewModle) return;
  const int world = UIServices::Current().WorldID();
  for (const auto& item : chestViewModle->itemVeiwModles) {
    const int amount = static_cast<int>(std::clamp<int64_t>(item->count, 0, INT_MAX));
    switch (item->itemType) {
      case ChestItemType::RareCard:
      case ChestItemType::EpicCard:
        engine::PlayerPrefs::SetInt(std::to_string(world) + "_Card_" + std::to_string(item->itemId), 1);
        if (DirectorManager* d = Directors()) d->AddDirectorCards(item->itemId, amount, "Chest");
        break;
      case ChestItemType::Money: UIServices::Current().AddMoney(amount, "chest", false); break;
      case ChestItemType::Coin: UIServices::Current().AddCoin(amount, ResourcesChannel::Chest); break;
      default: break;
    }
  }
  GameGAEvent::Event(world, std::string(GameGAEvent::CHEST) + ":" + chestData->chestTypeStr);
  if (IsFirstFreeChest(chestData->chestType)) engine::PlayerPrefs::SetInt(kFirstChestOpen, 1);
  IsSave = true;
}

void Chest::OpenNextChest() {
  if (link_->next) link_->next->OpenChestNotTip(nullptr);
}

void Chest::OpenChestNotTip(CallBack finishCallback) {
  endCallback = Combine(std::move(endCallback), std::move(finishCallback));
  // Sent before the grant so that, for a chest not yet granted, the panel can still find a new
  // card's key unset.
  Send(GameEventKey::ShowChestPanel, ParamList{chestViewModle, endCallback});
  OpenChest();
}

void Chest::OpenChestHasTip(const ResourcesUsed& resourcesUsed, CallBack finishCallback) {
  endCallback = Combine(std::move(endCallback), std::move(finishCallback));
  if (chestViewModle) chestViewModle->openCost = resourcesUsed;
  // Typed as CallBack because the panel's any_cast needs that exact type; a bare lambda would not
  // match. It keeps the chest alive while the prompt waits, and shared_from_this needs a chest
  // owned by a shared_ptr.
  CallBack open = [self = shared_from_this()] { self->OpenChest(); };
  Send(GameEventKey::ShowChestTipPanel, ParamList{chestViewModle, open, endCallback});
}
