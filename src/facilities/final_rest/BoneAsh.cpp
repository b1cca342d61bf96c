/*
 * Builds a table of halls from the scene and moves urns through it. Init has to run first, because
 * the unlock, price and storage calls work on the halls it finds. ApplyIntoBoneAshRoom reserves a
 * place, IntoBoneAshRoom walks the family in, and StorageOfBoneAshe turns the reservation into a
 * saved, paid urn. A full hall is then counted down by BoneAshCooling and emptied by ResetBoneAsh.
 * Callers hold raw pointers into boneAshRooms, so the vector must not be refilled or resized while
 * families are on their way.
 */
#include "facilities/final_rest/BoneAsh.h"

#include <algorithm>

#include "config/BuildingLevelData.h"
#include "config/G.h"
#include "config/GameData.h"
#include "core/Counters.h"
#include "core/EffectManager.h"
#include "core/Log.h"
#include "core/ResourcesChannel.h"
#include "core/UIServices.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "facilities/arrivals/Actor.h"
#include "facilities/arrivals/ActorModel.h"
#include "facilities/final_rest/WhiteCar.h"
#include "facilities/final_rest/WingBuild.h"
#include "offers/AdPlacement.h"
#include "ui/BuildType.h"
#include "ui/CapacityText.h"
#include "ui/SceneCanvas.h"

namespace {
using engine::Transform;
using engine::Vector3;
constexpr int kCoolTimeData = 20031;
constexpr float kStoreTime = 2.0f;  // seconds, no service speed
}  // namespace

// BoneAshCooling adds 1 per call, so this interval is what makes its counter run in seconds.
void BoneAsh::Start() { wing::EverySecond(this, &BoneAsh::BoneAshCooling); }

void BoneAsh::Init() {
  // A second call changes nothing, which keeps hall pointers and reservations valid.
  if (!boneAshRooms.empty()) return;
  Transform* halls = transform()->Find("BoneAshRoom");
  if (!halls) return;
  SceneCanvas* canvas = UIServices::Current().GetSceneCanvas();
  const GameData* gd = G::dc.gd.get();
  int index = 0;
  std::vector<BoneAshRoom> made;
  for (Transform* r : halls->children()) {
    const std::string& name = r->gameObject()->name();
    // Compares the part before the first underscore, so "Room_2" passes. Other children are
    // skipped without using up a unit id.
    if (name.substr(0, name.find('_')) != "Room") continue;
    BoneAshRoom room;
    // Ids follow child order: 20011, 20012 and so on. The saves and unlocks are keyed by them, so
    // reordering the halls in the scene would swap their contents.
    room.unitId = unitIdIndex + index++;
    room.door = r->Find("Door");
    room.lockMaskTop = r->Find("blackmask");
    wing::Show(room.lockMaskTop.get(), true);
    room.lockMaskParent = r->Find("LockMask");
    room.storagePoint = r->Find("StoragePoint");
    room.sizeText = r->Find("SizeText");
    wing::Show(room.sizeText.get(), false);
    room.boxParent = r->Find("Boxes");
    // A room holds no more urns than it has boxes.
    if (Transform* boxes = room.boxParent.get())
      room.count = engine::PlayerPrefs::GetIntIn(Key(room.unitId), 0, 0, boxes->childCount());
    else
      room.count = std::max(0, engine::PlayerPrefs::GetInt(Key(room.unitId), 0));
    if (Transform* paths = r->Find("Path")) {
      for (Transform* p : paths->children()) room.paths.push_back(wing::ChildPositions(p));
      wing::Show(paths, false);
    }
    const Vector3 at = room.storagePoint ? room.storagePoint->position() : r->position();
    if (canvas) {
      room.bar = canvas->CreateBar(at + barPoint);
      const int unitId = room.unitId;
      // The board's callback keeps the unit id and looks the hall up when it fires; the local room
      // is moved into the vector below, so its address would dangle.
      engine::Ref<BoneAsh> self(this);
      room.timeText = canvas->CreateTimeText(
          at + timeTextPoint, gd ? gd->costSettingData.boneAshResetDiamondCost : 0,
          BuildingLevelData::GetTimeByDataID(kCoolTimeData),
          [self, unitId] {
            if (BoneAsh* b = self.get())
              if (BoneAshRoom* hall = b->RoomOf(unitId)) b->ResetBoneAsh(*hall);
          },
          BuildType::BoneAsh, AdPlacement::RewardBoneash, ResourcesChannel::BoneAshReset, true);
      wing::Show(room.timeText.get(), false);
    }
    made.push_back(std::move(room));
  }
  boneAshRooms = std::move(made);
  for (const auto& room : boneAshRooms) room.TextUpdata();
  CapacityUpdadta();
}

