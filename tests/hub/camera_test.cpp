// The scene camera of a world scene: tilt, pans within bounds that follow the zoom, pinch and
// wheel zoom, the glide, and scripted moves with their callbacks.
#include "HubFixture.h"
#include "core/CameraFocusPurpose.h"
#include "core/GameEventKey.h"
#include "core/UpdateCanmeraMsg.h"

using engine::Vector2;
using engine::Vector3;

namespace {
// Every test begins on a freshly started scene at orthographic size 20, the value the
// untouched-zoom checks expect. Root() reads the position that pans and focus moves change, so
// tests store it first and compare afterwards.
class CameraTest : public HubFixture {
 protected:
  void SetUp() override { Start(); }
  CameraManager& cam() { return *Camera(); }
  float Size() { return cam().CameraOrthoSize(); }
  Vector3 Root() { return cam().GetPosition(); }
};
}  // namespace

TEST_F(CameraTest, TheCameraLooksAlongTheFacilitiesFramingOffset) {
  const Vector3 forward = cam().self->forward();
  // Only the direction counts here, so the offset is normalized to length 1 before the two vectors
  // are subtracted.
  const Vector3 expected = engine::Vec3::Normalized(Vector3(15.6f, -20.0f, -15.22f));
  EXPECT_NEAR(glm::length(forward - expected), 0.0f, 1e-3f);
  EXPECT_TRUE(cam().camera->orthographic);
  EXPECT_EQ(engine::Camera::main(), cam().camera.get());
  EXPECT_EQ(cam().cameraRoot.get(), cam().transform()->parent());
}

TEST_F(CameraTest, PansStayInsideBoundsThatWidenAsTheViewZoomsIn) {
  // The size is written straight to the camera, so no zoom limit intervenes. The Step must come
  // before the position is read, because the pushes may leave the root outside until the frame
  // pulls it back.
  auto farthest = [&](float size) {
    cam().camera->orthographicSize = size;
    for (int i = 0; i < 50; ++i) cam().CameraMove(-2000, 0);  // far to the right, every step clamped late
    Step();
    return Root();
  };
  const Vector3 wide = farthest(30);
  const Vector3 close = farthest(10);
  // Each boundary vector packs the x range in (x, y) and the z range in (z, w). The checks use the
  // outer envelope of both vectors, so they hold whichever of the two is wider.
  const engine::Vector4 lo = cam().minBoundary, hi = cam().maxBoundary;
  for (const Vector3& p : {wide, close}) {
    EXPECT_GE(p.x, std::min(lo.x, hi.x) - 1e-3f);
    EXPECT_LE(p.x, std::max(lo.y, hi.y) + 1e-3f);
    EXPECT_GE(p.z, std::min(lo.z, hi.z) - 1e-3f);
    EXPECT_LE(p.z, std::max(lo.w, hi.w) + 1e-3f);
  }
  // At the closest zoom the view reaches farther out than at the widest.
  EXPECT_GT(glm::length(close - Vector3(-33.6f, 20, 19.22f)), glm::length(wide - Vector3(-33.6f, 20, 19.22f)));
  // Pans stay on the ground plane, so the height remains 20 however far the root is pushed.
  EXPECT_FLOAT_EQ(wide.y, 20.0f);
}

TEST_F(CameraTest, ADragMovesTheRootByTheZoomRatio) {
  const Vector3 start = Root();
  cam().CameraMove(54, 0);
  const float atTwenty = glm::length(Root() - start);
  // 54 pixels are a tenth of 540, the same width the pinch test divides by, so at size 20, where
  // the ratio is 1, the root travels 0.1 of moveSpeed.
  EXPECT_NEAR(atTwenty, 0.1f * cam().moveSpeed, 1e-3f);
  cam().SetCameraSize(-100000);  // to size 10: ratio 0.5
  // The start is read again after the zoom, so a shift caused by the zoom itself cannot count
  // towards the second drag.
  const Vector3 mid = Root();
  cam().CameraMove(54, 0);
  EXPECT_NEAR(glm::length(Root() - mid), atTwenty * 0.5f, 1e-3f);
}

