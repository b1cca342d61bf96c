/*
 * Moves an actor along a queue of points, on foot or driving a car, and handles what happens on
 * the way. SetPath fills the queue and sets state, collider, weight and speed; Move takes one step
 * per frame and reports arrival once the queue is empty. When two actors touch, OnTriggerStay
 * stops the heavier one, FixedUpdate counts its wait down and RecoverySpeed restores the speed
 * kept in originSpeed. A click boost writes the same speed field, so it holds back while stopMove
 * is set. Models, bubble and flower hang on the actor and are managed here too.
 */
#include "facilities/arrivals/Actor.h"

#include "core/EffectManager.h"
#include "core/Log.h"
#include "core/UIServices.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "facilities/arrivals/ActorCar.h"
#include "facilities/arrivals/EmojiBubble.h"
#include "facilities/arrivals/Factory.h"
#include "ui/SceneCanvas.h"

namespace {
const engine::Vector3 kCorpsePosition{0, 1.325f, -0.916f};
const engine::Vector3 kCorpseEuler{-86.9f, 180, 0};
const engine::Vector3 kFlowerPosition{0.073f, 0, 0};
const engine::Vector3 kFlowerEuler{-68.1f, -25.11f, -145};

engine::Vector3 Toward(const engine::Vector3& from, const engine::Vector3& to) { return engine::Vec3::Normalized(to - from); }
}  // namespace

Actor::Actor() : actorModel(std::make_unique<ActorModel>()) {}
Actor::~Actor() = default;

// originSpeed starts as the current speed, so RecoverySpeed has a value to restore before any
// pause has saved one. The model gets a plain pointer back to this actor, which owns it.
void Actor::Awake() {
  ActorData::Awake();
  pathNode.clear();
  originSpeed = speed;
  boxCollider = gameObject()->GetComponent<engine::BoxCollider>();
  actorModel->actor = this;
}

void Actor::Update() {
  // Moving comes first, so the bubble is placed from this frame's position.
  Move();
  CarryBubble(emoji.get(), bubbleTurn_, bubblePlace_, emojiPosition);
}

void Actor::Move() {
  engine::Animator* anim = animator.get();
  if (anim) anim->SetSpeed(AnimatorSpeed());
  // An empty queue means standing still. This branch runs again on every frame until a new path
  // comes, so FireArrival is called repeatedly.
  if (pathNode.empty()) {
    Walk(false);
    if (actorState == ActorState::Sit) Sit(true);
    FireArrival();
    return;
  }
  const engine::Vector3 position = self->position();
  const engine::Vector3 target = pathNode.front();
  // Its length is Distance(position, target) to the bit, and all that Normalized divides by.
  const engine::Vector3 ahead = target - position;
  moveDistance = glm::length(ahead);
  const float step = Speed() * engine::Time::deltaTime();
  // Within one step the actor lands exactly on the point, so it can't overshoot and turn back. The
  // rest of the step is dropped: with a step of 0.2 and 0.05 to go, it moves 0.05 this frame.
  if (moveDistance <= step) {
    memo::SetPosition(*self, target);
    pathNode.pop_front();
    if (!pathNode.empty()) {
      moveDirction = Toward(target, pathNode.front());
      // A reversing car must face away from its next point, so it looks at that point mirrored
      // through the current one: at x = 5 and heading for 8, it faces 2.
      TurnToward(isBackCar ? 2.0f * target - pathNode.front() : pathNode.front());
    }
  } else {
    moveDirction = engine::Vec3::Normalized(ahead, moveDistance);
    memo::SetPosition(*self, position + moveDirction * step);
  }
  if (actorState == ActorState::Drive)
    if (engine::Transform* car = actorModel->car.get()) CarFollows(car);
}

void Actor::CarFollows(engine::Transform* car) {
  const engine::Vector3 position = self->position();
  const engine::Quaternion rotation = self->rotation();
  // While the car still holds the rotation written last, only its position needs writing.
  if (carTurn_.Holds(*car, rotation)) {
    memo::SetPosition(*car, position);
    return;
  }
  car->SetPositionAndRotation(position, rotation);
  carTurn_.Wrote(*car, rotation);
}

