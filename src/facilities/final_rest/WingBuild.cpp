/*
 * Gives the wing's stations their common helpers: calls into the hub's links, walking corners, fee
 * arithmetic, slot lookup and camera framing. Each wrapper tests its link first, so a call made
 * before the hub has set it does nothing. A fare goes through BaseFee, then RatioFee, then PayFee,
 * with both results held within int range. The framing functions write the target and size, keep
 * the target in the station's `last` for a later request, and use Guide to extend the camera's
 * finish callback.
 */
#include "facilities/final_rest/WingBuild.h"

#include <algorithm>
#include <cmath>

#include "core/GameEventKey.h"
#include "core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "facilities/arrivals/Actor.h"
#include "facilities/arrivals/ActorModel.h"
#include "facilities/arrivals/BusSend.h"
#include "facilities/arrivals/Fees.h"
#include "managers/HandBookCtrl.h"

namespace wing {

void BuildWing(bool init) {
  if (buildLink) buildLink(init);
}

void TestHandBook(const std::string& word, int level) {
  if (HandBookCtrl* book = HandBookCtrl::FindLive()) book->TestConditions(word, level);
}

void ShowWingMarkers(bool show) {
  if (markersLink) markersLink(show);
}

engine::Vector3 Corner(const engine::Vector3& s, const engine::Vector3& t, const engine::Vector3& n) {
  return s + engine::Vec3::ProjectOnPlane(t - s, n);
}

std::vector<engine::Vector3> ChildPositions(const engine::Transform* root) {
  std::vector<engine::Vector3> out;
  if (!root) return out;
  for (const engine::Transform* c : root->children()) out.push_back(c->position());
  return out;
}

void Show(engine::Transform* t, bool shown) {
  if (t) t->gameObject()->SetActive(shown);
}

void Show(engine::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}

int BaseFee(int charge, const Actor* visitor) {
  // Widened to 64 bits before multiplying, so 2,000,000,000 times 3 is clamped to 2,147,483,647
  // instead of overflowing.
  const int64_t product = static_cast<int64_t>(charge) * (visitor ? visitor->GetProfitRatio() : 1);
  return static_cast<int>(std::clamp<int64_t>(product, INT32_MIN, INT32_MAX));
}

int RatioFee(int base, double ratio) {
  const double fee = std::trunc(ratio * static_cast<double>(base));
  // Only NaN differs from itself. It has to be caught here, because clamp would pass it on and
  // casting it to int is undefined.
  if (!(fee == fee)) return 0;
  return static_cast<int>(std::clamp(fee, -2147483648.0, 2147483647.0));
}

std::string Channel(bool vip, const char* channel) { return vip ? std::string("vip_") + channel : std::string(channel); }

void PayFee(int fee, bool vip, const char* channel, const engine::Vector3& at) { fees::Pay(fee, Channel(vip, channel), at, vip); }

// Followers that no longer exist are left out, so positions in the result can differ from those in
// `familys`.
std::vector<Actor*> Family(Actor* leader) {
  std::vector<Actor*> out;
  if (!leader || !leader->actorModel) return out;
  for (const auto& f : leader->actorModel->familys)
    if (Actor* a = f.get()) out.push_back(a);
  return out;
}

bool UnitDataId(int building, int unitId, bool highest, int& dataId) {
  return unitDataLink && unitDataLink(building, unitId, highest, dataId);
}

void Guide(CallBack& finish, const engine::Vector3& at, int building, int dataId, bool pointerNextFrame) {
  // Everything is captured by value, because the callback can run after the caller's variables are
  // gone.
  finish = Combine(std::move(finish), [at, building, dataId, pointerNextFrame] {
    BusSend(GameEventKey::TaskGoGuide, ParamList{at}, !pointerNextFrame);
    BusSend(GameEventKey::SetForceSelecteUnitUI, ParamList{building, dataId}, true);
  });
}

engine::Transform* SlotOf(const std::vector<BuildId>& slots, int id) {
  // A slot with the right id but no build is skipped, and the search goes on.
  for (const auto& b : slots)
    if (b.unitId == id && b.build) return b.build.get();
  return nullptr;
}

bool NoFraming(int dataid) {
  Log::Error("无法根据ID {},找到相机的偏移位置，请检查配置！", dataid);
  return false;
}

bool FrameOverview(const engine::Vector3& anchor, const engine::Vector3& offset, int building, int unitKey,
                   int dataid, engine::Vector3& target, float& size, engine::Vector3& last, CallBack& cb) {
  if (unitKey != building || dataid < -1 || dataid > 1) return false;
  // This request reads `last` without changing it, so repeating it gives the same view.
  if (dataid == -1) {
    target = last;
    size = 20;
    return true;
  }
  target = anchor + offset;
  size = 30;
  last = target;
  if (dataid == 1) Guide(cb, anchor, building, building);
  return true;
}

bool FrameStand(const engine::Vector3& anchor, int building, int unitA, int unitB, float near, float unitNear,
                int unitKey, int dataid, engine::Vector3& target, float& size, engine::Vector3& last, CallBack& cb) {
  using engine::Vector3;
  target = anchor + Vector3(-19.72f, 20, 19.156f);
  size = 23;
  // Only the overview and the unit cards set `record`. The default view and the -1 request leave
  // `last` alone, so -1 keeps returning to the latest recorded view.
  bool record = false;
  if (unitKey == building) {
    if (dataid == -1) {
      target = last;
      size = 20;
    } else if (dataid == 0 || dataid == 1) {
      target = anchor + Vector3(-17.72f, 20, near);
      size = 25;
      record = true;
      if (dataid == 1) Guide(cb, anchor, building, building);
    }
  } else if (unitKey == unitA || unitKey == unitB) {
    record = true;
    target = anchor + Vector3(-19.72f, 20, unitNear);
    size = 18;
    if (dataid == 1) {
      target += Vector3(8, 0, -8);
      size = 24;
      // Unit key 2101 selects data id 21011.
      Guide(cb, anchor, building, unitKey * 10 + 1);
    }
  }
  if (record) last = target;
  return true;
}

}  // namespace wing
