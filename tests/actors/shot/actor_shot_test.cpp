// A window-mode picture of the first world with the people of one funeral: a visitor with its
// family of two, crying beside its car, and a hearse with the body's coffin carried by four
// bearers, all made from the factory's templates. The picture goes to $STILLWATER_SHOT_DIR
// (default ./shots); the test reads it back and checks the colours where the camera puts them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/TempDir.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "facilities/arrivals/Actor.h"
#include "facilities/arrivals/ActorCar.h"
#include "facilities/arrivals/Factory.h"
#include "render/RenderTestSupport.h"

namespace {

constexpr int kFrames = 900;          // the world scene is up and running by then
constexpr int kSetUp = kFrames - 30;  // the people stand posed at the shot

// What a pixel must look like: flat shading scales a colour, so the test checks its make-up.
enum class Look { Rose, Skin, Dark, Wood };

using Sample = rendertest::LookSample<Look>;

bool Matches(Look look, int r, int g, int b) {
  switch (look) {
    case Look::Rose: return r > g + 40 && r > b + 15;
    case Look::Skin: return r > 120 && r > g && g > b;
    case Look::Dark: return std::max({r, g, b}) < 90;
    case Look::Wood: return r > g && g > b && r < 200 && r - b > 40;
  }
  return false;
}

class FuneralShot : public rendertest::StagedShot<FuneralShot, Sample> {
 public:
  FuneralShot() : StagedShot(kSetUp, kFrames) {}

 private:
  friend StagedShot;
  engine::GameObject* Copy(const std::string& path, const engine::Vector3& at) {
    engine::Transform* t = templates_->Find(path);
    if (!t) {
      problem = "the factory has no template " + path;
      return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(t->gameObject());
    go->SetActive(true);
    go->transform()->SetPosition(at);
    return go;
  }

  Actor* MakeActor(const std::string& look, const engine::Vector3& at, bool isCorpse = false) {
    engine::GameObject* a = Copy(isCorpse ? "CorpseActor" : "VisitorActor", at);
    engine::GameObject* model = Copy("Looks/" + look, at);
    if (!a || !model) return nullptr;
    Actor* actor = a->GetComponent<Actor>();
    actor->SetCharacterModel(model->transform(), isCorpse);
    return actor;
  }

  void SetUp() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    Factory* factory = Factory::Instance();
    if (!scene || scene->name() != "PlayScene" || !factory) {
      problem = "the first world is not running after " + std::to_string(kSetUp) + " frames";
      return;
    }
    templates_ = factory->transform()->Find("Templates");
    if (!templates_) {
      problem = "the factory has no templates";
      return;
    }
    // The family stands on the parking lot beside its car, the hearse one space further.
    visitor_ = MakeActor("Visitor_Rose", visitorAt_);
    if (!visitor_) return;
    car_ = Copy("Cars/Car_Rose", carAt_);
    if (!car_) return;
    visitor_->actorModel->car = car_->transform();
    visitor_->actorCar = car_->GetComponent<ActorCar>();
    visitor_->meetWeight = 7;
    std::vector<Actor*> members;
    for (int i = 0; i < 2; ++i) members.push_back(MakeActor("Family_Rose", visitorAt_));
    if (!members[0] || !members[1]) return;
    visitor_->actorModel->AdoptFamily(visitor_, members);
    visitor_->actorModel->ShowFamily(visitor_, true, engine::Vector3(0, 0, 1));
    for (Actor* m : members) m->StandCry(true);
    family_ = members[1];

    hearse_ = Copy("Cars/HearseCar", hearseAt_);
    body_ = MakeActor("Corpse", bodyAt_, true);
    if (!hearse_ || !body_) return;
    body_->relatedPerson = visitor_;
    body_->actorModel->coffin = body_->transform()->GetChild(0);
    auto crew = std::make_shared<std::vector<engine::Ref<Actor>>>();
    for (int i = 0; i < 4; ++i) {
      engine::GameObject* b = Copy("CoffinLifter", bodyAt_);
      if (!b) return;
      crew->emplace_back(b->GetComponent<Actor>());
    }
    body_->actorModel->ShowCoffin(crew);
    if (!body_->actorModel->lifters || body_->actorModel->lifters->size() != 4) problem = "the crew was not taken";
  }

  void Measure(engine::Engine& e) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam || !visitor_ || !family_ || !car_ || !hearse_ || !body_) {
      problem = "the camera or one of the people is gone at the shot";
      return;
    }
    auto pixel = [&](const engine::Vector3& world) { return rendertest::PixelOf(e, world); };
    samples.push_back({"the car's roof", pixel(carAt_ + engine::Vector3(0, 1.5f, -0.2f)), Look::Rose});
    samples.push_back({"the visitor's head", pixel(visitor_->transform()->position() + engine::Vector3(0, 1.65f, 0)),
                       Look::Skin});
    samples.push_back({"the front family member", pixel(family_->transform()->position() + engine::Vector3(0, 0.7f, 0)),
                       Look::Rose});
    samples.push_back({"the hearse's roof", pixel(hearseAt_ + engine::Vector3(0, 1.5f, -0.2f)), Look::Dark});
    samples.push_back({"the coffin", pixel(bodyAt_ + engine::Vector3(0, 0.7f, -0.6f)), Look::Wood});
    // Slot 2 stands on the camera's side of the coffin.
    Actor* bearer = (*body_->actorModel->lifters)[2].get();
    samples.push_back({"a bearer", pixel(bearer->transform()->position() + engine::Vector3(0, 0.75f, 0)), Look::Dark});
  }

  engine::Transform* templates_ = nullptr;
  const engine::Vector3 carAt_{-31, 0, 3}, visitorAt_{-27.5f, 0, 3}, hearseAt_{-31, 0, 9}, bodyAt_{-27, 0, 9};
  Actor* visitor_ = nullptr;
  Actor* family_ = nullptr;
  Actor* body_ = nullptr;
  engine::GameObject* car_ = nullptr;
  engine::GameObject* hearse_ = nullptr;
};

}  // namespace

TEST(Shots, AFamilyWithItsCarAndAHearseWithItsCoffinAndBearers) {
  std::string why;
  if (!rendertest::GlDisplay(why)) GTEST_SKIP() << "no GL display: " << why;
  const std::filesystem::path file = rendertest::ShotFile("funeral_party.png");

  TempDir data;
  rendertest::SaveTutorialDone(data.path());
  FuneralShot shot;
  ASSERT_EQ(rendertest::RunShot(file, kFrames, data.path(), [&shot](engine::Engine& e) { shot(e); }), 0);
  ASSERT_TRUE(shot.problem.empty()) << shot.problem;

  rendertest::ExpectSamples(file, shot.samples, 6, Matches);
}