TEST_F(CameraTest, PinchAndWheelZoomStopAtTenAndThirty) {
  Feed([](engine::InputState& in) { in.MouseWheel(5); });
  EXPECT_FLOAT_EQ(Size(), 10.0f);
  Feed([](engine::InputState& in) { in.MouseWheel(-5); });
  EXPECT_FLOAT_EQ(Size(), 30.0f);
  // The move ratio is the size divided by 20: 30 gives 1.5 here, and 10 gives the 0.5 of the drag
  // test.
  EXPECT_FLOAT_EQ(cam().cameraMoveRatio, 1.5f);

  // Two fingers spreading apart zoom in.
  Feed([](engine::InputState& in) {
    in.TouchDown(0, {200, 480});
    in.TouchDown(1, {340, 480});
  });
  Feed([](engine::InputState& in) {
    in.TouchMove(0, {100, 480});
    in.TouchMove(1, {440, 480});
  });
  // The gap between the fingers grows from 140 to 340 pixels, so by 200. That takes 20 * 200 /
  // 540, about 7.41, off the size and leaves about 22.59.
  EXPECT_NEAR(Size(), 30.0f - 20.0f * 200.0f / 540.0f, 1e-3f);
  // While two fingers are down a pinch must not pan as well, so dragging is switched off.
  EXPECT_FALSE(cam().isCanMoveCamera);
  // The gap grows by another 4200 pixels, worth about 156 units of size, so only the limit can
  // hold the result at 10.
  Feed([](engine::InputState& in) {
    in.TouchMove(0, {-2000, 480});
    in.TouchMove(1, {2540, 480});
  });
  EXPECT_FLOAT_EQ(Size(), 10.0f);

  // Scripted size changes may pass the limits.
  cam().MoveSizeByTime(50, 0.2f, nullptr, false);
  // A step is 0.02 s, so 15 steps cover 0.3 s and the 0.2 s move has ended.
  Step(15);
  EXPECT_FLOAT_EQ(Size(), 50.0f);
}

TEST_F(CameraTest, NoZoomWhileLockedOrDuringTheTutorial) {
  cam().SetScaleOrthoSize(false);
  Feed([](engine::InputState& in) { in.MouseWheel(5); });
  EXPECT_FLOAT_EQ(Size(), 20.0f);
  // The lock is lifted again so that the tutorial flag alone holds back the second wheel turn.
  cam().SetScaleOrthoSize(true);
  Hub()->m_bIsNewbieGuide = true;
  Feed([](engine::InputState& in) { in.MouseWheel(5); });
  EXPECT_FLOAT_EQ(Size(), 20.0f);
}

TEST_F(CameraTest, AFlickGlidesOnAndAVeryFastOneDoesNot) {
  // The drags leave behind the speed samples that StartInertialMove turns into a glide; it has to
  // be called after them.
  for (int i = 0; i < 5; ++i) cam().CameraMove(20, 0);
  cam().StartInertialMove();
  ASSERT_TRUE(cam().inertialMove);
  const Vector3 released = Root();
  Step(5);
  EXPECT_GT(glm::length(Root() - released), 0.1f);
  Step(300);
  EXPECT_FALSE(cam().inertialMove) << "the glide decays and stops";

  // The samples of the earlier drags are cleared first, so the single speed of 6 decides alone
  // that no glide starts.
  cam().CleanInertialMoveSpeeds();
  cam().InertialMoveSpeedsAdd(Vector3(6, 0, 0));
  cam().StartInertialMove();
  EXPECT_FALSE(cam().inertialMove);
}

