/*
 * Attaches a barrow and a glow effect to a worker and toggles them. Each show method obtains its
 * object on the first call that can, keeps it in a field and from then on just switches it on,
 * while the hide methods do nothing until that object exists.
 */
#include "facilities/arrivals/NPCModel.h"

#include "core/EffectManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "facilities/arrivals/Factory.h"
#include "facilities/arrivals/NPC.h"

// The holder matters only on the call that attaches the barrow; later calls leave it under its
// first holder.
void NPCModel::ShowBarrow(engine::Transform* holder) {
  if (!barrow) {
    Factory* factory = Factory::Instance();
    engine::GameObject* made = factory ? factory->GetBarrow() : nullptr;
    if (!made || !holder) return;
    barrow = made->transform();
    made->transform()->SetParent(holder, false);
    made->transform()->SetLocalPosition(engine::Vector3(0, 0, 1) * kBarrowAhead);
    made->transform()->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
  }
  barrow->gameObject()->SetActive(true);
}

void NPCModel::HideBarrow() {
  if (engine::Transform* b = barrow.get()) b->gameObject()->SetActive(false);
}

void NPCModel::ShowInspireBuff() {
  if (!inspireBuff) {
    NPC* worker = npc.get();
    if (!worker || EffectManager::InstanceNull()) return;
    engine::GameObject* fx = EffectManager::Instance()->CreateInspireBuff();
    if (!fx) return;
    inspireBuff = fx;
    fx->transform()->SetParent(worker->transform(), false);
    fx->transform()->SetLocalPosition(engine::Vector3(0, 1, 0) * kBuffHeight);
  }
  inspireBuff->SetActive(true);
}

void NPCModel::HideInspireBuff() {
  if (engine::GameObject* fx = inspireBuff.get()) fx->SetActive(false);
}