// Returns a pointer into boneAshRooms, or null for an unknown id.
BoneAshRoom* BoneAsh::RoomOf(int unitId) {
  for (auto& r : boneAshRooms)
    if (r.unitId == unitId) return &r;
  return nullptr;
}

void BoneAsh::AddBoneAshRoom(int unitId, int charge, bool isInit) {
  BoneAshRoom* room = RoomOf(unitId);
  if (!room) {
    if (!boneAshRooms.empty()) Log::Debug("BoneAsh: no hall {} to open", unitId);
    return;
  }
  // A hall that is already open keeps its charge here; InitBoneAshRoom is the call that changes
  // the price later.
  if (room->unlock) return;
  room->unlock = true;
  room->charge = charge;
  wing::Show(room->lockMaskTop.get(), false);
  // isInit keeps the unlock effect from playing while the scene is being restored.
  if (!isInit && room->lockMaskTop && !EffectManager::InstanceNull())
    EffectManager::Instance()->GetUnlockExp(room->lockMaskTop->position(), Vector3(90, 0, 0), 1);
}

void BoneAsh::InitBoneAshRoom(int unitId, int charge) {
  if (BoneAshRoom* room = RoomOf(unitId)) room->charge = charge;
}

void BoneAsh::InitBoneAshRoomSize(int columns, bool isInit) {
  // The old size is read before the shared one is overwritten, so UpdataBoxModel can tell new
  // columns from old. Four columns make 12 places.
  const int oldSize = BoneAshRoom::size;
  BoneAshRoom::size = std::max(0, columns) * 3;
  BoneAshRoomTextUpdta();
  UpdataBoxModel(BoneAshRoom::size, oldSize, isInit);
}

void BoneAshRoom::TextUpdata() const {
  if (Transform* t = sizeText.get())
    if (auto* label = t->gameObject()->GetComponent<engine::Text>())
      label->SetText(std::to_string(count) + "/" + std::to_string(size));
}

void BoneAsh::BoneAshRoomTextUpdta() {
  for (auto& room : boneAshRooms) {
    room.TextUpdata();
    // This is where a hall loaded full from the save starts to cool, so it must be unlocked before
    // the size is set. The size test is needed because at size 0 an empty hall also counts as
    // full.
    if (room.unlock && room.Full() && BoneAshRoom::size > 0) {
      room.cooling = true;
      wing::Show(room.timeText.get(), true);
    }
  }
  CapacityUpdadta();
}

void BoneAsh::CapacityUpdadta() {
  SceneCanvas* canvas = UIServices::Current().GetSceneCanvas();
  CapacityText* text = canvas ? canvas->capacityText.get() : nullptr;
  if (!text) return;
  // The counters are numbered from 1, the halls from 0.
  for (size_t r = 0; r < boneAshRooms.size(); ++r)
    text->SetCapacityBoneText(boneAshRooms[r].count, BoneAshRoom::size, static_cast<int>(r) + 1);
}

Transform* BoneAsh::GetBox(const BoneAshRoom& room, int k) const {
  Transform* parent = room.boxParent.get();
  if (!parent || k < 0) return nullptr;
  // The boxes are children in three rows of nine, while places fill column by column: places 0, 1,
  // 2 are children 0, 9, 18 and place 3 is child 1. Each place has its own box for 0 to 26.
  Transform* box = parent->GetChild(k / 3 + (k % 3) * 9);
  if (!box) Log::Debug("数组越界{}", k);
  return box;
}

void BoneAsh::UpdataBoxModel(int size, int oldSize, bool isInit) {
  for (auto& room : boneAshRooms)
    for (int k = 0; k < size; ++k) {
      // Only hides boxes past the stored count; stored urns are shown by UpgradeScene and
      // StorageOfBoneAshe.
      if (k >= room.count) wing::Show(GetBox(room, k), false);
      // The rest runs once per column, at its third place: k = 5 uncovers column 1. Growing from 3
      // to 6 places bursts there, but not at k = 2.
      if (k % 3 != 2) continue;
      Transform* cover = room.lockMaskParent ? room.lockMaskParent->GetChild(k / 3) : nullptr;
      wing::Show(cover, false);
      if (cover && k > oldSize && !isInit && !EffectManager::InstanceNull())
        EffectManager::Instance()->GetUnlockExp(cover->position() + Vector3(0, 1.2f, 0), Vector3(180, 0, 0), 0.3f);
    }
}

