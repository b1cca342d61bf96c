// The building markers: hidden until the tutorial ends, shown at once when it ended in an earlier
// run, the wing's five only once the wing is open, and each tinted by its building's last 122.
#include <gtest/gtest.h>

#include "core/GameEventKey.h"
#include "core/LogicNodeMgr.h"
#include "engine/core/Engine.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/graphics/Model.h"
#include "upgrades/ListenerBuildingStatus.h"

namespace {

struct Markers {
  engine::GameObject* holder = nullptr;
  ListenerBuildingStatus* listener = nullptr;
  std::vector<engine::GameObject*> marks;

  explicit Markers(size_t count) {
    holder = engine::GameObject::Create("Markers");
    holder->SetActive(false);  // the fields are set before it wakes
    listener = holder->AddComponent<ListenerBuildingStatus>();
    for (size_t i = 0; i < count; ++i) {
      engine::GameObject* m = engine::GameObject::Create("Mark" + std::to_string(i), holder->transform());
      m->AddComponent<engine::PrimitiveRenderer>();
      marks.push_back(m);
      listener->aimTipRenderers.emplace_back(m);
    }
    holder->SetActive(true);
  }
  int Shown() const {
    int n = 0;
    for (auto* m : marks) n += m->activeSelf() ? 1 : 0;
    return n;
  }
};

}  // namespace

TEST(BuildingMarkers, ShowWithTheTutorialsEndAndFollowEachBuildingsStatus) {
  struct Case {
    const char* name;
    int tutorialDone;  // "NewbieGuide1"
    size_t markers;
    int shownAtStart, shownAfter114;
  };
  for (const Case& c : {Case{"tutorial running", 0, 12, 0, 7}, Case{"finished in an earlier run", 1, 12, 7, 7},
                        Case{"a world without the wing", 1, 7, 7, 7}}) {
    engine::Engine engine;
    engine::PlayerPrefs::SetInt("NewbieGuide1", c.tutorialDone);
    Markers m(c.markers);
    EXPECT_EQ(m.Shown(), c.shownAtStart) << c.name;
    LogicNodeMgr::Instance()->SendEventNow(GameEventKey::NewbieGuideFinish);
    EXPECT_EQ(m.Shown(), c.shownAfter114) << c.name;
    if (c.markers == 12) {
      m.listener->SetCrematoriumProp(true);  // the wing opens
      EXPECT_EQ(m.Shown(), 12) << c.name;
    }
    // The reception is marker 0, the morgue marker 1.
    LogicNodeMgr::Instance()->SendEventNow(GameEventKey::BuildingStatus, ParamList{11, true});
    LogicNodeMgr::Instance()->SendEventNow(GameEventKey::BuildingStatus, ParamList{13, false});
    EXPECT_EQ(m.marks[0]->GetComponent<engine::PrimitiveRenderer>()->color, m.listener->canUpgradeMaterial) << c.name;
    EXPECT_EQ(m.marks[1]->GetComponent<engine::PrimitiveRenderer>()->color, m.listener->notUpgradeMaterial) << c.name;
    engine::Destroy(m.holder);
  }
}
