/*
 * Builds one Director per configured id, ties each to its post object in the scene, and passes
 * card gains, hires and level-ups on to missions, analytics, the post and the manager panel. Init
 * has to run before the lookups find anything; until then they return null or a fallback value.
 * Effects are applied by name to float fields of this object, with a record of what each manager
 * added to the additive ones.
 */
#include "managers/DirectorManager.h"

#include <algorithm>
#include <optional>

#include "config/G.h"
#include "config/GameData.h"
#include "core/GM.h"
#include "core/GameEventKey.h"
#include "core/LogicNodeMgr.h"
#include "core/Log.h"
#include "core/MissionConditionType.h"
#include "core/UIServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "managers/DirectorPanel.h"
#include "managers/DirectorPostLinks.h"
#include "managers/ManagerEffect.h"
#include "services/GameGAEvent.h"

namespace {
// The event is dropped, not queued, when LogicNodeMgr is not initialized yet.
void Mission(MissionConditionType type, int value) {
  if (LogicNodeMgr::IsInitialized())
    LogicNodeMgr::Instance()->SendEvent(GameEventKey::UpdateMission, ParamList{type, value});
}
}  // namespace

void DirectorManager::Awake() {
  if (!directorParent && transform()->childCount() > 0) directorParent = transform()->GetChild(0);
}

void DirectorManager::Init() {
  if (built_) return;
  const GameData* gd = G::dc.gd.get();
  // Leaving before built_ is set lets a later call build once the configuration is there.
  if (!gd) return;
  built_ = true;
  ++timesBuilt_;
  if (!directorParent && transform()->childCount() > 0) directorParent = transform()->GetChild(0);
  for (const DirectorData& row : gd->directorDatas) {
    // The first row with an id wins; later duplicates are skipped.
    if (directorDict_.count(row.id)) continue;
    // directors_ owns the objects and directorDict_ holds plain pointers to them. The pointers
    // stay valid while the vector grows, because only the unique_ptrs move.
    directors_.push_back(std::make_unique<Director>(row, this));
    directorDict_[row.id] = directors_.back().get();
  }
  BindPosts();
  if (DirectorPanel* panel = DirectorPanel::Current()) panel->ShowRedNode();
}

// Posts sit two levels down: directorParent holds groups, and each group holds the posts. A child
// without a post id is passed over silently, while an id with no manager is logged with its
// group's index. If two posts carry the same id, both are initialized but PostOf returns the later
// one.
void DirectorManager::BindPosts() {
  if (!directorParent) return;
  int groupIndex = 0;
  for (engine::Transform* group : directorParent->children()) {
    for (engine::Transform* t : group->children()) {
      engine::GameObject* post = t->gameObject();
      const std::optional<int> postId = DirectorPostLinks::postId ? DirectorPostLinks::postId(post) : std::nullopt;
      if (!postId) continue;
      Director* d = Find(*postId);
      if (!d) {
        Log::Error("index:" + std::to_string(groupIndex));
        continue;
      }
      directorPostDict_[d->id()] = post;
      DirectorPostLinks::init(post, *d);
    }
    ++groupIndex;
  }
}

Director* DirectorManager::Find(int directorId) {
  auto it = directorDict_.find(directorId);
  return it == directorDict_.end() ? nullptr : it->second;
}
const Director* DirectorManager::Find(int directorId) const {
  auto it = directorDict_.find(directorId);
  return it == directorDict_.end() ? nullptr : it->second;
}

engine::GameObject* DirectorManager::PostOf(int directorId) const {
  auto it = directorPostDict_.find(directorId);
  return it == directorPostDict_.end() ? nullptr : it->second.get();
}

void DirectorManager::ShowPost(int directorId) {
  if (engine::GameObject* post = PostOf(directorId)) DirectorPostLinks::show(post);
}

