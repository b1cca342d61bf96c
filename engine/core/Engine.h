#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Input.h"
#include "engine/platform/Random.h"

namespace engine {

class Engine;
class PrefsStore;
class GameObject;
class Component;
class Behaviour;
class Transform;

struct EngineConfig {
  double fixedDeltaTime = 0.02;
  double maximumDeltaTime = 1.0 / 3.0;
  int screenWidth = 540;
  int screenHeight = 960;
  uint64_t seed = 0x5EED;
  std::filesystem::path dataDir;       // saves, logs; empty = none (tests)
  std::filesystem::path resourceRoot;  // data/ with tables, scenes, sprites
  std::string version = "0.1.0";
  // Unscaled seconds between two end-of-frame commits of the preference store: values some code
  // sets every frame would otherwise cost a transaction per frame. Save, focus loss, pause and
  // quit still commit at once.
  double prefsCommitInterval = 0.5;
};

struct TimeState {
  double deltaTime = 0;          // scaled; fixedDeltaTime inside a fixed step
  double unscaledDeltaTime = 0;
  double fixedDeltaTime = 0.02;
  double maximumDeltaTime = 1.0 / 3.0;
  double timeScale = 1;
  double time = 0;               // scaled time at the start of this frame
  double fixedTime = 0;          // scaled time of the last fixed step
  double unscaledTime = 0;
  double realtimeSinceStartup = 0;
  int64_t frameCount = 0;
  int64_t fixedStepCount = 0;
  bool inFixedStep = false;
};

// Where engine systems (tweens, physics, animator, preference store, ...) hook into a frame.
enum class FramePhase {
  BeforeFrame,   // after input and time advance, before fixed steps
  FixedStep,     // after FixedUpdate of every fixed step (physics, triggers)
  AfterUpdate,   // after Update, routines and invokes (tweens, animators)
  AfterLate,     // after LateUpdate
  EndOfFrame,    // after end-of-frame routines and destroys (saving)
};

// Something a scripted or real device adds to the input of a frame.
class InputSource {
 public:
  virtual ~InputSource() = default;
  // Applies everything due up to `unscaledTime` (seconds since start) to `input`.
  virtual void Feed(Engine& engine, InputState& input, double unscaledTime) = 0;
};

// The runtime: objects, scenes, the frame loop, time, routines, invokes, input and the clock.
// One instance is current at a time; static facades (Time, Input, GameObject::Find) read it.
class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Get();
  static Engine* TryGet();

  // One frame with the given real delta in seconds.
  void Frame(double realDeltaSeconds);

  const EngineConfig& config() const { return config_; }
  TimeState& time() { return time_; }
  const TimeState& time() const { return time_; }
  InputState& input() { return input_; }
  void SetInputSource(std::shared_ptr<InputSource> s) { inputSource_ = std::move(s); }
  Random& random() { return random_; }
  Clock& clock() { return *clock_; }
  // The player's saved values (PlayerPrefs). In memory unless a store on a file is installed.
  PrefsStore& prefs() { return *prefs_; }
  void SetPrefsStore(std::unique_ptr<PrefsStore> store);
  void SetClock(std::shared_ptr<Clock> c) { clock_ = std::move(c); }
  int screenWidth() const { return screenW_; }
  int screenHeight() const { return screenH_; }
  void SetScreenSize(int w, int h);
  const std::filesystem::path& dataDir() const { return config_.dataDir; }
  const std::filesystem::path& resourceRoot() const { return config_.resourceRoot; }
  void SetResourceRoot(std::filesystem::path p) { config_.resourceRoot = std::move(p); }

  // Scenes. The persistent scene holds objects that survive scene loads.
  Scene* activeScene() const { return active_; }
  Scene* persistentScene() const { return persistent_; }
  Scene* CreateScene(const std::string& name);
  void SetActiveScene(Scene* s);
  // Destroys every object of the scene now (OnDisable, OnDestroy) and forgets the scene.
  void UnloadScene(Scene* s);
  std::vector<Scene*> loadedScenes() const;
  void DontDestroyOnLoad(GameObject* go);
  // Runs at the end of this frame, after destroys (scene switches go here).
  void RunAtEndOfFrame(std::function<void()> fn) { endOfFrameCalls_.push_back(std::move(fn)); }

  GameObject* CreateGameObject(std::string name, Transform* parent);
  void Destroy(Object* obj, float delay);
  // Every live object: loaded scenes in load order, then the persistent scene; depth first.
  void ForEachObject(const std::function<void(GameObject*)>& fn) const;
  size_t objectCount() const { return objects_.size(); }
  size_t behaviourCount() const;

  // Engine systems.
  int AddSystem(FramePhase phase, int order, std::function<void()> fn);
  void RemoveSystem(int id);

  // Application events.
  void SetFocus(bool focused);
  void SetPause(bool paused);
  bool focused() const { return focused_; }
  bool paused() const { return paused_; }
  // OnApplicationQuit to every active behaviour; the loop stops after this frame.
  void Quit();
  bool quitRequested() const { return quitRequested_; }

  // A hash of every object's name, flags and pose, plus what state contributors add.
  uint64_t StateHash() const;
  using HashFn = std::function<void(uint64_t& hash)>;
  int AddStateContributor(HashFn fn);
  void RemoveStateContributor(int id);
  static void HashMix(uint64_t& h, const void* data, size_t n);
  static void HashMix(uint64_t& h, std::string_view s) { HashMix(h, s.data(), s.size()); }
  template <class T> static void HashValue(uint64_t& h, const T& v) { HashMix(h, &v, sizeof v); }

