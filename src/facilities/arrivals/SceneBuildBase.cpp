/*
 * Swaps the model shown for a building level, grows the new one in and reads paths from the scene.
 * UpgradeScene clears the level roots, places the model under the root of the new level and, in
 * play, starts ScaleBuild on its leaves. Model names come from scenesName, which Wrap rebuilds
 * from the facility's node name, so the two must agree with the model files.
 */
#include "facilities/arrivals/SceneBuildBase.h"

#include "core/EffectManager.h"
#include "core/Log.h"
#include "core/Tavek.h"
#include "core/UIServices.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Resources.h"
#include "engine/graphics/Model.h"
#include "engine/scene/Instantiate.h"
#include "ui/UIAnimation.h"

namespace {
// A level model: a prefab of that path, else a catalogue model drawn by one renderer.
engine::GameObject* PlaceModel(const std::string& path, const std::string& name, engine::Transform* root) {
  // The prefab is loaded only if its file resolves; if that gives nothing, the catalogue is tried.
  if (engine::Resources::Resolve(path, {".json"}))
    if (auto prefab = engine::Resources::LoadPrefab(path)) return engine::Instantiate(*prefab, root);
  // Tested before the node is created, so an unknown path leaves no empty object behind.
  if (!engine::ModelCatalog::Get().Find(path)) return nullptr;
  engine::GameObject* go = engine::GameObject::Create(name, root);
  go->AddComponent<engine::ModelRenderer>()->model = path;
  return go;
}
}  // namespace

std::string SceneBuildBase::ModelPath(int worldId, const std::string& name) {
  return "Model/World" + std::to_string(worldId) + "_Scenes/" + name;
}

void SceneBuildBase::Awake() {
  // Path roots set in the scene take precedence over the children of "Path".
  if (!actorPath.empty()) return;
  if (engine::Transform* paths = transform()->Find("Path"))
    for (engine::Transform* c : paths->children()) actorPath.emplace_back(c);
}

void SceneBuildBase::UpgradeScene(int level, bool isInit) {
  // A level past the last root changes nothing, so the current model stays. A level below 1 gets
  // past this line and hides the roots.
  if (level > static_cast<int>(scenes.size())) return;
  for (const auto& r : scenes) {
    engine::GameObject* root = r.get();
    if (!root) {
      Log::Warn("null");
      continue;
    }
    root->SetActive(false);
    if (engine::Transform* old = root->transform()->GetChild(0)) engine::Destroy(old->gameObject());
  }
  if (level < 1) return;
  engine::GameObject* root = scenes[static_cast<size_t>(level - 1)].get();
  if (!root) {
    Log::Warn("null");
    return;
  }
  root->SetActive(true);
  const std::string name =
      static_cast<size_t>(level - 1) < scenesName.size() ? scenesName[static_cast<size_t>(level - 1)] : std::string();
  const std::string path = ModelPath(UIServices::Current().WorldID(), name);
  engine::GameObject* model = name.empty() || !engine::Resources::IsSafePath(path)
                                  ? nullptr
                                  : PlaceModel(path, name, root->transform());
  if (!model) {
    Log::Warn(path);
    return;
  }
  model->transform()->SetAsLastSibling();
  if (!isInit) {
    std::vector<engine::Transform*> all;
    Tavek::GetAllChild(all, root->transform(), false);
    std::vector<engine::Ref<engine::Transform>> leaves;
    // A node marked for destruction can still be in the child list, so it is left out of the
    // grow-in.
    for (engine::Transform* t : all)
      if (t->childCount() == 0 && !t->gameObject()->destroyRequested()) leaves.emplace_back(t);
    StartRoutine(ScaleBuild(leaves), "ScaleBuild");
    if (!EffectManager::InstanceNull())
      for (size_t i = 0; i < leaves.size(); i += kSparkEvery)
        EffectManager::Instance()->GetLevelUpExp(leaves[i]->position());
  }
  // Reached only once a model stands; the early returns above keep the former level.
  scnenCurLevel = level;
}

// Holds references, because a further upgrade can destroy leaves while they grow; those are then
// skipped.
engine::Routine SceneBuildBase::ScaleBuild(std::vector<engine::Ref<engine::Transform>> builds) {
  engine::GameObject* reference = growReference ? growReference() : nullptr;
  engine::Ref<engine::GameObject> referent(reference);
  if (reference && reference->activeInHierarchy())
    if (auto* anim = reference->GetComponent<UIAnimation>()) anim->ShowAnimation(0);
  co_await engine::NextFrame();
  std::vector<engine::Vector3> recorded;
  recorded.reserve(builds.size());
  // The authored scales are taken before the loop first writes to them, since each step multiplies
  // these and not the current scale.
  for (const auto& b : builds) recorded.push_back(b ? b->localScale() : engine::Vector3(1));
  float time = kGrowTime;
  do {
    time -= engine::Time::deltaTime();
    const engine::Vector3 s = referent ? referent->transform()->localScale() : engine::Vector3(1);
    for (size_t i = 0; i < builds.size(); ++i)
      if (engine::Transform* t = builds[i].get())
        t->SetLocalScale(engine::Vector3(s.x * recorded[i].x, s.y * recorded[i].y, recorded[i].z));
    co_await engine::NextFrame();
  } while (time > 0);
}

std::vector<engine::Vector3> SceneBuildBase::GetActorPath(int index) const {
  if (index < 0 || index >= static_cast<int>(actorPath.size()) || !actorPath[static_cast<size_t>(index)]) {
    Log::Warn("没有这条路! index:" + std::to_string(index));
    return {};
  }
  std::vector<engine::Vector3> out;
  // The order of the children is the order in which the points are walked.
  for (engine::Transform* c : actorPath[static_cast<size_t>(index)]->children()) out.push_back(c->position());
  return out;
}

// Entry 0 of a facility named Hall becomes Hall_1. With byFirstChild a root whose first child has
// that name counts as wrapped, so a second run leaves it alone; otherwise the root's own name is
// compared.
void SceneBuildBase::Wrap(bool byFirstChild) {
  scenesName.clear();
  for (size_t i = 0; i < scenes.size(); ++i) {
    const std::string name = gameObject()->name() + "_" + std::to_string(i + 1);
    scenesName.push_back(name);
    engine::GameObject* root = scenes[i].get();
    if (!root) continue;
    engine::Transform* rt = root->transform();
    const std::string& have = byFirstChild ? (rt->GetChild(0) ? rt->GetChild(0)->gameObject()->name() : std::string())
                                           : root->name();
    if (have == name) continue;
    // Copied before the wrapper is created under the same root, so the wrapper is not moved into
    // itself and the list does not change during the loop.
    std::vector<engine::Transform*> before = rt->children();
    engine::GameObject* wrap = engine::GameObject::Create(name, rt);
    for (engine::Transform* c : before) c->SetParent(wrap->transform(), false);
  }
}

void SceneBuildBase::SetBuild() { Wrap(false); }
void SceneBuildBase::SetScenes() { Wrap(true); }
