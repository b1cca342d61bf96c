/*
 * Turns a controller's JSON into one read-only object that animators share, while the parameter
 * values of each animator stay in its own slots. Load fetches the text, and Parse builds
 * parameters, states, transitions and then the per-state tables, in that order because each step
 * looks up what the earlier ones kept. Faulty parameters, states and transitions are dropped with
 * a warning; missing or unreadable text gives null. AddSlot numbers the parameter names within one
 * controller and ties them to the process-wide ids of Animator::ParamId.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/animation/Animator.h"
#include "engine/data/Resources.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
// Names must match exactly, case included.
std::optional<AnimatorController::Mode> ModeFromName(const std::string& s) {
  using M = AnimatorController::Mode;
  if (s == "If") return M::If;
  if (s == "IfNot") return M::IfNot;
  if (s == "Equals") return M::Equals;
  if (s == "NotEqual") return M::NotEqual;
  if (s == "Greater") return M::Greater;
  if (s == "Less") return M::Less;
  return std::nullopt;
}

std::optional<AnimatorController::ParamType> TypeFromName(const std::string& s) {
  using T = AnimatorController::ParamType;
  if (s == "Float") return T::Float;
  if (s == "Int") return T::Int;
  if (s == "Bool") return T::Bool;
  if (s == "Trigger") return T::Trigger;
  return std::nullopt;
}
}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& name) {
  const std::string path = "animation/" + name;
  auto text = Resources::LoadText(path);
  if (!text) {
    Log::Warn("Animator controller '{}' not found (looked for {}.json)", name, path);
    return nullptr;
  }
  return Parse(*text, path + ".json");
}

std::shared_ptr<const AnimatorController> AnimatorController::Parse(std::string_view json, const std::string& source) {
  std::string error;
  auto data = ParseRecord<AnimatorControllerData>(json, source, error);
  if (!data) {
    Log::Warn("Animator controller unreadable: {}", error);
    return nullptr;
  }
  auto c = std::make_shared<AnimatorController>();
  c->name_ = source;
  for (const auto& p : data->parameters) {
    auto type = TypeFromName(p.type);
    // A dropped parameter still gets a slot if a condition names it, but without a default: it
    // stays unset until a setter writes it.
    if (p.name.empty() || !type) {
      Log::Warn("{}: parameter '{}' of unknown type '{}' dropped", source, p.name, p.type);
      continue;
    }
    c->parameters_.push_back(Parameter{p.name, *type, p.defaultValue});
  }
  // A name declared twice has one slot; its last declaration gives the default.
  for (const auto& p : c->parameters_) c->AddSlot(p.name);
  for (const auto& s : data->states) {
    if (s.name.empty() || c->stateIndex_.count(s.name)) {
      Log::Warn("{}: state without a name or named twice ('{}') dropped", source, s.name);
      continue;
    }
    // A state without a clip, or with an unknown one, keeps length 1 and has no events or moves.
    State st{s.name, std::isfinite(s.speed) ? s.speed : 1.0f, s.loop, 1.0f, {}, {}};
    if (!s.clip.empty()) {
      auto clip = std::find_if(data->clips.begin(), data->clips.end(),
                               [&](const AnimationClipData& k) { return k.name == s.clip; });
      if (clip == data->clips.end()) {
        Log::Warn("{}: state '{}' plays the unknown clip '{}'", source, s.name, s.clip);
      } else {
        st.length = std::isfinite(clip->length) ? std::max(0.0f, clip->length) : 0.0f;
        st.events = clip->events;
        for (auto& ev : st.events) ev.time = std::clamp(ev.time, 0.0f, st.length);
        // Stable, so events at the same time are sent in the order the data lists them.
        std::stable_sort(st.events.begin(), st.events.end(),
                         [](const AnimationEventData& a, const AnimationEventData& b) { return a.time < b.time; });
        for (const MoveCurveData& move : clip->moves) {
          if (move.keys.empty()) continue;
          MoveCurveData m = move;
          for (auto& k : m.keys) k.time = std::isfinite(k.time) ? std::clamp(k.time, 0.0f, st.length) : 0.0f;
          // The times are cleaned before sorting, as a NaN would break the ordering. ApplyMoves
          // relies on rising times and on at least one key.
          std::stable_sort(m.keys.begin(), m.keys.end(),
                           [](const MoveKeyData& a, const MoveKeyData& b) { return a.time < b.time; });
          st.moves.push_back(std::move(m));
        }
      }
    }
    c->stateIndex_[s.name] = static_cast<int>(c->states_.size());
    c->states_.push_back(std::move(st));
  }
  for (const auto& t : data->transitions) {
    // -1 stands for any state but is also FindState's answer for an unknown name, so the test
    // below looks at the text again.
    int from = t.from.empty() || t.from == "Any" ? -1 : c->FindState(t.from);
    int to = c->FindState(t.to);
    if (to < 0 || (from < 0 && !(t.from.empty() || t.from == "Any"))) {
      Log::Warn("{}: transition '{}' -> '{}' names an unknown state; dropped", source, t.from, t.to);
      continue;
    }
    Transition tr{from, to, t.hasExitTime, t.exitTime, {}};
    bool ok = true;
    for (const auto& cond : t.conditions) {
      auto mode = ModeFromName(cond.mode);
      if (!mode || cond.parameter.empty()) {
        Log::Warn("{}: transition '{}' -> '{}' has a bad condition ('{}' {}); dropped", source, t.from, t.to,
                  cond.parameter, cond.mode);
        // One bad condition drops the whole transition; without that condition it would fire more
        // readily than the data says.
        ok = false;
        break;
      }
      // Names that occur only in conditions get a slot too, so ConditionHolds can index without a
      // check.
      tr.conditions.push_back(Condition{cond.parameter, *mode, cond.threshold, c->AddSlot(cond.parameter)});
    }
    // A transition from any state with nothing to wait for would fire every frame.
    if (ok && tr.conditions.empty() && !tr.hasExitTime) {
      Log::Warn("{}: transition '{}' -> '{}' has no condition and no exit time; dropped", source, t.from, t.to);
      ok = false;
    }
    if (ok) c->transitions_.push_back(std::move(tr));
  }
  // Each list keeps the order of the data, so an earlier transition wins over a later one, whether
  // it names its state or starts from any. With three states, an any-state transition to state 2
  // goes into lists 0 and 1 only; in list 2 it could keep re-entering its own target.
  c->from_.resize(c->states_.size());
  for (size_t i = 0; i < c->transitions_.size(); ++i) {
    const Transition& t = c->transitions_[i];
    for (int s = 0; s < c->stateCount(); ++s)
      if (t.from == s || (t.from < 0 && t.to != s)) c->from_[static_cast<size_t>(s)].push_back(static_cast<int>(i));
  }
  // The earliest exit time of each state lets MayTransition settle a quiet frame with one
  // comparison. Exit times 0.9 and 0.5 give 0.5; none gives infinity.
  c->firstExit_.assign(c->states_.size(), std::numeric_limits<float>::infinity());
  for (size_t s = 0; s < c->states_.size(); ++s)
    for (int i : c->from_[s]) {
      const Transition& t = c->transitions_[static_cast<size_t>(i)];
      if (!t.hasExitTime) continue;
      // A NaN exit time never holds a transition back: such a state is asked every frame.
      float& first = c->firstExit_[s];
      first = std::isnan(t.exitTime) ? -std::numeric_limits<float>::infinity() : std::min(first, t.exitTime);
    }
  // With no default named, the first state kept is used. Without states the index is -1, and an
  // animator starts in no state.
  c->defaultState_ = data->defaultState.empty() ? (c->states_.empty() ? -1 : 0) : c->FindState(data->defaultState);
  if (c->defaultState_ < 0 && !c->states_.empty()) {
    Log::Warn("{}: default state '{}' unknown; using '{}'", source, data->defaultState, c->states_[0].name);
    c->defaultState_ = 0;
  }
  return c;
}

int AnimatorController::AddSlot(const std::string& name) {
  // The size is read before the insertion, so slots run 0, 1, 2 without gaps; a known name keeps
  // its slot.
  auto [it, added] = slots_.try_emplace(name, static_cast<int>(slots_.size()));
  if (added) {
    const auto id = static_cast<size_t>(Animator::ParamId(name));
    // The table is indexed by process-wide id, with -1 for names this controller lacks. If its
    // first name has id 7, the table grows to eight entries and only the last holds a slot, 0.
    if (id >= slotOfId_.size()) slotOfId_.resize(id + 1, -1);
    slotOfId_[id] = it->second;
  }
  return it->second;
}

// On -1 the Animator keeps the value by name in params_ instead.
int AnimatorController::ParamSlot(std::string_view name) const {
  auto it = slots_.find(name);
  return it == slots_.end() ? -1 : it->second;
}

int AnimatorController::FindState(std::string_view name) const {
  auto it = stateIndex_.find(std::string(name));
  return it == stateIndex_.end() ? -1 : it->second;
}

}  // namespace engine
