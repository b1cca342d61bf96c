#include "ui/LimitObjectShow.h"

#include "core/ObjectsClassify.h"

void LimitObjectShow::OnEnable() {
  const auto& listed = ObjectsClassify::GetObjects(type);
  objects.assign(listed.begin(), listed.end());
  StartRoutine(Checking());
  Check();
}

void LimitObjectShow::Check() {
  engine::GameObject* self = gameObject();
  if (!self->activeInHierarchy()) return;
  for (const auto& ref : objects) {
    engine::GameObject* other = ref.get();
    if (other && other != self && other->activeInHierarchy()) {
      self->SetActive(false);
      return;
    }
  }
}

// Ends by itself once the object is hidden: routines die with their object's activity.
engine::Routine LimitObjectShow::Checking() {
  for (;;) {
    Check();
    co_await engine::WaitForSeconds(1);
  }
}
