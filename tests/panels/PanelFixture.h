#pragma once
// The real first world with its hub, for the manager panel, the chest screen and the shop: taps
// land on UI elements through the event system as a finger would, and the toast's label tells
// what the player was told.
#include <gtest/gtest.h>

#include <string>

#include "config/G.h"
#include "config/GameData.h"
#include "core/BinaryDateTime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "hub/HubFixture.h"
#include "hud/PlayUI.h"
#include "managers/ChestPanel.h"
#include "managers/DirectorManager.h"
#include "managers/DirectorPanel.h"
#include "offers/DailyLogin.h"
#include "offers/ShopPanel.h"
#include "ui/PanelStatus.h"
#include "ui/ToastManager.h"

class PanelFixture : public HubFixture {
 protected:
  using HubFixture::HubFixture;
  void SetUp() override {
    PanelStatus::IsPopUpShow(false);
    ShopPanel::refreshShop = false;
    // The day clock counts from the first login.
    engine::PlayerPrefs::SetString("first_login_time", BinaryDateTime::NowText());
    engine::PlayerPrefs::SetInt("game_login_day", 0);
    // Today's login reward is taken, so the login panel stays shut over the HUD.
    engine::PlayerPrefs::SetInt(DailyLogin::DAILYLOGIN_REWARD_GAINED_DAY, 0);
    Start();
  }
  void TearDown() override { PanelStatus::IsPopUpShow(false); }

  PlayUI& Hud() { return *Hub()->playUI.get(); }
  DirectorPanel& Managers() { return *DirectorPanel::Current(); }
  DirectorManager& Directors() { return *DirectorManager::Instance(); }
  ShopPanel& Shop() { return *ShopPanel::Instance(); }
  ChestPanel& Chests() { return *engine::GameObject::FindObjectOfType<ChestPanel>(); }
  const GameData& Data() { return *G::dc.gd; }

  // A finger taps the middle of a UI element.
  void TapOn(engine::Transform* t) {
    ASSERT_NE(t, nullptr);
    Step();  // layouts settle in a frame, as before a finger could aim
    auto* rect = dynamic_cast<engine::RectTransform*>(t);
    ASSERT_NE(rect, nullptr) << t->gameObject()->name();
    const auto c = rect->GetWorldCorners();
    Tap({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
  }
  void TapOn(engine::Component* c) { TapOn(c ? c->transform() : nullptr); }
  void TapOn(engine::Transform* root, const std::string& path) {
    ASSERT_NE(root, nullptr);
    engine::Transform* t = root->Find(path);
    ASSERT_NE(t, nullptr) << path;
    TapOn(t);
  }
  std::string ToastText() {
    Toast* toast = ToastManager::curToast.get();
    return toast && toast->toastText && toast->gameObject()->activeInHierarchy() ? toast->toastText->text() : "";
  }
  // Lets the toast go, so the next one shows.
  void ClearToast() { Step(200); }
  void Seconds(double s) { Step(static_cast<int>(s / kStep) + 1); }
};
