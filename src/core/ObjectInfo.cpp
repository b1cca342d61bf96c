#include "core/ObjectInfo.h"

#include "core/ObjectPoolManager.h"

namespace {
constexpr const char* kReturn = "ReturnToPool";
}

void ObjectInfo::OnEnable() {
  if (lifetime <= 0) return;
  Invoke(kReturn, lifetime, [this] {
    ObjectPoolManager::instance().RemoveGameObject(poolName, gameObject(), true);
  });
}

// Hidden earlier (returned by hand): the countdown ends with it.
void ObjectInfo::OnDisable() { CancelInvoke(kReturn); }