  // Routines and invokes (used through Behaviour).
  RoutineHandle StartRoutine(Behaviour* owner, Routine r, std::string name);
  void StopRoutine(Behaviour* owner, RoutineHandle h);
  void StopRoutines(Behaviour* owner, const std::string* name);
  bool IsRoutineRunning(const Behaviour* owner, RoutineHandle h) const;
  size_t routineCount() const;
  void Invoke(Behaviour* owner, const std::string& name, double delay, double rate,
              std::function<void()> fn);
  void CancelInvoke(Behaviour* owner, const std::string* name);
  bool IsInvoking(const Behaviour* owner, const std::string* name) const;

  // Scene loads and Instantiate build whole trees first: while a batch is open, Awake and
  // OnEnable of components that are added or activated for the first time wait, and the
  // outermost EndActivationBatch delivers them in execution order. Batches nest.
  void BeginActivationBatch() { ++activationBatch_; }
  void EndActivationBatch();

  // Life-cycle plumbing for GameObject and Behaviour.
  void OnComponentAdded(Component* c);
  void OnActiveChanged(GameObject* go);
  void OnBehaviourEnabledChanged(Behaviour* b);

 private:
  struct RoutineState;
  struct InvokeState;
  struct System {
    int id;
    FramePhase phase;
    int order;
    std::function<void()> fn;
    bool removed = false;
  };
  struct DelayedDestroy {
    Ref<Object> obj;
    Object* raw;
    double at;
  };

  void RunSystems(FramePhase p);
  void InsertSystem(System s);
  void FlushStarts();
  void MergeNewBehaviours();
  template <class Fn> void ForEachBehaviour(Fn&& fn);
  template <class Fn> void ForEachInPhase(int phase, Fn&& fn);
  void RebuildPhaseLists();
  void CloseHoles();
  static constexpr size_t kPrefetchAhead = 4;
  static void PrefetchFlags(const Behaviour* b);
  void FixedStep();
  void StepRoutines(WaitKind phaseKind);
  void ResumeRoutine(RoutineState& st, Routine::Handle inner);
  void NoteWait(RoutineState& st);
  bool RoutineReady(const RoutineState& st, WaitKind phase) const;
  void StepInvokes();
  void ProcessDestroys();
  void DestroyImmediate(GameObject* go);
  void DestroyComponentImmediate(Component* c);
  void SetActiveRecursive(GameObject* go, bool parentActive, std::vector<Component*>& enable,
                          std::vector<Component*>& disable);
  void Deliver(Component* c, bool nowActive);
  void RemoveBehaviour(Behaviour* b);
  void KillRoutinesOf(Behaviour* b);
  void CompactRoutines();
  void ReleaseObject(GameObject* go);
  static void MarkRequested(GameObject* go);
  static void SetSceneRecursive(GameObject* go, Scene* s);
  void ForEachInScene(const Scene* s, const std::function<void(GameObject*)>& fn) const;

  EngineConfig config_;
  TimeState time_;
  InputState input_;
  std::shared_ptr<InputSource> inputSource_;
  Random random_;
  std::shared_ptr<Clock> clock_;
  std::unique_ptr<PrefsStore> prefs_;
  double lastPrefsCommit_ = -1e300;  // unscaled time of the last end-of-frame commit
  int screenW_, screenH_;

  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* active_ = nullptr;
  Scene* persistent_ = nullptr;
  int nextSceneHandle_ = 1;

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Behaviour*> behaviours_;   // sorted by (order, creation); nulls are removed later
  std::vector<Behaviour*> newBehaviours_;
  bool behavioursHaveHoles_ = false;
  std::vector<Behaviour*> phaseLists_[3];  // fixed, update, late: the behaviours that use each
  std::vector<Ref<Behaviour>> pendingStart_;
  uint64_t nextSeq_ = 1;

  std::vector<Ref<Object>> destroyQueue_;
  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<std::function<void()>> endOfFrameCalls_;

  std::vector<System> systems_;
  std::vector<System> pendingSystems_;
  int systemsRunning_ = 0;
  std::vector<std::pair<int, HashFn>> hashContributors_;
  int nextHookId_ = 1;

  std::vector<std::unique_ptr<RoutineState>> routines_;
  uint64_t nextRoutineId_ = 1;
  int routineDepth_ = 0;
  std::vector<std::unique_ptr<InvokeState>> invokes_;
  bool invokesHaveHoles_ = false;
  WaitKind currentRoutinePhase_ = WaitKind::None;

  int activationBatch_ = 0;
  std::vector<Ref<Component>> batchPending_;
  // What OnActiveChanged delivers; nested calls use the part past their caller's.
  std::vector<Component*> enableScratch_, disableScratch_;

  bool focused_ = true;
  bool paused_ = false;
  bool quitRequested_ = false;
  bool tearingDown_ = false;
  Engine* previous_ = nullptr;
};

// Game-facing time values of the current engine.
namespace Time {
float deltaTime();
float unscaledDeltaTime();
float fixedDeltaTime();
float timeScale();
void SetTimeScale(float s);
float time();
float unscaledTime();
float realtimeSinceStartup();
int64_t frameCount();
}  // namespace Time

namespace Application {
const std::filesystem::path& persistentDataPath();
const std::string& version();
bool isFocused();
void Quit();
}  // namespace Application

namespace Screen {
int width();
int height();
}  // namespace Screen

}  // namespace engine
