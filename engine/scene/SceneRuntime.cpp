/*
 * Keeps the prefab cache and carries out scene loads for one engine. Deferred loads run at the end
 * of a frame: a plain request calls LoadNow, while an async one joins pending_ and is advanced by
 * StepAsync. Once a document is read, both hand it to Activate, which builds the new scene beside
 * the old one and unloads the old only after the build has succeeded.
 */
#include "engine/scene/SceneRuntime.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/EngineLocal.h"
#include "engine/platform/Log.h"
#include "engine/scene/ActivationBatch.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneDocument.h"
#include "engine/scene/SceneError.h"

namespace engine {

SceneRuntime::SceneRuntime(Engine& e) : engine_(e) {
  // A load that waits for permission to activate stays in pending_, so a new step is queued every
  // frame until the list is empty.
  e.AddSystem(FramePhase::BeforeFrame, 0, [this] {
    if (!pending_.empty()) QueueStep();
  });
}

SceneRuntime& SceneRuntime::Of(Engine& e) { return EngineLocal<SceneRuntime>::Of(e); }

SceneRuntime* SceneRuntime::Current() {
  Engine* e = Engine::TryGet();
  return e ? &Of(*e) : nullptr;
}

// ---- prefabs ------------------------------------------------------------------------------

std::shared_ptr<const Prefab> SceneRuntime::FindPrefab(const std::string& path) const {
  auto it = prefabs_.find(path);
  return it == prefabs_.end() ? nullptr : it->second;
}

void SceneRuntime::StorePrefab(const std::string& path, std::shared_ptr<const Prefab> p) {
  prefabs_[path] = std::move(p);
}

bool SceneRuntime::BeginPrefab(const std::string& path) {
  if (std::find(loadingPrefabs_.begin(), loadingPrefabs_.end(), path) != loadingPrefabs_.end()) return false;
  loadingPrefabs_.push_back(path);
  return true;
}

void SceneRuntime::EndPrefab(const std::string& path) {
  auto it = std::find(loadingPrefabs_.begin(), loadingPrefabs_.end(), path);
  if (it != loadingPrefabs_.end()) loadingPrefabs_.erase(it);
}

void SceneRuntime::ReleaseUnusedPrefabs() {
  // A prefab held by another cached prefab is released once that one goes, so repeat.
  for (bool again = true; again;) {
    again = false;
    for (auto it = prefabs_.begin(); it != prefabs_.end();) {
      // A count of 1 means that the cache holds the last reference. If A holds B, B has a count of
      // 2 until A is erased, and goes then or in the next round.
      if (it->second.use_count() == 1) {
        it = prefabs_.erase(it);
        again = true;
      } else {
        ++it;
      }
    }
  }
}

// ---- scenes -------------------------------------------------------------------------------

void SceneRuntime::RequestLoad(const std::string& name) {
  // The callback owns a reference to the runtime and a copy of the name, as both must last until
  // the frame ends.
  engine_.RunAtEndOfFrame([self = shared_from_this(), name] { self->LoadNow(name, nullptr); });
}

std::shared_ptr<AsyncOperation> SceneRuntime::RequestLoadAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>(name);
  pending_.push_back(op);
  QueueStep();
  return op;
}

// Loads step at the end of a frame, where LoadScene runs too: outside any engine system, so the
// Awake calls of a new scene may do anything they could do in an update.
void SceneRuntime::QueueStep() {
  if (stepQueued_) return;
  stepQueued_ = true;
  engine_.RunAtEndOfFrame([self = shared_from_this()] {
    // Cleared before the step runs, so that a load requested during it can queue another one.
    self->stepQueued_ = false;
    self->StepAsync();
  });
}

void SceneRuntime::StepAsync() {
  while (!pending_.empty()) {
    std::shared_ptr<AsyncOperation> op = pending_.front();
    // The document stays in the operation while it waits, so the file is read once and not on each
    // step.
    if (!op->doc_) {
      std::string err;
      op->doc_ = SceneDocument::Load(op->sceneName_, err);
      if (!op->doc_) {
        Log::Error("Scene '{}' can't be loaded: {}", op->sceneName_, err);
        op->error_ = err;
        op->done_ = true;
        pending_.erase(pending_.begin());
        continue;
      }
      op->progress_ = 0.9f;
    }
    // Loads finish in the order of their requests: one that may not activate yet also holds back
    // those behind it.
    if (!op->allowSceneActivation) return;
    // Taken off the list before Activate, whose Awake calls and listeners may request further
    // loads. Those are appended to pending_ and picked up by this same loop.
    pending_.erase(pending_.begin());
    auto doc = std::move(op->doc_);
    std::string err;
    if (Activate(*doc, err)) {
      op->progress_ = 1.0f;
    } else {
      op->error_ = err;
    }
    op->done_ = true;
  }
}

bool SceneRuntime::LoadNow(const std::string& name, std::string* error) {
  std::string err;
  auto doc = SceneDocument::Load(name, err);
  bool ok = doc && Activate(*doc, err);
  // Activate logs its own failures, so only a document that could not be read is logged here.
  if (!doc) Log::Error("Scene '{}' can't be loaded: {}", name, err);
  if (!ok && error) *error = err;
  return ok;
}

bool SceneRuntime::Activate(const SceneDocument& doc, std::string& error) {
  ActivationBatch batch(engine_);
  Scene* previous = engine_.activeScene();
  Scene* fresh = engine_.CreateScene(doc.name());
  // New roots are built into the active scene, so the switch must come before the build; the
  // failure path below switches back.
  engine_.SetActiveScene(fresh);
  try {
    SceneBuilder(engine_).BuildScene(doc);
  } catch (const SceneError& e) {
    // Nothing of the new scene has woken up; the old one stays as it was.
    engine_.UnloadScene(fresh);
    engine_.SetActiveScene(previous);
    error = e.Message();
    Log::Error("Scene '{}' can't be loaded: {}", doc.name(), error);
    return false;
  }
  for (Scene* s : engine_.loadedScenes())
    if (s != fresh) engine_.UnloadScene(s);
  engine_.SetActiveScene(fresh);
  // The new objects wake up here, after the old scenes were told to unload and with the new one
  // active.
  batch.End();
  // Iterates over a copy, so a listener may add or remove listeners. One removed during this loop
  // is still called this time, and one added waits for the next scene.
  auto listeners = listeners_;
  for (auto& [id, fn] : listeners)
    if (fn) fn(fresh);
  return true;
}

int SceneRuntime::AddLoadedListener(LoadedFn fn) {
  int id = nextListener_++;
  listeners_.emplace_back(id, std::move(fn));
  return id;
}

void SceneRuntime::RemoveLoadedListener(int id) {
  std::erase_if(listeners_, [&](const auto& l) { return l.first == id; });
}

}  // namespace engine
