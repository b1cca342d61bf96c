/*
 * Goes through loaded game tables and returns one line of text for each broken rule, naming the
 * table, row and field; an empty list means that no rule was broken. One entry point takes the
 * tables common to the game, the other those that depend on the world. Both write through a Report
 * into their own list and carry on after a finding, so one run shows as much as it can. Rows are
 * also reached through GameData's dictionaries, which must have been filled from the same rows
 * beforehand. The tables themselves are not changed.
 */
#include "DataCheck.h"

#include "managers/HandBookPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

// Formats findings into a list that it holds by reference, so the list must outlive it. Both
// checks declare the list first for that reason.
class Report {
 public:
  explicit Report(std::vector<std::string>& out) : out_(out) {}
  template <class... A>
  void Add(fmt::format_string<A...> f, A&&... a) {
    out_.push_back(fmt::format(f, std::forward<A>(a)...));
  }

 private:
  std::vector<std::string>& out_;
};

// Reports each row whose key was already used. emplace keeps the first entry, so repeats are
// measured against the first holder: keys 5, 7, 5, 5 report rows 2 and 3, both as repeating row 0.
template <class Row, class Key>
void Unique(Report& r, const char* table, const std::vector<Row>& rows, const char* field, Key key) {
  std::map<int, size_t> seen;
  for (size_t i = 0; i < rows.size(); ++i) {
    auto [it, fresh] = seen.emplace(key(rows[i]), i);
    if (!fresh) r.Add("{}[{}].{}: {} repeats row {}", table, i, field, key(rows[i]), it->second);
  }
}

// Stricter than Unique: row i must hold i + 1, so the ids have neither gaps nor repeats and an id
// can serve as a position. Ids 1, 3, 2 report rows 1 and 2. An empty table is a finding of its
// own, as the loop would pass over it.
template <class Row, class Key>
void Contiguous(Report& r, const char* table, const std::vector<Row>& rows, const char* field, Key key) {
  for (size_t i = 0; i < rows.size(); ++i)
    if (key(rows[i]) != static_cast<int>(i) + 1) r.Add("{}[{}].{}: {} (ids run 1..N in order)", table, i, field, key(rows[i]));
  if (rows.empty()) r.Add("{}: empty", table);
}

void Text(Report& r, const std::string& where, const std::string& s) {
  if (s.empty()) r.Add("{}: empty text", where);
}

// The match is exact, including upper and lower case. The set is built on the first call and kept.
bool IsRewardKind(const std::string& name) {
  static const std::set<std::string> kinds{"Coin", "Money", "Ticket", "Diamond", "FreeChest",
                                           "RareChest", "EpicChest", "RareCard", "EpicCard"};
  return kinds.contains(name);
}

const char* kBuildingNames[] = {"Parking", "Hall",      "Farewell",      "Embalming", "Cemetery", "Staff",
                                "Vault",   "Memorial",  "Cremation",     "CremationIdle", "BoneAsh", "WhiteCar",
                                "Special"};
// Ids start at 10, so 12 reads entry 2, "Farewell", and 22 the last entry. An id outside 10 to 22
// gives an empty name instead of reading past the array.
std::string BuildingName(int id) { return id >= 10 && id <= 22 ? kBuildingNames[id - 10] : ""; }

// The value kind each unit's code reads (building x 100 + n).
std::map<int, DataType> ExpectedTypes() {
  // Unit 1503 is the third unit of building 15. A unit that is not listed here is not held to a
  // kind: CheckWorldTables looks it up, finds nothing and skips the comparison.
  std::map<int, DataType> m;
  for (int u : {1001, 1101, 1105, 1202, 1301, 1403, 1406, 1504, 1701, 1801, 1902, 2001, 2102}) m[u] = DataType::Charage;
  for (int u : {1102, 1103, 1104, 1302, 1404, 1407, 1408, 1502, 1602, 1702, 1802, 1803, 1804, 2003})
    m[u] = DataType::Time;
  for (int u : {1201, 1401, 1402, 1501, 1601, 1901, 2002, 2101}) m[u] = DataType::UnlckCount;
  m[1503] = DataType::Speed;
  return m;
}

// Counts the level rows behind a data row. upgradeDataID means something only together with
// dataType, which picks the dictionary to look in. An unknown id, a table without rows and an
// unlisted kind all give 0, which callers take as having no table to use.
size_t TableRows(const GameData& gd, const UnitData& d) {
  switch (d.dataType) {
    case DataType::Charage: {
      auto it = gd.idChargeTableDict.find(d.upgradeDataID);
      return it == gd.idChargeTableDict.end() ? 0 : it->second->chargeTables.size();
    }
    case DataType::Time: {
      auto it = gd.idTimeTableDict.find(d.upgradeDataID);
      return it == gd.idTimeTableDict.end() ? 0 : it->second->timeTables.size();
    }
    case DataType::Speed: {
      auto it = gd.idSpeedTableDict.find(d.upgradeDataID);
      return it == gd.idSpeedTableDict.end() ? 0 : it->second->speedTables.size();
    }
    case DataType::UnlckCount: {
      auto it = gd.idUnlockCountTableDict.find(d.upgradeDataID);
      return it == gd.idUnlockCountTableDict.end() ? 0 : it->second->unlockCountTableMsgs.size();
    }
    default: return 0;
  }
}

