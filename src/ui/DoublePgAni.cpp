/*
 * Moves the effect along the line and restarts it; clearing first removes particles still alive
 * from the previous spot.
 */
#include "ui/DoublePgAni.h"

#include "engine/core/GameObject.h"

void DoublePgAni::progress_Fx(float num) {
  engine::ParticleSystem* fx = progressFx.get();
  engine::Transform* from = start.get();
  engine::Transform* to = end.get();
  if (!fx || !from || !to) return;
  fx->transform()->SetPosition(engine::Vec3::Lerp(from->position(), to->position(), num));
  fx->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
  fx->Play();
}
