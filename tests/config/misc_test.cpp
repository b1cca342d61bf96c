// The star writer and the child-naming aid.
#include "ConfigTestSupport.h"
#include "core/CreateNameByAccumulator.h"
#include "config/SceneSpeedData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"

namespace {

class MiscTest : public ConfigTest {};

TEST_F(MiscTest, SceneLevelIsStoredPerWorld) {
  // The world comes first and the level second: world 2 at level 3 writes 3 under Scene_Star2.
  SceneSpeedData::SetScene_level(2, 3);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Scene_Star2"), 3);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("Scene_Star1"));
}

TEST_F(MiscTest, ChildrenAreNumberedInOrderWhileSwitchedOn) {
  engine::GameObject* row = engine::GameObject::Create("Row");
  for (int i = 0; i < 3; ++i) engine::GameObject::Create("x", row->transform());
  auto* namer = row->AddComponent<CreateNameByAccumulator>();
  namer->childName = "Grave_";
  namer->startNumber = 7;
  // A frame passes with the switch still off, and the names must not change.
  engine_.Frame(1.0 / 60);
  EXPECT_EQ(row->transform()->GetChild(0)->gameObject()->name(), "x");
  namer->isStart = true;
  // The renaming happens during a frame, not when the switch is set. Numbers count up from
  // startNumber in child order, so three children become 7, 8 and 9.
  engine_.Frame(1.0 / 60);
  EXPECT_EQ(row->transform()->GetChild(0)->gameObject()->name(), "Grave_7");
  EXPECT_EQ(row->transform()->GetChild(2)->gameObject()->name(), "Grave_9");
}

}  // namespace
