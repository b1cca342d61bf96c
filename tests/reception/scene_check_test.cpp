// The load-time check over both shipped worlds, and over a world with its faults put in: each
// one is reported with the node that is wrong.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "facilities/arrivals/ParkingLot.h"
#include "facilities/arrivals/Reception.h"
#include "facilities/arrivals/StaffLounge.h"
#include "hub/SceneRules.h"
#include "upgrades/ListenerBuildingStatus.h"
#include "facilities/arrivals/Jewel.h"
#include "facilities/arrivals/Morgue.h"
#include "facilities/final_rest/Cemetery.h"
#include "facilities/final_rest/ElectricVehicle.h"
#include "hub/StartupComponents.h"

namespace {

// Joins the problems into one string with a newline after each. No problems gives "", so a single
// comparison with "" checks for a faultless scene, and a failure prints the whole list.
std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

class SceneChecks : public ::testing::Test {
 protected:
  engine::Engine e;
  // Replaces the scene under this test's engine. The two-world test calls it twice in one process,
  // so the component registration has to bear being repeated.
  void Load(const std::string& scene) {
    e.SetResourceRoot(STILLWATER_SOURCE_DATA_DIR);
    StartupComponents::Register();
    std::string error;
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(scene, &error)) << error;
  }
};

TEST_F(SceneChecks, BothWorldsAuthorEverythingTheirFacilitiesBindTo) {
  for (const std::string scene : {"PlayScene", "PlayScene_2"}) {
    SCOPED_TRACE(scene);
    Load(scene);
    // Comparing the joined text instead of a count makes a failure name each broken node, and the
    // trace above tells which world it belongs to.
    EXPECT_EQ(Joined(SceneCheck::Run(SceneRules::Table())), "");
  }
}

// The scene is loaded once and the faults pile up: nothing is restored between rows. A new row
// must not need a node or list entry that an earlier one removed or renamed.
TEST_F(SceneChecks, EachBrokenBindingIsReportedWithItsNode) {
  Load("PlayScene");
  Reception* hall = engine::GameObject::FindObjectOfType<Reception>();
  ParkingLot* lot = engine::GameObject::FindObjectOfType<ParkingLot>();
  StaffLounge* lounge = engine::GameObject::FindObjectOfType<StaffLounge>();
  Morgue* morgue = engine::GameObject::FindObjectOfType<Morgue>();
  Jewel* relics = engine::GameObject::FindObjectOfType<Jewel>();
  Cemetery* ground = engine::GameObject::FindObjectOfType<Cemetery>();
  ElectricVehicle* line = engine::GameObject::FindObjectOfType<ElectricVehicle>();
  // The rows below use these pointers unchecked, so the test stops here if one is missing.
  ASSERT_TRUE(hall && lot && lounge && morgue && relics && ground && line);
  // `make` breaks the loaded scene in place. `report` is the exact line expected for it, or empty
  // when the change is allowed and no line is looked for.
  struct Fault {
    std::function<void()> make;
    std::string report;
  } faults[] = {
      {[&] {
         for (engine::Transform* p : hall->transform()->Find("Lanes/Lane_2")->children()) engine::Destroy(p->gameObject());
       },
       "Reception: Site/Reception/Lanes/Lane_2: has 0 children, needs at least 1"},
      {[&] { hall->transform()->Find("PathDirection")->gameObject()->SetName("Direction"); },
       "Reception: Site/Reception: has no child \"PathDirection\""},
      {[&] { hall->actorInPath.pop_back(); }, "Reception: Site/Reception: actorInPath has 3 lanes for 4 desk slots"},
      {[&] { lot->builds[4].unitId = 77; }, "ParkingLot: Site/ParkingLot/Spaces/Spaces_4: space id 77, must be 10015"},
      {[&] { engine::Destroy(lounge->buildIds[1].build->GetChild(0)->GetChild(3)->gameObject()); },
       ""},  // three seats on a bench is allowed
      {[&] { engine::Destroy(lounge->blackMenOutPath[3]->GetChild(1)->gameObject()); },
       "StaffLounge: Site/StaffLounge/OutPath/Out_3: has 1 children, needs at least 2"},
      {[&] { morgue->builds[2].build->GetChild(1)->gameObject()->SetName("Opened"); },
       "Morgue: Site/Morgue/Rooms/Room_2: child 1 must be \"Open\", is \"Opened\""},
      {[&] { engine::GameObject::FindObjectOfType<ListenerBuildingStatus>(true)->aimTipRenderers.resize(7); },
       "ListenerBuildingStatus: Site/BuildingStatus: aimTipRenderers has 7 entries, needs at least 12"},
      {[&] { relics->TransbuildId[3]->parent()->gameObject()->SetName("Relics4"); },
       "Jewel: Site/Relics/Relics4/Anchor: the holder's name must carry room 4 as its twelfth character"},
      {[&] { ground->vipTombstone.pop_back(); }, "Cemetery: Site/Cemetery: vipTombstone has 7 entries, needs at least 8"},
      {[&] {
         // Destruction waits for the end of the frame, so the children don't shift during the loop
         // and indices 0 to 4 name five different seats. One of the six remains, hence "has 1
         // children".
         for (int k = 0; k < 5; ++k)
           engine::Destroy(line->transform()->Find("Buses/Bay_1/Bus/Seats")->GetChild(k)->gameObject());
       },
       "ElectricVehicle: Site/Cemetery/BusLine/Buses/Bay_1/Bus/Seats: has 1 children, needs at least 3"},
      {[&] { engine::Destroy(line->transform()->Find("Stations")->GetChild(6)->gameObject()); },
       "ElectricVehicle: Site/Cemetery/BusLine: busStations has 6 entries, needs at least 7"},
  };
  for (Fault& f : faults) {
    f.make();
    // The check has to come after this frame, or it would still count the children just destroyed.
    e.Frame(0.02);  // destroyed objects go at the end of the frame
    const std::vector<std::string> problems = SceneCheck::Run(SceneRules::Table());
    if (f.report.empty()) continue;
    bool found = false;
    // Looks for the whole line anywhere in the list, because the faults of earlier rows are still
    // in the scene and may be reported beside this one.
    for (const auto& p : problems) found = found || p == f.report;
    EXPECT_TRUE(found) << "wanted: " << f.report << "\nhave:\n" << Joined(problems);
  }
}

}  // namespace