// Common check for the four kinds of level table; rows is the function that reaches the list
// inside a table. Row k must be level k + 1, so levels 1, 2, 4 report row 2, and each level must
// cost at least 1.
template <class Table, class Rows>
void CheckLevelTables(Report& r, const char* name, const std::vector<Table>& tables, Rows rows) {
  Unique(r, name, tables, "id", [](const Table& t) { return t.id; });
  for (size_t i = 0; i < tables.size(); ++i) {
    const auto& list = rows(tables[i]);
    if (list.empty()) r.Add("{}[{}] (id {}): no rows", name, i, tables[i].id);
    for (size_t k = 0; k < list.size(); ++k) {
      if (list[k].level != static_cast<int>(k) + 1)
        r.Add("{}[{}].rows[{}].level: {} (rows go by level from 1)", name, i, k, list[k].level);
      if (list[k].upgradeCost < 1) r.Add("{}[{}].rows[{}].upgradeCost: {}", name, i, k, list[k].upgradeCost);
    }
  }
}

}  // namespace

std::vector<std::string> CheckBaseTables(const GameData& gd) {
  std::vector<std::string> out;
  Report r(out);

  // A row count of 0 would make that modulo undefined.
  if (gd.levels.empty()) r.Add("levels: empty (the player level is read modulo its row count)");
  Unique(r, "levels", gd.levels, "id", [](const LevelData& l) { return l.id; });
  for (int w : {1, 2})
    if (!gd.worldMessageDic.contains(w)) r.Add("worldConfigs: no row for world {}", w);
  // Kstar multiplies the worth of all upgrades in the star check at the end of CheckWorldTables,
  // so at 0 or below no upgrade would bring a star nearer.
  for (size_t i = 0; i < gd.worldConfigs.size(); ++i)
    if (gd.worldConfigs[i].Kstar <= 0) r.Add("worldConfigs[{}].Kstar: {}", i, gd.worldConfigs[i].Kstar);

  const LoadingConfig& lc = gd.loadingConfig;
  if (lc.LoadingTipText.empty()) r.Add("loadingConfig.LoadingTipText: empty");
  if (lc.MinLoadtime <= 0) r.Add("loadingConfig.MinLoadtime: {}", lc.MinLoadtime);
  if (lc.RefreshTime <= 0) r.Add("loadingConfig.RefreshTime: {}", lc.RefreshTime);
  Text(r, "loadingConfig.LoadingWorld_1NameText", lc.LoadingWorld_1NameText);
  Text(r, "loadingConfig.LoadingWorld_2NameText", lc.LoadingWorld_2NameText);

  const StartConfig& sc = gd.startConfig;
  // The first entry spells out std::pair because it fixes the element type; the braced entries
  // after it are converted to that type. Pointers keep the tips from being copied.
  for (auto [name, n] : {std::pair{"offlineSecTips", &sc.offlineSecTips}, {"offlineMaxTimeTips", &sc.offlineMaxTimeTips},
                         {"onClock12Tips", &sc.onClock12Tips}, {"onClock19Tips", &sc.onClock19Tips},
                         {"cremationUnlockTips", &sc.cremationUnlockTips}, {"gratuityMaxTips", &sc.gratuityMaxTips}}) {
    Text(r, std::string("startConfig.") + name + ".title", n->title);
    Text(r, std::string("startConfig.") + name + ".message", n->message);
  }
  for (auto [name, t] : {std::pair{"upgradeBuildingNotStarTips", &sc.upgradeBuildingNotStarTips},
                         {"upgradeUnitNotResourcesTips", &sc.upgradeUnitNotResourcesTips},
                         {"upgradeTranformResourcesTips", &sc.upgradeTranformResourcesTips}}) {
    Text(r, std::string("startConfig.") + name + ".message", t->message);
    // An empty iconType is allowed. Text that is there but was read as kind None names no
    // resource, which points to a misspelling.
    if (!t->iconType.empty() && t->resourcesType == ResourcesType::None)
      r.Add("startConfig.{}.iconType: \"{}\" is no resource kind", name, t->iconType);
  }
  // The card has to exist and be Rare. The lookup is compared with end() before its quality is
  // read.
  auto first = gd.directorDatasDict.find(sc.firstFreeChestCardId);
  if (first == gd.directorDatasDict.end() || first->second->quality != DirectorQuality::Rare)
    r.Add("startConfig.firstFreeChestCardId: {} is no rare manager", sc.firstFreeChestCardId);

  if (gd.diamondsValue.coin < 1) r.Add("diamondsValue.coin: {}", gd.diamondsValue.coin);
  Unique(r, "unlockDatas", gd.unlockDatas, "id", [](const UnlockData& u) { return u.id; });

  for (auto [name, s] : {std::pair{"AdsMoneyTitle", &gd.uitextmsg.AdsMoneyTitle},
                         {"AdsDiamondsTitle", &gd.uitextmsg.AdsDiamondsTitle}, {"AdsVIPTitle", &gd.uitextmsg.AdsVIPTitle},
                         {"AdsCoinsTitle", &gd.uitextmsg.AdsCoinsTitle}, {"AdsDoubleTitle", &gd.uitextmsg.AdsDoubleTitle},
                         {"WorldTitle", &gd.uitextmsg.WorldTitle}, {"NewWorldTitle", &gd.uitextmsg.NewWorldTitle},
                         {"NewWorldexplain", &gd.uitextmsg.NewWorldexplain},
                         {"AdsDiscountTitle", &gd.uitextmsg.AdsDiscountTitle}})
    Text(r, std::string("uitextmsg.") + name, *s);

  // Emptiness is tested first, as mayors[0] needs at least one row.
  if (gd.mayors.empty() || gd.mayors[0].talls.empty()) r.Add("mayors[0].talls: the mayor needs a line");

  Contiguous(r, "collectionCustomer", gd.collectionCustomer, "Id", [](const Collectionmsg& c) { return c.Id; });
  Contiguous(r, "collectionRelics", gd.collectionRelics, "Id", [](const Collectionmsg& c) { return c.Id; });
  for (auto [name, list] : {std::pair{"collectionCustomer", &gd.collectionCustomer}, {"collectionRelics", &gd.collectionRelics}}) {
    for (size_t i = 0; i < list->size(); ++i) {
      const Collectionmsg& c = (*list)[i];
      // Init and Star are accepted besides building names, while the buildings from Cremation
      // onwards in kBuildingNames are not.
      static const std::set<std::string> types{"Init", "Parking", "Hall", "Farewell", "Embalming", "Cemetery",
                                               "Staff", "Vault", "Memorial", "Star"};
      if (!types.contains(c.UnlockType)) r.Add("{}[{}].UnlockType: \"{}\"", name, i, c.UnlockType);
      Text(r, fmt::format("{}[{}].model", name, i), c.model);
      Text(r, fmt::format("{}[{}].icon", name, i), c.icon);
      // Saves made before the flags had their own keys kept them under "<Name><Id>"; such a
      // key must be one entry's alone and no key of the game, or the old flag cannot be read.
      const std::string clash = HandBookPanel::OldKeyClash(c.Name + std::to_string(c.Id), gd);
      // For example, Name "Rose1" with Id 2 and Name "Rose" with Id 12 would both give the key
      // "Rose12". The returned text is empty when there is no clash and otherwise serves as the
      // finding.
      if (!clash.empty()) r.Add("{}[{}].Name: {}", name, i, clash);
    }
  }
  Contiguous(r, "collectionRelicsRewards", gd.collectionRelicsRewards, "RewardId",
             [](const CollectionRewards& c) { return c.RewardId; });
  Contiguous(r, "collectionCustomerRewards", gd.collectionCustomerRewards, "RewardId",
             [](const CollectionRewards& c) { return c.RewardId; });
  for (auto [name, list] : {std::pair{"collectionRelicsRewards", &gd.collectionRelicsRewards},
                            {"collectionCustomerRewards", &gd.collectionCustomerRewards}})
    for (size_t i = 0; i < list->size(); ++i)
      if (!IsRewardKind((*list)[i].rewardTypeStr))
        r.Add("{}[{}].rewardTypeStr: \"{}\"", name, i, (*list)[i].rewardTypeStr);

  Unique(r, "directorDatas", gd.directorDatas, "id", [](const DirectorData& d) { return d.id; });
  for (size_t i = 0; i < gd.directorDatas.size(); ++i) {
    const DirectorData& d = gd.directorDatas[i];
    // Compared with the full list of buildings from 10 to 22, whatever the world. CheckWorldTables
    // later asks for a match among the buildings of its own world.
    bool known = false;
    for (int b = 10; b <= 22; ++b) known |= BuildingName(b) == d.buildType;
    if (!known) r.Add("directorDatas[{}].buildType: \"{}\" is no building", i, d.buildType);
    static const std::set<std::string> employ{"level", "star", "event", "buy"};
    if (!employ.contains(d.employType)) r.Add("directorDatas[{}].employType: \"{}\"", i, d.employType);
    if (d.quality != DirectorQuality::Rare && d.quality != DirectorQuality::Epic)
      r.Add("directorDatas[{}].quality: {}", i, static_cast<int>(d.quality));
    if (d.directorUpgradeData.empty()) r.Add("directorDatas[{}].directorUpgradeData: empty", i);
    for (size_t k = 0; k < d.directorUpgradeData.size(); ++k) {
      // Effects and values belong together by position, so both lists need the same length and at
      // least one entry: two effects with one value are reported.
      const DirectorUpgradeData& u = d.directorUpgradeData[k];
      if (u.effect.empty() || u.effect.size() != u.effectValues.size())
        r.Add("directorDatas[{}].directorUpgradeData[{}]: {} effects, {} values", i, k, u.effect.size(),
              u.effectValues.size());
    }
  }

  // A row's id doubles as the number of its chest kind, so finding the row is not enough: the kind
  // read from its text must have that same number. Kind 4 is not asked for.
  for (int id : {1, 2, 3, 5}) {
    auto it = gd.chestDic.find(id);
    if (it == gd.chestDic.end()) r.Add("chests: no row for chest kind {}", id);
    else if (static_cast<int>(it->second->chestType) != id)
      r.Add("chests (id {}).chestTypeStr: \"{}\" is another kind", id, it->second->chestTypeStr);
  }
  for (size_t i = 0; i < gd.chests.size(); ++i)
    for (size_t k = 0; k < gd.chests[i].itemIdList.size(); ++k)
      if (!gd.chestItemDic.contains(gd.chests[i].itemIdList[k]))
        r.Add("chests[{}].itemIdList[{}]: no chest item {}", i, k, gd.chests[i].itemIdList[k]);
  Unique(r, "chestItems", gd.chestItems, "id", [](const ChestItem& c) { return c.id; });
  for (size_t i = 0; i < gd.chestItems.size(); ++i) {
    const ChestItem& c = gd.chestItems[i];
    // "None" is a legal entry. Kind None with any other text means that the text was not
    // recognised.
    if (c.itemType == ChestItemType::None && c.chestItemType != "None")
      r.Add("chestItems[{}].chestItemType: \"{}\"", i, c.chestItemType);
    if (c.itemType == ChestItemType::SpecifiedCard && !gd.directorDatasDict.contains(c.specifiedCardId))
      r.Add("chestItems[{}].specifiedCardId: no manager {}", i, c.specifiedCardId);
    // The two counts form a range, and equal ends are refused as well: 100 to 100 is reported, 100
    // to 101 passes.
    if ((c.itemType == ChestItemType::Money || c.itemType == ChestItemType::Coin) && c.maxCount <= c.minCount)
      r.Add("chestItems[{}].maxCount: {} not above minCount {}", i, c.maxCount, c.minCount);
  }

  for (size_t i = 0; i < gd.shopData.chestReward.size(); ++i) {
    // The chest is recognised by a part of the product's name, so "Rare" or "Epic" may stand
    // anywhere in it, in exactly this spelling.
    const std::string& n = gd.shopData.chestReward[i].productName;
    if (n.find("Rare") == std::string::npos && n.find("Epic") == std::string::npos)
      r.Add("shopData.chestReward[{}].productName: \"{}\" names no chest", i, n);
  }
  if (gd.shopData.offlineDirector.reward < 1) r.Add("shopData.offlineDirector.reward: {}", gd.shopData.offlineDirector.reward);
  if (gd.dailyLoginData.empty()) r.Add("dailyLoginData: empty");
  for (size_t i = 0; i < gd.dailyLoginData.size(); ++i) {
    const auto& week = gd.dailyLoginData[i].dailyReward;
    if (week.size() != 7) r.Add("dailyLoginData[{}].dailyReward: {} days, a week has 7", i, week.size());
    // Not the same set as IsRewardKind: Income is accepted here, while Money and the two cards are
    // not.
    static const std::set<std::string> names{"Diamond", "Coin", "Ticket", "Income", "FreeChest", "RareChest", "EpicChest"};
    for (size_t d = 0; d < week.size(); ++d)
      if (!names.contains(week[d].name)) r.Add("dailyLoginData[{}].dailyReward[{}].name: \"{}\"", i, d, week[d].name);
  }
  return out;
}

