#pragma once
// A small world of the six arrival-side buildings, facilities that write down what the models
// asked of them, and a fixture that runs the upgrade controller on both.
#include <fmt/format.h>

#include <string>
#include <utility>
#include <vector>

#include "config/WorldTables.h"
#include "UpgradeTestSupport.h"
#include "core/BuildingType.h"
#include "core/Counters.h"
#include "core/GameLinks.h"
#include "core/GameEventKey.h"
#include "core/MissionConditionType.h"
#include "facilities/arrivals/SeatActor.h"
#include "upgrades/UpgradeCtrl.h"
#include "upgrades/UpgradeFacilities.h"

namespace arrivals_test {

// Parking: 10011 free, 10012 and 10014 bought. Reception: counter 11011 (free) with service time
// 11021, counter 11012 with no service time on the row, billboard 11031, flowers 11051. Church:
// pews 12011 (count 2 from row 2 on, 6 pews to start) and charge 12021. Morgue: room 13011 and
// make-up time 13021. Lounge: benches 15011 (row 2 adds 2), rest, speed, fee 15041. Vault: tip
// cap 16011 (rows add 300, 400, 500) and offline cap 16021. Row 1 of the parking lot is
// complete once its three data ids stand at 1.
inline constexpr const char* kWorld = R"({
  "buildingModle": [{"buildingID": 10, "name": "Parking"}, {"buildingID": 11, "name": "Reception"},
                    {"buildingID": 12, "name": "Church"}, {"buildingID": 13, "name": "Morgue"},
                    {"buildingID": 15, "name": "Lounge"}, {"buildingID": 16, "name": "Vault"}],
  "unitModle": [{"unitID": 1001, "name": "Spaces"}, {"unitID": 1101, "name": "Counter"},
                {"unitID": 1102, "name": "Service"}, {"unitID": 1103, "name": "Billboard"},
                {"unitID": 1104, "name": "Billboard 2"}, {"unitID": 1105, "name": "Flowers"},
                {"unitID": 1201, "name": "Pews"}, {"unitID": 1202, "name": "Church fee"},
                {"unitID": 1301, "name": "Room"}, {"unitID": 1302, "name": "Make-up"},
                {"unitID": 1501, "name": "Benches"}, {"unitID": 1502, "name": "Rest"},
                {"unitID": 1503, "name": "Speed"}, {"unitID": 1504, "name": "Lounge fee"},
                {"unitID": 1601, "name": "Tips"}, {"unitID": 1602, "name": "Offline"}],
  "unitData": [
    {"id": 10011, "unitID": 1001, "unlockCost": 0, "dataType": 0, "upgradeDataID": 100},
    {"id": 10012, "unitID": 1001, "unlockCost": 60, "dataType": 0, "upgradeDataID": 100},
    {"id": 10014, "unitID": 1001, "unlockCost": 500, "dataType": 0, "upgradeDataID": 100},
    {"id": 11011, "unitID": 1101, "unlockCost": 0, "dataType": 0, "upgradeDataID": 110},
    {"id": 11012, "unitID": 1101, "unlockCost": 50, "dataType": 0, "upgradeDataID": 110},
    {"id": 11021, "unitID": 1102, "unlockCost": 0, "dataType": 1, "upgradeDataID": 111,
     "predecessorDataID": 11011, "predecessorLevel": 1},
    {"id": 11031, "unitID": 1103, "unlockCost": 40, "dataType": 1, "upgradeDataID": 112},
    {"id": 11041, "unitID": 1104, "unlockCost": 40, "dataType": 1, "upgradeDataID": 112},
    {"id": 11051, "unitID": 1105, "unlockCost": 80, "dataType": 0, "upgradeDataID": 113},
    {"id": 12011, "unitID": 1201, "unlockCost": 0, "dataType": 4, "upgradeDataID": 120},
    {"id": 12021, "unitID": 1202, "unlockCost": 0, "dataType": 0, "upgradeDataID": 121},
    {"id": 13011, "unitID": 1301, "unlockCost": 0, "dataType": 0, "upgradeDataID": 130},
    {"id": 13021, "unitID": 1302, "unlockCost": 0, "dataType": 1, "upgradeDataID": 131},
    {"id": 15011, "unitID": 1501, "unlockCost": 0, "dataType": 4, "upgradeDataID": 150},
    {"id": 15021, "unitID": 1502, "unlockCost": 0, "dataType": 1, "upgradeDataID": 151},
    {"id": 15031, "unitID": 1503, "unlockCost": 0, "dataType": 3, "upgradeDataID": 152},
    {"id": 15041, "unitID": 1504, "unlockCost": 30, "dataType": 0, "upgradeDataID": 153},
    {"id": 16011, "unitID": 1601, "unlockCost": 0, "dataType": 4, "upgradeDataID": 160},
    {"id": 16021, "unitID": 1602, "unlockCost": 0, "dataType": 1, "upgradeDataID": 161}],
  "parkingTable": [
    {"level": 1, "upgradeCost": 15, "unitDataIDList": [10011, 10012, 10014], "minLevel": [0, 0, 0], "maxLevel": [1, 1, 1]},
    {"level": 2, "unitDataIDList": [10011, 10012, 10014], "minLevel": [1, 1, 1], "maxLevel": [3, 3, 3]}],
  "hallTable": [{"level": 1, "unitDataIDList": [11011, 11021, 11012, 11031, 11051],
                 "minLevel": [0, 0, 0, 0, 0], "maxLevel": [3, 3, 3, 3, 3]}],
  "farewellTable": [{"level": 1, "unitDataIDList": [12011, 12021], "minLevel": [0, 0], "maxLevel": [4, 3]}],
  "embalmingTable": [{"level": 1, "unitDataIDList": [13011, 13021], "minLevel": [0, 0], "maxLevel": [3, 3]}],
  "staffTable": [{"level": 1, "unitDataIDList": [15011, 15021, 15031, 15041],
                  "minLevel": [0, 0, 0, 0], "maxLevel": [3, 3, 3, 3]}],
  "vaultTable": [{"level": 1, "unitDataIDList": [16011, 16021], "minLevel": [0, 0], "maxLevel": [5, 3]}],
  "upgradeChargeTables": [
    {"id": 100, "chargeTables": [{"level": 1, "upgradeCost": 20, "charge": 4}, {"level": 2, "upgradeCost": 30, "charge": 6},
                                 {"level": 3, "upgradeCost": 40, "charge": 8}]},
    {"id": 110, "chargeTables": [{"level": 1, "upgradeCost": 20, "charge": 5}, {"level": 2, "upgradeCost": 30, "charge": 7}]},
    {"id": 113, "chargeTables": [{"level": 1, "upgradeCost": 20, "charge": 9}, {"level": 2, "upgradeCost": 30, "charge": 11}]},
    {"id": 121, "chargeTables": [{"level": 1, "upgradeCost": 20, "charge": 12}, {"level": 2, "upgradeCost": 30, "charge": 14}]},
    {"id": 130, "chargeTables": [{"level": 1, "upgradeCost": 20, "charge": 15}, {"level": 2, "upgradeCost": 30, "charge": 17}]},
    {"id": 153, "chargeTables": [{"level": 1, "upgradeCost": 20, "charge": 3}, {"level": 2, "upgradeCost": 30, "charge": 4}]}],
  "upgradeTimeTables": [
    {"id": 111, "timeTables": [{"level": 1, "upgradeCost": 10, "time": 12}, {"level": 2, "upgradeCost": 10, "time": 10}]},
    {"id": 112, "timeTables": [{"level": 1, "upgradeCost": 10, "time": 30}, {"level": 2, "upgradeCost": 10, "time": 25}]},
    {"id": 131, "timeTables": [{"level": 1, "upgradeCost": 10, "time": 8}, {"level": 2, "upgradeCost": 10, "time": 7}]},
    {"id": 151, "timeTables": [{"level": 1, "upgradeCost": 10, "time": 6}, {"level": 2, "upgradeCost": 10, "time": 5}]},
    {"id": 161, "timeTables": [{"level": 1, "upgradeCost": 10, "time": 3600}, {"level": 2, "upgradeCost": 10, "time": 7200}]}],
  "upgradeSpeedTables": [{"id": 152, "speedTables": [{"level": 1, "upgradeCost": 10, "speed": 2.0},
                                                     {"level": 2, "upgradeCost": 10, "speed": 2.5}]}],
  "upgradeUnlockCountTables": [
    {"id": 120, "unlockCountTableMsgs": [{"level": 1, "upgradeCost": 10, "count": 1}, {"level": 2, "upgradeCost": 10, "count": 2},
                                         {"level": 3, "upgradeCost": 10, "count": 2}, {"level": 4, "upgradeCost": 10, "count": 2}]},
    {"id": 150, "unlockCountTableMsgs": [{"level": 1, "upgradeCost": 10, "count": 1}, {"level": 2, "upgradeCost": 10, "count": 2},
                                         {"level": 3, "upgradeCost": 10, "count": 1}]},
    {"id": 160, "unlockCountTableMsgs": [{"level": 1, "upgradeCost": 10, "count": 300}, {"level": 2, "upgradeCost": 10, "count": 400},
                                         {"level": 3, "upgradeCost": 10, "count": 500}, {"level": 4, "upgradeCost": 10, "count": 600},
                                         {"level": 5, "upgradeCost": 10, "count": 700}]}],
  "originBuildData": {"churchSeatCount": 6, "staffLoungeCount": 1, "vaultMoney": 500}
})";

