// A window-mode picture of the upgrade panel: the camera is brought over the reception, a script
// tap on it opens its panel, and the drawn frame shows the panel's sheet, the building card and
// the unit card with its buy button. The picture goes to $STILLWATER_SHOT_DIR (default ./shots)
// for people to look at.
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "hub/CameraManager.h"
#include "hub/GameManager.h"
#include "shots/ShotSupport.h"
#include "config/BuildingLevelData.h"
#include "engine/ui/Text.h"
#include "upgrades/UpgradeCards.h"
#include "upgrades/UpgradePanel.h"

namespace {

constexpr double kTapAt = 15.0;                     // seconds; the first world is up well before
constexpr int kFrames = static_cast<int>(kTapAt * 60) + 60;  // a second after the tap
constexpr int kTapX = 270, kTapY = 550;             // where the camera puts the reception's roof

engine::Vector3 ReceptionTop() {
  engine::GameObject* go = engine::GameObject::Find("Site/Reception");
  if (!go) return {};
  auto* box = go->GetComponent<engine::BoxCollider>();
  return go->transform()->position() + engine::Vector3(0, box ? box->size.y : 0, 0);
}

// Half a second before the tap the camera is brought over the reception's roof.
void AimAtReception(int frame) {
  GameManager* hub = GameManager::Existing();
  if (frame == static_cast<int>(kTapAt * 60) - 30 && hub && hub->cameraManager)
    hub->cameraManager->SetCameraPos(ReceptionTop() + engine::Vector3(-15.6f, 20.0f, 15.22f) -
                                     engine::Vector3(0, ReceptionTop().y, 0));
}

struct Watch {
  std::string problem;
  engine::Vector3 roofOnScreen;
  bool open = false;
  int building = 0;
  shots::PixelBox sheet, card, buy;
  engine::Color sheetColour, buyColour;
  std::string name;
  int frame = 0;

  void operator()(engine::Engine& e) {
    ++frame;
    const int tapFrame = static_cast<int>(kTapAt * 60);
    AimAtReception(frame);
    if (frame == tapFrame - 1 && engine::Camera::main())
      roofOnScreen = engine::Camera::main()->WorldToScreenPoint(ReceptionTop());
    if (frame == kFrames) Measure(e);
  }

  void Measure(engine::Engine& e) {
    UpgradePanel* panel = engine::GameObject::FindObjectOfType<UpgradePanel>();
    if (!panel || !panel->upgageUI || !panel->unitItem || !panel->buildingItem) {
      problem = "no upgrade panel on the HUD";
      return;
    }
    open = panel->upgageUI->activeInHierarchy();
    building = panel->buildingViewBuffer ? panel->buildingViewBuffer->bID : 0;
    sheet = shots::BoxOf(panel->upgageUI->transform(), e.screenHeight());
    sheetColour = shots::Painted(panel->upgageUI->GetComponent<engine::Image>());
    card = shots::BoxOf(panel->unitItem->transform(), e.screenHeight());
    UnitItem* unit = panel->unitItem.get();
    engine::Button* button = unit->upgradeBtn && unit->upgradeBtn->gameObject()->activeSelf() ? unit->upgradeBtn.get()
                                                                                             : unit->buildBtn.get();
    if (!button) {
      problem = "the unit card has no button";
      return;
    }
    buy = shots::BoxOf(button->transform(), e.screenHeight());
    buyColour = shots::Painted(button->GetComponent<engine::Image>());
    name = unit->nameText ? unit->nameText->text() : "";
  }
};

}  // namespace

