#pragma once
#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Component.h"

namespace engine {

class Animator;
class AnimatorSystem;

// What an animation event hands to its handler.
struct AnimationEventArgs {
  std::string functionName;
  float floatParameter = 0;
  int intParameter = 0;
  std::string stringParameter;
  float time = 0;  // in the clip, seconds
  std::string stateName;
  Animator* animator = nullptr;
};

// The animation state of one object: the state playing, how far it is (normalised time) and the
// parameters that drive transitions. Nothing is posed here; the renderer reads the state.
// With a controller from data/animation/ it knows its states, clip lengths, events and
// transitions; without one it is state-only: any state name plays, as a looping one-second clip.
// Time advances after Update (with the tweens) by scaled time x speed x the state's speed.
class Animator : public Behaviour {
 public:
  using EventHandler = std::function<void(const AnimationEventArgs&)>;
  using StateEnterListener = std::function<void(Animator&, const std::string&)>;
  static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

  ~Animator() override;
  std::string typeName() const override { return "Animator"; }

  // Loads "animation/<name>" (shared, loaded once per engine). Unknown: a warning, state-only.
  void SetController(const std::string& name);
  const std::string& controllerName() const { return controllerName_; }
  bool hasController() const { return controller_ != nullptr; }

  // Goes to `state` now. Without a time, playing the current state again goes on where it is;
  // with one (0..1) it starts there and counts as entering the state again.
  void Play(const std::string& state, float normalizedTime = kKeepTime);
  bool HasState(const std::string& state) const;

  // A small number for a parameter name, the same in every animator and controller of the
  // process: the setters and getters that take it skip hashing the name on every call. An id
  // that did not come from here is ignored.
  static int ParamId(std::string_view name);

  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name) const;
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;
  void SetTrigger(int id);
  void SetBool(int id, bool value);
  bool GetBool(int id) const;

  float speed() const { return speed_; }
  void SetSpeed(float s) { speed_ = s; }

  const std::string& GetCurrentStateName() const { return stateName_; }
  bool IsInState(const std::string& name) const { return !stateName_.empty() && stateName_ == name; }
  // Loops counted in the whole part for looping states; non-looping ones stop at 1.
  float normalizedTime() const;
  float currentStateLength() const;

  // A handler for events named `name` (one per name; a new one replaces it). If `owner` is
  // given the handler goes when its owner is destroyed.
  void AddEventHandler(const std::string& name, EventHandler fn, Object* owner = nullptr);
  void RemoveEventHandler(const std::string& name);
  int AddStateEnterListener(StateEnterListener fn);
  void RemoveStateEnterListener(int id);
  // Told when `state` is entered (every state when empty).
  void AddStateBehaviour(std::shared_ptr<StateMachineBehaviour> behaviour, const std::string& state = {});

  // Advances by `dt` seconds of animation time (speed not yet applied). The engine calls it.
  void Advance(float dt);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Param {
    AnimatorController::ParamType type = AnimatorController::ParamType::Float;
    float f = 0;
    int i = 0;
    bool b = false;
    bool set = false;  // a slot of a name only conditions know stays unset until it is set
  };
  struct Handler {
    EventHandler fn;
    Ref<Object> owner;
    bool owned;
  };
  void Enter(const std::string& name, int index, float normalizedTime);
  void FireEnterHooks();
  void FireEvents(double from, double to);
  void ApplyMoves();
  void Dispatch(const AnimationEventData& ev);
  bool EvaluateTransitions();
  bool MayTransition() const;
  void KeepStateFacts();
  bool ConditionHolds(const AnimatorController::Condition& c) const;
  Param& ParamFor(const std::string& name);
  Param& ParamFor(int id);
  template <class V>
  void Store(Param& p, AnimatorController::ParamType type, V Param::*field, V value);
  const Param* FindParam(const std::string& name) const;
  const Param* FindParam(int id) const;
  const AnimatorController::State* currentState() const;

  friend class AnimatorSystem;
  // What every frame reads and writes comes first, next to the component's own flags, so a
  // quiet animator's frame touches as few cache lines as it can: the controller beside the
  // flags, the state's time and facts with its name on the next line, the slots on the one after.
  std::shared_ptr<const AnimatorController> controller_;
  double stateTime_ = 0;  // seconds into the state (loops add up)
  int stateIndex_ = -1;   // in the controller; -1 for state-only
  float speed_ = 1;
  bool enterPending_ = false;  // enter hooks still to run for the current state
  // Set by whatever may change which transition holds (a parameter, the state, the controller);
  // while it is clear only the time crossing an exit time can, so the transitions are not asked.
  bool dirty_ = true;
  // Of the current state, kept when it is entered.
  bool stateLoops_ = true;
  bool stateEvents_ = false;
  bool stateMoves_ = false;
  float stateSpeed_ = 1;
  float stateLength_ = 0;
  float firstExit_ = std::numeric_limits<float>::infinity();
  std::string stateName_;
  // Names the controller knows live in its slots; others (and all without a controller) by name.
  // A few slots sit in place (the game's controllers have four), more in the vector, which is
  // filled only for a controller with more: its slot count says which, so a frame that sets a
  // flag does not read the vector.
  static constexpr size_t kInlineSlots = 4;
  bool SlotsInVector() const { return controller_->slotCount() > static_cast<int>(kInlineSlots); }
  Param* SlotBase() { return SlotsInVector() ? slots_.data() : inlineSlots_.data(); }
  const Param* SlotBase() const { return SlotsInVector() ? slots_.data() : inlineSlots_.data(); }
  Param& Slot(int i) { return SlotBase()[i]; }
  const Param& Slot(int i) const { return SlotBase()[i]; }
  std::array<Param, kInlineSlots> inlineSlots_{};
  std::vector<Param> slots_;

  AnimatorSystem* system_ = nullptr;  // the one whose list holds this animator while enabled
  std::string controllerName_;
  std::unordered_map<std::string, Param> params_;
  std::unordered_map<std::string, Handler> handlers_;
  std::vector<std::pair<int, StateEnterListener>> enterListeners_;
  std::vector<std::pair<std::string, std::shared_ptr<StateMachineBehaviour>>> stateBehaviours_;
  std::vector<std::string> warnedEvents_;
  int nextListenerId_ = 1;
  uint64_t enterSerial_ = 0;
};

}  // namespace engine
