// The developer switches hold their defaults in a process that never saw the panel, and the
// developer keys and panel exist only with --developer: without it a world runs with a stored day
// offset, the keys pressed and no panel anywhere, and nothing of theirs happens.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/TimeManager.h"
#include "devtools/DevFixture.h"
#include "engine/platform/Input.h"
#include "facilities/arrivals/Reception.h"

namespace {

// First in this program: no test has touched the switches yet.
TEST(DeveloperSwitches, HoldTheirDefaultsWithoutThePanel) {
  EXPECT_EQ(GM::GmDay, 0);
  EXPECT_TRUE(GM::isShowAddVisitorButton);
  EXPECT_FALSE(GM::cancelStars);
  EXPECT_FALSE(GM::companyUpLevel);
  EXPECT_FALSE(GM::developer);
  EXPECT_EQ(G::UPGRADE_UI_HIDE_OFFSET_TIME, 0);
  EXPECT_STREQ(GM::ADD_VISITOR_BUTTON, "add_Visitor_Button");
}

class Keys : public DevFixture {
 protected:
  void SetUp() override {
    // A day offset and a hidden guest button stored by an earlier developer session: only the
    // panel reads them.
    engine::PlayerPrefs::SetInt(GM::GM_ADD_DAY, 4);
    engine::PlayerPrefs::SetInt(GM::ADD_VISITOR_BUTTON, 0);
    DevFixture::SetUp();
  }
  void Key(engine::KeyCode k) {
    Feed([k](engine::InputState& in) { in.Key(k, true); });
    Feed([k](engine::InputState& in) { in.Key(k, false); });
  }

  struct Effect {
    const char* what;
    engine::KeyCode key;
    std::function<std::string(Keys&)> read;
  };
  static std::vector<Effect> Effects() {
    return {
        {"A: cards of manager 1", engine::KeyCode::A,
         [](Keys& t) { return std::to_string(t.Directors().GetDiretorCardCount(1)); }},
        {"S: cards of manager 2", engine::KeyCode::S,
         [](Keys& t) { return std::to_string(t.Directors().GetDiretorCardCount(2)); }},
        {"M: the manager panel", engine::KeyCode::M,
         [](Keys& t) { return std::string(t.Managers().panel->activeSelf() ? "open" : "shut"); }},
        {"P: the shop", engine::KeyCode::P, [](Keys& t) { return std::string(t.Shop().IsOpen() ? "open" : "shut"); }},
        {"2: time scale", engine::KeyCode::Alpha2, [](Keys&) { return std::to_string(engine::Time::timeScale()); }},
        {"W: a receptionist", engine::KeyCode::W,
         [](Keys&) {
           Reception* r = engine::GameObject::FindObjectOfType<Reception>();
           return std::to_string(r ? r->testid : 0);
         }},
    };
  }
  // Presses every key in turn; the effects that changed.
  std::vector<std::string> PressAll() {
    std::vector<std::string> changed;
    for (const Effect& e : Effects()) {
      const std::string before = e.read(*this);
      Key(e.key);
      Step(2);
      if (e.read(*this) != before) changed.push_back(e.what);
      // Back to a closed HUD for the next key.
      Managers().HidePanel();
      if (Shop().IsOpen()) Shop().HideShopPanel();
      PanelStatus::IsPopUpShow(false);
      engine::Time::SetTimeScale(1);
    }
    return changed;
  }
};

class WithoutTheSwitch : public Keys {
 protected:
  void SetUp() override {
    developer = false;
    Keys::SetUp();
  }
};

TEST_F(WithoutTheSwitch, NeitherKeysNorPanelExistAndTheStoredSwitchesStayUnread) {
  EXPECT_TRUE(PressAll().empty());
  EXPECT_EQ(Panel(), nullptr);
  EXPECT_EQ(engine::GameObject::Find("DevPanel"), nullptr);
  EXPECT_EQ(GM::GmDay, 0) << "the stored day offset moves no day";
  EXPECT_TRUE(GM::isShowAddVisitorButton);
}

TEST_F(Keys, WithTheSwitchEveryKeyActsAndThePanelReadsTheStoredSwitches) {
  const std::vector<std::string> changed = PressAll();
  std::vector<std::string> all;
  for (const Effect& e : Effects()) all.push_back(e.what);
  EXPECT_EQ(changed, all);
  ASSERT_NE(Panel(), nullptr);
  EXPECT_EQ(GM::GmDay, 4);
  EXPECT_FALSE(GM::isShowAddVisitorButton);
}

}  // namespace