// Writes down every call the models make, in order, as text.
class RecordingFacilities : public UpgradeFacilities {
 public:
  // Grows until Take empties it, in the order the calls arrive; a test that compares the whole
  // list checks order and repeats as well.
  std::vector<std::string> calls;
  // Set to false, it makes the parking, reception and morgue queries report no position, which
  // lets a test see what the models do without one. The vault query does not follow it.
  bool fxPlaced = true;  // what the facilities' effect-position queries answer

  // Hands over the calls so far and leaves the list empty, so each check sees only what happened
  // since the previous Take.
  std::vector<std::string> Take() { return std::exchange(calls, {}); }

  // The building is written as its number and isInit as true or false, unlike the methods below
  // that add the word init or nothing.
  void UpgradeScene(BuildingType b, int level, bool isInit) override {
    Note(fmt::format("UpgradeScene {} {} {}", static_cast<int>(b), level, isInit));
  }
  // A record with unitId 3, level 1 and charge 4 gives "AddParking 3 lv1 c4 init" during
  // initialisation and "AddParking 3 lv1 c4" otherwise.
  void AddParking(const SeatActor& r, bool isInit) override { Note("AddParking " + Slot(r) + Init(isInit)); }
  void ParkingUpgrade(const SeatActor& r) override { Note("ParkingUpgrade " + Slot(r)); }
  // Answers without noting the call and leaves the position argument as the caller passed it, so
  // tests can't rely on its coordinates.
  bool ParkingFxPosition(int, engine::Vector3&) override { return fxPlaced; }
  // Adds the service time after the slot: level 1, charge 5 and a waitTime of 12 end in "lv1 c5
  // t12 shown" or "lv1 c5 t12 hidden".
  void AddReceptionistCount(const SeatActor& r, bool isShow) override {
    Note(fmt::format("AddReceptionistCount {} t{} {}", Slot(r), r.waitTime, isShow ? "shown" : "hidden"));
  }
  void ReceptionistUpgrade(const SeatActor& r) override { Note(fmt::format("ReceptionistUpgrade {} t{}", Slot(r), r.waitTime)); }
  void AddParkingBillboard(bool init) override { Note("AddParkingBillboard" + Init(init)); }
  void AddParkingBillboard2() override { Note("AddParkingBillboard2"); }
  void UpgreateParkingBillboard(float s) override { Note(fmt::format("UpgreateParkingBillboard {}", s)); }
  void UpgreateParkingBillboard2(float s) override { Note(fmt::format("UpgreateParkingBillboard2 {}", s)); }
  void AddFlowersNpc(bool isInit) override { Note("AddFlowersNpc" + Init(isInit)); }
  // The note is not the method's name: a charge of 9 reads "flowerCharge 9". Several setters below
  // also write a label of their own, so copy expected strings from the format here and not from
  // the method.
  void SetFlowerCharge(int c) override { Note(fmt::format("flowerCharge {}", c)); }
  bool ReceptionFxPosition(int, int, engine::Vector3&) override { return fxPlaced; }
  // Pews come first and the charge second; both are plain integers, so a swapped pair would show
  // only in the numbers.
  void SetChurchSeat(int pews, int charge) override { Note(fmt::format("SetChurchSeat {} {}", pews, charge)); }
  void UpdateChurchCharge(int c) override { Note(fmt::format("Church::UpdateCharge {}", c)); }
  void AddMorgueRoom(const SeatActor& r, bool isInit) override { Note("AddMorgueRoom " + Slot(r) + Init(isInit)); }
  void MorgueRoomUpgrade(const SeatActor& r) override { Note("MorgueRoomUpgrade " + Slot(r)); }
  void MorgueRoomUpdataCharge(float s) override { Note(fmt::format("MorgueRoomUpdataCharge {}", s)); }
  bool MorgueFxPosition(int, engine::Vector3&) override { return fxPlaced; }
  void InitStaffLounge(int benches) override { Note(fmt::format("InitStaffLounge {}", benches)); }
  void AddLoungeSeat() override { Note("AddLoungeSeat"); }
  void SetBlackMenIdleTime(float s) override { Note(fmt::format("SetBlackMenIdleTime {}", s)); }
  void SetBlackMenWalkSpeed(float v) override { Note(fmt::format("SetBlackMenWalkSpeed {}", v)); }
  void SetStaffCharge(int c) override { Note(fmt::format("StaffLounge.charge {}", c)); }
  void SetGratuityMax(float cap) override { Note(fmt::format("gratuityMax {}", cap)); }
  void SetOfflineRevenueMax(float s) override { Note(fmt::format("offlineRevenueMax {}", s)); }
  void InitVault() override { Note("InitVault"); }
  // Always finds a place, whatever fxPlaced says, so a vault effect can't be suppressed through
  // that flag.
  bool VaultFxPosition(engine::Vector3&) override { return true; }
  // Leaves the position out of the note, since the queries above never fill it in.
  void ShowUpgradeFx(BuildingType b, int unitId, const engine::Vector3&) override {
    Note(fmt::format("fx {} {}", static_cast<int>(b), unitId));
  }
  // Noted as "handbook", followed by the word and the level, in the same list as the scene calls,
  // so its place among them can be checked too.
  void TestConditions(const std::string& word, int level) override { Note(fmt::format("handbook {} {}", word, level)); }
  void PlayUnlockSound() override { Note("unlock sound"); }

