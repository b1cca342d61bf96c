#pragma once
// The managers of the scene and the bonus fields their levels set, read directly by the
// facilities and the upgrade models. Fields start from their defaults with each scene and are
// rebuilt from the saved levels through the managers' posts.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigEnums.h"
#include "core/SingleInstance.h"
#include "engine/core/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "managers/Director.h"

namespace engine {
class GameObject;
class Transform;
}

class DirectorManager : public SingleInstance<DirectorManager> {
 public:
  // Second factor on every fee; 1 + v.
  float allModuleChargeRatio = 1;
  float parkingLogChargeRatio = 1;
  float receptionChargeRatio = 1;
  float receptionFlowerChargeRatio = 1;
  float churchChargeRatio = 1;
  float JewelChargeRatio = 1;
  float pianoplayerChargeRatio = 1;
  float morgueChargeRatio = 1;
  float staffLoungeChargeRatio = 1;
  float cemeteryChargeRatio = 1;
  float electricVehicleChargeRatio = 1;
  float vaultChargeRatio = 1;
  // Summed over every hired manager that carries them.
  float memorialCharge = 1;
  float cremationCharge = 1;
  float cremationIdleCharge = 1;
  float buggyCharge = 1;
  // 0 while no manager gives it.
  float receptionNewCustomerRatio = 0;
  float morgueJewelDropRatio = 1;
  float staffLoungeMoveSpeedRatio = 1;
  float cemeteryEfficiencyRatio = 1;
  float memorialEfficiency = 1;
  float cremationAshEfficiency = 1;
  float customerWalkSpeedaddition = 0;
  // Share taken off every money payment of a unit purchase; 0 while no manager gives it.
  float upgradeCostReduction = 0;
  // No effect sets these; kept at 1.
  float cremationCoolingEfficiency = 1;
  float boneCoolingEfficiency = 1;


  engine::Ref<engine::Transform> directorParent;

  // Builds the managers once per scene from the tables and binds the posts under
  // directorParent: the name is also the singleton's start-up hook, so both the hub's call and
  // the instance's adoption reach it. Without tables nothing is built yet.
  void Init() override;
  int timesBuilt() const { return timesBuilt_; }

  bool AddDirectorCards(int directorId, int count, const std::string& placement);
  // The manager side of a hire, after Director::Unlock.
  bool DirectorUnlock(int directorId);
  // The hire itself: cards spent, level 1, the post shown. False when the manager cannot be hired.
  bool HireDirector(int directorId);
  bool DirectorUpgrade(int directorId);
  // Writes one effect into its field; additive effects are counted for `ownerId` so that its
  // next level takes them back first.
  void DirectorEffect(const std::string& effect, float value, int ownerId = 0);
  // Writes every effect of the manager's current level row, taking back what its previous level
  // added to additive fields.
  void ApplyLevel(const Director& director);
  void UpdataAllDirectorState();
  std::vector<int> GetGainDirector(DirectorQuality quality);
  bool IsContainsDirector(int directorId) const;
  DirectorQuality GetDirectorQuality(int directorId) const;
  std::string GetDirectorName(int directorId) const;
  std::string GetDiretorIconSprite(int directorId) const;
  int GetDiretorLevel(int directorId) const;
  int GetDiretorCardCount(int directorId) const;
  int GetDirectorCardNeedCount(int directorId) const;
  std::string GetDirectorEffectSprite(const std::string& effect) const;
  // The manager panel's cards of the building's group, in the group's order, for the upgrade
  // panel's manager tab (the panel is built first if need be); empty without a manager there.
  std::vector<engine::Transform*> GetDirectorsUI(int buildingId);
  // Opens the manager's detail view on the manager panel, unless the manager is locked.
  void GetDirectorUpgrade(int directorId);

  Director* Find(int directorId);
  const Director* Find(int directorId) const;
  const std::vector<std::unique_ptr<Director>>& directors() const { return directors_; }
  // The object of the manager's post in the scene; none before the posts are bound.
  engine::GameObject* PostOf(int directorId) const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  std::vector<std::unique_ptr<Director>> directors_;  // configuration order
  std::map<int, Director*> directorDict_;
  std::map<int, engine::Ref<engine::GameObject>> directorPostDict_;
  // What each manager's current level added to each additive field.
  std::map<int, std::map<std::string, float>> added_;
  bool built_ = false;
  int timesBuilt_ = 0;
  void BindPosts();
  void ShowPost(int directorId);
  void RedrawCard(const Director& director);
};