TEST(Shots, AScriptedTapOnTheReceptionOpensItsUpgradePanel) {
  SHOTS_SKIP_WITHOUT_GL();
  Watch watch;
  std::filesystem::path file;
  shots::Picture picture;
  shots::TakeTappedShot("upgrade_panel_after_tap.png", kTapAt, kTapX, kTapY, kFrames,
                        [&watch](engine::Engine& e) { watch(e); }, picture, file);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(watch.problem.empty()) << watch.problem;
  EXPECT_NEAR(watch.roofOnScreen.x, kTapX, 40) << "the tap misses the reception";
  EXPECT_NEAR(watch.roofOnScreen.y, kTapY, 40) << "the tap misses the reception";
  ASSERT_TRUE(watch.open);
  EXPECT_EQ(watch.building, 11);
  EXPECT_FALSE(watch.name.empty());

  // The sheet's colour across its top band, above the building card.
  int matching = 0, samples = 0;
  ASSERT_TRUE(shots::CountMatching(picture, watch.sheet, watch.sheetColour, {0.08f, 0.12f}, {0.2f, 0.5f, 0.8f},
                                   matching, samples));
  EXPECT_EQ(matching, samples) << matching << " of " << samples << " pixels show the sheet";
  // The unit's button face beside its labels.
  int face = 0, faces = 0;
  ASSERT_TRUE(shots::CountMatching(picture, watch.buy, watch.buyColour, {0.1f, 0.9f}, {0.1f, 0.5f, 0.9f}, face, faces));
  EXPECT_EQ(face, faces) << face << " of " << faces << " pixels show the unit's button";
  // The sheet sits on the bottom edge and the card inside it.
  EXPECT_GE(watch.sheet.bottomRight.y, 955);
  EXPECT_GT(watch.card.topLeft.y, watch.sheet.topLeft.y);
  std::cout << "upgrade panel shot: " << matching << " of " << samples << " sheet pixels, " << face << " of " << faces
            << " button pixels, unit \"" << watch.name << "\", " << file.string() << "\n";
}

namespace {

// The reception's panel on its billboard tab, chosen as a player chooses it (its tab's press).
struct BillboardWatch {
  std::string problem, name, describe, nextAdd;
  float describeWidth = 0, describeRoom = 0;
  shots::PixelBox card;
  engine::Color cardColour;
  int frame = 0;
  bool chosen = false;

  void operator()(engine::Engine& e) {
    ++frame;
    const int tapFrame = static_cast<int>(kTapAt * 60);
    AimAtReception(frame);
    UpgradePanel* panel = engine::GameObject::FindObjectOfType<UpgradePanel>();
    if (frame == tapFrame + 30 && panel) {
      for (const auto& tab : panel->upgradeItems)
        if (tab && BuildingLevelData::GetUnitIDByDataID(tab->UpgradeID()) == kBillboard && tab->upgradeBtn) {
          tab->upgradeBtn->onClick.Invoke();
          chosen = true;
        }
    }
    if (frame != kFrames + 30) return;
    UnitItem* unit = panel ? panel->unitItem.get() : nullptr;
    if (!unit || !unit->describeText || !unit->nextAddText) {
      problem = "no unit card";
      return;
    }
    name = unit->nameText->text();
    describe = unit->describeText->text();
    nextAdd = unit->nextAddText->text();
    describeWidth = unit->describeText->MeasureWidth(describe);
    describeRoom = dynamic_cast<engine::RectTransform*>(unit->describeText->transform())->sizeDelta().x;
    card = shots::BoxOf(unit->transform(), e.screenHeight());
    cardColour = shots::Painted(unit->GetComponent<engine::Image>());
  }
  static constexpr int kBillboard = 1103;
};

}  // namespace

TEST(Shots, TheReceptionsBillboardRowFitsItsCard) {
  SHOTS_SKIP_WITHOUT_GL();
  BillboardWatch watch;
  std::filesystem::path file;
  shots::Picture picture;
  shots::TakeTappedShot("upgrade_billboard_row.png", kTapAt, kTapX, kTapY, kFrames + 30,
                        [&watch](engine::Engine& e) { watch(e); }, picture, file);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(watch.problem.empty()) << watch.problem;
  ASSERT_TRUE(watch.chosen) << "no billboard tab on the reception's panel";
  EXPECT_EQ(watch.name, "Billboard");
  EXPECT_FALSE(watch.describe.empty());
  EXPECT_LE(watch.describeWidth, watch.describeRoom) << "\"" << watch.describe << "\" is cut";
  EXPECT_EQ(watch.nextAdd.find("(+0)"), std::string::npos) << watch.nextAdd;
  EXPECT_NE(watch.nextAdd, "(0)");
  // The card's face down its left edge, clear of its icon and labels.
  const std::string face = shots::ExpectShows(picture, watch.card, watch.cardColour, {0.4f, 0.5f, 0.6f}, {0.01f}, "the card");
  std::cout << "billboard row shot: \"" << watch.describe << "\" " << watch.describeWidth << " of "
            << watch.describeRoom << " wide, next \"" << watch.nextAdd << "\", card " << face << ", "
            << file.string() << "\n";
}
