#pragma once

// Why the camera is asked to frame a facility; any value not listed is a unit data id to focus
// on. Every facility's camera query switches on it.
class CameraFocusPurpose {
 public:
  static constexpr int BuildingLevelUp = 0;  // framing after a building level-up
  static constexpr int UnitUpgradeGuide = 1;
  static constexpr int UnitUnlockGuide = 2;
  static constexpr int MainRoomGuide = 3;    // the main units (parking spaces, desks, rooms)
  static constexpr int TapTask = 4;          // the vault's tips, a finished burial
  static constexpr int Overview = -1;
};
