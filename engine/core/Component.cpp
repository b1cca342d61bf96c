/*
 * Forwards the calls made on a component to its game object or to the running engine, and holds
 * the growing half of the cast cache. Routines and invokes are kept by the engine, keyed by the
 * behaviour that asked for them, so a behaviour needs a live engine to use them. A null name
 * passed on to the engine stands for all of that behaviour's entries.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/ComponentCast.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

void detail::CastAnswers::Learn(const std::type_info* type, std::ptrdiff_t offset) {
  // Grows before the table would pass half full: 16 slots take 8 types and the ninth doubles them
  // to 32. Find depends on this, as an empty slot is what ends its probe for an unknown type.
  if ((used_ + 1) * 2 > slots_.size()) {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 16 : old.size() * 2, Slot{});
    used_ = 0;
    // Slots depend on the mask, so every entry is hashed again. The doubled table has room for
    // them, so these calls don't grow it further.
    for (const Slot& s : old)
      if (s.type) Learn(s.type, s.offset);
  }
  const size_t mask = slots_.size() - 1;
  size_t s = Hash(type) & mask;
  while (slots_[s].type && slots_[s].type != type) s = (s + 1) & mask;
  if (!slots_[s].type) ++used_;
  slots_[s] = Slot{type, offset};
}

Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view t) const { return gameObject_->CompareTag(t); }

std::string Component::typeName() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                            std::free);
  // Falls back to the mangled name if demangling fails.
  std::string n = status == 0 && d ? d.get() : mangled;
  // Drop namespaces: scene data and logs use bare type names.
  size_t colon = n.rfind("::");
  return colon == std::string::npos ? n : n.substr(colon + 2);
}

bool Component::isActiveAndEnabled() const {
  return gameObject_ && gameObject_->activeInHierarchy();
}

void Behaviour::SetEnabled(bool e) {
  if (enabled_ == e) return;
  enabled_ = e;
  Engine::Get().OnBehaviourEnabledChanged(this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine, std::string name) {
  return Engine::Get().StartRoutine(this, std::move(routine), std::move(name));
}
void Behaviour::StopRoutine(RoutineHandle h) { Engine::Get().StopRoutine(this, h); }
void Behaviour::StopRoutine(const std::string& name) { Engine::Get().StopRoutines(this, &name); }
void Behaviour::StopAllRoutines() { Engine::Get().StopRoutines(this, nullptr); }
bool Behaviour::IsRoutineRunning(RoutineHandle h) const {
  return Engine::Get().IsRoutineRunning(this, h);
}

void Behaviour::Invoke(const std::string& name, float delay, std::function<void()> fn) {
  Engine::Get().Invoke(this, name, delay, 0, std::move(fn));
}
void Behaviour::InvokeRepeating(const std::string& name, float delay, float rate,
                                std::function<void()> fn) {
  // Written as a negation so that NaN also lands here, along with zero and negative rates: fn then
  // runs once instead of repeating.
  if (!(rate > 0)) {
    Engine::Get().Invoke(this, name, delay, 0, std::move(fn));
    return;
  }
  Engine::Get().Invoke(this, name, delay, rate, std::move(fn));
}
void Behaviour::CancelInvoke(const std::string& name) { Engine::Get().CancelInvoke(this, &name); }
void Behaviour::CancelInvoke() { Engine::Get().CancelInvoke(this, nullptr); }
bool Behaviour::IsInvoking(const std::string& name) const {
  return Engine::Get().IsInvoking(this, &name);
}
bool Behaviour::IsInvoking() const { return Engine::Get().IsInvoking(this, nullptr); }

}  // namespace engine
