/*
 * Moves a facility worker along a queue of world points and runs what depends on that walk: idle
 * strolls, speech bubbles, giving way to other workers and the tapped driver's burst of speed. The
 * path methods fill pathNode; Update has Move consume it from the front, and FireArrival is called
 * on frames that find it empty. They share `speed`: SetPath resets it on every call, so a caller
 * wanting another pace sets it afterwards, while holds, yields and boosts save a value to put
 * back.
 */
#include "facilities/arrivals/NPC.h"

#include <algorithm>

#include "core/EffectManager.h"
#include "core/Log.h"
#include "core/UIServices.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Random.h"
#include "engine/ui/Image.h"
#include "facilities/arrivals/AnimationName.h"
#include "facilities/arrivals/EmojiBubble.h"
#include "ui/SceneCanvas.h"

NPC::NPC() : npcModel(std::make_unique<NPCModel>()) {}
NPC::~NPC() = default;

void NPC::Awake() {
  ActorData::Awake();
  pathNode.clear();
  npcModel->npc = this;
  // An animator that is already set wins; otherwise the first direct child carrying one is taken,
  // and deeper descendants are not searched.
  if (!animator)
    for (engine::Transform* c : transform()->children())
      if (auto* a = c->gameObject()->GetComponent<engine::Animator>()) {
        animator = a;
        break;
      }
}

void NPC::Start() {
  // Replaces whatever runSpeed held before, and SetPath then gives doctors this pace instead of
  // walkSpeed.
  if (npcType == NPCType::Doctor) runSpeed = kDoctorRunSpeed;
}

void NPC::Update() {
  Move();
  const bool strolls = npcType == NPCType::Doctor || npcType == NPCType::Director || npcType == NPCType::Cremator;
  if (strolls && npcState == NPCState::Idle) {
    if (strollPath.empty()) return;
    idleTime += engine::Time::deltaTime();
    if (idleTime >= strollNeedTime) {
      idleTime = 0;
      npcState = NPCState::Stroll;
      // This is the length of the next pause, drawn as the current one ends. The + 1 makes
      // kStrollPauseMax itself a possible result, the upper bound being exclusive.
      strollNeedTime = static_cast<float>(engine::Random::Global().Range(kStrollPauseMin, kStrollPauseMax + 1));
      PlayAnimation(AnimationName::Walk);
      StrollPathRandom();
      action.push_back([this] {
        npcState = NPCState::Idle;
        PlayAnimation(AnimationName::Idle);
      });
    }
  }
  CarryBubble(emoji.get(), bubbleTurn_, bubblePlace_, emojiPosition);
}

void NPC::Move() {
  if (pathNode.empty()) {
    FireArrival();
    return;
  }
  const engine::Vector3 position = self->position();
  moveDistance = engine::Vec3::Distance(position, pathNode.front());
  const float step = Speed() * engine::Time::deltaTime();
  // Snapping stops the worker from overshooting and walking on along its fixed heading. At speed 2
  // and a 0.05 s frame the step is 0.1, so a node 0.08 away is taken at once and the other 0.02 is
  // dropped.
  if (moveDistance <= step) {
    memo::SetPosition(*self, pathNode.front());
    const engine::Vector3 reached = pathNode.front();
    pathNode.pop_front();
    if (!pathNode.empty()) {
      moveDirction = engine::Vec3::Normalized(pathNode.front() - reached);
      TurnToward(pathNode.front());
    }
  } else {
    // Workers keep the heading they took at the last point.
    memo::SetPosition(*self, position + moveDirction * step);
  }
  if (engine::Animator* anim = animator.get()) anim->SetSpeed(AnimatorSpeed());
}

// With `clear` false the points queue behind those still unwalked, so the heading is taken toward
// the old next node, not the first new one.
void NPC::SetPath(std::span<const engine::Vector3> points, bool clear) {
  if (clear) pathNode.clear();
  pathNode.insert(pathNode.end(), points.begin(), points.end());
  if (!pathNode.empty()) {
    moveDirction = engine::Vec3::Normalized(pathNode.front() - self->position());
    TurnToward(pathNode.front());
  }
  speed = npcType == NPCType::Doctor ? runSpeed : walkSpeed;
}

void NPC::SetPath(const engine::Vector3& point) { SetPath(std::span<const engine::Vector3>(&point, 1), false); }

// Destroyed or unset nodes are skipped, so the result can be shorter than pathList or empty.
// Positions are read now; moving a node later does not bend a path already laid.
std::vector<engine::Vector3> NPC::Positions(const NPCPath& p) {
  std::vector<engine::Vector3> out;
  out.reserve(p.pathList.size());
  for (const auto& m : p.pathList)
    if (engine::Transform* t = m.get()) out.push_back(t->position());
  return out;
}

void NPC::WalkPath(int index, bool reverse) {
  if (index < 0 || index >= static_cast<int>(path.size())) {
    Log::Warn("执行路径失败--->超过路径索引:" + std::to_string(index));
    return;
  }
  std::vector<engine::Vector3> points = Positions(path[static_cast<size_t>(index)]);
  if (points.empty()) {
    Log::Warn("执行路径失败--->当前没有节点:" + std::to_string(index));
    return;
  }
  if (reverse) std::reverse(points.begin(), points.end());
  SetPath(points, false);
  speed = runSpeed;
}

void NPC::StrollPathRandom() {
  if (strollPath.empty()) return;
  const int i = engine::Random::Global().Range(0, static_cast<int>(strollPath.size()));
  SetPath(Positions(strollPath[static_cast<size_t>(i)]), false);
  PlayAnimation(npcType == NPCType::Cremator ? AnimationName::Stroll : AnimationName::Walk);
  speed = walkSpeed * 0.5f;
}

