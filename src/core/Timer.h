#pragma once
#include <functional>
#include <memory>

#include "core/ILogic.h"

// The game's countdown: a per-frame leaf of the scene's root node that counts scaled frame time
// (or frames) and calls back when the count is reached. It runs only while its scene's root
// lives. The factories return the timer; keep it to pause, restart or cancel it.
//
// Frame timers: Reset, Resume and the two loop modes act on the frame count the way they act on
// the time count of a time timer (rewind to 0, count again while below the length).
class Timer final : public ILogic {
 public:
  enum class TimerType { Time = 0, Frame = 1 };
  enum class TimerMode { Once = 0, Loop = 1, LoopStop = 2 };
  using DelayCallBack = std::function<void()>;
  using FrameCallBack = std::function<void()>;
  using ProgressCallBack = std::function<void(float progress)>;

  // timerType carries the mode. A null callback is refused: an error line and a null result.
  static std::shared_ptr<Timer> DelayTimer(float duration, DelayCallBack delayCallBack,
                                           TimerMode timerType = TimerMode::Once,
                                           bool isAutoStart = true);
  static std::shared_ptr<Timer> ProgressTimer(float duration, ProgressCallBack progressCallBack,
                                              TimerMode timerType = TimerMode::Once,
                                              bool isAutoStart = true);
  static std::shared_ptr<Timer> FrameTimer(int frame, FrameCallBack frameCallBack,
                                           TimerMode timerType = TimerMode::Once,
                                           bool isAutoStart = true);

  void Pause();
  // Counts again, but only while the count is below the length.
  void Resume();
  // Rewinds and starts counting; a disabled timer does not change.
  void Reset();
  void ResetDuration(float newDuration);
  // Detaches from the root (when there is one); the timer never runs again.
  void Cancel();
  bool IsEnabele() const { return bIsEnable; }
  void SetIsEnabele(bool enable) { bIsEnable = enable; }

  void OnFixedUpdate() override {}
  void OnUpdate() override;
  void OnLateUpdate() override {}

 private:
  Timer(float duration, DelayCallBack delay, ProgressCallBack progress, TimerMode mode,
        bool isAutoStart);
  Timer(int frame, FrameCallBack frameCb, TimerMode mode, bool isAutoStart);
  static std::shared_ptr<Timer> Attach(std::shared_ptr<Timer> timer);
  bool BelowLength() const;
  void Rewind();

  bool bIsEnable = true;
  float timerDuration = 0;
  float timerAccum = 0;
  int timerFrame = 0;
  int timerCurFrame = 0;
  bool isAccuming = false;
  TimerType timerType = TimerType::Time;
  TimerMode timerMode = TimerMode::Once;
  FrameCallBack frameCallBack;
  DelayCallBack delayCallBack;
  ProgressCallBack progressCallBack;
};
