// A window-mode picture of the cemetery in the first world: the first row with two filled graves
// under their tombstones, a burial under way at the third plot (the family at the grave, its
// coffin beside it, the digger at work), open and locked plots, and a bus at a stop. The
// picture goes to $STILLWATER_SHOT_DIR (default ./shots); the test reads it back and checks the
// colours where the camera puts each of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/GameLinks.h"
#include "data/TempDir.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "facilities/arrivals/Actor.h"
#include "facilities/arrivals/Factory.h"
#include "facilities/arrivals/Morgue.h"
#include "facilities/arrivals/NPC.h"
#include "facilities/final_rest/Bus.h"
#include "facilities/final_rest/BusStation.h"
#include "facilities/final_rest/Cemetery.h"
#include "facilities/final_rest/ElectricVehicle.h"
#include "render/RenderTestSupport.h"
#include "shots/TemplateCopies.h"

namespace {

using engine::Vector3;

constexpr int kFrames = 900;           // the world scene is up and running by then
constexpr int kSetUp = kFrames - 500;  // the family walks in from the gate and the digging starts

enum class Look { Stone, Earth, Grass, Rose, Bus };

using Sample = rendertest::LookSample<Look>;

// Flat shading scales a colour, so the test checks its make-up.
bool Matches(Look look, int r, int g, int b) {
  switch (look) {
    case Look::Stone: return std::max({r, g, b}) - std::min({r, g, b}) < 24 && r > 70;
    case Look::Earth: return r > g && g > b && r > b + 20 && r < 200;
    case Look::Grass: return g > r + 10 && g > b + 10;
    case Look::Rose: return r > g + 40 && r > b + 15;
    case Look::Bus: return b > r + 50 && b > g;
  }
  return false;
}

class CemeteryShot : public rendertest::StagedShot<CemeteryShot, Sample> {
 public:
  CemeteryShot() : StagedShot(kSetUp, kFrames) {}

 private:
  friend StagedShot;
  void SetUp() {
    Factory* factory = Factory::Instance();
    ground_ = engine::GameObject::FindObjectOfType<Cemetery>();
    if (!factory || !ground_ || ground_->cemeteryLists.empty() || !ground_->electricVehicle) {
      problem = "the first world with its cemetery and bus line is not running after " + std::to_string(kSetUp) + " frames";
      return;
    }
    shots::TemplateCopies copies(factory->transform()->Find("Templates"), problem);
    GameLinks::isNewbieGuide = [] { return false; };
    // Five plots open in every row; the first two of row 0 filled when the game was left.
    ground_->CemeteryColumnUpgrade(5);
    CemeteryList& row = *ground_->cemeteryLists[0];
    for (int p = 0; p < 2; ++p) {
      row.used[static_cast<size_t>(p)] = true;
      ground_->UsedCemetery(row.seats[static_cast<size_t>(p)].get());
      row.tombsTones[static_cast<size_t>(p)]->gameObject()->SetActive(true);
    }
    row.npc->transform()->SetLocalPosition(row.seats[0]->localPosition() + Vector3(2 * ground_->cemeterySpacing, 1, -2));
    // A family with its coffin from the morgue's routing point by the gate to the next free plot.
    const Morgue* morgue = Morgue::FindLive();
    if (!morgue || morgue->GetOutMorguePath(4).empty()) {
      problem = "no morgue routing point";
      return;
    }
    const Vector3 gate = morgue->GetOutMorguePath(4).back();
    Actor* leader = copies.MakeActor("Visitor_Rose", gate);
    engine::GameObject* corpse = copies.Copy("CorpseActor", gate);
    if (!leader || !corpse) return;
    std::vector<Actor*> members;
    for (int i = 0; i < 2; ++i) members.push_back(copies.MakeActor("Family_Rose", gate));
    if (!members[0] || !members[1]) return;
    leader->actorModel->AdoptFamily(leader, members);
    leader->actorModel->ShowFamily(leader, true, Vector3(0, 0, 1));
    Actor* body = corpse->GetComponent<Actor>();
    body->walkSpeed = 6;
    body->actorModel->coffin = corpse->transform()->GetChild(0);
    body->actorModel->coffin->gameObject()->SetActive(true);
    leader->relatedPerson = body;
    body->relatedPerson = leader;
    if (!ground_->ApllyIntoCemeterySeat(leader) || row.actor.get() != leader) {
      problem = "no plot for the family in row 0";
      return;
    }
    leader_ = leader;
    coffin_ = body->actorModel->coffin;
    // A bus bought and standing at the second row's stop.
    ElectricVehicle& line = *ground_->electricVehicle;
    line.AddBus();
    bus_ = line.buses[0];
    const engine::Transform* stop = line.busStations[1]->transform();
    bus_->driver->transform()->SetPosition(stop->position() + stop->forward() * 0.2f);
    // The camera over the row and the road beside it.
    engine::Camera* cam = engine::Camera::main();
    engine::Transform* rig = cam ? cam->transform()->parent() : nullptr;
    if (!rig) {
      problem = "no camera rig";
      return;
    }
    rig->SetPosition(Vector3(40, 0, -12) + Vector3(-15.6f, 20, 15.22f));
    cam->orthographicSize = 19;
  }

