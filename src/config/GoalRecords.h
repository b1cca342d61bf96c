#pragma once
// Records of the goal tables: tutorial lines, the mayor, mission-gated features, renovation
// points and the star reward track.
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "config/ConfigEnums.h"
#include "config/ResourcesRecords.h"
#include "engine/data/Record.h"

// One line of dialogue.
struct Tall {
  int id = 0;  // lines are walked 1, 2, 3 ...
  std::string desc;
  std::string value;        // the text typed out
  bool isAutoStip = false;  // closes by itself after `duration`
  float duration = 0;
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(Tall, id), SW_FIELD(Tall, desc), SW_FIELD(Tall, value), SW_FIELD(Tall, isAutoStip),
                      SW_FIELD(Tall, duration)};
  }
};

struct GuideTall {
  int worldId = 0;
  std::vector<Tall> talls;
  static constexpr auto Fields() { return std::tuple{SW_FIELD(GuideTall, worldId), SW_FIELD(GuideTall, talls)}; }
};

struct MayorData {
  int id = 0;
  std::string name;
  std::vector<Tall> talls;
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(MayorData, id), SW_FIELD(MayorData, name), SW_FIELD(MayorData, talls)};
  }
};

// Missions whose reward switches a HUD feature on; 0 = on from the start.
struct MissionUnlockSetting {
  int showX2ButtonProgressMissionId = 0;
  int vipButtonProgressMissionId = 0;
  int resetTimeMissonId = 0;
  int upgradeNoMoneyMissonId = 0;
  int shopMissonId = 0;
  int directorMissonId = 0;
  int CollectionMissonId = 0;
  int municipalUnlockMissionId = 0;
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(MissionUnlockSetting, showX2ButtonProgressMissionId),
                      SW_FIELD(MissionUnlockSetting, vipButtonProgressMissionId),
                      SW_FIELD(MissionUnlockSetting, resetTimeMissonId),
                      SW_FIELD(MissionUnlockSetting, upgradeNoMoneyMissonId),
                      SW_FIELD(MissionUnlockSetting, shopMissonId),
                      SW_FIELD(MissionUnlockSetting, directorMissonId),
                      SW_FIELD(MissionUnlockSetting, CollectionMissonId),
                      SW_FIELD(MissionUnlockSetting, municipalUnlockMissionId)};
  }
};

struct RepairPointData {
  int id = 0;
  std::string name;
  int buildingId = 0;  // BuildingType id of the building that carries the point
  std::string des;
  std::vector<int> repairEventsId;  // its steps, in the order they are done
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(RepairPointData, id), SW_FIELD(RepairPointData, name),
                      SW_FIELD(RepairPointData, buildingId), SW_FIELD(RepairPointData, des),
                      SW_FIELD(RepairPointData, repairEventsId)};
  }
};

struct RepairTable {
  std::vector<RepairPointData> repairPoints;
  // Built after reading; they point into repairPoints (a later row with the same id wins).
  std::map<int, RepairPointData*> idRepairPointDic;
  std::map<int, std::vector<RepairPointData*>> typeRepairPointDic;  // by building id, table order

  RepairTable() = default;
  RepairTable(const RepairTable& o) : repairPoints(o.repairPoints) { OnAfterRead(); }
  RepairTable& operator=(const RepairTable& o) {
    if (this != &o) {
      repairPoints = o.repairPoints;
      OnAfterRead();
    }
    return *this;
  }
  RepairTable(RepairTable&&) = default;
  RepairTable& operator=(RepairTable&&) = default;

  static constexpr auto Fields() { return std::tuple{SW_FIELD(RepairTable, repairPoints)}; }
  void OnAfterRead();
};

struct RepairEvent {
  RepairLimitType m_limitType = RepairLimitType::None;  // parsed from limitType when it is set
  int id = 0;
  ResourcesUsed repairUsed;
  std::vector<ResourcesReward> repairRewards;  // granted in array order
  std::string limitType;  // "Star", "UpgradeValue" or "Mission"
  int limitValue = 0;     // star level, upgrade value or mission id
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(RepairEvent, m_limitType), SW_FIELD(RepairEvent, id),
                      SW_FIELD(RepairEvent, repairUsed),  SW_FIELD(RepairEvent, repairRewards),
                      SW_FIELD(RepairEvent, limitType),   SW_FIELD(RepairEvent, limitValue)};
  }
  void OnAfterRead();
};

struct RepairEventTable {
  std::vector<RepairEvent> repairEvents;
  // Built on the first lookup by the renovation points; a copy starts without it.
  std::map<int, RepairEvent*> idRepairEventsDic;
  bool isInit = false;

  RepairEventTable() = default;
  RepairEventTable(const RepairEventTable& o) : repairEvents(o.repairEvents) {}
  RepairEventTable& operator=(const RepairEventTable& o) {
    if (this != &o) {
      repairEvents = o.repairEvents;
      idRepairEventsDic.clear();
      isInit = false;
    }
    return *this;
  }
  RepairEventTable(RepairEventTable&&) = default;
  RepairEventTable& operator=(RepairEventTable&&) = default;

  static constexpr auto Fields() { return std::tuple{SW_FIELD(RepairEventTable, repairEvents)}; }
};

struct StarReward {
  int starCount = 0;  // key of starRewardDic
  std::vector<ResourcesReward> starRewards;
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(StarReward, starCount), SW_FIELD(StarReward, starRewards)};
  }
};
