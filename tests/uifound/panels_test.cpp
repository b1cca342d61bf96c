/*
 * Checks the pop-up panels and the shared flag that says whether one is open. PanelStatus holds
 * that flag as static state: a raise or a close may name the panel it speaks for, and one that
 * names none clears every hold. Raising it while the upgrade panel is open sends an event through
 * LogicNodeMgr, which a listener here records. The other tests load real prefabs under a canvas,
 * call their show methods, press buttons through onClick.Invoke and look at texts, sprites and
 * active flags.
 */
#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>

#include "hub/HubComponents.h"
#include "UiFoundSupport.h"
#include "core/GameEventKey.h"
#include "core/IEventListener.h"
#include "core/LogicNodeMgr.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BulletCharPanel.h"
#include "ui/ExplainPanel.h"
#include "ui/PanelStatus.h"
#include "ui/ResultUI.h"

namespace uifound {
namespace {

// Takes the place of the upgrade panel on the event bus. It reads the pop-up flag during delivery,
// which is what lets a test tell whether the event came before or after the flag changed.
class UpgradePanelStandIn : public IEventListener {
 public:
  std::vector<std::pair<bool, bool>> hides;  // (parameter, pop-up flag at delivery)
  bool HandleEvent(uint32_t, const ParamList* params) override {
    // A missing or empty parameter list is recorded as false; a first parameter that isn't a bool
    // would make any_cast throw.
    hides.emplace_back(params && !params->empty() && std::any_cast<bool>(params->front()), PanelStatus::IsPopUpShow());
    return true;
  }
  int GetListenerPriority(uint32_t) override { return 0; }
};

using PanelsTest = UiTest;

TEST_F(PanelsTest, RaisingThePopUpFlagClosesAnOpenUpgradePanelFirst) {
  UpgradePanelStandIn panel;
  LogicNodeMgr::Instance()->AttachListener(GameEventKey::HideUpgradePanel, &panel);
  Step();
  // These flags are static and outlive a test, so they are put in a known state first.
  PanelStatus::IsPopUpShow(false);
  PanelStatus::IsUpgradePanelShow = false;

  // With no upgrade panel open there is nothing to close, so no event is sent.
  PanelStatus::IsPopUpShow(true);
  EXPECT_TRUE(panel.hides.empty());
  PanelStatus::IsPopUpShow(false);

  PanelStatus::IsUpgradePanelShow = true;
  PanelStatus::IsPopUpShow(true);
  ASSERT_EQ(panel.hides.size(), 1u);
  EXPECT_TRUE(panel.hides[0].first);
  EXPECT_FALSE(panel.hides[0].second);  // sent before the flag is stored
  EXPECT_TRUE(PanelStatus::IsPopUpShow());

  // A close that names no panel (a scene's start) clears it although a second pop-up opened.
  PanelStatus::IsUpgradePanelShow = false;
  PanelStatus::IsPopUpShow(true);
  PanelStatus::IsPopUpShow(false);
  EXPECT_FALSE(PanelStatus::IsPopUpShow());
  // Still one: the raise above came with the upgrade panel marked as closed.
  EXPECT_EQ(panel.hides.size(), 1u);
  // The listener is a local variable, and the manager outlives it; it must be detached before it
  // goes out of scope.
  LogicNodeMgr::Instance()->DetachListener(GameEventKey::HideUpgradePanel, &panel);
}

TEST_F(PanelsTest, EmojiBubbleIsReplacedByTheNextOne) {
  auto* hud = MakeCanvas("Canvas");
  auto* faces = LoadWith<BulletCharPanel>("UI/BulletCharPanel", hud->transform());
  Step();
  faces->ShowEmoji(true);
  engine::Ref<engine::GameObject> first = faces->emoji;
  ASSERT_TRUE(first);
  // Copied out now, because the next emoji destroys this bubble. Membership of the list is
  // checked, not one certain picture.
  const std::string happy = first->GetComponent<engine::Image>()->spritePath();
  EXPECT_NE(std::find(faces->happySprite.begin(), faces->happySprite.end(), happy), faces->happySprite.end());
  faces->ShowEmoji(false);
  // The old bubble is gone only once a frame has passed.
  Step();
  EXPECT_FALSE(first);
  engine::GameObject* second = faces->emoji.get();
  ASSERT_TRUE(second);
  EXPECT_TRUE(second->activeSelf());
  const std::string sad = second->GetComponent<engine::Image>()->spritePath();
  EXPECT_NE(std::find(faces->badSprite.begin(), faces->badSprite.end(), sad), faces->badSprite.end());
  // The bubbles are siblings of the hidden image they are modelled on, so that image is left out
  // of the count.
  int bubbles = 0;
  for (engine::Transform* c : faces->emojiImage->transform()->parent()->children())
    bubbles += c->gameObject() != faces->emojiImage->gameObject();
  EXPECT_EQ(bubbles, 1);
  EXPECT_FALSE(faces->emojiImage->gameObject()->activeSelf());
}

TEST_F(PanelsTest, ExplainPanelShowsItsContentsAndReturns) {
  auto* hud = MakeCanvas("Canvas");
  auto* explain = LoadWith<ExplainPanel>("UI/ExplainPanel", hud->transform());
  // Opened before its first frame: the panel's own start must not hide it again.
  explain->Init("UI/icon_star", "Old Photo", "Found in the morgue.");
  Step();
  EXPECT_TRUE(explain->gameObject()->activeSelf());
  // A second Init on the open panel replaces all three contents.
  explain->Init("UI/icon_coin", "Ring", "A widow's ring.");
  EXPECT_EQ(explain->Name->text(), "Ring");
  EXPECT_EQ(explain->Explain->text(), "A widow's ring.");
  EXPECT_EQ(explain->Icon->spritePath(), "UI/icon_coin");
  explain->RrturnBtn->onClick.Invoke();
  EXPECT_FALSE(explain->gameObject()->activeSelf());
}

TEST_F(PanelsTest, ResultScreenRetriesTheLevel) {
  auto* hud = MakeCanvas("Canvas");
  auto* result = LoadWith<ResultUI>("UI/ResultUI", hud->transform());
  result->ShowResult();
  Step();
  EXPECT_TRUE(result->gameObject()->activeSelf());
  // Retry asks the hub for a reload; continue, pressed afterwards, must not ask for another.
  result->retryButton->onClick.Invoke();
  EXPECT_EQ(hub.reloads, 1);
  result->continueButton->onClick.Invoke();
  EXPECT_EQ(hub.reloads, 1);
}

TEST_F(PanelsTest, EveryInterfacePrefabLoads) {
  HubComponents::Register();  // the HUD prefab names the HUD's and the offers' types too
  const std::filesystem::path root = std::filesystem::path(STILLWATER_SOURCE_DATA_DIR) / "UI";
  int count = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".json") continue;
    // Prefabs are named relative to the data directory and without extension, so UI/Toast.json is
    // loaded as UI/Toast.
    std::string path = std::filesystem::relative(entry.path(), STILLWATER_SOURCE_DATA_DIR).replace_extension().string();
    SCOPED_TRACE(path);
    std::string error;
    EXPECT_TRUE(engine::Prefab::Load(path, &error)) << error;
    ++count;
  }
  // A lower bound, so that a walk which finds no files can't pass.
  EXPECT_GE(count, 9);
}

