/*
 * Loads prefabs from the test data folder and checks, component by component, that the fields in
 * the data reach live objects. The tests build one object from the prefab and a second by
 * instantiating the first, then run the same checks on both, so a field that loads but gets lost
 * in a copy fails on the second pass. The engine is created and given its resource root before a
 * prefab is loaded.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Model.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Prefab.h"

using namespace engine;

TEST(EngineComponents, LoadFromDataAndCopy) {
  Engine e;
  e.SetResourceRoot(STILLWATER_TEST_FIXTURES "/data");
  std::string err;
  auto prefab = Prefab::Load("Prefabs/EngineParts", &err);
  ASSERT_TRUE(prefab) << err;
  GameObject* a = Instantiate(*prefab);
  ASSERT_TRUE(a);
  GameObject* b = Instantiate(a);  // a copy of a live object copies the same fields
  for (GameObject* go : {a, b}) {
    auto* box = go->GetComponent<BoxCollider>();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isTrigger);
    EXPECT_EQ(box->size, Vector3(2, 1, 3));
    auto* shape = go->GetComponent<PrimitiveRenderer>();
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->shape, Primitive::Capsule);
    // Alpha comes from a byte: 128 / 255 is about 0.50196. The tolerance of 0.001 still tells it
    // from a plain 0.5, which is 0.00196 away.
    EXPECT_NEAR(shape->color.a, 128 / 255.0f, 1e-3);
    auto* src = go->GetComponent<AudioSource>();
    ASSERT_TRUE(src);
    EXPECT_TRUE(src->loop());
    EXPECT_FLOAT_EQ(src->volume(), 0.5f);
    EXPECT_FALSE(src->playOnAwake);
    EXPECT_EQ(go->GetComponent<Animator>()->controllerName(), "none");
    auto* cam = go->GetComponentInChildren<Camera>();
    ASSERT_TRUE(cam);
    EXPECT_TRUE(cam->orthographic);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 12.0f);
  }
}

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

TEST(EngineComponents, UiPanelsLoadFromDataAndCopy) {
  Engine e;
  e.SetResourceRoot(STILLWATER_TEST_FIXTURES "/data");
  std::string err;
  auto prefab = Prefab::Load("Prefabs/UiPanel", &err);
  ASSERT_TRUE(prefab) << err;
  GameObject* a = Instantiate(*prefab);
  ASSERT_TRUE(a);
  GameObject* b = Instantiate(a);
  // The sizes checked below are read after one frame has run with both objects alive.
  e.Frame(0.02);
  for (GameObject* go : {a, b}) {
    ASSERT_TRUE(go->GetComponent<Canvas>());
    auto* bar = go->transform()->Find("Bar");
    ASSERT_TRUE(bar);
    auto* rt = dynamic_cast<RectTransform*>(bar);
    ASSERT_TRUE(rt) << "the prefab's RectTransform replaces the plain transform";
    EXPECT_FLOAT_EQ(rt->rect().width, 400.0f);
    auto* img = bar->GetComponent<Image>();
    ASSERT_TRUE(img);
    EXPECT_FLOAT_EQ(img->fillAmount(), 0.25f);
    auto* label = go->transform()->Find("Label")->GetComponent<Text>();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "Level 3");
    // A lower bound is enough to show that the text was measured; the exact width isn't pinned.
    EXPECT_GT(label->preferredWidth(), 50.0f);
  }
}
