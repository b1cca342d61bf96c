#pragma once

// Where a mission stands; stored by name.
enum class MissionState {
  NotUnLock = 0,
  NotAccept = 1,
  HasAccepedButNoFinish = 2,
  HasFinishedButNoGetRewards = 3,
  HasGotRewards = 4,
};
