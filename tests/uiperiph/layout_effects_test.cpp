/*
 * Exercises the visual helpers of the UI: reward bursts cloned from hidden templates, screen-sized
 * masks, scroll hints, child spacing, a progress mark, font swapping, a view cone and a model
 * showcase. The tests build their objects in code or load an authored layout, advance frames with
 * Run and Step, and then read back transforms, active flags, alpha values and log lines. Time
 * scale and the installed UIServices are global state, so the tests that change them put them back
 * at their end.
 */
#include <string>
#include <vector>

#include "hub/HubComponents.h"
#include "uifound/UiFoundSupport.h"
#include "engine/core/Engine.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "hub/HubUIServices.h"
#include "ui/ChangeTextAir.h"
#include "ui/CheckView.h"
#include "ui/ChildeInterval.h"
#include "ui/DoublePgAni.h"
#include "ui/ExhibitionManager.h"
#include "ui/MaskCover.h"
#include "ui/MaskWH.h"
#include "ui/ScrollViewLimit.h"
#include "ui/UIEffect.h"
#include "ui/UI_Animation.h"

namespace uifound {
namespace {

class LayoutEffectsTest : public UiTest {
 protected:
  // The HUD's burst holder with its three authored templates, hidden as templates are.
  UIEffect* MakeBursts() {
    engine::RectTransform* root = engine::RectTransform::Create("UIEffect", MakeCanvas("Canvas")->transform());
    for (const char* name : {"Money", "Diamond", "Coin"}) {
      engine::RectTransform* burst = engine::RectTransform::Create(name, root);
      // Five icons in each of three templates make the 15 images that the overlap test expects to
      // find once the copies are gone.
      for (int i = 0; i < 5; ++i)
        engine::RectTransform::Create("icon", burst)->gameObject()->AddComponent<engine::Image>();
      burst->gameObject()->SetActive(false);
    }
    // The component goes on last, when its templates already exist. Nothing here assigns money,
    // diamond or coin, so the component has to find them among the children itself.
    return root->gameObject()->AddComponent<UIEffect>();
  }
  // Bursts on screen, by template name.
  static int Showing(UIEffect* fx, const std::string& name) {
    int n = 0;
    // Copies are told from templates by the "(Clone)" suffix that instantiation adds. A copy whose
    // destruction is requested may still be among the children until the frame ends, so it is left
    // out of the count.
    for (engine::Transform* child : fx->transform()->children())
      if (child->gameObject()->name() == name + "(Clone)" && child->gameObject()->activeSelf() &&
          !child->gameObject()->destroyRequested())
        ++n;
    return n;
  }
};

TEST_F(LayoutEffectsTest, BurstsOverlapAndEachIsGoneWithItsIconsAfterThreeSeconds) {
  UIEffect* fx = MakeBursts();
  ASSERT_TRUE(fx->money && fx->diamond && fx->coin);
  fx->ShowMoney();
  Run(1);
  // Started while the first burst is still on screen: the second must get a copy of its own
  // instead of restarting the first.
  fx->ShowMoney();
  fx->ShowCoin();
  EXPECT_EQ(Showing(fx, "Money"), 2);
  EXPECT_EQ(Showing(fx, "Coin"), 1);
  // Game time: a paused game keeps its bursts.
  engine::Time::SetTimeScale(0);
  Run(5);
  EXPECT_EQ(Showing(fx, "Money"), 2);
  engine::Time::SetTimeScale(1);
  // Without the paused stretch the first burst is now 1 + 2.1 = 3.1 s old and gone, while the
  // second is only 2.1 s old. The next second takes the second one and the coin to 3.1 s as well.
  Run(2.1);
  EXPECT_EQ(Showing(fx, "Money"), 1);
  Run(1);
  EXPECT_EQ(Showing(fx, "Money"), 0);
  EXPECT_EQ(Showing(fx, "Coin"), 0);
  // Nothing of the bursts stays behind: only the three templates and their icons remain.
  EXPECT_EQ(fx->transform()->childCount(), 3);
  // The argument includes inactive objects; the remaining icons sit under hidden templates and
  // would otherwise not be counted.
  EXPECT_EQ(fx->GetComponentsInChildren<engine::Image>(true).size(), 15u);
  EXPECT_FALSE(fx->money->activeSelf());
}

TEST_F(LayoutEffectsTest, TheHudsMoneyAndDiamondBurstsPlayThroughTheBurstHolder) {
  UIEffect* fx = MakeBursts();
  // The game's own answers, as offline earnings and offers reach them.
  UIServices::Install(nullptr);
  // With the fixture's services removed, Current() has to answer through the game's own
  // implementation, which must find the burst holder in the scene.
  UIServices::SetGame(&HubUIServices::Instance());
  UIServices::Current().ShowHudMoneyBurst();
  UIServices::Current().ShowHudDiamondBurst();
  EXPECT_EQ(Showing(fx, "Money"), 1);
  EXPECT_EQ(Showing(fx, "Diamond"), 1);
  // Puts the fixture's services back, since the installation outlives this test body.
  UIServices::Install(&hub);
}

TEST_F(LayoutEffectsTest, AuthoredBurstsFlyOutAndFadeBeforeTheyGo) {
  UIEffect* fx = LoadWith<UIEffect>("UI/UIEffect", MakeCanvas("Canvas")->transform());
  ASSERT_TRUE(fx);
  ASSERT_TRUE(fx->diamond);
  EXPECT_FALSE(fx->diamond->activeSelf());
  fx->ShowDiamond();
  ASSERT_EQ(Showing(fx, "Diamond"), 1);
  // Children 0 to 2 are the templates, so the first copy is child 3.
  engine::Transform* copy = fx->transform()->GetChild(3);
  engine::Transform* icon = copy->GetChild(0);
  auto* target = icon->gameObject()->GetComponent<UI_Animation>();
  ASSERT_TRUE(target);
  // The flight is over by 0.6 s, with each icon's own targetVector3 as its end, while the group is
  // still fully opaque. At 2.7 s the fade is more than half done, and at 3.1 s the copy is gone.
  Run(0.6);
  EXPECT_EQ(icon->localPosition(), target->targetVector3);
  EXPECT_FLOAT_EQ(copy->gameObject()->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
  Run(2.1);
  EXPECT_LT(copy->gameObject()->GetComponent<engine::CanvasGroup>()->alpha(), 0.5f);
  Run(0.4);
  EXPECT_EQ(Showing(fx, "Diamond"), 0);
}

TEST_F(LayoutEffectsTest, MasksHintsSpacingAndTheProgressMark) {
  engine::Transform* canvas = MakeCanvas("Canvas")->transform();
  engine::RectTransform* cover = engine::RectTransform::Create("Cover", canvas);
  cover->gameObject()->AddComponent<engine::Image>();
  cover->gameObject()->AddComponent<MaskCover>();
  engine::RectTransform* bare = engine::RectTransform::Create("NoImage", canvas);
  bare->SetSizeDelta({5, 5});
  // Without an Image beside it, MaskCover must leave the authored 5 x 5 size alone.
  bare->gameObject()->AddComponent<MaskCover>();
  engine::RectTransform* screen = engine::RectTransform::Create("Screen", canvas);
  screen->gameObject()->AddComponent<MaskWH>();
  Step();
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  EXPECT_EQ(cover->sizeDelta(), engine::Vector2(1.1f * w, 1.1f * h));  // 1188 x 2112 on 1080 x 1920
  EXPECT_EQ(bare->sizeDelta(), engine::Vector2(5, 5));
  EXPECT_EQ(screen->sizeDelta(), engine::Vector2(w, h));

  // Scroll hints.
  engine::RectTransform* view = engine::RectTransform::Create("View", canvas);
  view->SetSizeDelta({300, 100});
  engine::RectTransform* content = engine::RectTransform::Create("Content", view);
  content->SetSizeDelta({900, 100});
  auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
  scroll->SetContent(content);
  engine::GameObject* left = engine::GameObject::Create("Left");
  engine::GameObject* right = engine::GameObject::Create("Right");
  auto* limit = view->gameObject()->AddComponent<ScrollViewLimit>();
  limit->leftTip = left;
  limit->rightTip = right;
  limit->isLimitMinX = true;
  struct Case {
    engine::Vector2 at;
    bool left, right;
  };
  // The x values are normalized scroll positions, 0 at the left end and 1 at the right. At or past
  // an end the hint on that side goes off, as there is nothing more to reach there; in between
  // both show.
  for (const Case& c : {Case{{-0.05f, 0.5f}, false, true}, Case{{1, 0.5f}, true, false},
                        Case{{0.5f, 0.5f}, true, true}, Case{{0, 0.5f}, false, true}}) {
    limit->OnValueChanged(c.at);
    EXPECT_EQ(left->activeSelf(), c.left) << c.at.x;
    EXPECT_EQ(right->activeSelf(), c.right) << c.at.x;
  }
  // With isLimitMinX set, an overscroll of -0.05 has to leave the scroll position at 0.
  limit->OnValueChanged({-0.05f, 0.5f});
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.0f, 1e-4f);

  // Spacing of children.
  engine::RectTransform* row = engine::RectTransform::Create("Row", canvas);
  for (int i = 0; i < 3; ++i) engine::RectTransform::Create("Cell", row);
  auto* spacing = row->gameObject()->AddComponent<ChildeInterval>();
  spacing->interval = {120, 0, 0};
  Step();
  EXPECT_EQ(row->GetChild(2)->localPosition(), engine::Vector3(0));  // not started
  // Spacing is applied in a frame update once isStart is set. The third cell has index 2, so it
  // lands at 2 x 120 = 240.
  spacing->isStart = true;
  Step();
  EXPECT_EQ(row->GetChild(2)->localPosition(), engine::Vector3(240, 0, 0));

  // The progress mark stands at the clamped progress between its ends.
  engine::GameObject* a = engine::GameObject::Create("A");
  engine::GameObject* b = engine::GameObject::Create("B");
  b->transform()->SetPosition({10, 0, 0});
  engine::GameObject* fxObject = engine::GameObject::Create("Fx");
  auto* mark = fxObject->AddComponent<DoublePgAni>();
  mark->start = a->transform();
  mark->end = b->transform();
  mark->progressFx = fxObject->AddComponent<engine::ParticleSystem>();
  // 1.5 is clamped to 1, which puts the mark on B at x = 10. Further down, 0.25 puts it a quarter
  // of the way from A, at 2.5.
  mark->progress_Fx(1.5f);
  EXPECT_EQ(fxObject->transform()->position(), engine::Vector3(10, 0, 0));
  EXPECT_TRUE(mark->progressFx->isPlaying());
  mark->progress_Fx(0.25f);
  EXPECT_EQ(fxObject->transform()->position(), engine::Vector3(2.5f, 0, 0));

  // The font of every label below, not the holder's own.
  engine::RectTransform* panel = engine::RectTransform::Create("Panel", canvas);
  // The holder carries a Text itself, to show that the swap passes it over and changes only its
  // descendants.
  auto* own = panel->gameObject()->AddComponent<engine::Text>();
  auto* inner = engine::RectTransform::Create("Label", panel)->gameObject()->AddComponent<engine::Text>();
  auto* swap = panel->gameObject()->AddComponent<ChangeTextAir>();
  swap->font = "Serif";
  engine::LogCapture log;
  swap->ChangeText();
  EXPECT_EQ(inner->font(), "Serif");
  EXPECT_EQ(own->font(), "");
  EXPECT_TRUE(log.Contains("换字体结束"));
}

TEST_F(LayoutEffectsTest, ViewConeCastsOnlyForATargetCloseAndAhead) {
  struct Case {
    float distance, degrees;
    bool seen;
  };
  // The cases bracket both limits: 30 degrees is inside the cone and 40 outside it, and a target
  // straight ahead is within reach at 4 units but not at 6.
  for (const Case& c : {Case{4, 30, true}, Case{4, 40, false}, Case{6, 0, false}}) {
    SCOPED_TRACE(c.degrees);
    engine::GameObject* watcher = engine::GameObject::Create("Watcher");
    auto* view = watcher->AddComponent<CheckView>();
    engine::GameObject* player = engine::GameObject::Create("Player");
    player->SetTag("Player");
    const float rad = c.degrees * engine::Mathf::Deg2Rad;
    // The angle is measured from the watcher's forward axis, +z: 4 units at 30 degrees give x = 2
    // and z = 3.46.
    player->transform()->SetPosition({c.distance * std::sin(rad), 0.5f, c.distance * std::cos(rad)});
    // The collider gives the watcher's cast something to hit.
    player->AddComponent<engine::BoxCollider>();
    view->checkObj = player;
    engine::LogCapture log;
    Run(0.1);
    EXPECT_EQ(log.Contains("追击"), c.seen);
    // A sighting turns isCheck off; without one it stays on.
    EXPECT_EQ(view->isCheck, !c.seen);
    engine::Destroy(watcher);
    engine::Destroy(player);
    // Lets both destructions go through, so the next case does not meet this watcher or player.
    Step();
  }
}

TEST_F(LayoutEffectsTest, ShowcaseKeepsOneModelOnItsLayerAndTurns) {
  HubComponents::Register();  // the showcased prefabs name the hub's types
  engine::GameObject* showcase = engine::GameObject::Create("Showcase");
  engine::GameObject* table = engine::GameObject::Create("Table", showcase->transform());
  auto* exhibition = showcase->AddComponent<ExhibitionManager>();
  exhibition->exhibition = table->transform();
  ASSERT_EQ(ExhibitionManager::Instance(), exhibition);
  exhibition->LoadModel("Prefabs/FlyCoin");
  engine::Ref<engine::GameObject> first = exhibition->exhibit;
  ASSERT_TRUE(first);
  exhibition->LoadModel("Prefabs/FlyMoney");
  // Destruction takes effect with the frame. After it the reference to the first model reads as
  // null, and the table holds only the second.
  Step();
  EXPECT_FALSE(first);
  ASSERT_TRUE(exhibition->exhibit);
  EXPECT_EQ(table->transform()->childCount(), 1);
  EXPECT_EQ(exhibition->exhibit->transform()->parent(), table->transform());
  // The model's root keeps its layer; its parts go onto the showcase's.
  std::vector<engine::Transform*> parts;
  Tavek::GetAllChild(parts, exhibition->exhibit->transform(), false);
  for (engine::Transform* part : parts) EXPECT_EQ(part->gameObject()->layer(), ExhibitionManager::kShowcaseLayer);
  Run(1);
  // Turning at 30 degrees a second, one second of Run adds 30 and the single Step before it 30 /
  // 60 = 0.5, so about 30.5 is expected.
  EXPECT_NEAR(exhibition->angle, 30 + 1.0f / 60 * 30, 1.0f);
}

}  // namespace
}  // namespace uifound