void NPC::DelaySetPath(std::span<const engine::Vector3> points, float delay) {
  // The points are copied because the routine outlives this call, and a span could then refer to
  // storage that is gone.
  StartRoutine(DelaySetPath_(std::vector<engine::Vector3>(points.begin(), points.end()), delay), "DelaySetPath_");
}

engine::Routine NPC::DelaySetPath_(std::vector<engine::Vector3> points, float delay) {
  // The path is laid before the hold, so the worker already faces its first node while standing,
  // and `kept` picks up the speed SetPath chose.
  SetPath(points, false);
  const float kept = speed;
  if (delay > 0) speed = 0;
  co_await engine::WaitForSeconds(delay);
  // A yield begun during the hold kept its 0 as the speed to come back to: it gets the path's.
  if (stopMove) originSpeed = kept;
  else speed = kept;
}

engine::Routine NPC::Wait(float seconds, std::function<void()> callBack) {
  co_await engine::WaitForSeconds(seconds);
  if (callBack) callBack();
}

void NPC::DOLocalRotate(const engine::Vector3& euler) { engine::Tweens::LocalRotate(self, euler, rotateTime); }

void NPC::PlayAnimation(const std::string& state) {
  engine::Animator* anim = animator.get();
  if (anim && anim->enabled() && anim->gameObject()->activeInHierarchy()) anim->Play(state);
}

void NPC::IdleAnimation() { PlayAnimation(AnimationName::Idle); }
void NPC::WorkAnimation() { PlayAnimation(AnimationName::Work); }

void NPC::ShowEmoji(EmojiType type) {
  SceneCanvas* canvas = UIServices::Current().GetSceneCanvas();
  if (!emoji) {
    if (!canvas) return;
    emoji = canvas->CreateEmojiFrame(self->position(), type);
    emojiType = type;
    if (!emoji) return;
  } else {
    if (emoji->activeSelf() && type == EmojiType::Work && emojiType != EmojiType::Work) {
      // A work bubble never covers another one; the one shown just runs out.
      if (!IsInvoking("HideEmoji")) Invoke("HideEmoji", kHideEmojiDelay, [this] { HideEmoji(); });
      return;
    }
    if (type != emojiType) {
      emojiType = type;
      SetBubbleLook(*emoji, emojiImage, type, canvas);
    }
    if (!emoji->activeSelf()) emoji->SetActive(true);
  }
  if (!gameObject()->activeInHierarchy()) return;
  // Restarting the timer makes the bubble last kHideEmojiDelay from the latest request, not from
  // the first.
  CancelInvoke("HideEmoji");
  Invoke("HideEmoji", kHideEmojiDelay, [this] { HideEmoji(); });
}

void NPC::HideEmoji() {
  if (engine::GameObject* bubble = emoji.get()) bubble->SetActive(false);
}

void NPC::ShowBoxCollider() {
  if (auto* box = gameObject()->GetComponent<engine::BoxCollider>()) box->SetEnabled(true);
}
void NPC::HideBoxCollider() {
  if (auto* box = gameObject()->GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
}

void NPC::OnTriggerStay(engine::Collider* other) {
  // Most workers weigh nothing: they never give way, so who touched them is not looked up.
  if (meetWeight <= 0) return;
  NPC* o = other->gameObject()->GetComponent<NPC>();
  // The heavier of two weighted workers yields: between weights 1 and 3, the 3 stops and the 1
  // walks on. Equal weights stop neither.
  if (!o || o->meetWeight <= 0 || !(o->meetWeight < meetWeight)) return;
  // A pending recovery means speed is already 0. Saving it again would overwrite originSpeed with
  // 0 and the worker would never resume, so further contact only pushes the recovery back to
  // dazeTime after the last touch.
  if (IsInvoking("RecoverySpeed")) {
    CancelInvoke("RecoverySpeed");
  } else {
    originSpeed = speed;
    speed = 0;
    stopMove = true;
  }
  Invoke("RecoverySpeed", dazeTime, [this] { RecoverySpeed(); });
}

void NPC::RecoverySpeed() {
  if (!pathNode.empty()) moveDirction = engine::Vec3::Normalized(pathNode.front() - self->position());
  stopMove = false;
  speed = originSpeed;
}

void NPC::Clicked() {
  // isClicked blocks a second boost during the first, which would otherwise take the raised speed
  // as the one to return to.
  if (!gameObject()->activeInHierarchy() || isClicked || Speed() == 0 || npcType != NPCType::Driver) return;
  StartRoutine(Clicked_(), "Clicked_");
}

engine::Routine NPC::Clicked_() {
  isClicked = true;
  if (!EffectManager::InstanceNull()) EffectManager::Instance()->GetCharacterTrailExp(self, kTrailTime);
  const float start = speed;
  const float boost = kDriverBoost * walkSpeed;
  co_await Ramp(start, boost);
  co_await engine::WaitForSeconds(kBoostHold);
  co_await Ramp(boost, start);
  speed = start;
  co_await engine::NextFrame();
  isClicked = false;
}

engine::Routine NPC::Ramp(float from, float to) {
  for (float t = kBoostRamp; t > 0;) {
    t -= engine::Time::deltaTime();
    // The blend depends on the time left: 0.1 s left gives 0.5, halfway, and 0.2 s or more gives
    // `from`. The last frame can take t below zero, where the clamp holds the result at `to`.
    speed = from + (to - from) * std::clamp(1 - t * 5, 0.0f, 1.0f);
    co_await engine::NextFrame();
  }
}

NPCModel::NPCModel(NPC* worker) : npc(worker) {}
