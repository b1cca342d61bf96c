/*
 * Owns the scenes, objects and clock of a running game and drives them one frame at a time. Frame
 * advances time, runs the fixed steps that have come due, then the update and late passes, and
 * finally the queued destroys. Callbacks may create, toggle or destroy things at nearly any point,
 * so new behaviours, first Start calls and destroys wait in queues that are drained between
 * passes, and removed behaviours leave nulls in the lists until no pass is walking them. Deliver
 * is where components are woken and enabled, and its flags keep those calls paired.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/EngineInternal.h"
#include "engine/core/GameObject.h"
#include "engine/data/PrefsStore.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
}  // namespace

// ---- construction ---------------------------------------------------------------------------

Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      random_(config_.seed),
      clock_(std::make_shared<SystemClock>()),
      screenW_(config_.screenWidth),
      screenH_(config_.screenHeight) {
  time_.fixedDeltaTime = config_.fixedDeltaTime;
  time_.maximumDeltaTime = config_.maximumDeltaTime;
  // Engines nest like a stack: the newest is the one Get returns, and its destructor puts the one
  // before back. They must therefore be destroyed in the reverse order of their creation.
  previous_ = g_current;
  g_current = this;
  auto persistent = std::make_unique<Scene>("DontDestroyOnLoad", 0);
  persistent_ = persistent.get();
  scenes_.push_back(std::move(persistent));
  active_ = CreateScene("Untitled");
  prefs_ = std::make_unique<PrefsStore>();
}

void Engine::SetPrefsStore(std::unique_ptr<PrefsStore> store) {
  // A null store is ignored, so prefs_ always points at something; Frame, SetFocus and Quit use it
  // without a check.
  if (store) prefs_ = std::move(store);
}

Engine::~Engine() {
  tearingDown_ = true;
  // Scenes first, persistent objects last, as at the end of a real session.
  for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it) {
    Scene* s = it->get();
    if (s == persistent_) continue;
    std::vector<GameObject*> roots;
    // DestroyImmediate erases each root from its scene's list, which would upset a loop over that
    // same list. The loop runs over a swapped-out copy instead.
    roots.swap(s->roots_);
    for (GameObject* go : roots) DestroyImmediate(go);
  }
  std::vector<GameObject*> roots;
  roots.swap(persistent_->roots_);
  for (GameObject* go : roots) DestroyImmediate(go);
  // Routines still suspended own coroutine frames that nothing else will free.
  for (auto& r : routines_)
    if (r->h) r->h.destroy();
  routines_.clear();
  invokes_.clear();
  objects_.clear();
  // Comes after the objects are gone, so preferences written in OnDisable or OnDestroy are saved
  // too. The current engine is switched back last, so those callbacks could still reach this one
  // through Get.
  if (prefs_ && prefs_->dirty()) prefs_->Commit();
  g_current = previous_;
}

Engine& Engine::Get() {
  // Running without an engine ends the process; code that can cope with none calls TryGet, which
  // returns null.
  if (!g_current) {
    std::fputs("stillwater: no engine is running\n", stderr);
    std::abort();
  }
  return *g_current;
}

Engine* Engine::TryGet() { return g_current; }

void Engine::SetScreenSize(int w, int h) {
  // A size of 0 x 0 is kept as 1 x 1, so a ratio of width to height never divides by zero.
  screenW_ = std::max(1, w);
  screenH_ = std::max(1, h);
}

// ---- scenes ---------------------------------------------------------------------------------

Scene* Engine::CreateScene(const std::string& name) {
  scenes_.push_back(std::make_unique<Scene>(name, nextSceneHandle_++));
  return scenes_.back().get();
}

void Engine::SetActiveScene(Scene* s) {
  // Null and the persistent scene are ignored: new root objects go to the active scene, and they
  // must not outlive scene changes by accident.
  if (s && s != persistent_) active_ = s;
}

void Engine::UnloadScene(Scene* s) {
  if (!s || s == persistent_) return;
  // Taken out first: each root found and erased in a full list made unloading quadratic.
  std::vector<GameObject*> roots;
  roots.swap(s->roots_);
  for (GameObject* go : roots)
    if (Alive(go)) DestroyImmediate(go);
  s->loaded_ = false;
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& p) { return p.get() == s; });
  // The last remaining ordinary scene takes over. With none left active_ stays null, and
  // CreateGameObject makes an "Untitled" scene when it next needs one.
  if (active_ == s) {
    active_ = nullptr;
    for (auto& other : scenes_)
      if (other.get() != s && other.get() != persistent_) active_ = other.get();
  }
  if (it != scenes_.end()) scenes_.erase(it);
}

std::vector<Scene*> Engine::loadedScenes() const {
  std::vector<Scene*> out;
  for (auto& s : scenes_)
    if (s.get() != persistent_) out.push_back(s.get());
  return out;
}

void Engine::DontDestroyOnLoad(GameObject* go) {
  if (!Alive(go)) return;
  if (go->transform()->parent()) {
    Log::Warn("DontDestroyOnLoad only works for root objects: {}", go->name());
    return;
  }
  if (go->scene_ == persistent_) return;
  // Must run while go->scene_ still names the old scene, whose root list is the one to edit. The
  // whole subtree is then moved over, since a child's scene_ has to match its root's.
  auto& roots = go->scene_->roots_;
  roots.erase(std::remove(roots.begin(), roots.end(), go), roots.end());
  persistent_->roots_.push_back(go);
  SetSceneRecursive(go, persistent_);
}

void Engine::SetSceneRecursive(GameObject* go, Scene* s) {
  go->scene_ = s;
  for (Transform* child : go->transform_->children_) SetSceneRecursive(child->gameObject(), s);
}

// ---- objects --------------------------------------------------------------------------------

GameObject* Engine::CreateGameObject(std::string name, Transform* parent) {
  auto go = std::unique_ptr<GameObject>(new GameObject());
  GameObject* raw = go.get();
  raw->name_ = std::move(name);
  // The object's place in objects_, which lets ReleaseObject find it without a search. It must be
  // kept right whenever an entry moves.
  raw->storeIndex_ = objects_.size();
  objects_.push_back(std::move(go));
  auto t = std::make_unique<Transform>();
  t->gameObject_ = raw;
  raw->transform_ = t.get();
  t->seq_ = nextSeq_++;
  raw->components_.push_back(std::move(t));
  // A child takes its scene and active state from the parent; without a live parent the object
  // becomes an active root of the active scene.
  if (parent && Alive(parent)) {
    raw->scene_ = parent->gameObject()->scene_;
    parent->children_.push_back(raw->transform_);
    raw->transform_->parent_ = parent;
    parent->CountNotifiers(raw->transform_->notifiersBelow_);
    raw->activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
    parent->OnChildrenChanged();
  } else {
    if (!active_) active_ = CreateScene("Untitled");
    raw->scene_ = active_;
    active_->roots_.push_back(raw);
    raw->activeInHierarchy_ = true;
  }
  // The Transform is attached by hand and never passes through OnComponentAdded, so its life cycle
  // flags are set here. Otherwise a later toggle would treat it as not yet woken.
  raw->transform_->awoken_ = raw->activeInHierarchy_;
  raw->transform_->enabledDelivered_ = raw->activeInHierarchy_;
  return raw;
}

void Engine::ForEachInScene(const Scene* s, const std::function<void(GameObject*)>& fn) const {
  // Depth first, parents before children and siblings in order. Both the roots and the children
  // are pushed in reverse because the stack hands back the last one first: for children left and
  // right, right is pushed first and left is visited next.
  std::vector<GameObject*> stack(s->roots_.rbegin(), s->roots_.rend());
  while (!stack.empty()) {
    GameObject* go = stack.back();
    stack.pop_back();
    fn(go);
    // Read after fn has run, so children that fn adds are visited too, and fn must not free the
    // object it is given.
    const auto& ch = go->transform_->children_;
    for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back((*it)->gameObject());
  }
}

void Engine::ForEachObject(const std::function<void(GameObject*)>& fn) const {
  for (auto& s : scenes_)
    if (s.get() != persistent_) ForEachInScene(s.get(), fn);
  ForEachInScene(persistent_, fn);
}

size_t Engine::behaviourCount() const {
  // Counts behaviours not merged yet and skips the nulls left by removed ones.
  size_t n = newBehaviours_.size();
  for (Behaviour* b : behaviours_) n += b != nullptr;
  return n;
}

// ---- life cycle -----------------------------------------------------------------------------

void Engine::Deliver(Component* c, bool nowActive) {
  // Each flag is set before its callback, so a callback that toggles the component again can't
  // cause a second Awake or an unpaired OnEnable. A disabled behaviour on an active object still
  // gets its Awake, but no OnEnable or Start.
  Behaviour* b = c->AsBehaviour();
  if (nowActive) {
    if (!c->awoken_) {
      c->awoken_ = true;
      c->Awake();
    }
    // Evaluated after Awake, which may have disabled the component, deactivated its object or
    // asked for its destruction.
    bool want = c->gameObject_->activeInHierarchy_ && !c->destroyRequested() &&
                (!b || b->enabled_);
    if (want && !c->enabledDelivered_) {
      c->enabledDelivered_ = true;
      c->OnEnable();
      // Start is only queued here. FlushStarts calls it before the next pass, and started_ keeps
      // it to once in the behaviour's life.
      if (b && !b->started_ && !b->startQueued_) {
        b->startQueued_ = true;
        pendingStart_.emplace_back(b);
      }
    }
  } else if (c->enabledDelivered_) {
    c->enabledDelivered_ = false;
    c->OnDisable();
  }
}

void Engine::OnComponentAdded(Component* c) {
  c->seq_ = nextSeq_++;
  if (Behaviour* b = c->AsBehaviour()) {
    // The virtual call is made once and its answer kept; the sorted lists rely on order_ not
    // changing afterwards.
    b->order_ = b->executionOrder();
    newBehaviours_.push_back(b);
  }
  if (!c->gameObject_->activeInHierarchy_) return;
  // Inside a batch Awake waits for EndActivationBatch, so that components added together wake in
  // execution order. Outside one it runs before this call returns.
  if (activationBatch_ > 0)
    batchPending_.emplace_back(c);
  else
    Deliver(c, true);
}

void Engine::OnBehaviourEnabledChanged(Behaviour* b) {
  // Nothing to deliver yet: when the object becomes active, Deliver reads the flag as it is then.
  if (!b->gameObject_->activeInHierarchy_) return;
  if (activationBatch_ > 0 && !b->awoken_) {
    // The component may already be in the list from being added. A second entry does no harm,
    // since the flags in Deliver make the repeat do nothing.
    if (b->enabled_) batchPending_.emplace_back(b);
    return;
  }
  Deliver(b, b->enabled_);
}

void Engine::EndActivationBatch() {
  // Batches nest, and only the outermost end delivers. An end without a begin is ignored.
  if (activationBatch_ <= 0 || --activationBatch_ > 0) return;
  // Moved out first, because an Awake or OnEnable below may open a batch of its own and fill
  // batchPending_ again.
  auto pending = std::move(batchPending_);
  batchPending_.clear();
  auto orderOf = [](const Component* c) {
    const Behaviour* b = c->AsBehaviour();
    return b ? b->order_ : 0;
  };
  // Sorts by execution order, then by creation; plain components count as order 0. A behaviour of
  // order -10 made ninth thus wakes before one of order 0 made fifth. References that have gone
  // null sort to the end, which keeps the comparison consistent.
  std::stable_sort(pending.begin(), pending.end(), [&](const Ref<Component>& a, const Ref<Component>& b) {
    const Component* x = a.get();
    const Component* y = b.get();
    if (!x || !y) return x != nullptr && y == nullptr;
    int ox = orderOf(x), oy = orderOf(y);
    return ox != oy ? ox < oy : x->seq_ < y->seq_;
  });
  for (auto& ref : pending) {
    Component* c = ref.get();
    // Something delivered earlier may have destroyed or deactivated it.
    if (!c || c->destroyRequested() || !c->gameObject_->activeInHierarchy_) continue;
    Deliver(c, true);
  }
}

void Engine::SetActiveRecursive(GameObject* go, bool parentActive, std::vector<Component*>& enable,
                                std::vector<Component*>& disable) {
  // Only flags change during the walk and the affected components are collected for later, so the
  // first callback already sees the whole subtree in its new state. Objects whose effective state
  // stays the same add nothing.
  bool now = parentActive && go->activeSelf_;
  if (now != go->activeInHierarchy_) {
    go->activeInHierarchy_ = now;
    for (auto& c : go->components_) (now ? enable : disable).push_back(c.get());
  }
  for (Transform* child : go->transform_->children_)
    SetActiveRecursive(child->gameObject(), now, enable, disable);
}

void Engine::OnActiveChanged(GameObject* go) {
  Transform* p = go->transform_->parent_;
  // A root has no parent to ask, so belonging to a scene counts as having an active one.
  bool parentActive = p ? p->gameObject()->activeInHierarchy_ : go->scene_ != nullptr;
  // The lists are kept between calls so a toggle allocates nothing. A callback below may toggle
  // another object: its call works past this one's end and cuts back to it, so read by index.
  const size_t disableFrom = disableScratch_.size(), enableFrom = enableScratch_.size();
  SetActiveRecursive(go, parentActive, enableScratch_, disableScratch_);
  const size_t disableTo = disableScratch_.size(), enableTo = enableScratch_.size();
  for (size_t i = disableFrom; i < disableTo; ++i) {
    Component* c = disableScratch_[i];
    Deliver(c, false);
    // Deactivating the object ends its routines and invokes. Clearing only the enabled flag goes
    // through Deliver alone and leaves them in place.
    if (Behaviour* b = c->AsBehaviour()) {
      KillRoutinesOf(b);
      CancelInvoke(b, nullptr);
    }
  }
  for (size_t i = enableFrom; i < enableTo; ++i) {
    Component* c = enableScratch_[i];
    if (activationBatch_ > 0 && !c->awoken_)
      batchPending_.emplace_back(c);
    else
      Deliver(c, true);
  }
  disableScratch_.resize(disableFrom);
  enableScratch_.resize(enableFrom);
}

// ---- per-frame ------------------------------------------------------------------------------

void Engine::MergeNewBehaviours() {
  if (newBehaviours_.empty()) {
    return;
  }
  // Once the holes are squeezed out, the stored indices and the phase lists no longer match
  // behaviours_. Only the full rebuild at the end repairs that, so the short path is closed in
  // this case.
  const bool hadHoles = behavioursHaveHoles_;
  if (behavioursHaveHoles_) {
    behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr),
                      behaviours_.end());
    behavioursHaveHoles_ = false;
  }
  // The order of every behaviour list: execution order, then creation. The binary searches below
  // depend on it, and on there being no nulls to compare.
  auto less = [](const Behaviour* a, const Behaviour* b) {
    return a->order_ != b->order_ ? a->order_ < b->order_ : a->seq_ < b->seq_;
  };
  std::stable_sort(newBehaviours_.begin(), newBehaviours_.end(), less);
  // Objects made during play join a long list near its end (only the few types that run last
  // come after them): put each in its place and renumber from the first place that moved.
  constexpr size_t kFewNew = 64;
  if (!hadHoles && newBehaviours_.size() <= kFewNew) {
    size_t from = behaviours_.size();
    size_t fromPhase[3] = {phaseLists_[0].size(), phaseLists_[1].size(), phaseLists_[2].size()};
    for (Behaviour* b : newBehaviours_) {
      const auto at = std::upper_bound(behaviours_.begin(), behaviours_.end(), b, less);
      // Tracks the lowest place that moved. Inserting at 3 in a list of 5 leaves 0 to 2 alone and
      // renumbers 3 to 5.
      from = std::min(from, static_cast<size_t>(at - behaviours_.begin()));
      behaviours_.insert(at, b);
      for (int p = 0; p < 3; ++p) {
        b->phaseIndex_[p] = SIZE_MAX;
        if (!(b->phases_ & (1 << p))) continue;
        auto& list = phaseLists_[p];
        const auto pat = std::upper_bound(list.begin(), list.end(), b, less);
        fromPhase[p] = std::min(fromPhase[p], static_cast<size_t>(pat - list.begin()));
        list.insert(pat, b);
      }
    }
    newBehaviours_.clear();
    for (size_t i = from; i < behaviours_.size(); ++i) behaviours_[i]->listIndex_ = i;
    for (int p = 0; p < 3; ++p)
      for (size_t i = fromPhase[p]; i < phaseLists_[p].size(); ++i) phaseLists_[p][i]->phaseIndex_[p] = i;
    return;
  }
  // Many newcomers, or holes just closed: one linear merge and a rebuild of all indices instead of
  // shifting the tail for each insert.
  std::vector<Behaviour*> merged;
  merged.reserve(behaviours_.size() + newBehaviours_.size());
  std::merge(behaviours_.begin(), behaviours_.end(), newBehaviours_.begin(), newBehaviours_.end(),
             std::back_inserter(merged), less);
  behaviours_.swap(merged);
  newBehaviours_.clear();
  RebuildPhaseLists();
}

void Engine::RebuildPhaseLists() {
  // Expects behaviours_ sorted and free of nulls. Bits 1, 2 and 4 of phases_ select lists 0, 1 and
  // 2, for fixed, normal and late updates; SIZE_MAX marks a list the behaviour isn't in.
  for (auto& l : phaseLists_) l.clear();
  for (size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i];
    b->listIndex_ = i;
    for (int p = 0; p < 3; ++p) {
      if (b->phases_ & (1 << p)) {
        b->phaseIndex_[p] = phaseLists_[p].size();
        phaseLists_[p].push_back(b);
      } else {
        b->phaseIndex_[p] = SIZE_MAX;
      }
    }
  }
}

namespace {
// Drops the nulls, keeping the order, and renumbers from the first one on.
template <class Index>
void CloseHolesOf(std::vector<Behaviour*>& list, Index index) {
  const auto first = std::find(list.begin(), list.end(), nullptr);
  if (first == list.end()) return;
  const size_t from = static_cast<size_t>(first - list.begin());
  list.erase(std::remove(first, list.end(), nullptr), list.end());
  for (size_t i = from; i < list.size(); ++i) index(list[i]) = i;
}
}  // namespace

// The phase lists hold the behaviours of the full list in its order, with a null wherever it has
// one: closing the holes in place leaves what a rebuild would, without walking every behaviour.
void Engine::CloseHoles() {
  CloseHolesOf(behaviours_, [](Behaviour* b) -> size_t& { return b->listIndex_; });
  for (int p = 0; p < 3; ++p)
    CloseHolesOf(phaseLists_[p], [p](Behaviour* b) -> size_t& { return b->phaseIndex_[p]; });
  behavioursHaveHoles_ = false;
}

template <class Fn>
void Engine::ForEachInPhase(int phase, Fn&& fn) {
  const auto& list = phaseLists_[phase];
  const size_t n = list.size();
  // A call may shorten the list (Quit or a focus change merging with holes): never read past it.
  for (size_t i = 0; i < n && i < list.size(); ++i) {
    // The flags of behaviours scattered over the heap are what the loop waits on: ask for a few
    // ahead, the line of the vtable and the one of the start flag.
    if (i + kPrefetchAhead < list.size()) PrefetchFlags(list[i + kPrefetchAhead]);
    Behaviour* b = list[i];
    // Tested at the moment of the call, so a behaviour disabled or destroyed earlier in the same
    // pass is skipped.
    if (b && b->started_ && b->enabledDelivered_) fn(b);
  }
}

void Engine::PrefetchFlags(const Behaviour* b) {
  if (!b) return;
  __builtin_prefetch(b);
  __builtin_prefetch(&b->started_);
}

void Engine::RemoveBehaviour(Behaviour* b) {
  // A merged behaviour is replaced by a null instead of erased: a pass may be walking these lists
  // by index, and shifting the entries would make it skip one. The slot is compared with b before
  // it is cleared. A behaviour that isn't in its slot is still waiting in newBehaviours_, where a
  // plain erase will do.
  if (b->listIndex_ != SIZE_MAX && b->listIndex_ < behaviours_.size() &&
      behaviours_[b->listIndex_] == b) {
    behaviours_[b->listIndex_] = nullptr;
    behavioursHaveHoles_ = true;
    for (int p = 0; p < 3; ++p)
      if (b->phaseIndex_[p] < phaseLists_[p].size() && phaseLists_[p][b->phaseIndex_[p]] == b)
        phaseLists_[p][b->phaseIndex_[p]] = nullptr;
  } else {
    newBehaviours_.erase(std::remove(newBehaviours_.begin(), newBehaviours_.end(), b),
                         newBehaviours_.end());
  }
  b->listIndex_ = SIZE_MAX;
}

void Engine::FlushStarts() {
  // A Start may create or enable further behaviours, whose own Start is then queued. Each round
  // takes the queue as it stands, and the loop goes on until a round adds nothing.
  while (!pendingStart_.empty()) {
    std::vector<Ref<Behaviour>> batch;
    batch.swap(pendingStart_);
    std::stable_sort(batch.begin(), batch.end(), [](const Ref<Behaviour>& a, const Ref<Behaviour>& b) {
      const Behaviour* x = a.get();
      const Behaviour* y = b.get();
      if (!x || !y) return x != nullptr && y == nullptr;
      return x->order_ != y->order_ ? x->order_ < y->order_ : x->seq_ < y->seq_;
    });
    for (auto& ref : batch) {
      Behaviour* b = ref.get();
      if (!b) continue;
      // Cleared even if Start is then skipped, so a behaviour disabled before its turn is queued
      // again by its next OnEnable.
      b->startQueued_ = false;
      if (b->started_ || !b->enabledDelivered_) continue;
      b->started_ = true;
      b->Start();
    }
  }
  // Puts behaviours made since the last pass into the lists, in time for the pass that follows.
  MergeNewBehaviours();
}

template <class Fn>
void Engine::ForEachBehaviour(Fn&& fn) {
  // Walks the full list, since overrides of the application events aren't recorded the way the
  // per-frame ones are.
  const size_t n = behaviours_.size();
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours_[i];
    if (b && b->started_ && b->enabledDelivered_) fn(b);
  }
}

void Engine::RunSystems(FramePhase p) {
  // A system may add or remove systems (its own included) while it runs: additions wait until
  // the pass is over and removals only mark, so the running function is never moved or freed.
  ++systemsRunning_;
  // The list is sorted by phase and keeps its length through a pass: walk only this phase's run.
  const size_t n = systems_.size();
  size_t i = static_cast<size_t>(
      std::lower_bound(systems_.begin(), systems_.end(), p,
                       [](const System& s, FramePhase phase) { return s.phase < phase; }) -
      systems_.begin());
  for (; i < n && systems_[i].phase == p; ++i)
    if (!systems_[i].removed) systems_[i].fn();
  --systemsRunning_;
  // Passes can nest, so additions go in only when the outermost one has ended. One that was
  // removed while still waiting is dropped.
  if (systemsRunning_ == 0 && !pendingSystems_.empty()) {
    auto pending = std::move(pendingSystems_);
    pendingSystems_.clear();
    for (System& s : pending)
      if (!s.removed) InsertSystem(std::move(s));
  }
}

void Engine::InsertSystem(System s) {
  // Sorted by phase, which RunSystems relies on for its search, then by order. The upper bound
  // places equals after those already there, so they run in the order they were added.
  auto it = std::upper_bound(systems_.begin(), systems_.end(), s, [](const System& a, const System& b) {
    return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
  });
  systems_.insert(it, std::move(s));
}

int Engine::AddSystem(FramePhase phase, int order, std::function<void()> fn) {
  // State contributors draw from the same counter, so an id never means both.
  int id = nextHookId_++;
  System s{id, phase, order, std::move(fn), false};
  if (systemsRunning_ > 0)
    pendingSystems_.push_back(std::move(s));
  else
    InsertSystem(std::move(s));
  return id;
}

void Engine::RemoveSystem(int id) {
  // Only marks the entry, since its function may be the one running. Frame erases marked systems
  // at its end.
  for (auto& s : systems_)
    if (s.id == id) s.removed = true;
  for (auto& s : pendingSystems_)
    if (s.id == id) s.removed = true;
}

void Engine::FixedStep() {
  time_.fixedStepCount++;
  // The clock moves before the callbacks, so FixedUpdate sees the time at the end of its step.
  time_.fixedTime += time_.fixedDeltaTime;
  time_.inFixedStep = true;
  FlushStarts();
  ForEachInPhase(0, [](Behaviour* b) { b->FixedUpdate(); });
  RunSystems(FramePhase::FixedStep);
  StepRoutines(WaitKind::FixedStep);
  time_.inFixedStep = false;
}

void Engine::Frame(double realDelta) {
  // The second test catches NaN, which would otherwise spread into every clock for good.
  if (realDelta < 0 || realDelta != realDelta) realDelta = 0;
  time_.frameCount++;
  input_.BeginFrame();
  time_.unscaledDeltaTime = realDelta;
  time_.unscaledTime += realDelta;
  time_.realtimeSinceStartup += realDelta;
  if (inputSource_) inputSource_->Feed(*this, input_, time_.unscaledTime);
  // The cap is applied before the scale: 0.5 s of real time with a cap of 0.1 and a scale of 2
  // gives 0.2. The unscaled clocks above still advance by the full 0.5.
  time_.deltaTime = std::min(realDelta, time_.maximumDeltaTime) * time_.timeScale;
  time_.time += time_.deltaTime;

  FlushStarts();
  RunSystems(FramePhase::BeforeFrame);

  // Catches up in whole steps and carries the rest over: with a step of 0.02 and time going from 0
  // to 0.05, it runs at 0.02 and 0.04 and leaves 0.01. The epsilon keeps rounding from delaying a
  // step that is due. A step of zero would never end the loop, hence the test.
  if (time_.fixedDeltaTime > 0) {
    while (time_.fixedTime + time_.fixedDeltaTime <= time_.time + detail::kTimeEpsilon) FixedStep();
  }

  // Run again before each pass, so what the previous stage created gets its Start before its first
  // Update or LateUpdate.
  FlushStarts();
  ForEachInPhase(1, [](Behaviour* b) { b->Update(); });
  StepInvokes();
  StepRoutines(WaitKind::NextFrame);
  RunSystems(FramePhase::AfterUpdate);

  FlushStarts();
  ForEachInPhase(2, [](Behaviour* b) { b->LateUpdate(); });
  RunSystems(FramePhase::AfterLate);

  StepRoutines(WaitKind::EndOfFrame);
  // Destroys wait until the routines have run, so objects destroyed this frame stay usable
  // throughout it.
  ProcessDestroys();
  // A call may queue further calls or destroys; both are worked off before the frame ends.
  while (!endOfFrameCalls_.empty()) {
    auto calls = std::move(endOfFrameCalls_);
    endOfFrameCalls_.clear();
    for (auto& fn : calls) fn();
    ProcessDestroys();
  }
  RunSystems(FramePhase::EndOfFrame);
  // The first change after a quiet spell commits at once; a stream of changes at most once an
  // interval, so a kill loses at most that much play.
  if (prefs_->dirty() && time_.unscaledTime - lastPrefsCommit_ >= config_.prefsCommitInterval) {
    prefs_->Commit();
    lastPrefsCommit_ = time_.unscaledTime;
  }
  Log::FlushIfDue(time_.realtimeSinceStartup);

  // Holes and removed systems are cleared only here, after the frame's passes, when its loops no
  // longer hold positions in these lists.
  if (behavioursHaveHoles_) CloseHoles();
  systems_.erase(std::remove_if(systems_.begin(), systems_.end(), [](const System& s) { return s.removed; }),
                 systems_.end());
}

// ---- destroy --------------------------------------------------------------------------------

void Engine::MarkRequested(GameObject* go) {
  // Marks the whole subtree at once, which makes Deliver refuse any further OnEnable within it.
  go->destroyRequested_ = true;
  for (auto& c : go->components_) c->destroyRequested_ = true;
  for (Transform* child : go->transform_->children_) MarkRequested(child->gameObject());
}

void Engine::Destroy(Object* obj, float delay) {
  if (!Alive(obj)) return;
  // The delay counts scaled time, so it stands still while timeScale is 0. The object isn't marked
  // until it falls due; a delay of zero or less queues it for the end of this frame.
  if (delay > 0) {
    delayedDestroys_.push_back({Ref<Object>(obj), obj, time_.time + delay});
    return;
  }
  if (auto* go = dynamic_cast<GameObject*>(obj)) {
    MarkRequested(go);
  } else if (dynamic_cast<Transform*>(obj)) {
    Log::Error("A Transform can't be destroyed; destroy its object instead");
    return;
  } else {
    obj->destroyRequested_ = true;
  }
  destroyQueue_.emplace_back(obj);
}

void Engine::ProcessDestroys() {
  for (size_t i = 0; i < delayedDestroys_.size();) {
    // Due entries go through Destroy into the queue below and are handled in this same call. After
    // an erase the next entry sits at i, so i stays put.
    if (delayedDestroys_[i].at <= time_.time + detail::kTimeEpsilon) {
      if (Object* o = delayedDestroys_[i].obj.get()) Destroy(o, 0);
      delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  // OnDisable and OnDestroy may ask for more destroys, so batches are taken until none are left.
  while (!destroyQueue_.empty()) {
    auto batch = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& ref : batch) {
      Object* o = ref.get();
      // Already gone, for instance as part of a parent destroyed earlier in the batch.
      if (!o) continue;
      if (auto* go = dynamic_cast<GameObject*>(o))
        DestroyImmediate(go);
      else
        DestroyComponentImmediate(static_cast<Component*>(o));
    }
  }
}

void Engine::DestroyComponentImmediate(Component* c) {
  if (!Alive(c)) return;
  GameObject* go = c->gameObject_;
  if (c->enabledDelivered_) {
    c->enabledDelivered_ = false;
    c->OnDisable();
  }
  // A component that never woke, because its object was never active, gets no OnDestroy either.
  if (c->awoken_) c->OnDestroy();
  if (Behaviour* b = c->AsBehaviour()) {
    RemoveBehaviour(b);
    KillRoutinesOf(b);
    CancelInvoke(b, nullptr);
  }
  c->MarkDead();
  auto& comps = go->components_;
  // Looked up only now, as the callbacks above may have added or removed components and shifted
  // its place.
  auto it = std::find_if(comps.begin(), comps.end(), [&](auto& p) { return p.get() == c; });
  if (it != comps.end()) {
    comps.erase(it);
    go->ComponentsChanged();
  }
}

void Engine::DestroyImmediate(GameObject* root) {
  if (!Alive(root)) return;
  // Works in stages over the whole subtree: every OnDisable comes before the first OnDestroy, and
  // memory is released only after the last callback. Callbacks can thus still reach other objects
  // of the subtree. The list holds parents before their children.
  std::vector<GameObject*> subtree;
  std::vector<GameObject*> stack{root};
  while (!stack.empty()) {
    GameObject* go = stack.back();
    stack.pop_back();
    subtree.push_back(go);
    const auto& ch = go->transform_->children_;
    for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back((*it)->gameObject());
  }
  MarkRequested(root);
  for (GameObject* go : subtree) {
    // Cleared before the callbacks, so a component added by one of them isn't woken on a dying
    // object.
    go->activeInHierarchy_ = false;
    // Goes by index and reads the size each time, because a callback may add components and move
    // the array.
    for (size_t i = 0; i < go->components_.size(); ++i) {
      Component* c = go->components_[i].get();
      if (c->enabledDelivered_) {
        c->enabledDelivered_ = false;
        c->OnDisable();
      }
    }
  }
  for (GameObject* go : subtree) {
    for (size_t i = 0; i < go->components_.size(); ++i) {
      Component* c = go->components_[i].get();
      if (c->awoken_ && c != go->transform_) c->OnDestroy();
      if (Behaviour* b = c->AsBehaviour()) {
        RemoveBehaviour(b);
        KillRoutinesOf(b);
        CancelInvoke(b, nullptr);
      }
    }
  }
  // Unlink the root from its parent or scene.
  if (Transform* p = root->transform_->parent_) {
    // Gives back the count that was added to the parent when the child was linked; the parent link
    // must still be there for this.
    p->CountNotifiers(-root->transform_->notifiersBelow_);
    p->RemoveChild(root->transform_);
    root->transform_->parent_ = nullptr;
  } else if (root->scene_) {
    auto& roots = root->scene_->roots_;
    roots.erase(std::remove(roots.begin(), roots.end(), root), roots.end());
  }
  // In reverse, so children are released before their parents.
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) ReleaseObject(*it);
}

void Engine::ReleaseObject(GameObject* go) {
  for (auto& c : go->components_) c->MarkDead();
  go->MarkDead();
  // Fills the gap with the last object instead of shifting the rest: releasing index 1 of 5 moves
  // the object at 4 to 1 and updates its storeIndex_. As a result objects_ isn't kept in creation
  // order.
  size_t idx = go->storeIndex_;
  if (idx < objects_.size() && objects_[idx].get() == go) {
    std::unique_ptr<GameObject> doomed = std::move(objects_[idx]);
    if (idx + 1 != objects_.size()) {
      objects_[idx] = std::move(objects_.back());
      objects_[idx]->storeIndex_ = idx;
    }
    objects_.pop_back();
    // The children were released before their parent, so these pointers are dangling and are
    // dropped before the destructor runs.
    doomed->transform_->children_.clear();
    doomed.reset();
  }
}

// ---- application events ---------------------------------------------------------------------

void Engine::SetFocus(bool f) {
  if (focused_ == f) return;
  focused_ = f;
  // Brings in behaviours made since the last pass, so those that have already started hear of the
  // change as well.
  MergeNewBehaviours();
  ForEachBehaviour([f](Behaviour* b) { b->OnApplicationFocus(f); });
  // Saved after the callbacks, so what they write on losing focus is included.
  if (!f && prefs_->dirty()) prefs_->Commit();
}

void Engine::SetPause(bool p) {
  if (paused_ == p) return;
  paused_ = p;
  MergeNewBehaviours();
  ForEachBehaviour([p](Behaviour* b) { b->OnApplicationPause(p); });
  if (p && prefs_->dirty()) prefs_->Commit();
}

void Engine::Quit() {
  // Only the first request has an effect, so OnApplicationQuit isn't sent twice.
  if (quitRequested_) return;
  quitRequested_ = true;
  MergeNewBehaviours();
  const size_t n = behaviours_.size();
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours_[i];
    // Unlike the focus and pause calls, this one also reaches enabled behaviours that haven't had
    // their Start.
    if (b && b->enabledDelivered_) b->OnApplicationQuit();
  }
  if (prefs_->dirty()) prefs_->Commit();
}

// ---- state hash -----------------------------------------------------------------------------

void Engine::HashMix(uint64_t& h, const void* data, size_t n) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < n; ++i) {
    // The xor comes before the multiply for each byte, so the result depends on the order of the
    // data as well as its content.
    h ^= p[i];
    h *= 0x100000001B3ull;
  }
}

uint64_t Engine::StateHash() const {
  uint64_t h = 0xCBF29CE484222325ull;
  // The order of scenes, siblings and components all counts: two runs hash alike only if they
  // built the same objects in the same order. Persistent objects come last.
  ForEachObject([&](GameObject* go) {
    HashMix(h, go->name());
    HashValue(h, go->activeSelf());
    HashValue(h, go->layer());
    HashMix(h, go->tag());
    const Transform* t = go->transform();
    HashValue(h, t->localPosition());
    HashValue(h, t->localRotation());
    HashValue(h, t->localScale());
    for (auto& c : go->components()) {
      HashMix(h, c->typeName());
      HashValue(h, c->isActiveAndEnabled());
    }
  });
  // Contributors run in the order they were added, so that order must also match between runs
  // being compared.
  for (auto& [id, fn] : hashContributors_)
    if (fn) fn(h);
  return h;
}

int Engine::AddStateContributor(HashFn fn) {
  int id = nextHookId_++;
  hashContributors_.emplace_back(id, std::move(fn));
  return id;
}

void Engine::RemoveStateContributor(int id) {
  hashContributors_.erase(std::remove_if(hashContributors_.begin(), hashContributors_.end(),
                                         [&](auto& p) { return p.first == id; }),
                          hashContributors_.end());
}

}  // namespace engine
