#include <string>
#include <vector>

#include "uifound/UiFoundSupport.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/UIAnimation.h"
#include "ui/UIBox.h"

namespace uifound {
namespace {

constexpr float kPageWidth = 300;

// A grid as a layout authors it: a strip in a 300-wide view, a template page of six slots
// (each a background with a show animation and a goods button) and one page dot.
class GridTest : public UiTest {
 protected:
  UIBox* MakeGrid() {
    engine::Transform* canvas = MakeCanvas("Canvas")->transform();
    engine::RectTransform* view = engine::RectTransform::Create("View", canvas);
    view->SetSizeDelta({kPageWidth, 400});
    engine::RectTransform* strip = engine::RectTransform::Create("Strip", view);
    strip->SetAnchors({0, 0}, {1, 1});
    strip->SetSizeDelta({0, 0});
    engine::RectTransform* page = engine::RectTransform::Create("ZeroPage", strip);
    page->SetSizeDelta({kPageWidth, 400});
    page->gameObject()->SetActive(false);
    page->gameObject()->AddComponent<Page>();
    for (int i = 0; i < 6; ++i) {
      engine::RectTransform* slot = engine::RectTransform::Create("Slot" + std::to_string(i), page);
      slot->gameObject()->AddComponent<engine::Image>()->SetSprite("UI/slot_locked");
      auto* item = slot->gameObject()->AddComponent<Item>();
      item->unlockBgSprite = "UI/slot_open";
      item->selectedBgSprite = "UI/slot_selected";
      auto* pop = slot->gameObject()->AddComponent<UIAnimation>();
      pop->enable = false;  // plays only when the grid replays it
      pop->animationType = AnimationType::LocalScale;
      pop->animationCurveShow = engine::AnimationCurve::Linear(0, 0, 0.1f, 1);
      pop->initialV3 = engine::Vector3(0);
      pop->targetV3 = engine::Vector3(1);
      engine::RectTransform* goods = engine::RectTransform::Create("Goods", slot);
      goods->gameObject()->AddComponent<engine::Image>();
      goods->gameObject()->AddComponent<engine::Button>();
    }
    engine::RectTransform* dots = engine::RectTransform::Create("Dots", canvas);
    engine::RectTransform* dot = engine::RectTransform::Create("Dot", dots);
    dot->gameObject()->AddComponent<engine::Image>();
    dot->gameObject()->AddComponent<engine::Button>();
    auto* sign = dots->gameObject()->AddComponent<PageSign>();
    sign->bgSprite = "UI/dot";
    sign->seletctedSprite = "UI/dot_on";
    auto* box = strip->gameObject()->AddComponent<UIBox>();
    box->zeroPage = page->gameObject();
    box->pageSign = sign;
    return box;
  }
  static std::vector<UnlockData> Entries(int n, int order = 1) {
    std::vector<UnlockData> list;
    for (int i = 0; i < n; ++i) {
      UnlockData e;
      e.id = 100 + i;
      e.order = order;
      list.push_back(e);
    }
    return list;
  }
  static engine::RectTransform* Strip(UIBox* box) { return box->rectTransform.get(); }
  static std::string Background(Item* item) { return item->bg->spritePath(); }
};

TEST_F(GridTest, EntriesFillPagesOfSixAndEachNewPageGetsADot) {
  struct Case {
    int entries, pages, signs, lastPageCount;
  };
  for (const Case& c : {Case{1, 1, 1, 1}, Case{6, 1, 1, 6}, Case{7, 2, 2, 1}, Case{13, 3, 3, 1}}) {
    SCOPED_TRACE(c.entries);
    UIBox* box = MakeGrid();
    box->InitBox(Entries(c.entries));
    Step();
    ASSERT_EQ(static_cast<int>(box->pages.size()), c.pages);
    EXPECT_EQ(static_cast<int>(box->pageSign->buttons.size()), c.signs);
    EXPECT_EQ(box->pages.back()->count, c.lastPageCount);
    EXPECT_EQ(static_cast<int>(box->items.size()), c.entries);
    EXPECT_EQ(box->count, c.entries);
    EXPECT_EQ(box->pages.front()->gameObject()->name(), "Page_0");
    // The strip is as wide as its pages.
    EXPECT_EQ(Strip(box)->offsetMax(), engine::Vector2(kPageWidth * static_cast<float>(c.pages - 1), 0));
    engine::Destroy(box->transform()->root()->gameObject());
    Step();
  }
}

TEST_F(GridTest, SlideEndsOnThePageAndTheDotsFollowTheStrip) {
  UIBox* box = MakeGrid();
  box->InitBox(Entries(13));
  Step();
  engine::RectTransform* strip = Strip(box);
  PageSign* sign = box->pageSign.get();

  box->TransferPage(1);
  Run(0.1);
  // The first step runs at once: seven frames of 1/60 s have moved it 0.117 / 0.2 of the way.
  EXPECT_NEAR(strip->offsetMin().x, -310 * (7.0f / 60) / 0.2f, 1);
  Run(0.15);
  EXPECT_EQ(strip->offsetMin(), engine::Vector2(-310, 0));
  EXPECT_EQ(strip->offsetMax(), engine::Vector2(-310 + 620, 0));
  EXPECT_EQ(sign->curPage, 1);

  // A second slide mid-way starts from where the strip stands.
  box->TransferPage(0);
  Run(0.05);
  box->TransferPage(2);
  Run(0.3);
  EXPECT_EQ(strip->offsetMin(), engine::Vector2(-620, 0));
  EXPECT_EQ(sign->curPage, 2);
  EXPECT_EQ(sign->buttons[2]->GetComponent<engine::Image>()->spritePath(), "UI/dot_on");
  EXPECT_EQ(sign->buttons[0]->GetComponent<engine::Image>()->spritePath(), "UI/dot");

  // The dot moves on once the strip is 60 % of a page past the current one.
  for (auto [left, page] : {std::pair{-150.0f, 0}, std::pair{-180.0f, 1}, std::pair{-400.0f, 1},
                            std::pair{-600.0f, 2}}) {
    strip->SetOffsetMin({left, 0});
    Step();
    EXPECT_EQ(sign->curPage, page) << left;
  }
  // A dot past the last highlights the last; a tap on a dot slides there.
  sign->ChangeImage(9);
  EXPECT_EQ(sign->curPage, 2);
  sign->buttons[1]->onClick.Invoke();
  Run(0.3);
  EXPECT_EQ(strip->offsetMin(), engine::Vector2(-310, 0));
}

TEST_F(GridTest, LockedEntriesReadTheirPreferenceAndUnlockingStoresIt) {
  engine::PlayerPrefs::SetString("unlock_201", "true");
  engine::PlayerPrefs::DeleteKey("unlock_202");
  std::vector<UnlockData> entries(3);
  entries[0].id = 200;  // order 0: open from the start
  entries[0].order = 0;
  entries[1].id = 201;  // opened before and stored
  entries[1].order = 2;
  entries[2].id = 202;  // still locked
  entries[2].order = 3;
  UIBox* box = MakeGrid();
  box->InitBox(entries);
  Step();
  Item* open = box->items[0].get();
  Item* stored = box->items[1].get();
  Item* locked = box->items[2].get();
  EXPECT_TRUE(open->isUnlock);
  EXPECT_TRUE(stored->isUnlock);
  EXPECT_FALSE(locked->isUnlock);
  EXPECT_FALSE(box->Unlocked());
  EXPECT_EQ(Background(locked), "UI/slot_locked");

  // A locked slot ignores selection; a tap on an open one selects it.
  locked->Selected();
  EXPECT_EQ(Background(locked), "UI/slot_locked");
  stored->selectedButton->onClick.Invoke();
  EXPECT_EQ(Background(stored), "UI/slot_selected");
  box->CancelAllItem();
  EXPECT_EQ(Background(stored), "UI/slot_open");
  box->ChoiceFirst();
  EXPECT_EQ(Background(open), "UI/slot_selected");
  box->ChoiceRecord("nothing matches");
  EXPECT_EQ(Background(open), "UI/slot_selected");

  // Only a shown, locked slot can be drawn for a random unlock.
  engine::LogCapture log;
  box->RandomUnlockItem();
  EXPECT_TRUE(log.Contains("没有可以解锁的"));
  EXPECT_FALSE(locked->isUnlock);
  locked->ShowGoods();
  box->RandomUnlockItem();
  EXPECT_TRUE(locked->isUnlock);
  EXPECT_EQ(Background(locked), "UI/slot_selected");
  EXPECT_EQ(engine::PlayerPrefs::GetString("unlock_202"), "true");
  EXPECT_TRUE(box->Unlocked());

  UIBox* empty = MakeGrid();
  Step();
  EXPECT_TRUE(empty->Unlocked());
  empty->ChoiceFirst();
  EXPECT_TRUE(log.Contains("选择第一个item失败"));
}

TEST_F(GridTest, FirstPageSlotsPopInOneAfterAnother) {
  UIBox* box = MakeGrid();
  box->InitBox(Entries(6));
  Page* page = box->pages.front().get();
  for (engine::Transform* slot : page->transform()->children()) slot->SetLocalScale(engine::Vector3(0));
  Step();  // the grid's first run replays the slots, 3 physics steps apart
  Run(0.07);
  auto scale = [&](int i) { return page->transform()->GetChild(i)->localScale().x; };
  EXPECT_GT(scale(0), scale(1));
  EXPECT_GT(scale(1), 0.0f);
  EXPECT_EQ(scale(5), 0.0f);
  Run(0.5);
  for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(scale(i), 1.0f) << i;
}

}  // namespace
}  // namespace uifound