TEST_F(CameraTest, AFocusMoveCancelledByADragNeverCallsBack) {
  const Vector3 target = Root() + Vector3(4, 0, -3);
  int calls = 0;
  cam().MoveToLookatPointByTime(target, 0.6f, [&] { ++calls; });
  // Ten steps are 0.2 s, so the drag arrives a third of the way into the 0.6 s move. The 60 steps
  // after it run well past the planned end, where a late callback would show.
  Step(10);
  Hub()->ControlStart({270, 480});
  Hub()->ControlMove({290, 480});
  Hub()->ControlEnd({290, 480});
  Step(60);
  EXPECT_EQ(calls, 0);
  // A zero vector means that no target is pending. If a cancelled move left its target here, the
  // next request for the same place would be dropped as a repeat.
  EXPECT_EQ(cam().lastTargetPostion, Vector3(0, 0, 0));

  // Left alone, the move arrives and calls back once; then the same target is taken again.
  cam().MoveToLookatPointByTime(target, 0.6f, [&] { ++calls; });
  // Adding 100 instead of 1 tells the callbacks apart: if this request were accepted, calls would
  // not end at 1.
  cam().MoveToLookatPointByTime(target, 0.6f, [&] { calls += 100; });  // same target: ignored
  Step(40);
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(glm::length(Root() - target), 0.0f, 1e-3f);
  EXPECT_EQ(cam().lastTargetPostion, Vector3(0, 0, 0));
}

TEST_F(CameraTest, AFocusOnTheOriginIsIgnoredWhileNoMoveRuns) {
  const Vector3 start = Root();
  int calls = 0;
  // The origin equals the zero that lastTargetPostion holds while idle, so the request looks like
  // a repeat of the current target. Its callback is dropped too, so a caller must not wait for it.
  cam().MoveToLookatPointByTime(Vector3(0, 0, 0), 0.2f, [&] { ++calls; });
  Step(20);
  EXPECT_EQ(Root(), start);
  EXPECT_EQ(calls, 0);
}

TEST_F(CameraTest, TheOverviewZoomOvershootsAndSettles) {
  int calls = 0;
  float sizeAtCallBack = 0;
  // The callback belongs to the end of the overshoot, not to the settling. The 0.4 s take 20
  // steps, so after 21 it has run once at 25.9, which is 0.9 past the target; the next 15 steps
  // bring the size back to 25.
  cam().MoveSizeByTime(25, 0.4f, [&] {
    ++calls;
    sizeAtCallBack = Size();
  }, true);
  Step(21);
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(sizeAtCallBack, 25.9f, 1e-3f);
  Step(15);
  EXPECT_FLOAT_EQ(Size(), 25.0f);
  // Zooming in with the stretch flag goes straight to the target.
  cam().MoveSizeByTime(15, 0.4f, nullptr, true);
  Step(25);
  EXPECT_FLOAT_EQ(Size(), 15.0f);
}

TEST_F(CameraTest, IgnoredWhileTheCameraUpdatesAreOff) {
  // Both requests are made with the flag off and last 0.2 s; 20 steps are twice that, so a move
  // that had started would be visible.
  cam().IsUpdateCamera = false;
  const Vector3 start = Root();
  cam().MoveToLookatPointByTime(start + Vector3(3, 0, 0), 0.2f, nullptr);
  cam().MoveSizeByTime(12, 0.2f, nullptr, false);
  Step(20);
  EXPECT_EQ(Root(), start);
  EXPECT_FLOAT_EQ(Size(), 20.0f);
}

TEST_F(CameraTest, ACameraRequestNoFacilityFramesLeavesTheViewButStopsFollowing) {
  const Vector3 start = Root();
  // The flag is cleared first, so finding it true at the end proves that the request set it.
  Hub()->m_bIsUnFollow = false;
  // Special places (22) have no facility to frame them.
  LogicNodeMgr::Instance()->SendEvent(GameEventKey::UpdateCamera,
                                      ParamList{UpdateCanmeraMsg(22, 22, CameraFocusPurpose::Overview)});
  Step(40);
  EXPECT_TRUE(Hub()->m_bIsUnFollow);
  EXPECT_EQ(Root(), start);
  EXPECT_FLOAT_EQ(Size(), 20.0f);
}
