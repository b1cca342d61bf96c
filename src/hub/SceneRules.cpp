/*
 * Holds the load-time shape checks for a world scene: how many entries each list needs, which
 * references must be set and which children must sit where. A rule looks up its live component,
 * leaves early when there is none, and otherwise passes what it finds to the shared SceneCheck,
 * whose true or false results also decide whether deeper parts may be read. The rules of the
 * crematorium wing return silently without their component, while the others hand the lookup to
 * Present first. CheckLoaded runs the table through SceneCheck::Run, then logs and returns the
 * problems. The rules read the scene and change nothing in it.
 */
#include "hub/SceneRules.h"

#include <algorithm>
#include <set>

#include "core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "facilities/arrivals/Actor.h"
#include "facilities/arrivals/Church.h"
#include "facilities/arrivals/HighWay.h"
#include "facilities/arrivals/Jewel.h"
#include "facilities/arrivals/Morgue.h"
#include "facilities/arrivals/NPC.h"
#include "facilities/arrivals/ParkingLot.h"
#include "facilities/arrivals/Pianoplayer.h"
#include "facilities/arrivals/Prop.h"
#include "facilities/arrivals/Reception.h"
#include "facilities/arrivals/StaffLounge.h"
#include "facilities/arrivals/Vault.h"
#include "facilities/final_rest/Bus.h"
#include "facilities/final_rest/Cemetery.h"
#include "facilities/final_rest/Crematorium.h"
#include "upgrades/ListenerBuildingStatus.h"
#include "upgrades/UpgradeTips.h"
#include "facilities/final_rest/ElectricVehicle.h"
#include "hub/GameSceneManager.h"
#include "offers/AdsCtrl.h"
#include "offers/SceneItemRandomManager.h"
#include "facilities/final_rest/BoneAsh.h"
#include "facilities/final_rest/Cremation.h"
#include "facilities/final_rest/CremationIdle.h"
#include "facilities/final_rest/Memorial.h"
#include "facilities/final_rest/WhiteCar.h"

