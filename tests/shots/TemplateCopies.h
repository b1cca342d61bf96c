#pragma once
// Copies of the visitor factory's templates put into the running world for a picture: a mover
// with a look; a template that is missing is written into the shot's problem.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "facilities/arrivals/Actor.h"

namespace shots {

class TemplateCopies {
 public:
  TemplateCopies(engine::Transform* templates, std::string& problem) : templates_(templates), problem_(problem) {}

  engine::GameObject* Copy(const std::string& path, const engine::Vector3& at) {
    engine::Transform* t = templates_ ? templates_->Find(path) : nullptr;
    if (!t) {
      problem_ = "the factory has no template " + path;
      return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(t->gameObject());
    go->SetActive(true);
    go->transform()->SetPosition(at);
    return go;
  }

  // A visitor or family member wearing the look, quick on its feet.
  Actor* MakeActor(const std::string& look, const engine::Vector3& at, float walkSpeed = 6) {
    engine::GameObject* a = Copy("VisitorActor", at);
    engine::GameObject* model = Copy("Looks/" + look, at);
    if (!a || !model) return nullptr;
    Actor* actor = a->GetComponent<Actor>();
    actor->SetCharacterModel(model->transform(), false);
    actor->walkSpeed = walkSpeed;
    return actor;
  }

 private:
  engine::Transform* templates_;
  std::string& problem_;
};

}  // namespace shots
