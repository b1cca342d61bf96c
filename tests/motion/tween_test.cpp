/*
 * Steps an engine by hand in fixed time slices and checks easing curves, tweens and sequences
 * against values worked out on paper. A test that needs time first constructs an Engine, then
 * creates objects and tweens through static calls, and advances with Frame so that progress
 * depends on no real clock. Callbacks write to local counters or logs, which are compared once the
 * frames have run. The rotation test instead recomputes its expected pose in every frame with a
 * separate plain function and demands exact equality.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/motion/Tweens.h"

using namespace engine;

namespace {
// Ten frames make one second, so the durations in these tests can be read as frame counts: 0.5 s
// is 5 frames.
constexpr double kDt = 0.1;

Transform* Make(const char* name) { return GameObject::Create(name)->transform(); }

// Advances n frames of dt seconds each; zero or a negative n does nothing. Callers that track
// absolute frame numbers pass the difference from the last stop.
void Frames(Engine& e, int n, double dt = kDt) {
  for (int i = 0; i < n; ++i) e.Frame(dt);
}
}  // namespace

TEST(Eases, KnownValuesAtStartMiddleAndEnd) {
  struct Case {
    Ease ease;
    float mid;
  };
  // Rows can be checked by hand: InQuad at 0.5 is 0.25, and its Out partner is one minus that,
  // 0.75. The same mirror holds for Back, whose -0.0876975 and 1.0876975 also show that a curve
  // may leave the 0 to 1 range. InOut curves cross at 0.5.
  const Case cases[] = {
      {Ease::Linear, 0.5f},          {Ease::InSine, 0.2928932f},    {Ease::OutSine, 0.7071068f},
      {Ease::InOutSine, 0.5f},       {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
      {Ease::InOutQuad, 0.5f},       {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
      {Ease::InOutCubic, 0.5f},      {Ease::InQuart, 0.0625f},      {Ease::OutQuart, 0.9375f},
      {Ease::InOutQuart, 0.5f},      {Ease::InQuint, 0.03125f},     {Ease::OutQuint, 0.96875f},
      {Ease::InOutQuint, 0.5f},      {Ease::InExpo, 0.03125f},      {Ease::OutExpo, 0.96875f},
      {Ease::InOutExpo, 0.5f},       {Ease::InCirc, 0.1339746f},    {Ease::OutCirc, 0.8660254f},
      {Ease::InOutCirc, 0.5f},       {Ease::InBack, -0.0876975f},   {Ease::OutBack, 1.0876975f},
      {Ease::InOutBack, 0.5f},       {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
      {Ease::InOutElastic, 0.5f},    {Ease::InBounce, 0.234375f},   {Ease::OutBounce, 0.765625f},
      {Ease::InOutBounce, 0.5f},
  };
  // Compares only the number of rows, so adding an ease without a row stops the build, while a
  // duplicated row would not be noticed here.
  static_assert(std::size(cases) == Easing::kCount, "every ease has a row");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(Easing::Name(c.ease)));
    // The ends need to be practically exact, since this macro allows just a few units in the last
    // place. An exponential curve left at 2^-10, about 0.001, at the start would fail.
    EXPECT_FLOAT_EQ(Easing::Evaluate(c.ease, 0.0f), 0.0f);
    EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.mid, 1e-5f);
    EXPECT_FLOAT_EQ(Easing::Evaluate(c.ease, 1.0f), 1.0f);
    // Round trip through the name; an empty result compares unequal to any ease, so an unknown
    // name fails here too.
    EXPECT_EQ(Easing::FromName(Easing::Name(c.ease)), c.ease);
  }
}

// The lookup has to disregard letter case, dashes, underscores and a leading "ease". Unknown and
// empty names give an empty optional rather than falling back to a default curve.
TEST(Eases, NamesInEveryUsualSpelling) {
  EXPECT_EQ(Easing::FromName("OutQuad"), Ease::OutQuad);
  EXPECT_EQ(Easing::FromName("easeOutQuad"), Ease::OutQuad);
  EXPECT_EQ(Easing::FromName("out-quad"), Ease::OutQuad);
  EXPECT_EQ(Easing::FromName("OUT_QUAD"), Ease::OutQuad);
  EXPECT_EQ(Easing::FromName("linear"), Ease::Linear);
  EXPECT_FALSE(Easing::FromName("OutWobble").has_value());
  EXPECT_FALSE(Easing::FromName("").has_value());
}

TEST(Tweens, SequenceTimingAgainstSteppedFrames) {
  Engine e;
  Transform* t = Make("Badge");
  std::vector<std::string> log;
  auto seq = Tweens::CreateSequence();
  // Join starts its tween together with the one appended before it, without lengthening the
  // sequence. The timeline is x from 0 to 1 s, y from 0 to 0.5 s, a pause until 1.5 s, the
  // callback at 1.5 s, then z until 2.5 s.
  seq->Append(Tweens::MoveX(t, 10, 1.0f)->SetEase(Ease::Linear))
      .Join(Tweens::MoveY(t, 5, 0.5f)->SetEase(Ease::Linear).OnComplete([&] { log.push_back("y"); }))
      .AppendInterval(0.5f)
      .AppendCallback([&] { log.push_back("cb@" + std::to_string(Time::frameCount())); })
      .Append(Tweens::MoveZ(t, 2, 1.0f)->SetEase(Ease::Linear));
  seq->OnComplete([&] { log.push_back("done@" + std::to_string(Time::frameCount())); });
  EXPECT_FLOAT_EQ(seq->Duration(), 2.5f);
  EXPECT_EQ(Tweens::activeCount(), 1);  // the parts are the sequence's now

  struct Row {
    int frame;
    float x, y, z;
  };
  // Each row gives a frame and the position due after it. Frame 14 lies in the pause, so nothing
  // moves; frame 20 is 2.0 s, half-way through the z move, hence 1 of 2.
  const Row rows[] = {{3, 3, 3, 0}, {5, 5, 5, 0}, {10, 10, 5, 0}, {14, 10, 5, 0}, {20, 10, 5, 1}, {25, 10, 5, 2}};
  int frame = 0;
  for (const Row& r : rows) {
    Frames(e, r.frame - frame);
    frame = r.frame;
    SCOPED_TRACE(r.frame);
    EXPECT_NEAR(t->position().x, r.x, 1e-4f);
    EXPECT_NEAR(t->position().y, r.y, 1e-4f);
    EXPECT_NEAR(t->position().z, r.z, 1e-4f);
  }
  // Also pins down order and timing: y ends at 0.5 s, the callback runs in the frame that reaches
  // 1.5 s, and completion comes in the frame that reaches 2.5 s.
  EXPECT_EQ(log, (std::vector<std::string>{"y", "cb@15", "done@25"}));
  EXPECT_FALSE(seq->IsActive());
  EXPECT_EQ(Tweens::activeCount(), 0);
}

TEST(Tweens, SequenceInsertPrependAndRestartLoops) {
  Engine e;
  Transform* t = Make("Star");
  std::vector<std::string> log;
  auto seq = Tweens::CreateSequence();
  // PrependInterval pushes back what is already there: the move shifts from 0-0.4 s to 0.2-0.6 s
  // and the scale from 0.2-0.4 s to 0.4-0.6 s. The callback is inserted after that, so its time 0
  // is the start of the whole sequence. Reordering these calls would change the timeline.
  seq->Append(Tweens::LocalMoveX(t, 1, 0.4f)->SetEase(Ease::Linear))
      .Insert(0.2f, Tweens::Scale(t, 3.0f, 0.2f)->SetEase(Ease::Linear))
      .PrependInterval(0.2f)
      .InsertCallback(0.0f, [&] { log.push_back("start"); });
  seq->SetLoops(2, LoopType::Restart);
  // Passing false leaves the loops out: one pass is 0.6 s, while both passes take 1.2 s.
  EXPECT_FLOAT_EQ(seq->Duration(false), 0.6f);
  Frames(e, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"start"}));
  EXPECT_NEAR(t->localPosition().x, 0.0f, 1e-4f);  // still in the prepended interval
  Frames(e, 3);                                     // 0.4: x half-way, scale started at 0.4
  EXPECT_NEAR(t->localPosition().x, 0.5f, 1e-4f);
  EXPECT_NEAR(t->localScale().x, 1.0f, 1e-4f);
  Frames(e, 2);  // 0.6: end of the first loop
  // A frame landing exactly on the loop boundary shows the end of the finished loop, not the start
  // of the next one.
  EXPECT_NEAR(t->localPosition().x, 1.0f, 1e-4f);
  EXPECT_NEAR(t->localScale().x, 3.0f, 1e-4f);
  Frames(e, 1);  // second loop: back at the start values
  EXPECT_EQ(log, (std::vector<std::string>{"start", "start"}));
  EXPECT_NEAR(t->localPosition().x, 0.0f, 1e-4f);
  EXPECT_NEAR(t->localScale().x, 1.0f, 1e-4f);
  // Twelve frames in total, 1.2 s, which is the end of the second and last loop.
  Frames(e, 5);
  EXPECT_NEAR(t->localPosition().x, 1.0f, 1e-4f);
  EXPECT_FALSE(seq->IsActive());
}

TEST(Tweens, SpeedBasedDurationIsDistanceOverSpeed) {
  struct Case {
    const char* what;
    float speed;
    float expectDuration;
  };
  const Case cases[] = {{"move 5 units at 10/s", 10, 0.5f}, {"move 5 units at 2.5/s", 2.5f, 2.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine e;
    Transform* t = Make("Rig");
    bool done = false;
    // With SetSpeedBased the last argument is a speed, not a duration. The target (3, 4, 0) is 5
    // units from the origin, so 10 units per second gives 0.5 s and 2.5 gives 2 s.
    auto tw = Tweens::Move(t, {3, 4, 0}, c.speed);
    tw->SetSpeedBased().SetEase(Ease::Linear).OnComplete([&] { done = true; });
    // Adding 0.5 before the cast rounds to the nearest frame; a quotient slightly below 5 would
    // otherwise be cut to 4.
    const int frames = static_cast<int>(c.expectDuration / kDt + 0.5);
    // Stopping one frame early proves the tween isn't finished too soon: in the first case 4 of 5
    // frames have covered 4 of the 5 units.
    Frames(e, frames - 1);
    EXPECT_FLOAT_EQ(tw->Duration(), c.expectDuration);
    EXPECT_FALSE(done);
    EXPECT_NEAR(glm::length(t->position()), 5.0f * (frames - 1) / frames, 1e-3f);
    Frames(e, 1);
    EXPECT_TRUE(done);
    EXPECT_NEAR(t->position().x, 3.0f, 1e-5f);
  }
  // Rotations go by degrees per second, measured from where the turn starts after its delay.
  Engine e;
  Transform* t = Make("Door");
  auto tw = Tweens::LocalRotate(t, Vector3(0, 90, 0), 45.0f);
  tw->SetSpeedBased().SetDelay(0.5f);
  Frames(e, 2);
  t->SetLocalEulerAngles({0, 45, 0});  // moved during the delay: only 45 degrees are left
  // Six frames are 0.6 s, past the 0.5 s delay, so the duration is now settled: 45 degrees at 45
  // per second is 1 s. Measuring from the pose at creation would have given 2 s.
  Frames(e, 4);
  EXPECT_NEAR(tw->Duration(), 1.0f, 1e-4f);
}

TEST(Tweens, KilledTweenNeverCompletes) {
  Engine e;
  Transform* t = Make("Camera rig");
  int completes = 0, kills = 0;
  auto move = Tweens::Move(t, {10, 0, 0}, 1.0f);
  move->SetEase(Ease::Linear).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
  Frames(e, 5);
  EXPECT_EQ(Tweens::KillTweensOf(t), 1);
  // Brings the total to 1.5 s, beyond the tween's 1 s length, so a tween that was still running
  // would have completed by now.
  Frames(e, 10);
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(kills, 1);
  EXPECT_NEAR(t->position().x, 5.0f, 1e-4f);  // stays where the kill left it
  EXPECT_FALSE(move->IsActive());
  move->Kill(true);  // a dead tween stays dead
  EXPECT_EQ(completes, 0);

  // Kill with completion jumps to the end and completes once.
  auto grow = Tweens::Scale(t, 2.0f, 1.0f);
  grow->OnComplete([&] { ++completes; });
  Frames(e, 2);
  Tweens::KillTweensOf(t, true);
  EXPECT_EQ(completes, 1);
  EXPECT_FLOAT_EQ(t->localScale().y, 2.0f);
  Frames(e, 20);
  EXPECT_EQ(completes, 1);
}

TEST(Tweens, DestroyedTargetEndsSilently) {
  Engine e;
  GameObject* go = GameObject::Create("Money label");
  Transform* t = go->transform();
  int calls = 0;
  auto tw = Tweens::MoveY(t, 3, 1.0f);
  // All three callbacks share one counter, so a single comparison after the destruction shows that
  // none of them ran, OnKill included.
  tw->OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
  // A sequence whose part loses its target drops its later callbacks too.
  GameObject* other = GameObject::Create("Badge");
  int seqCalls = 0;
  auto seq = Tweens::CreateSequence();
  seq->Append(Tweens::Scale(other->transform(), 2.0f, 1.0f)).AppendCallback([&] { ++seqCalls; });
  seq->OnComplete([&] { ++seqCalls; });
  Frames(e, 3);
  const int before = calls;
  Destroy(go);
  Destroy(other);
  // Two seconds outlast both 1 s tweens, giving any late completion or sequence callback time to
  // show up.
  Frames(e, 20);
  EXPECT_EQ(calls, before);
  EXPECT_EQ(seqCalls, 0);
  EXPECT_FALSE(tw->IsActive());
  EXPECT_FALSE(tw->IsComplete());
  EXPECT_FALSE(seq->IsActive());
  EXPECT_EQ(Tweens::activeCount(), 0);
}

TEST(Tweens, UnscaledRunsAtTimeScaleZeroScaledStops) {
  Engine e;
  Transform* bar = Make("Loading bar");
  Transform* world = Make("World");
  bool loaded = false;
  // SetUpdate(true) makes this tween run on unscaled time, so it can finish while the scale is 0
  // and its completion can start time again. The world tween moves only because of that callback.
  Tweens::LocalMoveX(bar, 1, 0.3f)->SetUpdate(true).SetEase(Ease::Linear).OnComplete([&] {
    loaded = true;
    Time::SetTimeScale(1);
  });
  Tweens::LocalMoveX(world, 1, 0.3f)->SetEase(Ease::Linear);
  Time::SetTimeScale(0);
  Frames(e, 2);
  EXPECT_NEAR(bar->localPosition().x, 2.0f / 3.0f, 1e-4f);
  EXPECT_FLOAT_EQ(world->localPosition().x, 0.0f);
  Frames(e, 1);
  EXPECT_TRUE(loaded);
  Frames(e, 3);
  EXPECT_NEAR(world->localPosition().x, 1.0f, 1e-4f);
}

TEST(Tweens, LoopTypes) {
  struct Case {
    const char* what;
    int loops;
    LoopType type;
    std::vector<float> valueAfterFrames;  // one per 0.1 s frame, linear 0 -> 1 over 0.2 s
    bool activeAtEnd;
  };
  // One loop lasts two frames. Yoyo counts the way back as a loop, so two loops end at 0;
  // Incremental starts each loop where the last ended and so reaches 3. Lists longer than the run,
  // such as 7 values for 6 frames, check that the final value holds afterwards.
  const Case cases[] = {
      {"restart", 3, LoopType::Restart, {0.5f, 1, 0.5f, 1, 0.5f, 1, 1}, false},
      {"yoyo", 2, LoopType::Yoyo, {0.5f, 1, 0.5f, 0, 0, 0}, false},
      {"incremental", 3, LoopType::Incremental, {0.5f, 1, 1.5f, 2, 2.5f, 3, 3}, false},
      {"forever yoyo", -1, LoopType::Yoyo, {0.5f, 1, 0.5f, 0, 0.5f, 1, 0.5f, 0, 0.5f}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine e;
    Transform* t = Make("Bird");
    int completes = 0;
    auto tw = Tweens::LocalMoveY(t, 1, 0.2f);
    tw->SetLoops(c.loops, c.type).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
    for (size_t i = 0; i < c.valueAfterFrames.size(); ++i) {
      e.Frame(kDt);
      EXPECT_NEAR(t->localPosition().y, c.valueAfterFrames[i], 1e-4f) << "after frame " << i + 1;
    }
    EXPECT_EQ(tw->IsActive(), c.activeAtEnd);
    // Completion is reported once for the whole run, not per loop, and not at all for an endless
    // tween.
    EXPECT_EQ(completes, c.activeAtEnd ? 0 : 1);
  }
}

TEST(Tweens, RotationModesAndLookAt) {
  Engine e;
  Transform* shortWay = Make("Wiggle");
  Transform* fullTurn = Make("Spark");
  Transform* looker = Make("Worker");
  Tweens::LocalRotate(shortWay, Vector3(0, 0, 270), 1.0f)->SetEase(Ease::Linear);
  // The start and end of a 360 degree turn are the same orientation, so without this mode the
  // short way would be no movement at all.
  Tweens::LocalRotate(fullTurn, Vector3(0, 0, 360), 1.0f, RotateMode::FastBeyond360)->SetEase(Ease::Linear);
  looker->SetPosition({1, 0, 1});
  Tweens::LookAt(looker, {1, 0, -5}, 0.5f);
  Frames(e, 5);
  EXPECT_NEAR(shortWay->localEulerAngles().z, 315.0f, 1e-2f);  // -90 the short way, half done
  EXPECT_NEAR(fullTurn->localEulerAngles().z, 180.0f, 1e-2f);
  Vector3 f = looker->forward();
  EXPECT_NEAR(f.z, -1.0f, 1e-4f);
  Frames(e, 5);
  EXPECT_NEAR(shortWay->localEulerAngles().z, 270.0f, 1e-2f);
  // Compares orientations by the angle between them, because a full turn could read as either 0 or
  // 360 in Euler angles.
  EXPECT_NEAR(Angle(fullTurn->localRotation(), Quaternion()), 0.0f, 1e-2f);
}

// The turn between a rotation tween's ends is worked out once, when it starts; every frame must
// show what working it out from the ends then and there gives, bit for bit.
Quaternion PlainTurn(const Quaternion& a, const Quaternion& b, float x) {
  Quaternion rel = glm::normalize(glm::inverse(a) * b);
  // q and -q are the same rotation; a non-negative w selects the turn of at most 180 degrees.
  if (rel.w < 0) rel = -rel;
  // Rounding can push w just above 1, where acos would return NaN.
  float angle = 2.0f * std::acos(std::fmin(1.0f, rel.w));
  float s = std::sqrt(std::fmax(0.0f, 1.0f - rel.w * rel.w));
  // s is the sine of half the angle. Near zero there is no usable axis and the division below
  // would blow up, so the end pose is returned.
  if (angle < 1e-6f || s < 1e-6f) return b;
  Vector3 axis(rel.x / s, rel.y / s, rel.z / s);
  return glm::normalize(a * glm::angleAxis(angle * x, axis));
}

TEST(Tweens, RotationsShowTheTurnBetweenTheirEndsEveryFrame) {
  struct Case {
    const char* what;
    Vector3 from, to;  // Euler degrees
    Ease ease;
    int loops;
    LoopType type;
    // When set, `to` is the point to face rather than a set of angles.
    bool lookAt;  // the end is worked out when the tween starts
  };
  const Case cases[] = {
      {"a quarter turn", {0, 0, 0}, {0, 90, 0}, Ease::Linear, 1, LoopType::Restart, false},
      {"almost half a turn about a tilted axis", {10, 20, 30}, {-60, 200, 5}, Ease::InOutSine, 1, LoopType::Restart, false},
      {"no turn at all", {0, 45, 0}, {0, 45, 0}, Ease::Linear, 1, LoopType::Restart, false},
      {"an overshooting ease", {0, 0, 0}, {0, 0, 120}, Ease::OutBack, 1, LoopType::Restart, false},
      {"restarting loops", {5, 0, 0}, {5, 70, 0}, Ease::InQuad, 3, LoopType::Restart, false},
      {"incremental loops turn on past the end", {0, 0, 0}, {30, 0, 0}, Ease::Linear, 3, LoopType::Incremental, false},
      {"a look-at", {0, 10, 0}, {4, 0, -3}, Ease::OutQuad, 1, LoopType::Restart, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine e;
    Transform* t = Make("Turner");
    Transform* plain = Make("Plain");
    t->SetLocalRotation(Euler(c.from));
    // Read back from the transform so that the reference starts from exactly the value the tween
    // will find.
    const Quaternion a = t->localRotation();
    const Quaternion b = c.lookAt ? LookRotation(c.to - t->position()) : Euler(c.to);
    TweenPtr tw = c.lookAt ? Tweens::LookAt(t, c.to, 1.0f) : Tweens::LocalRotate(t, b, 1.0f);
    tw->SetEase(c.ease).SetLoops(c.loops, c.type);
    // Each loop lasts 1 s, or 10 frames; the two extra frames check that the final pose stays put.
    for (int frame = 0; frame < 10 * c.loops + 2; ++frame) {
      e.Frame(kDt);
      const float inLoop = tw->Elapsed(false);
      // With 1 s loops the two elapsed times differ by the number of finished loops, and rounding
      // removes float noise. For the incremental case at 1.5 s this gives loop 1 plus 0.5, so 1.5
      // times 30 degrees.
      const long loop = std::lround(tw->Elapsed(true) - inLoop);
      const float eased = Easing::Evaluate(c.ease, inLoop);
      // The expected pose passes through a second transform, so whatever storing a rotation does
      // to it applies to both sides of the exact comparison.
      plain->SetLocalRotation(PlainTurn(a, b, c.type == LoopType::Incremental ? static_cast<float>(loop) + eased : eased));
      const Quaternion got = t->localRotation(), want = plain->localRotation();
      EXPECT_TRUE(got.x == want.x && got.y == want.y && got.z == want.z && got.w == want.w) << "frame " << frame;
    }
  }
}

TEST(Tweens, StartInTheirFrameAndCountFromTheNext) {
  Engine e;
  struct Popper : Behaviour {
    bool done = false;
    void Update() override {
      // Update runs every frame; without this guard new tweens would be added each time.
      if (done) return;
      done = true;
      // A zero-length scale shows at once: before this frame is drawn.
      Tweens::Scale(transform(), 0.0f, 0.0f);
      Tweens::LocalMoveX(transform(), 1, 0.3f)->SetEase(Ease::Linear);
    }
  };
  GameObject* go = GameObject::Create("Bubble");
  go->AddComponent<Popper>();
  e.Frame(kDt);
  EXPECT_FLOAT_EQ(go->transform()->localScale().x, 0.0f);
  // The frame in which Update creates the move does not count towards it, otherwise x would
  // already be a third of the way. The next three frames supply the full 0.3 s.
  EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 0.0f);
  Frames(e, 3);
  EXPECT_NEAR(go->transform()->localPosition().x, 1.0f, 1e-4f);
}

TEST(Tweens, CallbacksMayMakeAndKillTweens) {
  Engine e;
  Transform* t = Make("Note");
  Transform* other = Make("Other");
  std::vector<std::string> log;
  // Ends in the second frame, and from inside its own completion kills one tween and starts
  // another on the same target. The kill callback runs within KillTweensOf, so "other killed" is
  // logged before "fall", which follows two frames later.
  Tweens::LocalMoveY(t, 1, 0.2f)->OnComplete([&] {
    log.push_back("rise");
    Tweens::KillTweensOf(other);
    Tweens::LocalMoveY(t, 0, 0.2f)->OnComplete([&] { log.push_back("fall"); });
  });
  Tweens::LocalMoveX(other, 5, 10.0f)->OnKill([&] { log.push_back("other killed"); });
  auto self = Tweens::LocalMoveZ(t, 1, 1.0f);
  // Kills itself during its own update as soon as z passes 0.25. The lambda holds the handle by
  // reference, so `self` must stay in scope while the tween runs.
  self->OnUpdate([&] {
    if (t->localPosition().z > 0.25f) self->Kill();
  });
  Frames(e, 6);
  EXPECT_EQ(log, (std::vector<std::string>{"rise", "other killed", "fall"}));
  EXPECT_NEAR(t->localPosition().y, 0.0f, 1e-5f);
  EXPECT_LT(t->localPosition().z, 0.5f);
  // The other tween was 10 s long, so after 0.6 s only the kill can have ended it.
  EXPECT_EQ(Tweens::activeCount(), 0);
}

TEST(Tweens, GenericToAndCameraSize) {
  Engine e;
  GameObject* camGo = GameObject::Create("Main Camera");
  auto* cam = camGo->AddComponent<Camera>();
  cam->orthographic = true;
  cam->orthographicSize = 20;
  Tweens::OrthoSize(cam, 30, 0.5f)->SetEase(Ease::Linear);
  // A value owned by another component type, through getter and setter.
  struct Fill : Behaviour {
    float amount = 0;
  };
  auto* fill = GameObject::Create("Bar")->AddComponent<Fill>();
  Tweens::To(fill, [fill] { return fill->amount; }, [fill](const float& v) { fill->amount = v; }, 0.9f, 0.5f)
      ->SetEase(Ease::Linear);
  Color color = Color::White();
  Tweens::To([&] { return color; }, [&](const Color& c) { color = c; }, Color(1, 1, 1, 0), 0.5f)->SetEase(Ease::Linear);
  // After 0.2 of 0.5 s each value is 40 percent along: 20 to 30 gives 24, 0 to 0.9 gives 0.36, and
  // alpha from 1 to 0 gives 0.6.
  Frames(e, 2);
  EXPECT_NEAR(cam->orthographicSize, 24.0f, 1e-4f);
  EXPECT_NEAR(fill->amount, 0.36f, 1e-4f);
  EXPECT_NEAR(color.a, 0.6f, 1e-4f);
  Frames(e, 3);
  EXPECT_FLOAT_EQ(cam->orthographicSize, 30.0f);
  EXPECT_FLOAT_EQ(fill->amount, 0.9f);
  EXPECT_TRUE(Tweens::IsTweening(fill) == false);
}

TEST(Tweens, EachEngineHasItsOwnTweens) {
  {
    Engine e;
    // Five seconds long and never stepped, so it is still active when its engine goes out of
    // scope; the next engine must nevertheless start with a count of zero.
    Tweens::LocalMoveX(Make("A"), 1, 5.0f);
    EXPECT_EQ(Tweens::activeCount(), 1);
  }
  Engine e2;
  EXPECT_EQ(Tweens::activeCount(), 0);
  Transform* t = Make("B");
  Tweens::LocalMoveX(t, 1, 0.1f);
  e2.Frame(kDt);
  e2.Frame(kDt);
  EXPECT_FLOAT_EQ(t->localPosition().x, 1.0f);
}
