/*
 * Pins down the exact frame in which timers fire, for delay, progress and frame timers in their
 * once, Loop and LoopStop modes. Timers are made through static calls and advance when the test
 * steps the engine with e.Frame; their callbacks record the frame number or the progress. Long
 * steps of 0.4 s or 0.5 s make the expected frames easy to work out by hand. The timers hang on
 * LogicNodeMgr as their root, so later tests also check when they are attached, released and lost
 * with their scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/LogicNodeMgr.h"
#include "core/Timer.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

using Mode = Timer::TimerMode;

namespace {

engine::EngineConfig LongFrames() {
  engine::EngineConfig config;
  config.maximumDeltaTime = 10;  // frames of 0.4 s and more stay as they are
  return config;
}

class Timers : public ::testing::Test {
 protected:
  engine::Engine e{LongFrames()};
  std::vector<int64_t> fired;

  Timer::DelayCallBack Record() {
    // Frames count from 1, so a recorded number says how many Frame calls the engine has had, the
    // current one included.
    return [this] { fired.push_back(engine::Time::frameCount()); };
  }
  void Run(int frames, double dt) {
    for (int i = 0; i < frames; ++i) e.Frame(dt);
  }
};

struct FireCase {
  float duration;
  double dt;
  int64_t frame;
};

TEST_F(Timers, DelayFiresInTheFirstFramePastItsDuration) {
  // The count has to pass the duration, not just reach it. In steps of 0.4 it reads 0.4, 0.8, 1.2
  // and fires in frame 3. In steps of 0.5 it equals 1.0 in frame 2 and so also fires in frame 3.
  for (FireCase c : {FireCase{1.0f, 0.4, 3}, FireCase{1.0f, 0.5, 3}, FireCase{0.1f, 0.5, 1}}) {
    // A new engine for each case, so that its frame numbers start again from 1.
    engine::Engine local(LongFrames());
    std::vector<int64_t> at;
    Timer::DelayTimer(c.duration, [&] { at.push_back(engine::Time::frameCount()); });
    for (int i = 0; i < 6; ++i) local.Frame(c.dt);
    EXPECT_EQ(at, std::vector<int64_t>{c.frame}) << c.duration << " s in frames of " << c.dt;
  }
}

TEST_F(Timers, ProgressReachesOneAndReportsItAgainWhenItEnds) {
  std::vector<float> progress;
  Timer::ProgressTimer(1.0f, [&](float p) { progress.push_back(p); });
  Run(5, 0.5);
  // The counts are 0.5, 1.0 and 1.5. The second reaches the duration without ending the timer; the
  // third ends it and is limited to 1.
  EXPECT_EQ(progress, (std::vector<float>{0.5f, 1.0f, 1.0f}));
}

TEST_F(Timers, LoopStartsItsNextPeriodInTheNextFrame) {
  Timer::DelayTimer(2.0f, Record(), Mode::Loop);
  Run(15, 0.5);
  // Four steps reach 2.0 and the fifth passes it. The extra 0.5 is not carried over, so each
  // period takes five frames.
  EXPECT_EQ(fired, (std::vector<int64_t>{5, 10, 15}));
}

TEST_F(Timers, LoopStopWaitsRewoundForResetOrResume) {
  // The last argument makes the timer start out stopped, so nothing fires until Reset.
  auto t = Timer::DelayTimer(1.0f, Record(), Mode::LoopStop, false);
  Run(5, 0.5);
  EXPECT_TRUE(fired.empty());
  t->Reset();
  Run(8, 0.5);  // frames 6..13: fires in the third, then waits
  EXPECT_EQ(fired, std::vector<int64_t>{8});
  // Counting starts again in frame 14, so 1.5 is reached in frame 16.
  t->Reset();
  Run(3, 0.5);
  t->Resume();  // after the firing its count was rewound, so Resume starts a full period
  Run(3, 0.5);
  EXPECT_EQ(fired, (std::vector<int64_t>{8, 16, 19}));
}

TEST_F(Timers, ResumeDoesNothingOnceTheCountReachedTheDuration) {
  std::vector<float> progress;
  auto t = Timer::ProgressTimer(1.0f, [&](float p) { progress.push_back(p); });
  Run(2, 0.5);
  // The count stands at exactly 1.0 after two frames. Resume then has no effect, so the closing
  // second report of 1 never comes.
  t->Pause();
  t->Resume();
  Run(3, 0.5);
  EXPECT_EQ(progress, (std::vector<float>{0.5f, 1.0f}));
}

TEST_F(Timers, DisabledTimerIgnoresResetAndContinuesFromItsCount) {
  auto t = Timer::DelayTimer(1.0f, Record());
  Run(1, 0.5);
  t->SetIsEnabele(false);
  // Had this rewound the count, the timer would fire in frame 8 and not in frame 7.
  t->Reset();
  Run(4, 0.5);
  EXPECT_TRUE(fired.empty());
  t->SetIsEnabele(true);
  Run(3, 0.5);  // 0.5 counted before: 1.0, then 1.5 fires
  EXPECT_EQ(fired, std::vector<int64_t>{7});
}

TEST_F(Timers, ShorterDurationThanTheCountFiresInTheNextCountingFrame) {
  auto t = Timer::DelayTimer(5.0f, Record());
  Run(2, 0.5);
  // The count of 1.0 is kept and only the limit changes, so frame 3 already finds it past 0.5.
  t->ResetDuration(0.5f);
  Run(2, 0.5);
  EXPECT_EQ(fired, std::vector<int64_t>{3});
}

TEST_F(Timers, FrameTimerFiresInItsNthStep) {
  // Zero frames acts like one: the earliest firing is in the first step.
  for (auto [frames, expected] : {std::pair{0, 1}, std::pair{1, 1}, std::pair{3, 3}}) {
    engine::Engine local(LongFrames());
    std::vector<int64_t> at;
    Timer::FrameTimer(frames, [&] { at.push_back(engine::Time::frameCount()); });
    for (int i = 0; i < 5; ++i) local.Frame(0.02);
    EXPECT_EQ(at, std::vector<int64_t>{expected}) << frames << " frames";
  }
}

struct MakesTimer : IEventListener {
  // Has to be set before an event arrives, because calling an empty std::function throws.
  std::function<void()> make;
  bool HandleEvent(uint32_t, const ParamList*) override {
    make();
    return true;
  }
  int GetListenerPriority(uint32_t) override { return 0; }
};

TEST_F(Timers, MadeInsideAQueuedDeliveryItCountsFromTheNextFrameStep) {
  MakesTimer listener;
  listener.make = [&] { Timer::FrameTimer(2, Record()); };
  LogicNodeMgr::Instance()->AttachListener(7, &listener);
  LogicNodeMgr::Instance()->SendEvent(7);
  Run(5, 0.02);  // delivered in frame 2, attached in frame 3, fires in frame 4
  EXPECT_EQ(fired, std::vector<int64_t>{4});
}

TEST_F(Timers, NullCallbacksAreRefusedWithoutMakingARoot) {
  engine::LogCapture cap;
  EXPECT_EQ(Timer::DelayTimer(1, nullptr), nullptr);
  EXPECT_EQ(Timer::FrameTimer(1, nullptr), nullptr);
  EXPECT_EQ(Timer::ProgressTimer(1, nullptr), nullptr);
  ASSERT_EQ(cap.lines().size(), 3u);
  EXPECT_EQ(cap.lines()[0].text, "Timer::DelayTimer-> delayCallBack is Null");
  EXPECT_EQ(cap.lines()[1].text, "Timer::DelayTimer-> delayCallBack is Null");
  EXPECT_EQ(cap.lines()[2].text, "Timer::ProgressTimer-> progressCallBack is Null");
  EXPECT_EQ(cap.lines()[2].level, engine::LogLevel::Error);
  // The callback is checked before the root is asked for, so a refused call leaves no LogicNodeMgr
  // behind.
  EXPECT_FALSE(LogicNodeMgr::IsInitialized());
}

TEST_F(Timers, FinishedOnceTimerIsReleasedAtTheNextFrameStep) {
  // Only a weak pointer is kept, so the test does not itself hold the timer alive.
  std::weak_ptr<Timer> weak = Timer::DelayTimer(0.01f, Record());
  Run(1, 0.02);
  EXPECT_EQ(fired.size(), 1u);
  EXPECT_FALSE(weak.expired());  // its detach was asked for inside the root's phase
  Run(1, 0.02);
  EXPECT_TRUE(weak.expired());
}

TEST_F(Timers, TimersRunInTheOrderTheyWereMade) {
  std::vector<std::string> order;
  Timer::DelayTimer(0.01f, [&] { order.push_back("first"); });
  Timer::DelayTimer(0.01f, [&] { order.push_back("second"); });
  Run(1, 0.02);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
}

TEST_F(Timers, CancelledTimerNeverRunsAndTimersGoWithTheirScene) {
  auto cancelled = Timer::DelayTimer(0.5f, Record());
  // Cancelled before any frame has run. The 1.5 s that follow would otherwise be enough for its
  // 0.5 s.
  cancelled->Cancel();
  std::weak_ptr<Timer> held = Timer::DelayTimer(10.0f, Record());
  Run(3, 0.5);
  EXPECT_TRUE(fired.empty());
  EXPECT_FALSE(held.expired());

  engine::Scene* scene = e.activeScene();
  e.SetActiveScene(e.CreateScene("Next"));
  // The root goes with its scene and lets go of its timers, although held had most of its 10 s
  // left.
  e.UnloadScene(scene);
  EXPECT_TRUE(held.expired());
  cancelled->Cancel();  // no root: nothing happens, and none is made
  EXPECT_FALSE(LogicNodeMgr::IsInitialized());
}

}  // namespace
