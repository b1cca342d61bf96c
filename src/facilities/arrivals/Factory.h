#pragma once
// The visitor factory: makes the customers of the road (a visitor's car with the family, the
// paired hearse with the body) on the star level's spawn timer, the VIP and worship visitors,
// the add-guest button's customers and the cars parked at the last save; it picks the looks,
// new looks first, and hands worker templates and flowers to the other facilities.
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/CallBack.h"
#include "core/Listed.h"
#include "core/SingletonMono.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/scene/ComponentRegistry.h"
#include "facilities/arrivals/VisitorRegister.h"

class Actor;

class Factory : public SingletonMono<Factory>, public Listed<Factory> {
 public:
  static constexpr int kFamilyMembers = 2;  // beside the visitor, ordinary or VIP
  engine::Ref<engine::GameObject> visitorActor, corpseAcort;
  std::vector<engine::Ref<engine::GameObject>> car;
  engine::Ref<engine::GameObject> hearseCar;
  std::vector<engine::Ref<engine::GameObject>> vipCar;
  engine::Ref<engine::GameObject> vipHearseCar;
  engine::Ref<engine::Transform> visitorCreatePoint, corpseCreatePoint;
  int visitorIndex = 1;
  int corpseIndex = 1;
  std::vector<engine::Ref<engine::GameObject>> variant;
  std::vector<bool> variantCame;
  std::vector<engine::Ref<engine::GameObject>> corpse, variantVip;
  engine::Ref<engine::GameObject> graveDigger, barrow, coffinLifter, vipHeadSign;
  std::vector<engine::Ref<engine::GameObject>> flowerPrefabs;
  // The HUD's add-guest button and its hint hand, handed over by the hub.
  engine::Ref<engine::GameObject> addCarBtn;
  engine::Ref<engine::GameObject> handGuideImage;
  int SpawnTime = 1;
  std::vector<int> SpawnTimeRange;
  engine::Ref<Actor> newCustomer;
  float addCarBtnTime = 0;
  float minspawntime = 0, maxspawntime = 0;
  float reduceSpawntime = 0;
  float reduceAddGuestBtnCDTime = 0;
  float staio = 0.1f;
  CallBack newbieGuideAddCarCallBack;
  engine::Ref<Actor> WorshipBisitor;
  // True while the camera follows the worship visitor; a touch on the scene clears it.
  bool isFollowWorship = false;
  std::unique_ptr<VisitorRegister> visitorRegister;

  static constexpr float kRestoreGap = 6.0f;  // seconds between restored parked cars

  void InitFactory();
  void LoadNowDataSpawnTime();
  void InVokeVisitorCrossTheThreshold();
  void StartSpawn() { InVokeVisitorCrossTheThreshold(); }
  void GuideGrow() { VisitorCrossTheThreshold(); }
  Actor* VisitorCrossTheThreshold();
  void VipVisitorCrossTheThreshold();
  void WorshipTheThreshold();
  void AddCarBtnOnClick();
  void NewBieGuideButtonTime();
  Actor* CreateVisitor();
  Actor* CreateCorpse();
  Actor* CreateVipVisitor();
  Actor* CreateVipCross();
  void InitVisitor(const std::vector<engine::Ref<engine::GameObject>>& list);
  void AddNewVisitorModel(engine::GameObject* model);
  engine::GameObject* GetVisitor(Actor* actor);
  engine::GameObject* GetVipVisitor();
  engine::GameObject* GetCorpse();
  // Family members; with fewer looks than members the looks are reused, never none.
  std::vector<Actor*> GetVisitors(int count);
  std::vector<Actor*> GetVipVisitors(int count);
  engine::GameObject* GetBarrow();
  engine::GameObject* GetGraveDigger();
  // A new flower of a random kind, or null without templates.
  engine::GameObject* GetFlower();
  engine::Vector3 FirstVisitorPos() const;
  engine::Vector3 FirstCorpsePos() const;
  // Where the first dressing room's doctor stands (the factory's own place without a morgue).
  engine::Vector3 FirstDoctor() const;
  void FollowNewCustomer();
  // "NEW_CUSTOMER" reads this once the camera has followed an add-guest customer; an earlier
  // build stored 1 without ever following, so 1 still gets the follow once.
  static constexpr int kNewCustomerFollowed = 2;
  void ReadGameState();
  // Makes `count` customers, the first at once and then one every `time` seconds.
  engine::Routine CreateVisitor(int count, float time);
  void ReduceSpawntimeTime(float time) { reduceSpawntime = time; }
  void ReduceAddGuestBtnCDTime(float time) { reduceAddGuestBtnCDTime = time; }

  // The interval until the next timed customer: base less the drawn r, at least 1 s, and
  // shortened by the flow boost (again at least 1 s).
  static int SpawnInterval(float base, int r, bool boosted, float boostRatio);
  // A whole number from int(min) inclusive to int(max) exclusive; min when they meet.
  static int DrawSpawnOffset(float min, float max);

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(Factory, visitorActor),  SW_FIELD(Factory, corpseAcort),
                      SW_FIELD(Factory, car),           SW_FIELD(Factory, hearseCar),
                      SW_FIELD(Factory, vipCar),        SW_FIELD(Factory, vipHearseCar),
                      SW_FIELD(Factory, visitorCreatePoint), SW_FIELD(Factory, corpseCreatePoint),
                      SW_FIELD(Factory, variant),       SW_FIELD(Factory, corpse),
                      SW_FIELD(Factory, variantVip),    SW_FIELD(Factory, graveDigger),
                      SW_FIELD(Factory, barrow),        SW_FIELD(Factory, coffinLifter),
                      SW_FIELD(Factory, vipHeadSign),   SW_FIELD(Factory, flowerPrefabs)};
  }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  Actor* MakeMover(const engine::Ref<engine::GameObject>& tpl, engine::Transform* at, const std::string& name);
  Actor* MakeVisitor(const std::string& prefix, const std::vector<engine::Ref<engine::GameObject>>& cars,
                     const std::string& carPrefix, bool vip);
  engine::GameObject* MakeCar(const engine::Ref<engine::GameObject>& tpl, engine::Transform* at,
                              const std::string& name);
  std::vector<Actor*> MakeFamily(const std::vector<engine::Ref<engine::GameObject>>& looks,
                                 const std::vector<int>& picks);
  bool perSecondHooked_ = false;
  bool addCarHooked_ = false;
};
