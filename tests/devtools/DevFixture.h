#pragma once
// The real first world with its hub, run with or without the developer switch; the switches the
// developer panel changes are put back after each test, since they live for the process.
#include <gtest/gtest.h>

#include "config/G.h"
#include "core/GM.h"
#include "devtools/GMPanel.h"
#include "engine/core/Engine.h"
#include "panels/PanelFixture.h"

class DevFixture : public PanelFixture {
 protected:
  bool developer = true;

  void SetUp() override {
    GM::developer = developer;
    PanelFixture::SetUp();
  }
  void TearDown() override {
    PanelFixture::TearDown();
    GM::developer = false;
    GM::GmDay = 0;
    GM::isShowAddVisitorButton = true;
    GM::cancelStars = false;
    GM::companyUpLevel = false;
    G::UPGRADE_UI_HIDE_OFFSET_TIME = 0;
    engine::Time::SetTimeScale(1);
  }

  static GMPanel* Panel() { return engine::GameObject::FindObjectOfType<GMPanel>(true); }
  // The panel's node `name` (a button, a page, a label).
  static engine::Transform* Node(const std::string& name) {
    GMPanel* p = Panel();
    return p ? p->transform()->FindDeep(name) : nullptr;
  }
  // A finger opens the panel (past its start-up delay), then taps the button `name`, opening the
  // page it sits on first.
  void Press(const std::string& name) {
    Seconds(0.2);
    engine::Transform* button = Node(name);
    ASSERT_NE(button, nullptr) << name;
    if (!Panel()->panel->activeSelf() && name != "showPanelButton") TapOn(Node("showPanelButton"));
    for (const char* page : {"resourceSpace", "functionSpace", "settingSpace"}) {
      engine::Transform* space = Node(page);
      if (button->IsChildOf(space) && !space->gameObject()->activeSelf()) TapOn(Tab(page));
    }
    TapOn(button);
  }
  static engine::Transform* Tab(const std::string& page) {
    return Node(page == "resourceSpace" ? "resourceButton" : page == "functionSpace" ? "functionButton" : "settingButton");
  }
};
