/*
 * Moves an animator's state time forward, writes move curves to transforms, sends timed events and
 * picks transitions from the parameters. Advance is the per-frame path: pending enter hooks, time,
 * moves, events, then the transitions. Play and EvaluateTransitions both change state through
 * Enter, which refreshes the cached facts, and then run FireEnterHooks. Hooks and event handlers
 * may change the state again, so the loops that call them stop when enterSerial_ has moved or
 * Alive fails. Setters write through Store, which raises dirty_ on a change; while it is clear,
 * MayTransition spares the condition checks unless an exit time has been reached.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

#include "engine/animation/AnimatorSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
// A state-only animator plays every state as a looping clip of this length.
constexpr float kStateOnlyLength = 1.0f;
// Events of at most this many loops are sent in one frame (a huge time step must not hang).
constexpr int kMaxLoopsPerFrame = 64;

// Parameter names by id; a deque, so the map's views stay valid as names are added.
struct ParamNames {
  std::deque<std::string> names;
  // The keys are views into `names`, so an entry there must never be removed or changed. Ids are
  // indexes into it.
  std::unordered_map<std::string_view, int> ids;
};
// Built on the first call, so ParamId also works from static initialisers in other source files.
ParamNames& Names() {
  static ParamNames n;
  return n;
}
bool ValidId(int id) { return id >= 0 && static_cast<size_t>(id) < Names().names.size(); }
}  // namespace

// OnDisable comes first in every engine path; this only guards the system's list.
Animator::~Animator() {
  if (system_) system_->Remove(this);
}

void Animator::OnEnable() { AnimatorSystem::Get().Add(this); }

void Animator::OnDisable() {
  if (system_) system_->Remove(this);
}

// Starts afresh: the state, its time and all parameter values are dropped, while handlers,
// listeners, behaviours and speed stay. If no controller results, the animator is in no state
// until Play is called.
void Animator::SetController(const std::string& name) {
  controllerName_ = name;
  controller_ = name.empty() ? nullptr : AnimatorSystem::Get().Controller(name);
  params_.clear();
  slots_.clear();
  inlineSlots_.fill(Param{});
  stateName_.clear();
  stateIndex_ = -1;
  stateTime_ = 0;
  enterPending_ = false;
  dirty_ = true;
  KeepStateFacts();
  if (!controller_) return;
  // Must come before the first Slot call, because Slot picks the vector or the array by the
  // controller's slot count alone. Six slots resize the vector to six; three leave it empty and
  // use the array.
  if (const auto count = static_cast<size_t>(controller_->slotCount()); count > kInlineSlots) slots_.resize(count);
  for (const auto& p : controller_->parameters()) {
    Param& param = Slot(controller_->ParamSlot(p.name));
    param.set = true;
    param.type = p.type;
    param.f = p.defaultValue;
    // One default fills every field: 2.5 gives f 2.5, i 3 (lround takes halves away from zero) and
    // b true. A trigger starts unfired whatever its default.
    param.i = static_cast<int>(std::lround(p.defaultValue));
    param.b = p.type != AnimatorController::ParamType::Trigger && p.defaultValue != 0;
  }
  if (int d = controller_->defaultState(); d >= 0) {
    // The default state's enter hooks run on the first update, once listeners are in place.
    stateIndex_ = d;
    stateName_ = controller_->state(d).name;
    enterPending_ = true;
    // The new serial also stops a hook or event loop from which SetController was called.
    ++enterSerial_;
    KeepStateFacts();
  }
}

// Must run after each change of controller_ or stateIndex_, since Advance and MayTransition rely
// on these copies. Without a controller's state they say: speed 1, looping, no events, no moves
// and an exit time that never comes.
void Animator::KeepStateFacts() {
  const auto* s = currentState();
  stateSpeed_ = s ? s->speed : 1.0f;
  stateLength_ = s ? s->length : 0.0f;
  firstExit_ = s ? controller_->FirstExitTime(stateIndex_) : std::numeric_limits<float>::infinity();
  stateLoops_ = s ? s->loop : true;
  stateEvents_ = s && !s->events.empty();
  stateMoves_ = s && !s->moves.empty();
}

const AnimatorController::State* Animator::currentState() const {
  return controller_ && stateIndex_ >= 0 ? &controller_->state(stateIndex_) : nullptr;
}

// Without a controller every name but the empty one counts as a state, which matches what Play
// accepts.
bool Animator::HasState(const std::string& state) const {
  if (!controller_) return !state.empty();
  return controller_->FindState(state) >= 0;
}

void Animator::Play(const std::string& state, float normalizedTime) {
  if (state.empty()) return;
  int index = -1;
  if (controller_) {
    index = controller_->FindState(state);
    if (index < 0) {
      Log::Warn("Animator on '{}': state '{}' not found in '{}'", gameObject()->name(), state, controllerName_);
      return;
    }
  }
  // Only minus infinity (kKeepTime) means keeping the time. An explicit 0 restarts the current
  // state and runs its enter hooks again.
  const bool keepTime = std::isinf(normalizedTime) && normalizedTime < 0;
  if (keepTime && state == stateName_) return;
  Enter(state, index, keepTime ? 0.0f : normalizedTime);
  FireEnterHooks();
}

// Only records the entry; the caller runs FireEnterHooks next. The index is -1 for a state-only
// animator.
void Animator::Enter(const std::string& name, int index, float normalizedTime) {
  stateName_ = name;
  stateIndex_ = index;
  KeepStateFacts();
  // The length read below is the new state's, so name and index must be stored first. A start of
  // 0.5 in a 3-second clip gives 1.5 seconds; NaN, infinite and negative starts give 0.
  float nt = std::isfinite(normalizedTime) ? std::max(0.0f, normalizedTime) : 0.0f;
  stateTime_ = static_cast<double>(nt) * currentStateLength();
  enterPending_ = true;
  dirty_ = true;
  ++enterSerial_;
}

void Animator::FireEnterHooks() {
  if (!enterPending_) return;
  // Cleared before any hook runs, so a hook that leads back here does not run the hooks of the
  // same entry twice.
  enterPending_ = false;
  // Unlike the name, the serial also shows that a hook entered the same state again. The rest of
  // this round is then dropped, as it would report an entry that is already over.
  const uint64_t serial = enterSerial_;
  // A reference to stateName_ would change under the hooks as soon as one of them calls Play.
  const std::string state = stateName_;
  // Copies: a hook may add or remove hooks.
  auto listeners = enterListeners_;
  for (auto& [id, fn] : listeners) {
    if (fn) fn(*this, state);
    if (enterSerial_ != serial || !Alive(this)) return;
  }
  auto behaviours = stateBehaviours_;
  for (auto& [only, b] : behaviours) {
    if (only.empty() || only == state) b->OnStateEnter(*this, state);
    if (enterSerial_ != serial || !Alive(this)) return;
  }
}

float Animator::currentStateLength() const {
  if (const auto* s = currentState()) return s->length;
  // stateLength_ would not do here: it is 0 for a state-only animator.
  return stateName_.empty() ? 0.0f : kStateOnlyLength;
}

float Animator::normalizedTime() const {
  if (stateName_.empty()) return 0.0f;
  const float len = currentStateLength();
  const auto* s = currentState();
  const bool loop = s ? s->loop : true;
  // Avoids dividing by zero. A non-looping state then counts as finished, so exit times up to 1
  // are due at once; a looping one stays at 0.
  if (len <= 0) return loop ? 0.0f : 1.0f;
  float nt = static_cast<float>(stateTime_ / len);
  return loop ? nt : std::min(nt, 1.0f);
}

void Animator::Advance(float dt) {
  if (enterPending_) FireEnterHooks();
  if (stateName_.empty()) return;
  // The state's facts are kept here (KeepStateFacts): most frames read nothing else.
  const double step = static_cast<double>(dt) * speed_ * stateSpeed_;
  // A zero, negative or NaN step leaves the time where it is, but transitions are still asked, so
  // an animator at speed 0 still reacts to a trigger.
  if (!(step > 0)) {
    EvaluateTransitions();
    return;
  }
  const double from = stateTime_;
  double to = from + step;
  // Once a non-looping state has reached its end, `to` equals `from`, and its last event is not
  // sent again.
  if (!stateLoops_) to = std::min(to, static_cast<double>(stateLength_));
  stateTime_ = to;
  // Moves come before events, so a handler finds the transforms already at the new time.
  if (stateMoves_) ApplyMoves();
  if (stateEvents_ && to > from) {
    const uint64_t serial = enterSerial_;
    FireEvents(from, to);
    // If a handler changed the state, the transitions of the new one wait for the next Advance.
    if (enterSerial_ != serial || !Alive(this)) return;
  } else if (!MayTransition() || !Alive(this)) {
    return;  // nothing ran, and the transitions would give the answer they gave last
  }
  EvaluateTransitions();
}

void Animator::ApplyMoves() {
  // Not null here: stateMoves_ is set only for a state of the controller.
  const auto* s = currentState();
  const double len = s->length;
  double t = stateTime_;
  if (len <= 0) t = 0;
  else if (s->loop) t = std::fmod(t, len);
  else t = std::min(t, len);
  for (const MoveCurveData& move : s->moves) {
    Transform* target = move.path.empty() ? transform() : transform()->Find(move.path);
    if (!target) continue;
    const auto& keys = move.keys;
    // Parse leaves the keys sorted and never empty, so the first later key and the one before it
    // enclose t; outside them the nearest end key applies. With x = 0 at 0 s and x = 4 at 2 s, t =
    // 0.5 gives f = 0.25 and x = 1. Where keys share a time, the last of them starts the next
    // stretch.
    auto next = std::find_if(keys.begin(), keys.end(), [t](const MoveKeyData& k) { return k.time > t; });
    Vector3 at;
    if (next == keys.begin()) at = keys.front().localPosition;
    else if (next == keys.end()) at = keys.back().localPosition;
    else {
      const MoveKeyData& a = *(next - 1);
      const float span = next->time - a.time;
      const float f = span > 0 ? static_cast<float>((t - a.time) / span) : 1.0f;
      at = a.localPosition + (next->localPosition - a.localPosition) * f;
    }
    target->SetLocalPosition(at);
  }
}

bool Animator::MayTransition() const {
  if (!controller_ || stateIndex_ < 0) return false;
  if (dirty_) return true;
  // Nothing the conditions read has changed since they last held no transition, so only an
  // exit time can have come due; the comparison is the one EvaluateTransitions makes.
  return firstExit_ != std::numeric_limits<float>::infinity() && !(normalizedTime() < firstExit_);
}

void Animator::FireEvents(double from, double to) {
  const auto* s = currentState();
  const double len = s->length;
  const uint64_t serial = enterSerial_;
  // An event at the very start of a state fires on its first step.
  const bool fromStart = from <= 0.0;
  // A time is due when it lies after `from` and up to `to`, so consecutive steps neither miss nor
  // repeat an event on their border. A state started midway, at 0.5 s, does not send an event at
  // exactly 0.5 s on its first step.
  auto due = [&](double at) { return (at > from || (fromStart && at >= from)) && at <= to; };
  if (!s->loop || len <= 0) {
    for (const auto& ev : s->events) {
      if (!due(ev.time)) continue;
      Dispatch(ev);
      if (enterSerial_ != serial || !Alive(this)) return;
    }
    return;
  }
  // Event times count from the start of each loop. With length 2, from 1.5 and to 4.5, n runs from
  // 0 to 2, and an event at 0.5 s is sent twice, for 2.5 and 4.5. Loops beyond the cap are skipped
  // for good, as stateTime_ has already moved on.
  const int first = static_cast<int>(std::floor(from / len));
  const int last = std::min(static_cast<int>(std::floor(to / len)), first + kMaxLoopsPerFrame);
  for (int n = first; n <= last; ++n) {
    for (const auto& ev : s->events) {
      if (!due(n * len + ev.time)) continue;
      Dispatch(ev);
      if (enterSerial_ != serial || !Alive(this)) return;
    }
  }
}

void Animator::Dispatch(const AnimationEventData& ev) {
  auto it = handlers_.find(ev.function);
  // `owned` tells a handler registered without an owner, which stays, from one whose owner is
  // gone, which is erased here when its event next comes up.
  if (it == handlers_.end() || (it->second.owned && !it->second.owner)) {
    if (it != handlers_.end()) handlers_.erase(it);
    // Warns once per event name and animator; a looping clip would otherwise log on every pass.
    if (std::find(warnedEvents_.begin(), warnedEvents_.end(), ev.function) == warnedEvents_.end()) {
      warnedEvents_.push_back(ev.function);
      Log::Warn("Animation event '{}' on '{}' has no handler", ev.function, gameObject()->name());
    }
    return;
  }
  // The strings are copied, so they stay valid if the handler changes the state or the controller.
  AnimationEventArgs args{ev.function, ev.floatParameter, ev.intParameter, ev.stringParameter, ev.time,
                          stateName_, this};
  EventHandler fn = it->second.fn;  // the handler may replace itself
  fn(args);
}

bool Animator::ConditionHolds(const AnimatorController::Condition& c) const {
  using M = AnimatorController::Mode;
  using T = AnimatorController::ParamType;
  // The slot needs no range check, since Parse took it from AddSlot of the same controller. An
  // unset parameter counts as false and 0, so IfNot holds, and so does Less with threshold 1.
  const Param& slot = Slot(c.slot);
  const Param* p = slot.set ? &slot : nullptr;
  const float value = !p ? 0.0f : p->type == T::Int ? static_cast<float>(p->i) : p->f;
  switch (c.mode) {
    case M::If: return p && p->b;
    case M::IfNot: return !p || !p->b;
    case M::Equals: return value == c.threshold;
    case M::NotEqual: return value != c.threshold;
    case M::Greater: return value > c.threshold;
    case M::Less: return value < c.threshold;
  }
  return false;
}

bool Animator::EvaluateTransitions() {
  if (!MayTransition()) return false;
  dirty_ = false;  // entering a state (or a hook setting a parameter) sets it again
  const auto& transitions = controller_->transitions();
  // The first transition that holds, in the controller's order, wins, and the loop ends with it.
  for (int index : controller_->TransitionsFrom(stateIndex_)) {
    const auto& t = transitions[static_cast<size_t>(index)];
    // In a looping state the normalised time keeps growing, so an exit time of 0.9 is still due at
    // 2.3, in the third loop.
    if (t.hasExitTime && normalizedTime() < t.exitTime) continue;
    bool all = true;
    for (const auto& c : t.conditions)
      if (!ConditionHolds(c)) {
        all = false;
        break;
      }
    if (!all) continue;
    // Triggers are used up only by the transition taken, and before the hooks run, so a hook that
    // fires one again is not undone.
    for (const auto& c : t.conditions) {
      Param& p = Slot(c.slot);
      if (p.set && p.type == AnimatorController::ParamType::Trigger) p.b = false;
    }
    Enter(controller_->state(t.to).name, t.to, 0.0f);
    FireEnterHooks();
    return true;
  }
  return false;
}

// Creates a missing entry in params_, so it is for setters; getters use FindParam, which adds
// nothing.
Animator::Param& Animator::ParamFor(const std::string& name) {
  const int slot = controller_ ? controller_->ParamSlot(name) : -1;
  return slot >= 0 ? Slot(slot) : params_[name];
}

// The id must have passed ValidId, because one without a slot indexes the names unchecked.
Animator::Param& Animator::ParamFor(int id) {
  const int slot = controller_ ? controller_->ParamSlot(id) : -1;
  if (slot < 0) return ParamFor(Names().names[static_cast<size_t>(id)]);
  return Slot(slot);
}

// Movers set their flags every frame, mostly to what they already were: the value is always
// written (a float's zero keeps its sign), but only a change a condition could see marks the
// transitions for asking. Equal floats compare alike against any threshold; NaN never equals.
template <class V>
void Animator::Store(Param& p, AnimatorController::ParamType type, V Param::*field, V value) {
  // Firing a trigger that still waits, or writing true over true, leaves dirty_ alone. A new type
  // counts as a change because ConditionHolds picks i or f by type.
  const bool same = p.set && p.type == type && p.*field == value;
  p.type = type;
  p.set = true;
  p.*field = value;
  if (!same) dirty_ = true;
}

const Animator::Param* Animator::FindParam(int id) const {
  const int slot = controller_ ? controller_->ParamSlot(id) : -1;
  if (slot < 0) return FindParam(Names().names[static_cast<size_t>(id)]);
  const Param& p = Slot(slot);
  return p.set ? &p : nullptr;
}

const Animator::Param* Animator::FindParam(const std::string& name) const {
  if (const int slot = controller_ ? controller_->ParamSlot(name) : -1; slot >= 0) {
    const Param& p = Slot(slot);
    return p.set ? &p : nullptr;
  }
  auto it = params_.find(name);
  return it == params_.end() ? nullptr : &it->second;
}

int Animator::ParamId(std::string_view name) {
  auto& n = Names();
  if (auto it = n.ids.find(name); it != n.ids.end()) return it->second;
  // The map's key must view this kept copy, as the caller's text may not outlive the call. The
  // first new name gets id 0, the next 1.
  const std::string& kept = n.names.emplace_back(name);
  return n.ids.emplace(kept, static_cast<int>(n.names.size()) - 1).first->second;
}

using PT = AnimatorController::ParamType;
void Animator::SetTrigger(const std::string& name) { Store(ParamFor(name), PT::Trigger, &Param::b, true); }
void Animator::ResetTrigger(const std::string& name) { Store(ParamFor(name), PT::Trigger, &Param::b, false); }
void Animator::SetBool(const std::string& name, bool v) { Store(ParamFor(name), PT::Bool, &Param::b, v); }
void Animator::SetInteger(const std::string& name, int v) { Store(ParamFor(name), PT::Int, &Param::i, v); }
void Animator::SetFloat(const std::string& name, float v) { Store(ParamFor(name), PT::Float, &Param::f, v); }
// Also true for a trigger that has fired and is not yet used up, as both kinds live in b.
bool Animator::GetBool(const std::string& name) const {
  const Param* p = FindParam(name);
  return p && p->b;
}
// Store writes only the field it is given, so a value set by SetFloat does not show here.
int Animator::GetInteger(const std::string& name) const {
  const Param* p = FindParam(name);
  return p ? p->i : 0;
}
float Animator::GetFloat(const std::string& name) const {
  const Param* p = FindParam(name);
  return p ? p->f : 0.0f;
}

void Animator::SetTrigger(int id) {
  if (ValidId(id)) Store(ParamFor(id), PT::Trigger, &Param::b, true);
}
void Animator::SetBool(int id, bool v) {
  // A slot of the controller is found without the id check: only given-out ids have one.
  if (const int slot = controller_ ? controller_->ParamSlot(id) : -1; slot >= 0)
    Store(Slot(slot), PT::Bool, &Param::b, v);
  else if (ValidId(id))
    Store(ParamFor(id), PT::Bool, &Param::b, v);
}
bool Animator::GetBool(int id) const {
  const Param* p = ValidId(id) ? FindParam(id) : nullptr;
  return p && p->b;
}

void Animator::AddEventHandler(const std::string& name, EventHandler fn, Object* owner) {
  // An empty function is ignored and leaves the present handler in place.
  if (!fn) return;
  handlers_[name] = Handler{std::move(fn), Ref<Object>(owner), owner != nullptr};
}

void Animator::RemoveEventHandler(const std::string& name) { handlers_.erase(name); }

int Animator::AddStateEnterListener(StateEnterListener fn) {
  int id = nextListenerId_++;
  enterListeners_.emplace_back(id, std::move(fn));
  return id;
}

// FireEnterHooks walks a copy, so a listener removed during a round may still be called in that
// round.
void Animator::RemoveStateEnterListener(int id) {
  enterListeners_.erase(std::remove_if(enterListeners_.begin(), enterListeners_.end(),
                                       [id](const auto& p) { return p.first == id; }),
                        enterListeners_.end());
}

// The name is not checked against the controller; a behaviour for an unknown state is simply not
// told.
void Animator::AddStateBehaviour(std::shared_ptr<StateMachineBehaviour> behaviour, const std::string& state) {
  if (behaviour) stateBehaviours_.emplace_back(state, std::move(behaviour));
}

}  // namespace engine