bool DirectorManager::AddDirectorCards(int directorId, int count, const std::string& placement) {
  Director* d = Find(directorId);
  if (!d) {
    Log::Error("添加经理卡牌错误，没有这个id " + std::to_string(directorId));
    return false;
  }
  // The cards are stored before anything is reported, so the mission event, the redraw and the red
  // node all follow the new count.
  d->AddCards(count);
  GameGAEvent::Event(UIServices::Current().WorldID(), std::string(GameGAEvent::ADD_DIRECTOR) + ":" +
                                                          std::to_string(directorId) + ":" + placement);
  Mission(MissionConditionType::GetManagerCard, count);
  RedrawCard(*d);
  if (DirectorPanel* panel = DirectorPanel::Current()) panel->ShowRedNode();
  return true;
}

// Called back by Director::Unlock once the hire is paid and saved. It only announces the hire, so
// calling it directly would report one that never took place; HireDirector is the way to start
// one.
bool DirectorManager::DirectorUnlock(int directorId) {
  Director* d = Find(directorId);
  if (!d) {
    Log::Error("经理卡牌错误，没有这个id " + std::to_string(directorId));
    return false;
  }
  Mission(MissionConditionType::UnlockManager, 1);
  ShowPost(directorId);
  RedrawCard(*d);
  GameGAEvent::Event(std::string(GameGAEvent::UNLOCK_DIRECTOR) + ":" + std::to_string(directorId) + ":" +
                     std::to_string(d->level));
  return true;
}

bool DirectorManager::HireDirector(int directorId) {
  Director* d = Find(directorId);
  // Unlock itself calls DirectorUnlock, so the mission, post and analytics steps must not be
  // repeated here.
  return d && d->Unlock();
}

bool DirectorManager::DirectorUpgrade(int directorId) {
  Director* d = Find(directorId);
  if (!d) {
    Log::Error("添加经理卡牌错误，没有这个id " + std::to_string(directorId));
    return false;
  }
  // UpGrade does not call back as Unlock does, so the follow-up below happens only for level-ups
  // that go through this method. UpgradeManager carries the new level, UpgradeManagerCount a step
  // of 1.
  if (!d->UpGrade()) return false;
  Mission(MissionConditionType::UpgradeManager, d->level);
  Mission(MissionConditionType::UpgradeManagerCount, 1);
  ShowPost(directorId);
  GameGAEvent::Event(std::string(GameGAEvent::UPGRADE_DIRECTOR) + ":" + std::to_string(directorId) + ":" +
                     std::to_string(d->level));
  RedrawCard(*d);
  return true;
}

// OnePlus and Set overwrite the field, so the last manager to write it wins. Additive lets several
// managers share one field: each call adds only the change since that manager's previous value. A
// manager that gave 0.2 and now gives 0.3 raises the field by 0.1, and repeating 0.3 changes
// nothing. Unknown effect names are ignored.
void DirectorManager::DirectorEffect(const std::string& effect, float value, int ownerId) {
  const ManagerEffect* e = FindManagerEffect(effect);
  if (!e) return;
  float& field = this->*(e->field);
  switch (e->rule) {
    case EffectRule::OnePlus: field = 1 + value; break;
    case EffectRule::Set: field = value; break;
    case EffectRule::Additive: {
      float& mine = added_[ownerId][effect];
      field += value - mine;
      mine = value;
      break;
    }
  }
}

void DirectorManager::ApplyLevel(const Director& director) {
  // Take back everything the previous level added, so a level that drops an effect drops its share.
  auto it = added_.find(director.id());
  if (it != added_.end()) {
    for (auto& [key, value] : it->second)
      if (const ManagerEffect* e = FindManagerEffect(key)) this->*(e->field) -= value;
    // The record goes together with the amounts just subtracted; if it stayed, the next
    // DirectorEffect would measure its change from a share the field no longer holds.
    added_.erase(it);
  }
  if (!director.IsUnlock()) return;
  const DirectorUpgradeData* row = director.CurRow();
  if (!row) return;
  for (size_t i = 0; i < row->effect.size(); ++i) {
    // Names and values are paired by index, and a name without a value counts as 0. Entries are in
    // ten-thousandths, so 1000 becomes 0.1; this is the unrounded figure, unlike the one
    // EffectValueForDisplay gives.
    const int entry = i < row->effectValues.size() ? row->effectValues[i] : 0;
    DirectorEffect(row->effect[i], static_cast<float>(entry) * 0.0001f, director.id());
  }
}