  void Measure(engine::Engine& e) {
    auto pixel = [&e](const Vector3& world) { return rendertest::PixelOf(e, world); };
    const CemeteryList& row = *ground_->cemeteryLists[0];
    Actor* leader = leader_.get();
    if (!leader || leader->GetPathCount() != 0 || row.state != CemeteryListState::Occupy) {
      problem = "the burial is not under way at the shot";
      return;
    }
    if (!ground_->cemeteryLists[0]->bar || !ground_->cemeteryLists[0]->bar->activeSelf()) {
      problem = "the digging bar is not up at the shot";
      return;
    }
    auto plot = [&row](int i, const Vector3& local) { return row.seats[static_cast<size_t>(i)]->TransformPoint(local); };
    samples.push_back({"tombstone of plot 0", pixel(plot(0, Vector3(1.75f, 1.6f, 0.3f))), Look::Stone});
    samples.push_back({"tombstone of plot 1", pixel(plot(1, Vector3(1.75f, 1.6f, 0.3f))), Look::Stone});
    samples.push_back({"filled grave 1", pixel(plot(1, Vector3(1.2f, 0.8f, -2.8f))), Look::Earth});
    samples.push_back({"grave 2 being dug", pixel(plot(2, Vector3(0.9f, 0.39f, -2.6f))), Look::Earth});
    samples.push_back({"open plot 4", pixel(plot(4, Vector3(1.75f, 0.39f, -1.75f))), Look::Earth});
    samples.push_back({"locked plot 5", pixel(plot(5, Vector3(1.75f, 0.39f, -1.75f))), Look::Grass});
    samples.push_back({"the family at the grave", pixel(leader->transform()->position() + Vector3(0, 1.0f, 0)), Look::Rose});
    if (engine::Transform* coffin = coffin_.get())
      samples.push_back({"the coffin", pixel(coffin->position() + Vector3(0, 0.66f, 0)), Look::Earth});
    if (Bus* bus = bus_.get())
      samples.push_back({"the bus at the stop", pixel(bus->driver->transform()->position() + Vector3(-1.21f, 1.0f, 0)), Look::Bus});
  }

  Cemetery* ground_ = nullptr;
  engine::Ref<Actor> leader_;
  engine::Ref<engine::Transform> coffin_;
  engine::Ref<Bus> bus_;
};

}  // namespace

TEST(Shots, TheCemeteryWithGravesABurialUnderWayAndABus) {
  std::string why;
  if (!rendertest::GlDisplay(why)) GTEST_SKIP() << "no GL display: " << why;
  const std::filesystem::path file = rendertest::ShotFile("cemetery.png");

  TempDir data;
  rendertest::SaveTutorialDone(data.path());
  CemeteryShot shot;
  const int status = rendertest::RunShot(file, kFrames, data.path(), [&shot](engine::Engine& e) { shot(e); });
  GameLinks::Reset();
  ASSERT_EQ(status, 0);
  ASSERT_TRUE(shot.problem.empty()) << shot.problem;

  rendertest::ExpectSamples(file, shot.samples, 9, Matches);
}
