/*
 * Compares four singleton bases by how an instance comes to exist: found or made on demand with an
 * Init call, found or made under the type's own name, found only, or built once as a plain object.
 * The first three depend on the scene, so each of their tests builds its own engine and some
 * switch scenes halfway. The plain one lasts for the whole process, whatever engines come and go.
 */
#include <gtest/gtest.h>

#include "core/SingleInstance.h"
#include "core/Singleton.h"
#include "core/SingletonAutoMono.h"
#include "core/SingletonMono.h"
#include "engine/core/GameObject.h"

namespace {

struct CameraRig : SingleInstance<CameraRig> {
  // Counts Init calls, which should be one per instance however often Instance is asked.
  int inits = 0;

 protected:
  void Init() override { ++inits; }
};

// The type's name becomes the name of the object made for it, so the test's expected text depends
// on it.
struct MissionBoard : SingletonAutoMono<MissionBoard> {};

struct LoadingScreen : SingletonMono<LoadingScreen> {};

struct RepairBook : Singleton<RepairBook> {
  // Counts constructions over the whole process; nothing resets it between tests.
  static inline int made = 0;
  RepairBook() { ++made; }
};

// Activates the new scene first, so that there is an active one while the old one and its
// components are unloaded.
void SwitchScene(engine::Engine& e) {
  engine::Scene* old = e.activeScene();
  e.SetActiveScene(e.CreateScene("PlayScene_2"));
  e.UnloadScene(old);
}

TEST(Singletons, SingleInstanceFindsTheScenesComponentAndInitsItOnFirstAccess) {
  engine::Engine e;
  auto* placed = engine::GameObject::Create("Camera")->AddComponent<CameraRig>();
  EXPECT_TRUE(CameraRig::InstanceNull());  // present, but nobody asked yet
  EXPECT_EQ(placed->inits, 0);
  EXPECT_EQ(CameraRig::Instance(), placed);
  EXPECT_EQ(CameraRig::Instance(), placed);
  EXPECT_EQ(placed->inits, 1);
  EXPECT_FALSE(CameraRig::InstanceNull());
}

TEST(Singletons, SingleInstanceMadeOnDemandSitsOnSingletonOfItsTypeName) {
  engine::Engine e;
  CameraRig* made = CameraRig::Instance();
  ASSERT_NE(made, nullptr);
  // The name is the prefix and the type name joined as they are, with no space after "of".
  EXPECT_EQ(made->gameObject()->name(), "Singleton ofCameraRig");
  EXPECT_EQ(made->inits, 1);
  EXPECT_EQ(engine::GameObject::FindObjectsOfType<CameraRig>().size(), 1u);
}

TEST(Singletons, DestroyedOrUnloadedInstancesReadAsAbsent) {
  engine::Engine e;
  CameraRig* first = CameraRig::Instance();
  engine::Destroy(first->gameObject());
  e.Frame(0.02);
  EXPECT_TRUE(CameraRig::InstanceNull());

  auto* placed = engine::GameObject::Create("Camera")->AddComponent<CameraRig>();
  EXPECT_EQ(CameraRig::Instance(), placed);
  // Destroys placed along with its scene, so that pointer must not be used from here on.
  SwitchScene(e);
  auto* next = engine::GameObject::Create("Camera")->AddComponent<CameraRig>();
  // The new component is already in the scene, but it does not count until Instance has been
  // called.
  EXPECT_TRUE(CameraRig::InstanceNull());
  EXPECT_EQ(CameraRig::Instance(), next);  // the new scene's, not the destroyed one
  EXPECT_EQ(next->inits, 1);
}

TEST(Singletons, AutoMonoIsFoundOrMadeOnAnObjectNamedExactlyAsTheType) {
  engine::Engine e;
  EXPECT_FALSE(MissionBoard::IsInitialized());
  MissionBoard* made = MissionBoard::Instance();
  EXPECT_EQ(made->gameObject()->name(), "MissionBoard");
  EXPECT_TRUE(MissionBoard::IsInitialized());
  EXPECT_EQ(MissionBoard::Instance(), made);

  SwitchScene(e);
  EXPECT_FALSE(MissionBoard::IsInitialized());
  auto* placed = engine::GameObject::Create("Missions")->AddComponent<MissionBoard>();
  // The search goes by component type: an object with another name is accepted and keeps that
  // name.
  EXPECT_EQ(MissionBoard::Instance(), placed);
  EXPECT_EQ(placed->gameObject()->name(), "Missions");
}

TEST(Singletons, MonoIsOnlyFoundNeverMade) {
  engine::Engine e;
  EXPECT_EQ(LoadingScreen::Instance(), nullptr);
  // Asked twice to show that a failed search creates nothing. It is not remembered as final
  // either, since a component placed later is found below.
  EXPECT_EQ(LoadingScreen::Instance(), nullptr);
  EXPECT_FALSE(LoadingScreen::IsInitialized());
  EXPECT_EQ(engine::GameObject::FindObjectOfType<LoadingScreen>(), nullptr);
  auto* placed = engine::GameObject::Create("PrepareLoadingCanvas")->AddComponent<LoadingScreen>();
  EXPECT_EQ(LoadingScreen::Instance(), placed);
  EXPECT_TRUE(LoadingScreen::IsInitialized());
}

TEST(Singletons, PlainSingletonIsMadeOnceForTheProcess) {
  // Written as an equality so that it holds whether or not the singleton was already made earlier
  // in this process, as in a repeated run.
  EXPECT_EQ(RepairBook::IsInitialized(), RepairBook::made == 1);
  RepairBook& a = RepairBook::Instance();
  {
    engine::Engine e;  // scenes come and go; the plain singleton stays
  }
  EXPECT_EQ(&RepairBook::Instance(), &a);
  EXPECT_EQ(RepairBook::made, 1);
  EXPECT_TRUE(RepairBook::IsInitialized());
}

}  // namespace
