#pragma once
// What the crematorium wing's stations share: the hub's calls that build the wing's rooms and
// show its building markers (the hub fills them when it starts; empty: nothing is built or
// shown), the handbook call of the wing's opening, and the small geometry and fee helpers of its
// stations.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/CallBack.h"
#include "core/UIServices.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "facilities/arrivals/BuildId.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class Actor;

namespace wing {
// Builds the wing's rooms; init: at start, the upgrade controller places the units itself.
inline std::function<void(bool init)> buildLink;
// Shows or hides the scene's building markers of the wing.
inline std::function<void(bool show)> markersLink;
void BuildWing(bool init);
void TestHandBook(const std::string& word, int level);
void ShowWingMarkers(bool show);

// s plus the part of (t - s) in the plane normal to n: a right-angled corner.
engine::Vector3 Corner(const engine::Vector3& s, const engine::Vector3& t, const engine::Vector3& n);
std::vector<engine::Vector3> ChildPositions(const engine::Transform* root);
void Show(engine::Transform* t, bool shown);
void Show(engine::GameObject* go, bool shown);
// The base fee times the visitor's multiplier, in whole numbers and saturated.
int BaseFee(int charge, const Actor* visitor);
// trunc(base x the ratios), saturated.
int RatioFee(int base, double ratio);
// "vip_" + channel for a VIP, else channel.
std::string Channel(bool vip, const char* channel);
// Pays the fee where it was earned and counts it.
void PayFee(int fee, bool vip, const char* channel, const engine::Vector3& at);
// The leader's followers in list order.
std::vector<Actor*> Family(Actor* leader);
}  // namespace wing

namespace wing {
// The upgrade model of `building` names its next data id of `unitId` to buy (or its highest).
// The hub fills it; empty: none.
inline std::function<bool(int building, int unitId, bool highest, int& dataId)> unitDataLink;
bool UnitDataId(int building, int unitId, bool highest, int& dataId);
// Adds to the camera's finish: the task pointer at `at` (120), then the card to select (206).
void Guide(CallBack& finish, const engine::Vector3& at, int building, int dataId, bool pointerNextFrame = false);
}  // namespace wing

namespace wing {
// Hangs `step` of the station on the hub's once-a-second tick while the station lives.
template <class T>
void EverySecond(T* station, void (T::*step)()) {
  engine::Ref<T> self(station);
  UIServices::Current().AddPerSecond(
      [self, step] {
        if (T* t = self.get()) (t->*step)();
      },
      station);
}
// The slot that shows data id `id`; null when none does.
engine::Transform* SlotOf(const std::vector<BuildId>& slots, int id);
// A camera request no table row answers: said, and refused.
bool NoFraming(int dataid);
// The rows of a building's own key: -1 the last target (size 20), 0 and 1 the overview at the
// anchor plus `offset` (size 30), 1 with its guide. False when the request is not one of them.
bool FrameOverview(const engine::Vector3& anchor, const engine::Vector3& offset, int building, int unitKey,
                   int dataid, engine::Vector3& target, float& size, engine::Vector3& last, CallBack& cb);
// The camera rows of a stand with one anchor (waiting room, buggies): the building's overview,
// its guide, and its two units' cards, with the offsets of `near` and `unitNear`.
bool FrameStand(const engine::Vector3& anchor, int building, int unitA, int unitB, float near, float unitNear,
                int unitKey, int dataid, engine::Vector3& target, float& size, engine::Vector3& last, CallBack& cb);
}  // namespace wing