// The reservation counts as taken at once: with 3 places, 2 stored and 1 reserved the hall is
// full. The caller must follow up with IntoBoneAshRoom or CancelReservation, or the place stays
// blocked.
BoneAshRoom* BoneAsh::ApplyIntoBoneAshRoom() {
  for (auto& room : boneAshRooms)
    if (room.unlock && !room.Full()) {
      room.readyLoadCount += 1;
      return &room;
    }
  return nullptr;
}

void BoneAsh::CancelReservation(BoneAshRoom* room) {
  if (room && room->readyLoadCount > 0) room->readyLoadCount -= 1;
}

void BoneAsh::IntoBoneAshRoom(Actor* actor, BoneAshRoom* room) {
  if (!actor || !room) return;
  // Old actions are dropped first, so that the storing step queued below is the one that follows
  // this walk.
  actor->ActionClear();
  if (actor->actorModel) actor->actorModel->FaimlyActionClear();
  const std::vector<Vector3> in = room->paths.empty() ? std::vector<Vector3>{} : room->paths[0];
  actor->SetPath(in, false, false, true);
  if (actor->actorModel) actor->actorModel->FamilyFollow(in, true, true);
  engine::Ref<BoneAsh> self(this);
  engine::Ref<Actor> a(actor);
  // The hall and the visitor are held by Ref since either may go during the walk. The room pointer
  // is used only once the building that owns it is known to be alive.
  actor->action.emplace_back([self, a, room] {
    BoneAsh* b = self.get();
    Actor* v = a.get();
    if (!b || !v) return;
    v->DOLocalRotate(b->transform()->eulerAngles() + Vector3(0, 180, 0));
    b->StartRoutine(b->StorageOfBoneAshe(a, room), "StorageOfBoneAshe");
  });
}

// The Ref is taken by value so that it lives in the coroutine's frame across the waits.
engine::Routine BoneAsh::StorageOfBoneAshe(engine::Ref<Actor> actorRef, BoneAshRoom* room) {
  SceneCanvas* canvas = UIServices::Current().GetSceneCanvas();
  engine::GameObject* bar = room->bar.get();
  wing::Show(bar, true);
  float remaining = kStoreTime;
  for (;;) {
    remaining -= engine::Time::deltaTime();
    // The factor 0.5 is 1 / kStoreTime and must change with it: 2 seconds left shows 0, 1 second
    // shows 0.5.
    if (canvas && bar) canvas->SetBarProgress(bar, 1 - remaining * 0.5f);
    co_await engine::NextFrame();
    if (remaining <= 0) break;
  }
  wing::Show(bar, false);
  // Looked up after the waits, as the visitor may be gone. The urn is still counted and the fee
  // still booked then, without the VIP flag.
  Actor* actor = actorRef.get();
  if (actor)
    if (Actor* body = actor->relatedPerson.get(); body && body->actorModel) wing::Show(body->actorModel->boneAshBox.get(), false);
  const bool vip = actor && actor->IsVIP();
  const Vector3 at = bar ? bar->transform()->position() : transform()->position();
  wing::PayFee(BoneAshCharge(wing::BaseFee(room->charge, actor)), vip, ResourcesChannel::BoneAsh, at);
  // One reservation becomes one stored urn, so the sum that Full() tests stays the same: 2 stored
  // and 1 reserved become 3 and 0.
  room->readyLoadCount = std::max(0, room->readyLoadCount - 1);
  room->count += 1;
  // Only this hall may start cooling: another hall full by reservations stays as it is.
  room->TextUpdata();
  CapacityUpdadta();
  // count is already raised, so the new urn's place is count - 1.
  wing::Show(GetBox(*room, room->count - 1), true);
  engine::PlayerPrefs::SetInt(Key(room->unitId), room->count);
  Counters::Add("urns_stored", 1);
  // Reserved places count: the hall cools once stored and reserved reach its size.
  if (room->Full()) {
    room->cooling = true;
    wing::Show(room->timeText.get(), true);
  }
  // Without a visitor the routine ends here, after the bookkeeping is complete.
  if (!(actor = actorRef.get())) co_return;
  actor->PlayAnimation("Walk");
  const std::vector<Vector3> out = room->paths.size() > 1 ? room->paths[1] : std::vector<Vector3>{};
  actor->SetPath(out, false, false, true);
  if (actor->actorModel) actor->actorModel->FamilyFollow(out, false, true);
  // The buggy stand is looked up when the walk out ends, not when it starts.
  actor->action.emplace_back([actorRef] {
    if (Actor* v = actorRef.get())
      if (WhiteCar* stand = WhiteCar::FindLive()) stand->ApplyDriveCar(v);
  });
}

