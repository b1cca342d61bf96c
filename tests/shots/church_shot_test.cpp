// A window-mode picture of the church in the first world: its first level model with eight pews
// open, three families seated by the church itself (each walked in from the aisle head) and two
// birds on the church walls. The picture goes to $STILLWATER_SHOT_DIR (default ./shots); the
// test reads it back and checks the colours where the camera puts the people and the birds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/GameLinks.h"
#include "data/TempDir.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "facilities/arrivals/Actor.h"
#include "facilities/arrivals/Bird.h"
#include "facilities/arrivals/BirdPool.h"
#include "facilities/arrivals/Church.h"
#include "facilities/arrivals/Factory.h"
#include "engine/motion/Tweens.h"
#include "goals/NewbieGuide.h"
#include "render/RenderTestSupport.h"

namespace {

constexpr int kFrames = 900;           // the world scene is up and running by then
constexpr int kSetUp = kFrames - 300;  // the families have walked in and sat down by the shot
constexpr int kBirds = kFrames - 2;    // two birds are put on the altar and the sill just before it

// Flat shading scales a colour, so the test checks its make-up.
enum class Look { Rose, Teal, Amber, Bird };

using Sample = rendertest::LookSample<Look>;

bool Matches(Look look, int r, int g, int b) {
  switch (look) {
    case Look::Rose: return r > g + 40 && r > b + 15;
    case Look::Teal: return g > r + 30 && b > r + 20;
    case Look::Amber: return r > g && g > b + 30 && r > 120;
    case Look::Bird: return std::max({r, g, b}) < 90 && b >= r;
  }
  return false;
}

class ChurchShot : public rendertest::StagedShot<ChurchShot, Sample> {
 public:
  ChurchShot() : StagedShot(kSetUp, kFrames) {}

 private:
  friend StagedShot;
  void AtFrame(int n) {
    if (n == kBirds) PerchBirds();
  }
  engine::GameObject* Copy(const std::string& path, const engine::Vector3& at) {
    engine::Transform* t = templates_ ? templates_->Find(path) : nullptr;
    if (!t) {
      problem = "the factory has no template " + path;
      return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(t->gameObject());
    go->SetActive(true);
    go->transform()->SetPosition(at);
    return go;
  }

  Actor* MakeActor(const std::string& look, const engine::Vector3& at) {
    engine::GameObject* a = Copy("VisitorActor", at);
    engine::GameObject* model = Copy("Looks/" + look, at);
    if (!a || !model) return nullptr;
    Actor* actor = a->GetComponent<Actor>();
    actor->SetCharacterModel(model->transform(), false);
    actor->walkSpeed = 6;
    return actor;
  }

  void SetUp() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    Factory* factory = Factory::Instance();
    church_ = engine::GameObject::FindObjectOfType<Church>();
    if (!scene || scene->name() != "PlayScene" || !factory || !church_) {
      problem = "the first world with its church is not running after " + std::to_string(kSetUp) + " frames";
      return;
    }
    templates_ = factory->transform()->Find("Templates");
    // The tutorial of the fresh save stands aside: its dialogue and camera would cover the church.
    if (NewbieGuide* guide = engine::GameObject::FindObjectOfType<NewbieGuide>()) engine::Destroy(guide->gameObject());
    // The church as the player finds it once its level model is up and eight pews are bought.
    GameLinks::isNewbieGuide = [] { return false; };
    church_->UpgradeScene(1, true);
    church_->SetChurchSeat(8, 5);
    // Families in from the aisle head, as the reception sends them.
    const engine::Vector3 door = church_->actorInPath[0]->GetChild(2)->position();
    for (const char* hue : {"Rose", "Teal", "Amber"}) {
      Actor* v = MakeActor(std::string("Visitor_") + hue, door);
      if (!v) return;
      std::vector<Actor*> members;
      for (int i = 0; i < 2; ++i) members.push_back(MakeActor(std::string("Family_") + hue, door));
      if (!members[0] || !members[1]) return;
      v->actorModel->AdoptFamily(v, members);
      v->actorModel->ShowFamily(v, true, engine::Vector3(0, 0, 1));
      if (!church_->ApplyIntoChurch(v)) {
        problem = std::string("no pew for the ") + hue + " family";
        return;
      }
      families_.emplace_back(v);
    }
    // The camera over the church, closer than the overview.
    engine::Camera* cam = engine::Camera::main();
    engine::Transform* rig = cam ? cam->transform()->parent() : nullptr;
    if (!rig) {
      problem = "no camera rig";
      return;
    }
    engine::Tweens::KillTweensOf(rig);
    rig->SetPosition(church_->transform()->position() + engine::Vector3(-15.6f, 20, 15.22f));
    cam->orthographicSize = 11;
  }

  void PerchBirds() {
    BirdPool* pool = engine::GameObject::FindObjectOfType<BirdPool>();
    if (!pool || pool->birdPool.livePool.size() < 2) {
      problem = "the scene has no perching birds";
      return;
    }
    const engine::Vector3 church = church_->transform()->position();
    const engine::Vector3 perches[] = {church + engine::Vector3(-0.8f, 1.1f, 5.8f), church + engine::Vector3(-6, 0.6f, 2)};
    for (int i = 0; i < 2; ++i) {
      Bird* b = pool->birdPool.livePool[static_cast<size_t>(i)]->GetComponentInChildren<Bird>();
      if (!b) {
        problem = "a pooled bird without its bird";
        return;
      }
      b->birdStatus = BirdStatus::Idle;
      b->CancelInvoke();
      b->Root()->SetPosition(perches[i]);
      birds_.emplace_back(b);
    }
  }

  void Measure(engine::Engine& e) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) {
      problem = "no camera at the shot";
      return;
    }
    auto pixel = [&e](const engine::Vector3& world) { return rendertest::PixelOf(e, world); };
    const Look looks[] = {Look::Rose, Look::Teal, Look::Amber};
    for (size_t f = 0; f < families_.size(); ++f) {
      Actor* v = families_[f].get();
      if (!v || v->actorState != ActorState::Sit) {
        problem = "family " + std::to_string(f) + " is not seated at the shot";
        return;
      }
      samples.push_back({"visitor " + std::to_string(f), pixel(v->transform()->position() + engine::Vector3(0, 0.55f, 0)),
                         looks[f]});
      for (const auto& m : v->actorModel->familys)
        samples.push_back({"member of family " + std::to_string(f),
                           pixel(m->transform()->position() + engine::Vector3(0, 0.55f, 0)), looks[f]});
    }
    for (const auto& b : birds_)
      samples.push_back({"bird", pixel(b->Root()->position() + engine::Vector3(0, 0.3f, 0)), Look::Bird});
  }

  engine::Transform* templates_ = nullptr;
  Church* church_ = nullptr;
  std::vector<engine::Ref<Actor>> families_;
  std::vector<engine::Ref<Bird>> birds_;
};

}  // namespace

TEST(Shots, TheChurchWithFamiliesInItsPewsAndBirds) {
  std::string why;
  if (!rendertest::GlDisplay(why)) GTEST_SKIP() << "no GL display: " << why;
  const std::filesystem::path file = rendertest::ShotFile("church.png");

  TempDir data;
  ChurchShot shot;
  const int status = rendertest::RunShot(file, kFrames, data.path(), [&shot](engine::Engine& e) { shot(e); });
  GameLinks::Reset();
  ASSERT_EQ(status, 0);
  ASSERT_TRUE(shot.problem.empty()) << shot.problem;

  rendertest::ExpectSamples(file, shot.samples, 11, Matches);
}
