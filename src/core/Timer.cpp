/*
 * Builds timers through three factories that refuse an empty callback, then attach the new timer
 * to the scene's logic root. From there OnUpdate drives each one: it advances the count, calls
 * back, and once the count has ended lets the mode decide between detaching, starting over and
 * waiting. Two flags gate this: isAccuming says whether the count runs and is changed by the timer
 * itself, while bIsEnable is changed only from outside and also blocks Reset.
 */
#include "core/Timer.h"

#include <utility>

#include "core/LogicNodeMgr.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"

// With isAutoStart false the timer is attached but stands still until Resume or Reset.
Timer::Timer(float duration, DelayCallBack delay, ProgressCallBack progress, TimerMode mode,
             bool isAutoStart)
    : timerDuration(duration),
      isAccuming(isAutoStart),
      timerType(TimerType::Time),
      timerMode(mode),
      delayCallBack(std::move(delay)),
      progressCallBack(std::move(progress)) {}

Timer::Timer(int frame, FrameCallBack frameCb, TimerMode mode, bool isAutoStart)
    : timerFrame(frame),
      isAccuming(isAutoStart),
      timerType(TimerType::Frame),
      timerMode(mode),
      frameCallBack(std::move(frameCb)) {}

std::shared_ptr<Timer> Timer::Attach(std::shared_ptr<Timer> timer) {
  // Priority 0: timers run in the order they were made, after leaves of higher priority.
  LogicNodeMgr::Instance()->AttachLogic(std::shared_ptr<ILogic>(timer),
                                        LogicNode::LogicType::PerFrame, 0);
  return timer;
}

std::shared_ptr<Timer> Timer::DelayTimer(float duration, DelayCallBack delayCallBack,
                                         TimerMode timerType, bool isAutoStart) {
  // Checked before anything is built, so a refused timer is never attached; callers must be ready
  // for the null result.
  if (!delayCallBack) {
    engine::Log::Error("Timer::DelayTimer-> delayCallBack is Null");
    return nullptr;
  }
  // The constructors are private, so std::make_shared could not reach them.
  return Attach(std::shared_ptr<Timer>(
      new Timer(duration, std::move(delayCallBack), nullptr, timerType, isAutoStart)));
}

std::shared_ptr<Timer> Timer::ProgressTimer(float duration, ProgressCallBack progressCallBack,
                                            TimerMode timerType, bool isAutoStart) {
  if (!progressCallBack) {
    engine::Log::Error("Timer::ProgressTimer-> progressCallBack is Null");
    return nullptr;
  }
  return Attach(std::shared_ptr<Timer>(
      new Timer(duration, nullptr, std::move(progressCallBack), timerType, isAutoStart)));
}

std::shared_ptr<Timer> Timer::FrameTimer(int frame, FrameCallBack frameCallBack,
                                         TimerMode timerType, bool isAutoStart) {
  if (!frameCallBack) {
    engine::Log::Error("Timer::DelayTimer-> delayCallBack is Null");
    return nullptr;
  }
  return Attach(
      std::shared_ptr<Timer>(new Timer(frame, std::move(frameCallBack), timerType, isAutoStart)));
}

// Strict on purpose for Resume: a finished count rests exactly on its length and must not read as
// below it.
bool Timer::BelowLength() const {
  return timerType == TimerType::Time ? timerAccum < timerDuration : timerCurFrame < timerFrame;
}

void Timer::Rewind() {
  if (timerType == TimerType::Time)
    timerAccum = 0;
  else
    timerCurFrame = 0;
}

void Timer::Pause() { isAccuming = false; }

void Timer::Resume() {
  // A length of 0 is never above the count, so such a timer starts with Reset, not Resume.
  if (BelowLength()) isAccuming = true;
}

void Timer::Reset() {
  if (!bIsEnable) return;
  Rewind();
  isAccuming = true;
}

// The count is kept. Cutting 10 to 3 when 5 seconds have passed ends the count at the next running
// update. Frame timers do not read this value.
void Timer::ResetDuration(float newDuration) { timerDuration = newDuration; }

void Timer::Cancel() {
  if (LogicNodeMgr::IsInitialized()) LogicNodeMgr::Instance()->DetachLogic(this);
}

void Timer::OnUpdate() {
  if (!bIsEnable || !isAccuming) return;
  if (timerType == TimerType::Time) {
    timerAccum += engine::Time::deltaTime();
    // Landing exactly on the length does not end the count; the next update that adds time does.
    isAccuming = timerAccum <= timerDuration;
    float progress;
    if (timerAccum > timerDuration) {
      // A progress timer has no delayCallBack and a delay timer no progressCallBack, hence both
      // tests.
      if (delayCallBack) delayCallBack();
      // The callback may have changed the length; the count ends on the length it left.
      timerAccum = timerDuration;
      // The last report is exactly 1, however far the frame overshot the length.
      progress = 1;
    } else {
      // A zero length reads as done rather than as 0/0.
      progress = timerDuration > 0 ? timerAccum / timerDuration : 1.0f;
    }
    if (progressCallBack) progressCallBack(progress);
  } else {
    // A length of 3 calls back on the third running update; 0 or less calls back on the first.
    ++timerCurFrame;
    isAccuming = timerCurFrame < timerFrame;
    if (timerCurFrame >= timerFrame) {
      if (frameCallBack) frameCallBack();
      timerCurFrame = timerFrame;
    }
  }
  if (isAccuming) return;
  switch (timerMode) {
    // Cancel comes last on this path: no member is used after the detach.
    case TimerMode::Once: Cancel(); break;
    case TimerMode::Loop:
      // Read again because the callback may have disabled the timer. It then stays stopped at its
      // end, and enabling it alone does not restart it; Reset does.
      if (bIsEnable) {
        // Overshoot is dropped: length 1 with 0.3 s frames fires at 1.2 and counts again from 0,
        // not 0.2.
        Rewind();
        isAccuming = true;
      }
      break;
    case TimerMode::LoopStop:
      // Back at 0, the count is below a positive length again, so Resume can start the next round.
      if (bIsEnable) Rewind();
      isAccuming = false;
      break;
  }
}
