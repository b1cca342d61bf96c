/*
 * Puts a director into the scene as a strolling character and applies the effect of its level.
 * Init builds the model and either shows the director or leaves it hidden in the Noting state
 * until the show link is called. Start then turns the children of "Path" into stroll paths.
 */
#include "facilities/arrivals/DirectorPost.h"

#include <cctype>
#include <optional>

#include "config/ConfigRecords.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Model.h"
#include "managers/Director.h"
#include "managers/DirectorManager.h"
#include "managers/DirectorPostLinks.h"

namespace {
constexpr const char* kFallbackModel = "Model/People/Director";

// A model name from the tables stays a plain name inside "Model/Director/".
bool PlainName(const std::string& s) {
  if (s.empty() || s.find("..") != std::string::npos) return false;
  // The cast is needed because isalnum is undefined for negative char values, which bytes beyond
  // ASCII can be.
  for (char c : s)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
  return true;
}
}  // namespace

// Fills the hooks through which the managers reach a post. An object without a DirectorPost gives
// no id, and init and show pass over it.
void DirectorPost::ConnectLinks() {
  DirectorPostLinks::postId = [](engine::GameObject* go) -> std::optional<int> {
    const DirectorPost* post = go->GetComponent<DirectorPost>();
    return post ? std::optional<int>(post->id) : std::nullopt;
  };
  DirectorPostLinks::init = [](engine::GameObject* go, const Director& manager) {
    if (DirectorPost* post = go->GetComponent<DirectorPost>()) post->Init(manager);
  };
  DirectorPostLinks::show = [](engine::GameObject* go) {
    if (DirectorPost* post = go->GetComponent<DirectorPost>()) post->ShopwDirector();
  };
}

void DirectorPost::Init(const Director& manager) {
  // Only the address is kept and Effect reads it later, so the Director must outlive this post.
  director = &manager;
  directorData = manager.data;
  gameObject()->SetName(directorData->name);
  engine::GameObject* model = engine::GameObject::Create(directorData->modelName, transform());
  model->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
  model->transform()->SetLocalEulerAngles(engine::Vector3(0, 0, 0));
  std::string modelPath = PlainName(directorData->modelName) ? "Model/Director/" + directorData->modelName : "";
  // A refused name or one missing from the catalog falls back to the common model, so there is
  // always a path to render.
  if (modelPath.empty() || !engine::ModelCatalog::Get().Find(modelPath)) modelPath = kFallbackModel;
  model->AddComponent<engine::ModelRenderer>()->model = modelPath;
  directorModel = model->transform();
  if (manager.IsUnlock()) {
    ShopwDirector();
  } else {
    model->SetActive(false);
    npcState = NPCState::Noting;
  }
  // Comes last, when the model and the starting state are already in place.
  NPC::Awake();
}

void DirectorPost::ShopwDirector() {
  if (engine::Transform* model = directorModel.get()) model->gameObject()->SetActive(true);
  Effect();
  // The layer is set only here, so a locked director does not get it.
  gameObject()->SetLayer(kTapLayer);
  npcState = NPCState::Idle;
}

void DirectorPost::Effect() {
  if (!director || DirectorManager::InstanceNull()) return;
  DirectorManager::Instance()->ApplyLevel(*director);
}

void DirectorPost::Start() {
  NPC::Start();
  engine::Transform* own = transform()->Find("Path");
  if (!own) return;
  engine::Transform* root = nullptr;
  if (!DirectorManager::InstanceNull())
    if (engine::Transform* parent = DirectorManager::Instance()->directorParent.get()) root = parent->Find("Path");
  // Moved out from under the post, so the points do not travel along with the strolling director.
  if (root) own->SetParent(root, true);
  strollPath.clear();
  for (engine::Transform* c : own->children()) {
    NPCPath p;
    // A child without children is itself a path of one point; otherwise its children are the
    // points and it only groups them.
    if (c->childCount() == 0) {
      p.pathList.emplace_back(c);
    } else {
      for (engine::Transform* point : c->children()) p.pathList.emplace_back(point);
    }
    strollPath.push_back(std::move(p));
  }
}

void DirectorPost::Update() { NPC::Update(); }
