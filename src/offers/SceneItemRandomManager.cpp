/*
 * Grows pick-ups on random points, with one RandomMsg per spawner. Start prepares the spawners,
 * and after StartRandomGrow Update feeds them the frame time until a wait is over and Grow places
 * a copy of the template. The pick-up's finishCallback closes the loop by giving back the point
 * and lowering curCount.
 */
#include "offers/SceneItemRandomManager.h"

#include "config/G.h"
#include "config/GameData.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/Instantiate.h"
#include "offers/ItemsBase.h"

void RandomMsg::IninValue(engine::GameObject* owner) {
  const GameData* gd = G::dc.gd.get();
  const ADSMessage* row = nullptr;
  if (gd)
    if (auto it = gd->adsmessageDict.find(configId); it != gd->adsmessageDict.end()) row = it->second;
  if (row) message = *row;
  else engine::Log::Warn("SceneItemRandomManager: no timing row {}; its spawner never waits", configId);
  timer = 0;
  isFirst = false;
  curDuration = static_cast<float>(message.FirstResurrectionTime);
  if (engine::GameObject* t = pickupTemplate.get()) t->SetActive(false);
  parent = owner;
}

void RandomMsg::OnUpdate(float dt) {
  if (curCount >= maxCount) {
    timer = 0;  // a full spawner does not count
    return;
  }
  timer += dt;
  if (timer <= curDuration) return;
  timer = 0;
  Grow();
}

void RandomMsg::Grow() {
  // Set before the checks below, so a try that finds no free point waits this long again instead
  // of repeating on the next frame.
  curDuration = static_cast<float>(message.noAdsResurrectionTime);
  engine::GameObject* root = pointListRoot.get();
  engine::GameObject* templ = pickupTemplate.get();
  engine::GameObject* home = parent.get();
  if (!root || !templ || !home || root->transform()->childCount() == 0) return;
  const int index = engine::Engine::Get().random().Range(0, root->transform()->childCount());
  engine::Transform* point = root->transform()->GetChild(index);
  engine::GameObject* made = engine::Instantiate(templ, home->transform());
  if (!made) return;
  made->transform()->SetPosition(point->position());
  made->SetActive(true);
  // Leaving the list is what marks the point as taken: the draw above sees the list's children
  // only.
  point->SetParent(home->transform(), true);
  engine::Ref<engine::Transform> spot(point);
  engine::Ref<engine::GameObject> list(root);
  // Points into the RandomMsg itself, so randomMsgs must not be resized or reordered while
  // pick-ups are out. The callback tests owner before it touches the count.
  int* count = &curCount;
  engine::Ref<engine::GameObject> owner(home);
  if (ItemsBase* item = made->GetComponent<ItemsBase>())
    item->finishCallback = Combine(std::move(item->finishCallback), [spot, list, owner, count] {
      if (!owner) return;  // the spawner went with its scene
      if (spot && list) spot->SetParent(list->transform(), true);
      --*count;
    });
  ++curCount;
}

void SceneItemRandomManager::Start() {
  for (RandomMsg& m : randomMsgs) m.IninValue(gameObject());
}

void SceneItemRandomManager::Update() {
  if (!isStartGrowAdsItems) return;
  const float dt = engine::Time::deltaTime();
  for (RandomMsg& m : randomMsgs) m.OnUpdate(dt);
}
