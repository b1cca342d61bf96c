/*
 * Runs the camera follow as a coroutine with two loops, approach and then watch. Both resolve the
 * mover afresh each frame, since it can be destroyed while the routine is suspended.
 */
#include "core/CustomerFollow.h"

#include "core/GameLinks.h"
#include "core/UIServices.h"
#include "engine/core/Transform.h"
#include "engine/core/Math.h"

namespace customer_follow {

// A mover at (10, 0, 5) is watched from (-2, 20, 17); its own height is ignored.
engine::Vector3 ViewOf(const engine::Vector3& at) { return engine::Vector3(at.x - 12, 20, at.z + 12); }

engine::Routine Follow(engine::Ref<engine::Transform> mover, std::function<bool(const engine::Transform&)> goesOn) {
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  UIServices& hub = UIServices::Current();
  hub.StopCameraMove();
  hub.MoveCameraSize(kSize, kZoomSeconds);
  hub.LockSceneTaps(true);
  // A flag left from an earlier touch would end the second loop at once.
  hub.ClearCameraUnFollow();
  auto aim = [&hub](const engine::Vector3& at) {
    const engine::Vector3 d = at - hub.CameraForward().value_or(engine::Vector3(0, 0, 0));
    return engine::Vector3(d.x * d.y * 0.05f, 20, d.z * 20 * 0.05f);
  };
  for (;;) {
    engine::Transform* a = mover.get();
    const auto camera = hub.CameraPosition();
    // Leaves by break, not co_return, so the tap lock below is still released when the mover or
    // camera is gone.
    if (!a || !camera) break;
    const engine::Vector3 target = aim(a->position());
    if (engine::Vec3::Distance(target, *camera) >= 1) break;
    hub.MoveCameraToTarget(a->position() + target - engine::Vector3(3, 0, 3), 0);
    co_await engine::NextFrame();
  }
  if (!GameLinks::IsNewbieGuide()) hub.LockSceneTaps(false);
  for (;;) {
    engine::Transform* a = mover.get();
    if (!a || hub.IsCameraUnFollow() || !goesOn(*a)) co_return;
    hub.MoveCameraToTarget(ViewOf(a->position()), kSpeed);
    co_await engine::NextFrame();
  }
}

}  // namespace customer_follow
