// The shipped worlds hold enough looks for every family they send: an ordinary family and a
// VIP family each come dressed in distinct looks, with no shortage logged.
#include <set>
#include <string>

#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/platform/Log.h"
#include "facilities/arrivals/Actor.h"
#include "facilities/arrivals/ActorModel.h"
#include "facilities/arrivals/Factory.h"
#include "hub/HubFixture.h"

namespace {

class FamilyLooks : public HubFixture {};

TEST_F(FamilyLooks, EveryWorldDressesEveryFamilyWithoutAShortage) {
  struct Case {
    const char* scene;
    int world;
  };
  for (const Case c : {Case{"PlayScene", 1}, Case{"PlayScene_2", 2}}) {
    // Saved values of the previous world must be gone before the next start, and the world number
    // must be stored before Start and match the scene.
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::SetInt("World", c.world);
    Start(c.scene);
    Factory* factory = Factory::Instance();
    ASSERT_TRUE(factory) << c.scene;
    for (const bool vip : {false, true}) {
      SCOPED_TRACE(std::string(c.scene) + (vip ? ", a VIP family" : ", an ordinary family"));
      // A new capture for each kind of family keeps a shortage logged for one from being blamed on
      // the other.
      engine::LogCapture log;
      for (int n = 0; n < 20; ++n) {
        Actor* leader = vip ? factory->CreateVipVisitor() : factory->CreateVisitor();
        ASSERT_TRUE(leader && leader->actorModel);
        const auto& family = leader->actorModel->familys;
        ASSERT_EQ(static_cast<int>(family.size()), Factory::kFamilyMembers);
        // Names are collected in a set, so two members with the same look count once, and a member
        // without a model adds nothing. Either case leaves fewer names than kFamilyMembers and
        // fails the check.
        std::set<std::string> looks;
        for (const auto& m : family)
          if (m && m->actorModel && m->actorModel->characterModel)
            looks.insert(m->actorModel->characterModel->gameObject()->name());
        EXPECT_EQ(static_cast<int>(looks.size()), Factory::kFamilyMembers) << "each member has a look of its own";
      }
      EXPECT_FALSE(log.Contains("模型不够"));
    }
  }
}

}  // namespace