void BoneAsh::BoneAshCooling() {
  SceneCanvas* canvas = UIServices::Current().GetSceneCanvas();
  for (auto& room : boneAshRooms) {
    if (!room.unlock || !room.cooling) continue;
    room.curCoolingTime += 1;
    if (canvas && room.timeText) canvas->SetTimeText(room.timeText.get(), BoneAshRoom::coolTime - room.curCoolingTime, true);
    // With a cool time of 60 the hall empties on its 60th tick.
    if (room.curCoolingTime >= BoneAshRoom::coolTime) ResetBoneAsh(room);
    // The bursts come from one warm emitter per effect, so a full hall's smoke makes no objects.
    if (EffectManager::InstanceNull()) continue;
    for (int k = 0; k < BoneAshRoom::size; ++k)
      if (Transform* box = GetBox(room, k))
        EffectManager::Instance()->GetBoneAshSmokeExp(box->position() + transform()->forward(), 0.6f);
  }
}

// Reached from the timer and from the board. Reservations are left alone, so families on their way
// keep their places: 7 stored and 2 reserved of 9 become 0 and 2, with 7 free.
void BoneAsh::ResetBoneAsh(BoneAshRoom& room) {
  room.curCoolingTime = 0;
  room.count = 0;
  room.cooling = false;
  wing::Show(room.timeText.get(), false);
  for (int k = 0; k < BoneAshRoom::size; ++k) wing::Show(GetBox(room, k), false);
  engine::PlayerPrefs::SetInt(Key(room.unitId), 0);
  room.TextUpdata();
  CapacityUpdadta();
}

void BoneAsh::UpgradeScene(int level, bool isInit) {
  SceneBuildBase::UpgradeScene(level, isInit);
  // Makes urns restored from the save visible, as Init loads only their number.
  for (auto& room : boneAshRooms)
    for (int k = 0; k < room.count; ++k) wing::Show(GetBox(room, k), true);
}

bool BoneAsh::TryGetUpgradeFxPosition(int dataid, Vector3& position) const {
  Transform* slot = wing::SlotOf(buildIds, dataid);
  position = slot ? slot->position() + Vector3(-5, 0, -4.2f) : Vector3(0, 0, 0);
  // The pointer converts to the result: false when no slot has this id, with position set to zero.
  return slot;
}

bool BoneAsh::TryGetCameraPosition(int unitKey, int dataid, Vector3& target, float& size, CallBack& cb) {
  const Vector3 anchor = cameraOffsetPoint ? cameraOffsetPoint->position() : transform()->position();
  // The shared overview framing goes first; the cases below run only when it declines.
  if (wing::FrameOverview(anchor, Vector3(-20.6f, 20, 20.4f), 20, unitKey, dataid, target, size, lastTargetPosition, cb)) return true;
  size = 13;
  auto slot = [this](int id) { return wing::SlotOf(buildIds, id); };
  if (unitKey == 2001 && (dataid == 2 || dataid == 3)) {
    int id = 0;
    // UnitDataId turns the unit's general request into a concrete slot id, which both the camera
    // and the guide then use.
    Transform* s = wing::UnitDataId(20, 2001, dataid == 3, id) ? slot(id) : nullptr;
    if (!s) return false;
    target = s->position() + Vector3(-21.6f, 20, 12.4f);
    wing::Guide(cb, s->position() + Vector3(-3.8f, 0, -4.2f), 20, id, dataid == 3);
  } else if ((unitKey == 2002 || unitKey == 2003) && dataid == 1) {
    target = anchor + Vector3(-22.6f, 20, 22.4f);
    size = 23;
    // Unit 2002 gives guide id 20021 and unit 2003 gives 20031.
    wing::Guide(cb, anchor, 20, unitKey * 10 + 1);
  } else if (Transform* s = slot(dataid)) {
    target = s->position() + Vector3(-21.6f, 20, 12.4f);
  } else if (dataid == 20021 || dataid == 20031) {
    target = anchor + Vector3(-21.6f, 20, 21.4f);
    size = 22;
  } else {
    return wing::NoFraming(dataid);
  }
  // Remembered only for a framing made here; the failing branches return earlier and leave the
  // last target as it was.
  lastTargetPosition = target;
  return true;
}