std::vector<std::string> CheckWorldTables(const GameData& gd, int world) {
  std::vector<std::string> out;
  Report r(out);
  // World 1 has buildings 10 to 21, and any other world number is taken to have 10 to 16. Building
  // 22 lies outside both ranges and is dealt with separately below.
  const int lastBuilding = world == 1 ? 21 : 16;

  // Star levels 0..5.
  for (int s = 0; s <= 5; ++s) {
    auto it = gd.starLevelRelationConfigDict.find(s);
    if (it == gd.starLevelRelationConfigDict.end()) {
      r.Add("starLevelRelationConfig: no row for star level {}", s);
      continue;
    }
    const StarLevelRelationConfig& c = *it->second;
    // The empty list is tested first because front() and back() need an element. Equal ends pass,
    // so a fixed spawn time is allowed.
    if (c.SpawnTime.empty() || c.SpawnTime.front() > c.SpawnTime.back())
      r.Add("starLevelRelationConfig (star {}).SpawnTime: needs a range, shortest first", s);
    if (c.OfflineBurialTime <= 0 || c.OfflineVaultTime <= 0)
      r.Add("starLevelRelationConfig (star {}).OfflineBurialTime/OfflineVaultTime: must be above 0", s);
    // The ranges must rise strictly from star 0 to star 4: 100, 250, 250 is reported at star 2.
    // The row before is looked up first, because at() would throw without it; its absence has a
    // finding of its own.
    if (s >= 1 && s <= 4 && gd.starLevelRelationConfigDict.contains(s - 1) &&
        c.LevelUpgradeRange <= gd.starLevelRelationConfigDict.at(s - 1)->LevelUpgradeRange)
      r.Add("starLevelRelationConfig (star {}).LevelUpgradeRange: {} not above the star before", s, c.LevelUpgradeRange);
  }

  // Star counts 0 to 5 are six values, so a list of five would leave the last count without a
  // share.
  auto ratio = gd.moduleRatiosDict.find(1);
  if (ratio == gd.moduleRatiosDict.end() || ratio->second->ratio.size() < 6)
    r.Add("moduleRatios (id 1).ratio: needs one share per star count 0..5");
  auto module = gd.sceneModuleUnlockDatasDict.find(1);
  if (module == gd.sceneModuleUnlockDatasDict.end()) r.Add("sceneModuleUnlockDatas: no row for module 1");
  else if (!ParseResourcesType(module->second->costType))
    r.Add("sceneModuleUnlockDatas (id 1).costType: \"{}\"", module->second->costType);

  if (gd.propmsg.Jewelsratio.size() < gd.embalmingTable.size())
    r.Add("propmsg.Jewelsratio: {} entries for {} morgue levels", gd.propmsg.Jewelsratio.size(), gd.embalmingTable.size());
  // One entry is wanted for each church level; extra entries do no harm. Pianoplayer::GetRatio
  // falls back to the last entry past the end, so a short table would show up as a wrong chance
  // and not as an error.
  if (gd.propmsg.PianoNotesratio.size() < gd.farewellTable.size())
    r.Add("propmsg.PianoNotesratio: {} entries for {} church levels", gd.propmsg.PianoNotesratio.size(),
          gd.farewellTable.size());
  if (gd.Adsratiomsg.multipleVIPmoney.size() < 9)
    r.Add("Adsratiomsg.multipleVIPmoney: {} entries; 8 VIP graves need 9", gd.Adsratiomsg.multipleVIPmoney.size());
  if (gd.userControl.gratuityCoefficientA <= 0 || gd.userControl.gratuityCoefficientB <= 0)
    r.Add("userControl.gratuityCoefficientA/B: must be above 0");
  for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 101, 102, 103})
    if (!gd.adsmessageDict.contains(id)) r.Add("adsmessage: no row for offer {}", id);

  const auto& talls = gd.guideTalls.talls;
  // World 1 has the long tutorial. An empty list gives two findings, one here and one from
  // Contiguous.
  const size_t needLines = world == 1 ? 13 : 2;
  if (gd.guideTalls.worldId != world) r.Add("guideTalls.worldId: {}", gd.guideTalls.worldId);
  if (talls.size() < needLines) r.Add("guideTalls.talls: {} lines, the tutorial needs {}", talls.size(), needLines);
  Contiguous(r, "guideTalls.talls", talls, "id", [](const Tall& t) { return t.id; });

  // Pew 8 counted from 1 is index 7, the pew that the church uses for the tutorial family when it
  // has at least eight.
  if (gd.originBuildData.churchSeatCount < 8)
    r.Add("originBuildData.churchSeatCount: {} (the tutorial seats the first family at pew 8)",
          gd.originBuildData.churchSeatCount);

  // Buildings and their names.
  for (int b = 10; b <= 22; ++b) {
    // Building 22 must have its row in both worlds although it lies above lastBuilding. In world 2
    // the loop therefore checks 10 to 16 and then 22.
    if (b > lastBuilding && b != 22) continue;
    auto it = gd.idBuilingDict.find(b);
    if (it == gd.idBuilingDict.end()) r.Add("buildingModle: no row for building {}", b);
    else if (it->second->name != BuildingName(b))
      r.Add("buildingModle (id {}).name: \"{}\", managers need \"{}\"", b, it->second->name, BuildingName(b));
  }
  // Here the name must be found among this world's own building rows, so a manager whose building
  // is known to the game but has no row in this world is reported.
  for (const DirectorData& d : gd.directorDatas) {
    bool found = false;
    for (const auto& [id, m] : gd.idBuilingDict) found |= m->name == d.buildType;
    if (!found) r.Add("directorDatas (id {}).buildType: \"{}\" is no building of world {}", d.id, d.buildType, world);
  }

  Unique(r, "unitModle", gd.unitModle, "unitID", [](const UnitModle& u) { return u.unitID; });
  Unique(r, "unitData", gd.unitData, "id", [](const UnitData& u) { return u.id; });
  Unique(r, "unitUpgradeLimits", gd.unitUpgradeLimits, "id", [](const UnitUpgradeLimit& u) { return u.id; });
  // The lambdas state a reference as their return type. With plain deduction each call would copy
  // the whole list of rows.
  CheckLevelTables(r, "upgradeChargeTables", gd.upgradeChargeTables, [](const UpgradeChargeTable& t) -> const auto& { return t.chargeTables; });
  CheckLevelTables(r, "upgradeTimeTables", gd.upgradeTimeTables, [](const UpgradeTimeTable& t) -> const auto& { return t.timeTables; });
  CheckLevelTables(r, "upgradeSpeedTables", gd.upgradeSpeedTables, [](const UpgradeSpeedTable& t) -> const auto& { return t.speedTables; });
  CheckLevelTables(r, "upgradeUnlockCountTables", gd.upgradeUnlockCountTables,
                   [](const UpgradeUnlockCountTable& t) -> const auto& { return t.unlockCountTableMsgs; });
  // The tutorial reads row 0 of table 0, so both lists must have an entry, and the outer one is
  // tested first.
  if (gd.upgradeTimeTables.empty() || gd.upgradeTimeTables[0].timeTables.empty())
    r.Add("upgradeTimeTables[0]: the tutorial counter reads its first row");

  const std::map<int, DataType> expected = ExpectedTypes();
  std::map<int, int> highestMax;  // data id -> its highest level on any building row
  std::map<int, int> instances;   // unit id -> data ids
  for (size_t i = 0; i < gd.unitData.size(); ++i) {
    const UnitData& d = gd.unitData[i];
    ++instances[d.unitID];
    // A data id is its unit's id with one more digit: 12011 / 10 = 1201. The unit's id in turn
    // starts with its building: 1201 / 100 = 12.
    if (d.id / 10 != d.unitID) r.Add("unitData[{}].id: {} is no data id of unit {}", i, d.id, d.unitID);
    if (d.unitID / 100 < 10 || d.unitID / 100 > lastBuilding)
      r.Add("unitData[{}].unitID: {} is no unit of a building of world {}", i, d.unitID, world);
    if (!gd.idUnitModleDict.contains(d.unitID)) r.Add("unitData[{}].unitID: no unitModle row {}", i, d.unitID);
    if (auto e = expected.find(d.unitID); e != expected.end() && e->second != d.dataType)
      r.Add("unitData[{}].dataType: {} but unit {} reads {}", i, DataTypeName(d.dataType), d.unitID, DataTypeName(e->second));
    // Zero covers both an unknown table and one without rows. The building check further down
    // relies on this and stays quiet about such tables.
    if (TableRows(gd, d) == 0)
      r.Add("unitData[{}].upgradeDataID: no {} table {}", i, DataTypeName(d.dataType), d.upgradeDataID);
    // A predecessor of 0 or below means that there is none.
    if (d.predecessorDataID > 0 && !gd.idUnitDict.contains(d.predecessorDataID))
      r.Add("unitData[{}].predecessorDataID: no data id {}", i, d.predecessorDataID);
    // For unit 1102 the predecessor is not optional. It must exist and belong to unit 1101, or the
    // time would have no counter to apply to.
    if (d.unitID == 1102) {
      auto p = gd.idUnitDict.find(d.predecessorDataID);
      if (p == gd.idUnitDict.end() || p->second->unitID != 1101)
        r.Add("unitData[{}].predecessorDataID: a counter time needs its counter (unit 1101)", i);
    }
  }
  for (size_t i = 0; i < gd.unitModle.size(); ++i) {
    const UnitModle& m = gd.unitModle[i];
    // Depends on the loop above having filled instances, and has to come before the checks below
    // that read it with operator[], since those insert a 0 for an absent unit and contains() would
    // then find it.
    if (!instances.contains(m.unitID)) r.Add("unitModle[{}].unitID: unit {} has no unitData", i, m.unitID);
    // A limit id of 0 or below means that the unit has no limit.
    if (m.upgradelimitId > 0) {
      auto l = gd.idUnitUpgradeLimitDict.find(m.upgradelimitId);
      if (l == gd.idUnitUpgradeLimitDict.end()) r.Add("unitModle[{}].upgradelimitId: no limit {}", i, m.upgradelimitId);
    }
  }
  for (size_t i = 0; i < gd.unitUpgradeLimits.size(); ++i) {
    const UnitUpgradeLimit& l = gd.unitUpgradeLimits[i];
    if (!gd.directorDatasDict.contains(l.managerId)) r.Add("unitUpgradeLimits[{}].managerId: no manager {}", i, l.managerId);
    // Each limitLv belongs to the managerLv at the same position. Equal neighbours in managerLv
    // count as ascending.
    if (l.limitLv.size() != l.managerLv.size() || !std::is_sorted(l.managerLv.begin(), l.managerLv.end()))
      r.Add("unitUpgradeLimits[{}]: limitLv and managerLv must pair up, managerLv ascending", i);
  }

  const char* tableNames[] = {"parkingTable", "hallTable", "farewellTable", "embalmingTable", "cemeteryTable", "staffTable",
                              "vaultTable", "memorialTable", "cremationTable", "cremationIdleTable", "boneAshTable",
                              "whiteCarTable"};
  // tableNames runs parallel to the building ids, so building 12 is entry 2. The loop stops at 21
  // because building 22 has no level table here.
  for (int b = 10; b <= 21; ++b) {
    const char* name = tableNames[b - 10];
    const std::vector<BuildingDataTable>& rows = *gd.BuildingTable(b);
    // A building that this world lacks must have no levels at all, and none of the row checks
    // apply to it.
    if (b > lastBuilding) {
      if (!rows.empty()) r.Add("{}: world {} has no building {}", name, world, b);
      continue;
    }
    if (rows.empty()) r.Add("{}: no building levels", name);
    for (size_t i = 0; i < rows.size(); ++i) {
      const BuildingDataTable& row = rows[i];
      if (row.level != static_cast<int>(i) + 1) r.Add("{}[{}].level: {} (rows go by level from 1)", name, i, row.level);
      if (row.unitDataIDList.size() != row.minLevel.size() || row.unitDataIDList.size() != row.maxLevel.size())
        r.Add("{}[{}]: unitDataIDList, minLevel and maxLevel differ in length", name, i);
      if (row.unlockStar < 0 || row.unlockStar > 5) r.Add("{}[{}].unlockStar: {}", name, i, row.unlockStar);
      // The three lists are read in step. Taking the shortest length lets the part they share be
      // checked without reading past an end, after the difference itself has been reported.
      const size_t n = std::min({row.unitDataIDList.size(), row.minLevel.size(), row.maxLevel.size()});
      for (size_t k = 0; k < n; ++k) {
        const int id = row.unitDataIDList[k];
        auto d = gd.idUnitDict.find(id);
        if (d == gd.idUnitDict.end()) {
          r.Add("{}[{}].unitDataIDList[{}]: no unitData {}", name, i, k, id);
          continue;
        }
        if (d->second->unitID / 100 != b) r.Add("{}[{}].unitDataIDList[{}]: {} belongs to another building", name, i, k, id);
        // A minimum of 0 is allowed as long as the maximum is at least 1: 0..5 passes, 0..0 does
        // not.
        if (row.minLevel[k] > row.maxLevel[k] || row.maxLevel[k] < 1)
          r.Add("{}[{}].minLevel/maxLevel[{}]: {}..{}", name, i, k, row.minLevel[k], row.maxLevel[k]);
        // Starts at 0 for a data id seen for the first time and then carries its highest maximum
        // from level to level. It is compared before it is raised, so maxima of 10, 20, 15 report
        // the third against 20, and 20 stays the highest.
        int& hi = highestMax[id];
        if (row.maxLevel[k] < hi) r.Add("{}[{}].maxLevel[{}]: {} below an earlier level's {}", name, i, k, row.maxLevel[k], hi);
        hi = std::max(hi, row.maxLevel[k]);
        // A table with 0 rows was already reported with its unitData row. Otherwise the table
        // needs a row for every level the building allows: a maximum of 30 with 25 rows is
        // reported.
        if (TableRows(gd, *d->second) > 0 && TableRows(gd, *d->second) < static_cast<size_t>(row.maxLevel[k]))
          r.Add("{}[{}].maxLevel[{}]: {} but table {} has {} rows", name, i, k, row.maxLevel[k], d->second->upgradeDataID,
                TableRows(gd, *d->second));
      }
    }
  }

  // Data ids the code names.
  std::vector<int> named{11031, 11041, 11051, 12011, 12021, 13021, 14011, 14021, 14031, 14041, 14051, 14061,
                         14071, 14081, 15011, 15021, 15031, 15041, 16011, 16021};
  if (world == 1)
    named.insert(named.end(), {17021, 18021, 18031, 18041, 19011, 19021, 20021, 20031, 21011, 21021});
  // An id can exist and still be on no building level. highestMax gains its entries from the
  // building rows, so this has to run after them.
  for (int id : named)
    if (!gd.idUnitDict.contains(id)) r.Add("unitData: no data id {} (the code names it)", id);
    else if (!highestMax.contains(id)) r.Add("unitData: data id {} is on no building level", id);
  if (world == 1)
    for (int u : {2002, 2003})
      if (instances[u] != 1) r.Add("unitData: unit {} needs exactly one data id, has {}", u, instances[u]);
  if (instances[1301] > 6) r.Add("unitData: {} dressing rooms, the morgue has 6", instances[1301]);
  if (world == 1) {
    // The hall's size is taken at the last row, the highest level: (boneAshSize + 2 x
    // curLevelCount) x 3. A starting size of 3 with a count of 3 gives 27, which still fits; a
    // count of 4 gives 33 and is reported.
    auto it = gd.idUnitDict.find(20021);
    if (it != gd.idUnitDict.end()) {
      const int rows = static_cast<int>(TableRows(gd, *it->second));
      const UnlockCountTableMsg* last = rows ? &gd.idUnlockCountTableDict.at(it->second->upgradeDataID)->unlockCountTableMsgs.back() : nullptr;
      if (last && (gd.originBuildData.boneAshSize + 2 * last->curLevelCount) * 3 > 27)
        r.Add("upgradeUnlockCountTables (id {}): a columbarium hall holds at most 27 urns", it->second->upgradeDataID);
    }
  }

  // Every star can be earned.
  float value = 0;
  // Adds up what a finished world is worth: one point for each level of each data id up to its
  // highest maximum, and then the upgradeValue of each building level.
  for (const auto& [id, lv] : highestMax) value += static_cast<float>(lv);
  for (int b = 10; b <= lastBuilding; ++b)
    for (const BuildingDataTable& row : *gd.BuildingTable(b)) value += row.upgradeValue;
  // That total times Kstar must reach the range of star 4. With 900 levels, 100 points from
  // buildings and a Kstar of 2, the total is 2000, so a range of 2400 could not be reached and is
  // reported. Both rows must exist first, since at() throws on an absent star.
  auto kstar = gd.worldMessageDic.find(world);
  if (kstar != gd.worldMessageDic.end() && gd.starLevelRelationConfigDict.contains(4) &&
      value * kstar->second->Kstar < static_cast<float>(gd.starLevelRelationConfigDict.at(4)->LevelUpgradeRange))
    r.Add("starLevelRelationConfig (star 4).LevelUpgradeRange: {} but everything together is worth {}",
          gd.starLevelRelationConfigDict.at(4)->LevelUpgradeRange, value * kstar->second->Kstar);

  // Star rewards and renovation.
  for (size_t i = 0; i < gd.starRewards.size(); ++i) {
    const StarReward& s = gd.starRewards[i];
    if (s.starCount < 1 || s.starCount > 5) r.Add("starRewards[{}].starCount: {}", i, s.starCount);
    for (size_t k = 0; k < s.starRewards.size(); ++k)
      if (s.starRewards[k].resourceType == ResourcesType::None) r.Add("starRewards[{}].starRewards[{}]: no kind", i, k);
  }
  // The event ids are gathered before the repair points are read, because each point refers to its
  // events by id.
  std::set<int> events;
  for (size_t i = 0; i < gd.repairEventTable.repairEvents.size(); ++i) {
    const RepairEvent& e = gd.repairEventTable.repairEvents[i];
    events.insert(e.id);
    // The parsed kind is tested but the original text is printed, so that the entry can be found
    // in the table.
    if (e.m_limitType == RepairLimitType::None) r.Add("repairEventTable.repairEvents[{}].limitType: \"{}\"", i, e.limitType);
    if (e.repairUsed.resourceType == ResourcesType::None) r.Add("repairEventTable.repairEvents[{}].repairUsed: no kind", i);
  }
  for (size_t i = 0; i < gd.repairTable.repairPoints.size(); ++i) {
    const RepairPointData& p = gd.repairTable.repairPoints[i];
    // The range ends at this world's last building, so a point on building 17 passes in world 1
    // and is reported in world 2.
    if (p.buildingId < 10 || p.buildingId > lastBuilding) r.Add("repairTable.repairPoints[{}].buildingId: {}", i, p.buildingId);
    for (size_t k = 0; k < p.repairEventsId.size(); ++k)
      if (!events.contains(p.repairEventsId[k]))
        r.Add("repairTable.repairPoints[{}].repairEventsId[{}]: no event {}", i, k, p.repairEventsId[k]);
  }
  return out;
}