namespace {
using engine::Transform;
using Routes = std::vector<engine::Ref<Transform>>;

// Each of the first `need` routes is set and has at least `points` points.
void CheckRoutes(SceneCheck& c, const Transform* owner, const char* field, const Routes& routes, size_t need, int points) {
  // The list's size is judged once here, apart from its entries, so a short list still gets its
  // existing routes checked below.
  c.Count(owner, field, routes.size(), need);
  // Bounded by both numbers: with 2 routes and a need of 4 only indexes 0 and 1 are read, and
  // routes past `need` are not looked at. A route's points are counted only once Bound has
  // accepted the route.
  for (size_t i = 0; i < routes.size() && i < need; ++i)
    if (c.Bound(owner, std::string(field) + "[" + std::to_string(i) + "]", routes[i].get())) c.Children(routes[i].get(), points);
}

void CheckRoad(SceneCheck& c) {
  HighWay* road = HighWay::FindLive();
  // The lines below read through the pointer, so a missing component has to end the rule here.
  if (!c.Present(road)) return;
  // 0 car in, 1 hearse in, 2 angry car out, 3 and 4 the VIP's car and hearse, 5 the VIP car away.
  CheckRoutes(c, road->transform(), "highwayInPath", road->highwayInPath, 6, 1);
}

// Checks that parking spaces are bound, numbered in list order and have a placeholder child, then
// the visitors' two ways in and two ways out.
void CheckParking(SceneCheck& c) {
  ParkingLot* lot = ParkingLot::FindLive();
  if (!c.Present(lot)) return;
  const Transform* t = lot->transform();
  c.Count(t, "builds", lot->builds.size(), 3);  // spaces open in groups of three
  // Goes over the whole list and not just the first three, so added groups are checked too. An
  // unbound space is skipped because the id message and the child count need its transform.
  for (size_t i = 0; i < lot->builds.size(); ++i) {
    const BuildId& b = lot->builds[i];
    if (!c.Bound(t, "builds[" + std::to_string(i) + "]", b.build.get())) continue;
    // Space numbers start at 1 while the list starts at 0, so builds[0] must carry SpaceId(1) and
    // builds[3] must carry SpaceId(4). Reordering the list without renumbering the spaces is
    // reported.
    if (b.unitId != ParkingLot::SpaceId(static_cast<int>(i) + 1))
      c.Fail(b.build.get(), "space id " + std::to_string(b.unitId) + ", must be " + std::to_string(ParkingLot::SpaceId(static_cast<int>(i) + 1)));
    c.Children(b.build.get(), 1);  // the placeholder that hides when the space opens
  }
  CheckRoutes(c, t, "actorInPath", lot->actorInPath, 2, 1);
  CheckRoutes(c, t, "actorOutPath", lot->actorOutPath, 2, 1);
}

// Checks the desks first, then the lanes that must match them in number, then the fixed hall paths
// and the single references.
void CheckHall(SceneCheck& c) {
  Reception* hall = Reception::FindLive();
  if (!c.Present(hall)) return;
  const Transform* t = hall->transform();
  c.Count(t, "builds", hall->builds.size(), 1);
  // Collects the unit ids met so far. Desk ids need only differ from each other here, unlike
  // parking spaces, whose ids must follow their index.
  std::set<int> ids;
  for (size_t i = 0; i < hall->builds.size(); ++i) {
    const BuildId& b = hall->builds[i];
    if (!c.Bound(t, "builds[" + std::to_string(i) + "]", b.build.get())) continue;
    if (!b.build->gameObject()->GetComponent<NPC>()) c.Fail(b.build.get(), "a desk slot carries its receptionist (NPC)");
    // insert gives false in `second` when the id is already in the set, so the report falls on the
    // later desk of a pair. An unbound desk never gets this far and its id is not compared.
    if (!ids.insert(b.unitId).second) c.Fail(b.build.get(), "unit id " + std::to_string(b.unitId) + " is used twice");
  }
  // One lane per desk slot, its last point at the desk.
  if (hall->actorInPath.size() != hall->builds.size())
    c.Fail(t, "actorInPath has " + std::to_string(hall->actorInPath.size()) + " lanes for " +
                  std::to_string(hall->builds.size()) + " desk slots");
  // The desk count serves as the need: with 3 desks and 4 lanes the mismatch is reported above and
  // lanes 0 to 2 are still checked here.
  CheckRoutes(c, t, "actorInPath", hall->actorInPath, hall->builds.size(), 1);
  CheckRoutes(c, t, "actorOutPath", hall->actorOutPath, 2, 1);
  // Hall paths: 0 the VIP's walk, 1 the VIP's exit, 2 and 3 the VIP family's seats, 4 flowers.
  if (Transform* paths = c.Child(t, "Path"))
    if (c.Children(paths, 5))
      for (int i = 0; i < 5; ++i) c.Children(paths->GetChild(i), 1);
  // The returned child is not used; the call is made for the check alone.
  c.Child(t, "Billboard_1");
  c.Child(t, "PathDirection");
  // The reference is tested before transform() is called on it, so an unset one reaches Bound as
  // nullptr. The same pattern is used for component and object references throughout these rules.
  c.Bound(t, "vipNpc", hall->vipNpc ? hall->vipNpc->transform() : nullptr);
  c.Bound(t, "flowersNpc", hall->flowersNpc ? hall->flowersNpc->transform() : nullptr);
  c.Bound(t, "tableposition", hall->tableposition.get());
  c.Bound(t, "flowerPosion", hall->flowerPosion.get());
  c.Bound(t, "passengerFlowBillboard", hall->passengerFlowBillboard.get());
}

// Checks the bearers' rooms with their two benches, the masks that go with the rooms, the ways out
// and home, and the template that bearers are made from.
void CheckLounge(SceneCheck& c) {
  StaffLounge* lounge = StaffLounge::FindLive();
  if (!c.Present(lounge)) return;
  const Transform* t = lounge->transform();
  c.Count(t, "buildIds", lounge->buildIds.size(), 1);
  for (size_t i = 0; i < lounge->buildIds.size(); ++i) {
    const Transform* room = lounge->buildIds[i].build.get();
    // The order matters: children are counted only on a bound room, and the bench loop below may
    // call GetChild(0) and GetChild(1) only after two children are confirmed.
    if (!c.Bound(t, "buildIds[" + std::to_string(i) + "]", room) || !c.Children(room, 2)) continue;
    for (int bench = 0; bench < 2; ++bench) c.Children(room->GetChild(bench), 1, 4);  // a crew of four at most
  }
  // Two masks go with each room, so 3 rooms need 6 children under `masks`. Adding a room means
  // adding its pair of masks.
  if (c.Bound(t, "masks", lounge->masks.get())) c.Children(lounge->masks.get(), 2 * static_cast<int>(lounge->buildIds.size()));
  // Four routes of two points each, where most other routes need only one point.
  CheckRoutes(c, t, "blackMenOutPath", lounge->blackMenOutPath, 4, 2);
  c.Count(t, "coffins", lounge->coffins.size(), 1);
  c.Bound(t, "surplusBlackMenPrent", lounge->surplusBlackMenPrent.get());
  c.Bound(t, "cameraOffsetPoint", lounge->cameraOffsetPoint.get());
  // Bound comes first in the condition, so GetComponent is not reached when the template is unset.
  if (c.Bound(t, "coffinLifter", lounge->coffinLifter ? lounge->coffinLifter->transform() : nullptr) &&
      !lounge->coffinLifter->GetComponent<Actor>())
    c.Fail(lounge->coffinLifter->transform(), "the bearer template carries an Actor");
  if (Transform* paths = c.Child(t, "Path"))
    if (c.Children(paths, 1)) c.Children(paths->GetChild(0), 1);  // the way home, its first point the door
}
void CheckChurch(SceneCheck& c) {
  Church* church = Church::FindLive();
  if (!c.Present(church)) return;
  const Transform* t = church->transform();
  // The need is the highest index in use plus one: pew 7 is the eighth entry.
  c.Count(t, "builds", church->builds.size(), 8);  // the tutorial seats its family at pew 7
  for (size_t i = 0; i < church->builds.size(); ++i) c.Bound(t, "builds[" + std::to_string(i) + "]", church->builds[i].build.get());
  CheckRoutes(c, t, "actorInPath", church->actorInPath, 1, 1);
  CheckRoutes(c, t, "actorOutPath", church->actorOutPath, 2, 1);
  c.Bound(t, "camerOffsetPoint", church->camerOffsetPoint.get());
  // The two lists must be equally long, in either direction: 3 roots for 4 names is reported, and
  // so is 4 for 3.
  if (church->scenes.size() != church->scenesName.size())
    c.Fail(t, "scenes has " + std::to_string(church->scenes.size()) + " level roots for " +
                  std::to_string(church->scenesName.size()) + " names");
}

// Every note in the list must be set, and `transparent` must have a child.
void CheckPianist(SceneCheck& c) {
  Pianoplayer* pianist = Pianoplayer::FindLive();
  if (!c.Present(pianist)) return;
  const Transform* t = pianist->transform();
  c.Count(t, "Notes", pianist->Notes.size(), 1);
  for (size_t i = 0; i < pianist->Notes.size(); ++i)
    c.Bound(t, "Notes[" + std::to_string(i) + "]", pianist->Notes[i] ? pianist->Notes[i]->transform() : nullptr);
  if (c.Bound(t, "transparent", pianist->transparent.get())) c.Children(pianist->transparent.get(), 1);
}

// Checks each room's id and its three ordered children, then the morgue's routes and its links to
// other places.
void CheckMorgue(SceneCheck& c) {
  Morgue* morgue = Morgue::FindLive();
  if (!c.Present(morgue)) return;
  const Transform* t = morgue->transform();
  c.Count(t, "builds", morgue->builds.size(), 1);
  for (size_t i = 0; i < morgue->builds.size(); ++i) {
    const BuildId& b = morgue->builds[i];
    if (!c.Bound(t, "builds[" + std::to_string(i) + "]", b.build.get())) continue;
    // Ids run on from the first room in list order: builds[0] must be 13011, builds[1] 13012 and
    // so on. Inserting a room in the middle shifts the expected id of each room after it.
    const int id = 13011 + static_cast<int>(i);
    if (b.unitId != id) c.Fail(b.build.get(), "room id " + std::to_string(b.unitId) + ", must be " + std::to_string(id));
    // The closed look (with its unlock effect's anchor), the open look, the room's doctor.
    if (c.Names(b.build.get(), {"Closed", "Open", "Doctor"})) {
      // GetChild by index is allowed here because Names has just confirmed the children: 0 is
      // Closed, 1 is Open and 2 is Doctor. Changing that order means changing these indexes as
      // well.
      c.Children(b.build->GetChild(0), 1);
      if (!b.build->GetChild(2)->gameObject()->GetComponent<NPC>()) c.Fail(b.build->GetChild(2), "the doctor carries an NPC");
    }
  }
  CheckRoutes(c, t, "actorInPath", morgue->actorInPath, 1, 1);
  CheckRoutes(c, t, "actorOutPath", morgue->actorOutPath, 5, 1);
  c.Bound(t, "blackHouse", morgue->blackHouse.get());
  c.Bound(t, "staffLounge", morgue->staffLounge ? morgue->staffLounge->transform() : nullptr);
  c.Bound(t, "camerOffsetPoint", morgue->camerOffsetPoint.get());
  // The need is the number of rooms, so a new room calls for another upgrade point. Only the count
  // is checked, not whether the points are set.
  c.Count(t, "upgradePointList", morgue->upgradePointList.size(), morgue->builds.size());
}

// Checks that each relic anchor has landing spots and hangs under a holder whose name gives the
// right room number.
void CheckRelics(SceneCheck& c) {
  Jewel* relics = Jewel::FindLive();
  if (!c.Present(relics)) return;
  const Transform* t = relics->transform();
  c.Count(t, "TransbuildId", relics->TransbuildId.size(), 1);
  for (size_t i = 0; i < relics->TransbuildId.size(); ++i) {
    const Transform* anchor = relics->TransbuildId[i].get();
    if (!c.Bound(t, "TransbuildId[" + std::to_string(i) + "]", anchor)) continue;
    c.Children(anchor, 1);  // the spots a relic may land on
    // A tapped relic reads its room from the name of its anchor's parent.
    const Transform* holder = anchor->parent();
    // Rooms count from 1, so TransbuildId[0] expects room 1 and TransbuildId[1] room 2. An anchor
    // at the scene's top has no parent; it fails by the first test, before the name is read.
    // Renaming a holder can therefore break this rule.
    if (!holder || Prop::RoomOf(holder->gameObject()->name()) != static_cast<int>(i) + 1)
      c.Fail(anchor, "the holder's name must carry room " + std::to_string(i + 1) + " as its twelfth character");
  }
}

void CheckVault(SceneCheck& c) {
  Vault* vault = Vault::FindLive();
  if (!c.Present(vault)) return;
  const Transform* t = vault->transform();
  c.Bound(t, "triangularPyramid", vault->triangularPyramid ? vault->triangularPyramid->transform() : nullptr);
  c.Bound(t, "cameraOffsetPoint", vault->cameraOffsetPoint.get());
  c.Bound(t, "upgradeFxPoint", vault->upgradeFxPoint.get());
}
// Covers ordinary rows, VIP rows, the walking routes and the camera points. The number of VIP
// tombstones is not fixed but worked out from the plots found in the scene.
void CheckCemetery(SceneCheck& c) {
  Cemetery* ground = Cemetery::FindLive();
  if (!c.Present(ground)) return;
  const Transform* t = ground->transform();
  c.Count(t, "builds", ground->builds.size(), 1);
  for (size_t i = 0; i < ground->builds.size(); ++i) {
    const Transform* row = ground->builds[i].build.get();
    // A row needs at least one child before GetChild(0) below can be read. Plot 0 is the only plot
    // whose parts are checked.
    if (!c.Bound(t, "builds[" + std::to_string(i) + "]", row) || !c.Children(row, 1)) continue;
    // Plot 0: the plot's look, the lock marker, the reset fence.
    c.Names(row->GetChild(0), {"Grave", "Lock", "Board"});
  }
  // 0 the walk in; out 0 the families, 1 the bearers; six scene paths (VIP exits, worship).
  CheckRoutes(c, t, "actorInPath", ground->actorInPath, 1, 1);
  // Routes out and in need one point, while the scene paths need two.
  CheckRoutes(c, t, "actorOutPath", ground->actorOutPath, 2, 1);
  CheckRoutes(c, t, "actorPath", ground->actorPath, 6, 2);
  c.Count(t, "tombsTones", ground->tombsTones.size(), 1);
  // VIP rows: a tombstone per plot, the fence of a free plot.
  c.Count(t, "buildsVIP", ground->buildsVIP.size(), 1);
  // Summed over all VIP rows. Children that carry an NPC are left out, so a row with 4 plots and
  // its digger adds 4, not 5, and the result is the same before and after the digger joins.
  size_t vipPlots = 0;
  for (size_t i = 0; i < ground->buildsVIP.size(); ++i)
    if (c.Bound(t, "buildsVIP[" + std::to_string(i) + "]", ground->buildsVIP[i].build.get()) &&
        c.Children(ground->buildsVIP[i].build.get(), 1))
      // The row's digger joins the slot once the cemetery has started.
      for (const Transform* plot : ground->buildsVIP[i].build->children())
        if (!plot->gameObject()->GetComponent<NPC>()) ++vipPlots;
  // Has to follow the loop, as the need is the total gathered there: two rows of 4 plots ask for 8
  // tombstones.
  c.Count(t, "vipTombstone", ground->vipTombstone.size(), vipPlots);
  c.Bound(t, "vipFences", ground->vipFences ? ground->vipFences->transform() : nullptr);
  c.Bound(t, "busCameraOffsetPoint", ground->busCameraOffsetPoint.get());
  c.Bound(t, "cemeteryCameraOffsetPoint", ground->cemeteryCameraOffsetPoint.get());
}

// Checks the bays with their vehicles, then that the stops match the cemetery's rows, then the
// three routes.
void CheckBusLine(SceneCheck& c) {
  ElectricVehicle* line = ElectricVehicle::FindLive();
  if (!c.Present(line)) return;
  const Transform* t = line->transform();
  // Child 0 the bays, child 1 one stop per grave row; each route two points.
  if (!c.Children(t, 2)) return;
  c.Count(t, "buses", line->buses.size(), 1);
  for (const auto& bus : line->buses) {
    const Transform* bay = bus ? bus->transform() : nullptr;
    if (!bay || !c.Names(bay, {"Bus", "BusLock"})) continue;
    // Found by name, which is sure to succeed because Names has accepted the bay's children on the
    // line before.
    const Transform* driver = bay->Find("Bus");
    // The model, then the seats: the rider and a family of two at least.
    if (c.Names(driver, {"Car_Minibus_1"}) && c.Children(driver, 2)) c.Children(driver->GetChild(1), 3);
  }
  // The stops depend on another facility. Without a cemetery one stop is asked for, and the
  // absence itself is left to the cemetery's own rule.
  const Cemetery* ground = Cemetery::FindLive();
  // Counts the stops that are set, not the length of the list: 5 entries with one empty count as
  // 4, which is too few for 5 grave rows.
  const auto stops = std::count_if(line->busStations.begin(), line->busStations.end(), [](const auto& s) { return bool(s); });
  c.Count(t, "busStations", static_cast<size_t>(stops), ground ? ground->builds.size() : 1);
  // Pairs each field's name with its route, so that one loop can check all three and still name
  // the right field in a report.
  for (auto [field, route] : {std::pair{"busInPath", line->busInPath.get()}, std::pair{"busOutPath", line->busOutPath.get()},
                              std::pair{"actorOutPath", line->actorOutPath.get()}})
    if (c.Bound(t, field, route)) c.Children(route, 2);
}
void CheckUpgradeTips(SceneCheck& c) {
  UpgradeTips* tips = engine::GameObject::FindObjectOfType<UpgradeTips>();
  if (!c.Present(tips)) return;
  const Transform* t = tips->transform();
  // The first effect anchor is the effect's template.
  c.Count(t, "upgradeFxItems", tips->upgradeFxItems.size(), 1);
  for (size_t i = 0; i < tips->upgradeFxItems.size(); ++i)
    c.Bound(t, "upgradeFxItems[" + std::to_string(i) + "]",
            tips->upgradeFxItems[i] ? tips->upgradeFxItems[i]->transform() : nullptr);
  // No Count precedes this loop, so an empty list of tips is accepted; only the entries present
  // must be set.
  for (size_t i = 0; i < tips->upgradeTipItems.size(); ++i)
    c.Bound(t, "upgradeTipItems[" + std::to_string(i) + "]",
            tips->upgradeTipItems[i] ? tips->upgradeTipItems[i]->transform() : nullptr);
}

// The number of markers depends on the world, so this rule looks for the wing before it counts.
void CheckMarkers(SceneCheck& c) {
  ListenerBuildingStatus* markers = engine::GameObject::FindObjectOfType<ListenerBuildingStatus>(true);
  if (!c.Present(markers)) return;
  // Seven buildings everywhere, the wing's five more where the wing stands.
  const bool wing = engine::GameObject::FindObjectOfType<Crematorium>(true) != nullptr;
  const Transform* t = markers->transform();
  // 7 plus the wing's 5 gives 12. A new building with a marker changes these numbers.
  c.Count(t, "aimTipRenderers", markers->aimTipRenderers.size(), wing ? 12 : 7);
  for (size_t i = 0; i < markers->aimTipRenderers.size(); ++i)
    c.Bound(t, "aimTipRenderers[" + std::to_string(i) + "]",
            markers->aimTipRenderers[i] ? markers->aimTipRenderers[i]->transform() : nullptr);
}

// One rule for three components: the offers' controller, the scene registry that holds the plane's
// markers, and the random item spawners. Only the controller is passed to Present.
void CheckOffers(SceneCheck& c) {
  AdsCtrl* ads = engine::GameObject::FindObjectOfType<AdsCtrl>(true);
  if (!c.Present(ads)) return;
  const Transform* t = ads->transform();
  // Exactly the four scene offers, addressed by index: money, diamonds, the VIP, coins.
  c.Count(t, "adsSceneInteractions", ads->adsSceneInteractions.size(), 4);
  c.Count(t, "adsEfficients", ads->adsEfficients.size(), 3);
  c.Bound(t, "adsDouble", ads->adsDouble ? ads->adsDouble->transform() : nullptr);
  c.Bound(t, "planeperfab", ads->planeperfab ? ads->planeperfab->transform() : nullptr);
  // A scene without a registry skips this step, and the spawners below are treated the same way.
  if (GameSceneManager* registry = engine::GameObject::FindObjectOfType<GameSceneManager>())
    if (Transform* markers = c.Child(registry->transform(), "Ads/PlanePos")) c.Names(markers, {"Start", "airport", "end"});
  if (auto* spawners = engine::GameObject::FindObjectOfType<SceneItemRandomManager>())
    for (size_t i = 0; i < spawners->randomMsgs.size(); ++i) {
      const RandomMsg& m = spawners->randomMsgs[i];
      // Spells out the entry, as in randomMsgs[2], to which the member's name is added, so a
      // report points at the exact field.
      const std::string field = "randomMsgs[" + std::to_string(i) + "]";
      c.Bound(spawners->transform(), field + ".pickupTemplate", m.pickupTemplate ? m.pickupTemplate->transform() : nullptr);
      // pointListRoot is read again on the next line, which is allowed only because Bound has
      // accepted it.
      if (c.Bound(spawners->transform(), field + ".pointListRoot", m.pointListRoot ? m.pointListRoot->transform() : nullptr))
        c.Children(m.pointListRoot->transform(), 1);
    }
}

// ---- the crematorium wing (world 1 only: a world without it has nothing to check) ----------------

// A family is its visitor and two followers.
constexpr int kFamily = 3;

// The children of `node` whose names, cut at the first "_", are `prefix`.
std::vector<const Transform*> Named(const Transform* node, const std::string& prefix) {
  // Looks at direct children only and keeps their order. Room_2 is cut to Room and matches; a
  // plain Room has no underscore, so the whole name is compared and matches too; RoomBig_1 is cut
  // to RoomBig and does not. A null node gives an empty list.
  std::vector<const Transform*> out;
  if (!node) return out;
  for (const Transform* c : node->children()) {
    const std::string& n = c->gameObject()->name();
    if (n.substr(0, n.find('_')) == prefix) out.push_back(c);
  }
  return out;
}

// Every named child is there, in any order.
bool Has(SceneCheck& c, const Transform* node, const std::vector<std::string>& names) {
  // A null node makes the result false without a report, so callers make sure of the node first.
  // The loop goes on after a miss, so all missing names are reported in one run.
  bool all = node != nullptr;
  for (const std::string& n : names)
    if (node && !node->Find(n)) {
      c.Fail(node, "no child \"" + n + "\"");
      all = false;
    }
  return all;
}

// Checks the wing's three state nodes and the padlock nested under the locked one.
void CheckWingLock(SceneCheck& c) {
  Crematorium* wing = engine::GameObject::FindObjectOfType<Crematorium>(true);
  if (!wing) return;
  // The padlock is looked up only when all three nodes are there, so a missing Lock node is
  // reported once and not a second time through its padlock.
  if (Has(c, wing->transform(), {"Lock", "Unlocking", "Unlock"}) && !wing->transform()->Find("Lock/LockModel/Lock"))
    c.Fail(wing->transform(), "no padlock Lock/LockModel/Lock");
}

void CheckMemorial(SceneCheck& c) {
  Memorial* m = engine::GameObject::FindObjectOfType<Memorial>(true);
  if (!m) return;
  const Transform* t = m->transform();
  c.Count(t, "buildIds", m->buildIds.size(), 1);
  for (size_t i = 0; i < m->buildIds.size(); ++i) {
    const BuildId& b = m->buildIds[i];
    if (!c.Bound(t, "buildIds[" + std::to_string(i) + "]", b.build.get())) continue;
    // Ids count up from the component's own unitIdIndex: with 500 there, the rooms must be 500,
    // 501, 502.
    if (b.unitId != m->unitIdIndex + static_cast<int>(i)) c.Fail(b.build.get(), "room id " + std::to_string(b.unitId));
    if (!Has(c, b.build.get(), {"CoffinSeat", "Seats", "Door", "blackmask"})) continue;
    // Four seats or more lose one at random; the family must still sit.
    const int seats = b.build->Find("Seats")->childCount();
    // Three seats pass as they are and four pass because losing one leaves three, so only 0 to 2
    // seats fail.
    if (seats != kFamily && seats < kFamily + 1) c.Fail(b.build.get(), "fewer seats than a family has members");
  }
  // Asks for no points on the three routes; points are then required of routes 0 and 2 alone, so
  // route 1 may have none.
  CheckRoutes(c, t, "actorPath", m->actorPath, 3, 0);
  // Index 2 is read below, so a shorter list, already judged by CheckRoutes, must not get in.
  if (m->actorPath.size() >= 3) {
    c.Children(m->actorPath[0].get(), 1);
    c.Children(m->actorPath[2].get(), 1);
  }
}

// Starts from the BurnRoom node, since the furnace rooms are found by name there and not through a
// list on the component.
void CheckFurnaces(SceneCheck& c) {
  Cremation* f = engine::GameObject::FindObjectOfType<Cremation>(true);
  if (!f) return;
  const Transform* burn = f->transform()->Find("BurnRoom");
  if (!c.Bound(f->transform(), "BurnRoom", burn)) return;
  const auto rooms = Named(burn, "Room");
  if (rooms.empty()) c.Fail(burn, "no furnace rooms");
  for (const Transform* r : rooms) {
    // The lookups below use these names without testing the result, so a room with a part missing
    // is skipped once that part is reported.
    if (!Has(c, r, {"StoveSeat", "Door", "CryNode", "blackmask", "NPC", "Path", "Furnace"})) continue;
    c.Children(r->Find("StoveSeat"), 1);  // the tray carrier
    Has(c, r->Find("NPC"), {"npcCoffin", "npcBoneAsh"});
    // The path node needs three children, and the middle one needs two points of its own. Its
    // index is valid only after the first count has passed.
    if (c.Children(r->Find("Path"), 3)) c.Children(r->Find("Path")->GetChild(1), 2);
  }
  // The size is tested before index 1 is read. Entry 0 is not looked at.
  if (f->actorPath.size() < 2 || !f->actorPath[1]) c.Fail(f->transform(), "no path 1 to the waiting room");
}

void CheckWaitingRoom(SceneCheck& c) {
  CremationIdle* w = engine::GameObject::FindObjectOfType<CremationIdle>(true);
  if (!w) return;
  const Transform* room = w->transform()->Find("CrematoriumIdleRoom/Room");
  // The room must exist before its Door is looked for, and both must be there before the sofa
  // groups are gathered.
  if (!c.Bound(w->transform(), "CrematoriumIdleRoom/Room", room) || !Has(c, room, {"Door"})) return;
  const auto groups = Named(room, "Seat");
  if (groups.empty()) c.Fail(room, "no sofa groups");
  // The urn comes to a group's fourth seat; a family sits on three of them.
  for (const Transform* g : groups) c.Children(g, kFamily + 1);
}

// Gathers the halls by name under BoneAshRoom and checks each hall's parts.
void CheckColumbarium(SceneCheck& c) {
  BoneAsh* b = engine::GameObject::FindObjectOfType<BoneAsh>(true);
  if (!b) return;
  const Transform* halls = b->transform()->Find("BoneAshRoom");
  if (!c.Bound(b->transform(), "BoneAshRoom", halls)) return;
  const auto rooms = Named(halls, "Room");
  if (rooms.empty()) c.Fail(halls, "no halls");
  for (const Transform* r : rooms) {
    // Skips a hall with a part missing, as the three counts below look up their nodes by these
    // names.
    if (!Has(c, r, {"Door", "StoragePoint", "blackmask", "LockMask", "Boxes", "Path"})) continue;
    c.Children(r->Find("LockMask"), 9);
    c.Children(r->Find("Boxes"), 27);
    c.Children(r->Find("Path"), 2);
  }
}

void CheckBuggies(SceneCheck& c) {
  WhiteCar* w = engine::GameObject::FindObjectOfType<WhiteCar>(true);
  if (!w) return;
  const Transform* bays = w->transform()->Find("Bus");
  if (!c.Bound(w->transform(), "Bus", bays) || !c.Children(bays, 1)) return;
  for (const Transform* bay : bays->children()) {
    const Transform* driver = bay->Find("Driver");
    // The worker must exist before its component is asked for. A bay that fails is left with
    // continue, so the bays after it are still checked.
    if (!driver || !driver->gameObject()->GetComponent<NPC>()) {
      c.Fail(bay, "no Driver worker");
      continue;
    }
    // One seat for each member of a family, so three.
    if (Has(c, driver, {"Model", "Seats"})) c.Children(driver->Find("Seats"), kFamily);
  }
  CheckRoutes(c, w->transform(), "actorPath", w->actorPath, 3, 1);
}
}  // namespace

