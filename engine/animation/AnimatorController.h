#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/Record.h"

namespace engine {

// data/animation/<controller>.json:
//   { "defaultState": "Idle",
//     "parameters":  [ { "name": "Walk", "type": "Bool", "defaultValue": 0 } ],
//     "states":      [ { "name": "Idle", "clip": "idle", "speed": 1, "loop": true } ],
//     "clips":       [ { "name": "idle", "length": 2,
//                        "events": [ { "time": 1.9, "function": "IdleEnd", "floatParameter": 0,
//                                      "intParameter": 0, "stringParameter": "" } ] } ],
//     "transitions": [ { "from": "Idle", "to": "Walk", "hasExitTime": false, "exitTime": 1,
//                        "conditions": [ { "parameter": "Walk", "mode": "If", "threshold": 0 } ] } ] }
// A clip may also move children of the animator's object ("path" below it; empty: the object
// itself): "moves": [ { "path": "Coffin/Lid", "keys": [ { "time": 0, "localPosition": [0, 1, 0] } ] } ].
// The local position runs in a straight line from key to key, holding the first before it and
// the last after it.
// "from" may be "Any". Condition modes: If, IfNot (bools and triggers), Equals, NotEqual, Greater,
// Less (numbers). Parameter types: Float, Int, Bool, Trigger.
struct AnimationEventData {
  float time = 0;
  std::string function;
  float floatParameter = 0;
  int intParameter = 0;
  std::string stringParameter;
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(AnimationEventData, time), SW_FIELD(AnimationEventData, function),
                      SW_FIELD(AnimationEventData, floatParameter), SW_FIELD(AnimationEventData, intParameter),
                      SW_FIELD(AnimationEventData, stringParameter)};
  }
};

struct MoveKeyData {
  float time = 0;
  Vector3 localPosition{0, 0, 0};
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(MoveKeyData, time), SW_FIELD(MoveKeyData, localPosition)};
  }
};

struct MoveCurveData {
  std::string path;
  std::vector<MoveKeyData> keys;
  static constexpr auto Fields() { return std::tuple{SW_FIELD(MoveCurveData, path), SW_FIELD(MoveCurveData, keys)}; }
};

struct AnimationClipData {
  std::string name;
  float length = 1;
  std::vector<AnimationEventData> events;
  std::vector<MoveCurveData> moves;
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(AnimationClipData, name), SW_FIELD(AnimationClipData, length),
                      SW_FIELD(AnimationClipData, events), SW_FIELD(AnimationClipData, moves)};
  }
};

struct AnimatorStateData {
  std::string name;
  std::string clip;
  float speed = 1;
  bool loop = true;
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(AnimatorStateData, name), SW_FIELD(AnimatorStateData, clip),
                      SW_FIELD(AnimatorStateData, speed), SW_FIELD(AnimatorStateData, loop)};
  }
};

struct AnimatorConditionData {
  std::string parameter;
  std::string mode = "If";
  float threshold = 0;
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(AnimatorConditionData, parameter), SW_FIELD(AnimatorConditionData, mode),
                      SW_FIELD(AnimatorConditionData, threshold)};
  }
};

struct AnimatorTransitionData {
  std::string from;
  std::string to;
  bool hasExitTime = false;
  float exitTime = 1;
  std::vector<AnimatorConditionData> conditions;
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(AnimatorTransitionData, from), SW_FIELD(AnimatorTransitionData, to),
                      SW_FIELD(AnimatorTransitionData, hasExitTime), SW_FIELD(AnimatorTransitionData, exitTime),
                      SW_FIELD(AnimatorTransitionData, conditions)};
  }
};

struct AnimatorParameterData {
  std::string name;
  std::string type = "Float";
  float defaultValue = 0;
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(AnimatorParameterData, name), SW_FIELD(AnimatorParameterData, type),
                      SW_FIELD(AnimatorParameterData, defaultValue)};
  }
};

struct AnimatorControllerData {
  std::string defaultState;
  std::vector<AnimatorParameterData> parameters;
  std::vector<AnimatorStateData> states;
  std::vector<AnimationClipData> clips;
  std::vector<AnimatorTransitionData> transitions;
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(AnimatorControllerData, defaultState), SW_FIELD(AnimatorControllerData, parameters),
                      SW_FIELD(AnimatorControllerData, states), SW_FIELD(AnimatorControllerData, clips),
                      SW_FIELD(AnimatorControllerData, transitions)};
  }
};

// A loaded controller, checked and indexed. Shared by every animator that uses it.
class AnimatorController {
 public:
  enum class ParamType { Float, Int, Bool, Trigger };
  enum class Mode { If, IfNot, Equals, NotEqual, Greater, Less };
  struct Condition {
    std::string parameter;
    Mode mode;
    float threshold;
    int slot;  // of `parameter` among the controller's parameter slots
  };
  struct Transition {
    int from;  // -1 = any state
    int to;
    bool hasExitTime;
    float exitTime;
    std::vector<Condition> conditions;
  };
  struct State {
    std::string name;
    float speed;
    bool loop;
    float length;  // of its clip, seconds
    std::vector<AnimationEventData> events;  // by time
    std::vector<MoveCurveData> moves;        // each with keys by time
  };
  struct Parameter {
    std::string name;
    ParamType type;
    float defaultValue;
  };

  // Reads and checks "animation/<name>" below the resource root. Null (with a warning) if it is
  // missing or unreadable; problems inside (unknown clips or states) are warned about and dropped.
  static std::shared_ptr<const AnimatorController> Load(const std::string& name);
  // From JSON text; `source` names it in messages.
  static std::shared_ptr<const AnimatorController> Parse(std::string_view json, const std::string& source);

  const std::string& name() const { return name_; }
  int defaultState() const { return defaultState_; }
  int FindState(std::string_view name) const;
  const State& state(int i) const { return states_[static_cast<size_t>(i)]; }
  int stateCount() const { return static_cast<int>(states_.size()); }
  const std::vector<Transition>& transitions() const { return transitions_; }
  const std::vector<Parameter>& parameters() const { return parameters_; }

  // Parameter slots: the declared parameters in order, then the names conditions use without
  // declaring them. An animator keeps its values by slot so transitions need no name lookups.
  int ParamSlot(std::string_view name) const;
  // The slot of a name by its Animator::StringToHash id; -1 if the controller has none.
  int ParamSlot(int id) const {
    return id >= 0 && static_cast<size_t>(id) < slotOfId_.size() ? slotOfId_[static_cast<size_t>(id)] : -1;
  }
  int slotCount() const { return static_cast<int>(slots_.size()); }
  // The transitions that may leave `state`, in their order: its own and those from any state
  // that lead elsewhere.
  const std::vector<int>& TransitionsFrom(int state) const { return from_[static_cast<size_t>(state)]; }
  // The lowest exit time among those transitions (+infinity when none waits for one): below it
  // only parameters can change their answer.
  float FirstExitTime(int state) const { return firstExit_[static_cast<size_t>(state)]; }

 private:
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  int AddSlot(const std::string& name);

  std::string name_;
  std::vector<State> states_;
  std::unordered_map<std::string, int> stateIndex_;
  std::vector<Transition> transitions_;
  std::vector<Parameter> parameters_;
  std::unordered_map<std::string, int, NameHash, std::equal_to<>> slots_;
  std::vector<int> slotOfId_;
  std::vector<std::vector<int>> from_;
  std::vector<float> firstExit_;
  int defaultState_ = -1;
};

}  // namespace engine