 private:
  void Note(std::string s) { calls.push_back(std::move(s)); }
  // The shared form of a seat record. It leaves out waitTime, which only the two receptionist
  // notes add; a change here alters the expected text of every note that uses it.
  static std::string Slot(const SeatActor& r) { return fmt::format("{} lv{} c{}", r.unitId, r.level, r.charge); }
  // The leading space belongs to the suffix, so a call outside initialisation leaves no trailing
  // blank in its note.
  static std::string Init(bool init) { return init ? " init" : ""; }
};

// Tests derive from this and call StartWorld themselves, because saved levels have to be chosen
// before the controller exists. Until then ctrl_ and scene_ are null.
class ArrivalModelTest : public ::testing::Test {
 protected:
  // Declared first and so destroyed last, after the controller, the recorder and the hub.
  engine::Engine engine_;
  // Installed by address as the UI services, so it must stay alive until TearDown uninstalls it.
  upgrades_test::FakeHub hub_;
  upgrades_test::Recorder recorder_;
  // Valid only while the controller lives; it dangles once ctrl_ is reset.
  RecordingFacilities* scene_ = nullptr;  // owned by ctrl_
  std::unique_ptr<UpgradeCtrl> ctrl_;

  void SetUp() override {
    // Runs before the tables and the hub are installed, so that leftovers from an earlier test are
    // gone first.
    upgrades_test::ResetProcessState();
    Counters::Reset();
    // A table set that fails to load ends the set-up here and the test body is skipped, but
    // TearDown still runs.
    ASSERT_TRUE(InstallWorldTables(kWorld));
    UIServices::Install(&hub_);
    // Far above the costs in the tables, where all the unlock costs together come to 800, so money
    // never blocks a purchase by default. A test about being short of money must lower it.
    hub_.balance[ResourcesType::Money] = 100000;
    hub_.balance[ResourcesType::Coin] = 100;
  }
  void TearDown() override {
    GameLinks::Reset();
    // The controller is missing when a test never started the world or when set-up failed.
    // OnDestroy is called by hand before the object is deleted, while the hub is still installed.
    if (ctrl_) ctrl_->OnDestroy();
    ctrl_.reset();
    // Removes the pointer to hub_, which dies with the fixture.
    UIServices::Install(nullptr);
    upgrades_test::ResetProcessState();
  }
  // Saved levels first, then the controller comes up as at the start of a world scene.
  void StartWorld(std::initializer_list<std::pair<const char*, int>> saved = {}) {
    // Written to PlayerPrefs before InitUnitLevel and the controller's InitValue run, since both
    // belong to start-up. With an empty list no levels are stored here.
    for (const auto& [key, level] : saved) engine::PlayerPrefs::SetInt(key, level);
    BuildingLevelData::InitUnitLevel(hub_.world);
    auto scene = std::make_unique<RecordingFacilities>();
    // The raw pointer has to be taken before the move below, which leaves the unique_ptr empty.
    scene_ = scene.get();
    ctrl_ = std::make_unique<UpgradeCtrl>(std::move(scene));
    // Whatever the models ask for during start-up stays in scene_->calls, so call Take once after
    // StartWorld to look at later actions alone.
    ctrl_->InitValue();
  }
  void Listen(std::initializer_list<uint32_t> keys) {
    // The recorder hears only the keys passed here, and only events delivered after this call.
    // Include UpdateMission if the test is going to read Missions.
    for (uint32_t k : keys) LogicNodeMgr::Instance()->AttachListener(k, &recorder_);
  }
  // An event sent now is delivered in the second frame, and what its handler sends in the third.
  void Frames(int n = 3) {
    // Each frame advances 0.02 s, so the default three cover an event and the answer its handler
    // sends, in 0.06 s of game time.
    for (int i = 0; i < n; ++i) engine_.Frame(0.02);
  }
  // Sending only queues the event; call Frames before checking its effects.
  void Send(uint32_t key, ParamList params) { LogicNodeMgr::Instance()->SendEvent(key, std::move(params)); }
  // The mission events delivered so far, as (kind, amount).
  std::vector<std::pair<int, int>> Missions() const {
    // Goes through the whole recorded history and clears nothing, so a second call returns the
    // earlier missions again.
    std::vector<std::pair<int, int>> out;
    for (const auto& [key, params] : recorder_.events)
      if (key == GameEventKey::UpdateMission)
        out.emplace_back(static_cast<int>(std::any_cast<MissionConditionType>(params.at(0))), std::any_cast<int>(params.at(1)));
    // The casts above need the exact stored types, a MissionConditionType and then an int. Any
    // other type, or a missing parameter, throws and fails the test.
    return out;
  }
};

}  // namespace arrivals_test