// Built on the first call and kept for the whole run, so the returned reference stays valid. The
// name beside each function is a plain label: Offers covers several components. A rule that is not
// listed here never runs.
const std::vector<SceneCheck::Rule>& SceneRules::Table() {
  static const std::vector<SceneCheck::Rule> table = {
      {"HighWay", CheckRoad},
      {"ParkingLot", CheckParking},
      {"Reception", CheckHall},
      {"StaffLounge", CheckLounge},
      {"Church", CheckChurch},
      {"Pianoplayer", CheckPianist},
      {"Morgue", CheckMorgue},
      {"Jewel", CheckRelics},
      {"Vault", CheckVault},
      {"Cemetery", CheckCemetery},
      {"UpgradeTips", CheckUpgradeTips},
      {"ListenerBuildingStatus", CheckMarkers},
      {"ElectricVehicle", CheckBusLine},
      {"Offers", CheckOffers},
      {"Crematorium", CheckWingLock},
      {"Memorial", CheckMemorial},
      {"Cremation", CheckFurnaces},
      {"CremationIdle", CheckWaitingRoom},
      {"BoneAsh", CheckColumbarium},
      {"WhiteCar", CheckBuggies},
  };
  return table;
}

// Logging starts after the whole run, so one failing facility does not hide the others. The list
// is returned as well, and it is empty when nothing was found.
std::vector<std::string> SceneRules::CheckLoaded() {
  auto problems = SceneCheck::Run(Table());
  for (const std::string& p : problems) Log::Error("scene check: " + p);
  return problems;
}