void Actor::SetPath(std::span<const engine::Vector3> points, bool isClear, bool isDrive, bool isCollision) {
  if (points.empty()) {
    // A path that was not found comes here as no points: keep going as before.
    Log::Warn("SetPath: no points for " + gameObject()->name());
    return;
  }
  // Without isClear the new points join the end, and the actor still heads for the oldest
  // remaining point first.
  if (isClear) pathNode.clear();
  ActorCar* car = actorCar.get();
  if (isDrive) {
    actorState = ActorState::Drive;
    SetTrigger(carColliderSize);
    StopRoutine("Clicked_");
    // Added to meetWeight when two actors meet, so a driver normally outweighs a walker and is the
    // one to wait.
    carWight = 100;
    speed = driveSpeed;
    if (car) car->Drive();
  } else {
    actorState = ActorState::Walk;
    SetTrigger(actorColliderSize);
    carWight = 0;
    speed = walkSpeed;
    if (car) car->CancelDrive();
  }
  SetMoverLayer(isCollision ? kMeetLayer : kQuietLayer);
  pathNode.insert(pathNode.end(), points.begin(), points.end());
  const engine::Vector3 position = self->position();
  moveDirction = Toward(position, pathNode.front());
  TurnToward(isBackCar ? 2.0f * position - pathNode.front() : pathNode.front());
  Walk(true);
  Sit(false);
  StandCry(false);
  if (stopMove) {
    // The yield runs out first; then the new path's speed applies.
    originSpeed = speed;
    speed = 0;
    Walk(false);
  }
}

void Actor::SetPath(const engine::Vector3& point, bool isClear, bool isDrive, bool isCollision) {
  // The one-point span borrows `point` only for this call; SetPath copies it into the queue.
  SetPath(std::span<const engine::Vector3>(&point, 1), isClear, isDrive, isCollision);
}

// Drops the running tweens too, so a turn that was under way doesn't go on after the path is gone.
void Actor::PathClear() {
  pathNode.clear();
  engine::Tweens::KillTweensOf(self);
}

void Actor::SetFlag(Flag flag, bool value) {
  // Set every frame by every mover: by id, so each name is hashed once per run.
  static const int ids[] = {engine::Animator::ParamId("Walk"), engine::Animator::ParamId("Sit"),
                            engine::Animator::ParamId("StandCry"), engine::Animator::ParamId("Idle")};
  if (engine::Animator* anim = animator.get()) anim->SetBool(ids[flag], value);
}

void Actor::PlayAnimation(const std::string& state) {
  if (!animator) animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
  if (engine::Animator* anim = animator.get()) anim->Play(state);
}

void Actor::DOLocalRotate(const engine::Vector3& euler) { engine::Tweens::LocalRotate(self, euler, rotateTime); }

void Actor::SetTrigger(const engine::Vector3& size) {
  if (engine::BoxCollider* box = boxCollider.get()) box->size = size;
}

void Actor::ShowBoxCollider() {
  if (engine::BoxCollider* box = boxCollider.get()) box->SetEnabled(true);
}
void Actor::HideBoxCollider() {
  if (engine::BoxCollider* box = boxCollider.get()) box->SetEnabled(false);
}

void Actor::FixedUpdate() {
  if (!stopMove) return;
  // Tested before the time is taken off, so the actor starts again on the step after the wait has
  // fallen below zero.
  if (cueDazeTime < 0) {
    stopMove = false;
    RecoverySpeed();
  } else {
    cueDazeTime -= engine::Time::fixedDeltaTime();
  }
}

void Actor::OnTriggerStay(engine::Collider* other) {
  // A negative meetWeight opts out of meetings. During a wait, contact renews it only in its first
  // half: with a dazeTime of 2, a touch at 1.5 left resets it to 2, while one at 0.9 is ignored
  // and the wait runs out.
  if (meetWeight < 0 || (stopMove && cueDazeTime <= dazeTime * 0.5f)) return;
  Actor* o = other->gameObject()->GetComponent<Actor>();
  if (!o || o->meetWeight < 0) return;
  // A driving mover carries its car's weight on top, so cars give way to people on foot.
  if (!(o->meetWeight + o->carWight < meetWeight + carWight)) return;
  if (stopMove) {
    speed = 0;
    cueDazeTime = dazeTime;
    return;
  }
  // Saved only when a wait begins; a renewed wait returns above, where speed is already 0 and
  // would overwrite the value to restore. A speed of 0 at this point falls back to walkSpeed.
  originSpeed = speed > 0 ? speed : walkSpeed;
  speed = 0;
  Walk(false);
  actorModel->LifterIdleWithLift();
  stopMove = true;
  cueDazeTime = dazeTime;
}

void Actor::RecoverySpeed() {
  // The direction is worked out again from where the actor stands now, as a new path may have been
  // set during the wait.
  if (!pathNode.empty()) moveDirction = Toward(self->position(), pathNode.front());
  speed = originSpeed;
  Walk(true);
  actorModel->LifterWalkWithLift();
}

void Actor::Clicked() {
  if (!gameObject()->activeInHierarchy() || isClicked || actorState == ActorState::Drive) return;
  StartRoutine(Clicked_(), "Clicked_");
}