TEST_F(PanelsTest, ThePopUpFlagStaysRaisedUntilTheLastOfAStackCloses) {
  // The daily rewards, the managers over them, a purchase dialog over both: closed in each order.
  const int daily = 0, managers = 0, purchase = 0;
  // Only the addresses matter: they are three distinct keys that name the holders, and the zeros
  // are never read.
  const void* panels[] = {&daily, &managers, &purchase};
  int order[] = {0, 1, 2};
  // The order starts sorted, so next_permutation goes through all 3! = 6 orders before it returns
  // false.
  do {
    SCOPED_TRACE(std::to_string(order[0]) + std::to_string(order[1]) + std::to_string(order[2]));
    PanelStatus::IsPopUpShow(false);
    for (const void* p : panels) PanelStatus::IsPopUpShow(true, p);
    PanelStatus::IsPopUpShow(true, panels[1]);  // opened again while open: still one hold
    EXPECT_EQ(PanelStatus::OpenPanels(), 3u);
    for (int i = 0; i < 3; ++i) {
      const void* closing = panels[order[i]];
      PanelStatus::IsPopUpShow(false, closing);
      PanelStatus::IsPopUpShow(false, closing);  // a second close lets go of nothing else
      // The flag holds after the first and second close and falls with the third.
      EXPECT_EQ(PanelStatus::IsPopUpShow(), i < 2) << "after closing " << i + 1;
    }
  } while (std::next_permutation(std::begin(order), std::end(order)));
  // A scene's start lets go of every hold.
  for (const void* p : panels) PanelStatus::IsPopUpShow(true, p);
  PanelStatus::IsPopUpShow(false);
  EXPECT_FALSE(PanelStatus::IsPopUpShow());
}

}  // namespace
}  // namespace uifound