void DirectorManager::UpdataAllDirectorState() {
  for (auto& d : directors_) {
    d->UpdataGainState();
    RedrawCard(*d);
  }
}

// A card may be lent to the upgrade panel while the manager panel is closed: it is drawn again
// whenever its manager changes, not only when the panel opens.
void DirectorManager::RedrawCard(const Director& director) {
  if (DirectorPanel* panel = DirectorPanel::Current()) panel->UpdataDirectorUI(director);
}

// States are refreshed first so that a manager who has just met the employ condition is included.
// Locked managers and those at full level are left out, and the result is empty when nobody of
// that quality qualifies.
std::vector<int> DirectorManager::GetGainDirector(DirectorQuality quality) {
  UpdataAllDirectorState();
  std::vector<int> pool;
  for (auto& d : directors_)
    if (d->data->quality == quality &&
        (d->state == DirectorState::HoldButLock || d->state == DirectorState::Unlock))
      pool.push_back(d->id());
  return pool;
}

bool DirectorManager::IsContainsDirector(int directorId) const { return Find(directorId) != nullptr; }

// An unknown id also reads as Rare, so use IsContainsDirector to tell the two apart.
DirectorQuality DirectorManager::GetDirectorQuality(int directorId) const {
  const Director* d = Find(directorId);
  return d ? d->data->quality : DirectorQuality::Rare;
}

std::string DirectorManager::GetDirectorName(int directorId) const {
  const Director* d = Find(directorId);
  return d ? d->data->name : std::string();
}

std::string DirectorManager::GetDiretorIconSprite(int directorId) const {
  const Director* d = Find(directorId);
  return d ? "UI/Director/" + d->data->headIconName : std::string();
}

// 0 means either an unknown id or a manager not hired yet.
int DirectorManager::GetDiretorLevel(int directorId) const {
  const Director* d = Find(directorId);
  return d ? d->level : 0;
}

int DirectorManager::GetDiretorCardCount(int directorId) const {
  const Director* d = Find(directorId);
  return d ? d->exp : 0;
}

int DirectorManager::GetDirectorCardNeedCount(int directorId) const {
  const Director* d = Find(directorId);
  return d ? d->GetCurLevelNeedCardCount() : 0;
}

std::string DirectorManager::GetDirectorEffectSprite(const std::string& effect) const {
  const ManagerEffect* e = FindManagerEffect(effect);
  if (!e) {
    Log::Error("拿不到icon。effectValue：" + effect);
    return {};
  }
  return "UI/DirectorEffect/" + std::string(e->icon);
}

// Managers are matched to the building by name, through buildType, and the search ends at the
// first match. The panel is initialized before its dictionary is read. A missing building, panel
// or module gives an empty list.
std::vector<engine::Transform*> DirectorManager::GetDirectorsUI(int buildingId) {
  const GameData* gd = G::dc.gd.get();
  if (!gd) return {};
  auto building = gd->idBuilingDict.find(buildingId);
  if (building == gd->idBuilingDict.end() || !building->second) return {};
  DirectorPanel* panel = DirectorPanel::Current();
  if (!panel) return {};
  panel->Init();
  for (const auto& d : directors_) {
    if (d->data->buildType != building->second->name) continue;
    auto it = panel->managerModulesDict.find(d->id());
    return it == panel->managerModulesDict.end() || !it->second ? std::vector<engine::Transform*>{}
                                                                 : it->second->Cards();
  }
  return {};
}

void DirectorManager::GetDirectorUpgrade(int directorId) {
  if (DirectorPanel* panel = DirectorPanel::Current()) panel->GetDirectorUpgrade(directorId);
}

// In developer mode, A and S give 2 cards to managers 1 and 2. They take the normal
// AddDirectorCards path, so missions and analytics see them too, with GM as the placement.
void DirectorManager::Update() {
  if (!GM::developer) return;
  if (engine::Input::GetKeyDown(engine::KeyCode::A)) AddDirectorCards(1, 2, "GM");
  if (engine::Input::GetKeyDown(engine::KeyCode::S)) AddDirectorCards(2, 2, "GM");
}
