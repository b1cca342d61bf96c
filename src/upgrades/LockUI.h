#pragma once
// A sign on a locked part of a building naming the building and the building level it needs.
// While the tutorial runs it is a plain lock; once the building reaches the level it goes for
// good and shows the objects it held back. Every live sign sits in one table by building, which
// the building models consult at start and after each level-up. Of one building's signs only the
// next level's shows, so that they never cover each other; the next one shows when it goes.
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "core/BuildingType.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"

class LockUI : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> levelTip;  // the sign with its text
  engine::Ref<engine::GameObject> lockTip;   // the plain lock of the tutorial
  std::vector<engine::Ref<engine::GameObject>> hideShowObjs;
  BuildingType buildingType = BuildingType::Parking;
  int focusOnBuildingLevel = 1;
  bool isShow = true;
  bool IsNewbie = false;
  bool isHide = false;

  inline static std::map<BuildingType, std::vector<LockUI*>> buildingLockDic;

  // The building reached `buildingLevel`: its signs for that level or below go (outside the
  // tutorial), showing what they held back.
  static void UpdateStatus(int buildingId, int buildingLevel);
  // The tutorial ended: every sign leaves its plain lock.
  static void NewbieGuideAfter();
  static void NewbieGuideAfter_(LockUI* sign);

  void LeveLTipStatus(bool enable);
  // Whether no other live sign of this building asks for a lower level.
  bool IsNext() const;
  // "Need\n<building>\nlevel <n>"; the lot and the buggies put the name on the first line.
  static std::string SignText(BuildingType building, int level);

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(LockUI, levelTip),      SW_FIELD(LockUI, lockTip),
                      SW_FIELD(LockUI, hideShowObjs),  SW_FIELD(LockUI, buildingType),
                      SW_FIELD(LockUI, focusOnBuildingLevel), SW_FIELD(LockUI, isShow)};
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Register();
  // Shows the text board (or else the plain lock) when this is the building's next sign.
  void ShowTip(bool level);
  // Every sign of the building shows or hides by whether it is the next one.
  static void ShowNextOnly(BuildingType building);
  bool levelShown_ = true;
  engine::Routine HideLater(engine::Ref<engine::GameObject> obj);
};