engine::Routine Actor::Clicked_() {
  isClicked = true;
  // An actor with lifters is being carried, so the trail goes to each bearer instead, and the
  // boost is 0.5 lower.
  const bool carried = actorModel->lifters && !actorModel->lifters->empty();
  if (!EffectManager::InstanceNull()) {
    EffectManager* fx = EffectManager::Instance();
    if (carried) {
      for (const auto& l : *actorModel->lifters)
        if (Actor* bearer = l.get()) fx->GetCharacterTrailExp(bearer->transform(), kBoostTime);
    } else {
      fx->GetCharacterTrailExp(self, kBoostTime);
    }
  }
  // Multiplied here and divided by the same 3 at the end, so whatever pace was set before comes
  // back.
  animatorSpeed *= 3;
  const float boost = carried ? clickSpeed - 0.5f : clickSpeed;
  for (float left = kBoostTime; left > 0;) {
    // Skipped while the actor waits, or the boost would end the stop early. The boost time runs on
    // meanwhile.
    if (!stopMove) speed = boost;
    left -= engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
  while (stopMove) co_await engine::NextFrame();
  // Reached only after any wait has ended, because RecoverySpeed may bring back the boosted speed
  // and this has to be the later write.
  speed = walkSpeed;
  animatorSpeed /= 3;
  co_await engine::NextFrame();
  isClicked = false;
}

void Actor::ShowEmoji(EmojiType type) {
  SceneCanvas* canvas = UIServices::Current().GetSceneCanvas();
  if (!emoji) {
    if (!canvas) return;
    emoji = canvas->CreateEmojiFrame(self->position(), type);
    emojiType = type;
    if (!emoji) return;
  } else {
    if (!emoji->activeSelf()) emoji->SetActive(true);
    // A bubble that is already there is reused and gets a new look only when the type changes; a
    // fresh one was created with its type.
    if (type != emojiType) {
      emojiType = type;
      SetBubbleLook(*emoji, emojiImage, type, canvas);
    }
  }
  if (gameObject()->activeInHierarchy()) {
    // Cancels the earlier timer, so showing the bubble again gives it the full delay.
    CancelInvoke("HideEmoji");
    Invoke("HideEmoji", kHideEmojiDelay, [this] { HideEmoji(); });
  }
}

void Actor::HideEmoji() {
  if (engine::GameObject* bubble = emoji.get()) bubble->SetActive(false);
}

void Actor::SetEmojiPostion(const engine::Vector3& position) {
  if (engine::GameObject* bubble = emoji.get()) bubble->transform()->SetPosition(position);
}

void Actor::SetCharacterModel(engine::Transform* character, bool isCorpse) {
  if (!character) return;
  actorModel->characterModel = character;
  character->SetParent(self, false);
  if (isCorpse) {
    character->SetLocalPosition(kCorpsePosition);
    character->SetLocalEulerAngles(kCorpseEuler);
  } else {
    character->SetLocalPosition(engine::Vector3(0));
    character->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
  }
  // Taken from the new model, so later flags and animations don't go to the one it replaced.
  animator = character->GetComponentInChildren<engine::Animator>(true);
}

void Actor::ShowFlower() {
  engine::Transform* model = actorModel->characterModel.get();
  engine::Transform* hand = model ? model->Find(kRightHandPath) : nullptr;
  // Checked before the factory is asked, so no flower is taken when there is no hand to hold it.
  if (!hand) return;
  Factory* factory = Factory::Instance();
  engine::GameObject* flower = factory ? factory->GetFlower() : nullptr;
  if (!flower) return;
  actorModel->flower = flower->transform();
  flower->transform()->SetParent(hand, false);
  flower->transform()->SetLocalPosition(kFlowerPosition);
  flower->transform()->SetLocalEulerAngles(kFlowerEuler);
}

void Actor::HideFlower() {
  if (engine::Transform* flower = actorModel->flower.get()) flower->gameObject()->SetActive(false);
}

void Actor::ExchangeModelAndPostion(Actor* other) {
  if (!other || other == this) return;
  std::swap(actorModel->characterModel, other->actorModel->characterModel);
  for (Actor* a : {this, other})
    if (engine::Transform* m = a->actorModel->characterModel.get()) m->SetLocalPosition(engine::Vector3(0));
  // Kept aside, because the next line overwrites it.
  const engine::Vector3 mine = self->position();
  self->SetPosition(other->self->position());
  other->self->SetPosition(mine);
}

int Actor::GetProfitRatio() const { return IsVIP() ? UIServices::Current().VipMoneyMultiple() : 1; }

void Actor::Disable() {
  pathNode.clear();
  animator = {};
  for (engine::GameObject* go : actorModel->GetAllGameObject()) engine::Destroy(go);
  // The timer is cancelled before the bubble and the actor it would act on are destroyed.
  CancelInvoke("HideEmoji");
  // A bubble left up would hang over the empty road for good.
  if (engine::GameObject* bubble = emoji.get()) engine::Destroy(bubble);
  actorModel->lifters.reset();
  engine::Destroy(gameObject());
}
