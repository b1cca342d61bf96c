/*
 * Tests the panel manager's stack and the keeper that sets the draw order of the currency bar and
 * the shop window. For the stack, panels write each callback into one shared log, so the expected
 * lines pin down both which callbacks ran and their order across panels. Panels are registered
 * first, then InitUIMessage is called, and only then are they shown, hidden or exited by name. For
 * the draw order, a fake hub hands out the two scene objects, and the tests read the resulting
 * parents and sibling indices.
 */
#include <string>
#include <vector>

#include "uifound/UiFoundSupport.h"
#include "engine/platform/Log.h"
#include "ui/UIManager.h"
#include "ui/UIOrder.h"
#include "ui/UIPanelBase.h"

namespace uifound {
namespace {

// A managed panel that writes down what the manager asks of it.
class TestPanel : public UIPanelBase {
 public:
  std::string panelName;
  UIShowType showType = UIShowType::Normal;
  // Shared by the panels of a test and owned by the fixture. It must be set before the manager
  // calls the panel, because Note writes through it without a null check.
  std::vector<std::string>* log = nullptr;

  std::string GetName() const override { return panelName; }
  UIShowType GetShowType() const override { return showType; }
  void OnEnter(const Args& args) override {
    UIPanelBase::OnEnter(args);
    Note("enter", args);
  }
  void OnPause() override {
    UIPanelBase::OnPause();
    Note("pause");
  }
  void OnResume() override {
    UIPanelBase::OnResume();
    Note("resume");
  }
  void OnExit() override {
    UIPanelBase::OnExit();
    Note("exit");
  }
  void OnUpdate(const Args& args) override { Note("update", args); }

 private:
  void Note(const std::string& what, const Args& args = {}) {
    std::string line = panelName + " " + what;
    // Only the first argument is recorded, and it must hold a std::string: any_cast throws on
    // another type, a string literal included. That is why the tests wrap their arguments in
    // std::string.
    if (!args.empty()) line += " " + std::any_cast<std::string>(args.front());
    log->push_back(line);
  }
};

class PanelStackTest : public UiTest {
 protected:
  UIManager* ui = nullptr;
  std::vector<std::string> log;

  void SetUp() override {
    MakeCanvas("Canvas");
    ui = UIManager::Instance();
  }
  TestPanel* Panel(const std::string& name, UIShowType type = UIShowType::Normal) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, engine::GameObject::Find("Canvas")->transform());
    auto* p = rect->gameObject()->AddComponent<TestPanel>();
    p->panelName = name;
    p->showType = type;
    p->log = &log;
    // The manager learns of the panel through this list, so the tests create their panels before
    // calling InitUIMessage.
    ui->UIList.emplace_back(p);
    return p;
  }
  // Returns the lines and empties the log, so each expectation covers only the calls made since
  // the previous Take.
  std::vector<std::string> Take() { return std::exchange(log, {}); }
  using Lines = std::vector<std::string>;
};

TEST_F(PanelStackTest, ShowingPausesThePanelBelowAndHidingResumesIt) {
  TestPanel* a = Panel("A");
  TestPanel* b = Panel("B");
  ui->InitUIMessage();
  ASSERT_TRUE(ui->m_gobjUIParent);

  ui->ShowUI("A", {std::string("first")});
  ui->ShowUI("B");
  // The covered panel is paused before the new one enters.
  EXPECT_EQ(Take(), (Lines{"A enter first", "A pause", "B enter"}));
  EXPECT_EQ(ui->Top(), b);
  EXPECT_FALSE(a->canvasGroup->blocksRaycasts());  // only the top takes input
  EXPECT_TRUE(b->canvasGroup->blocksRaycasts());

  ui->ShowUI("B");  // already shown: not pushed again
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(ui->m_uiStack.size(), 2u);

  ui->HideUI("A");  // not on top: nothing is popped
  // A is paused a second time and its status becomes Hide, but it keeps its place in the stack
  // under B.
  EXPECT_EQ(Take(), (Lines{"A pause"}));
  EXPECT_EQ(ui->Top(), b);
  EXPECT_EQ(ui->m_uiStack.size(), 2u);
  EXPECT_EQ(a->CurrentStatus(), UIStatus::Hide);

  ui->HideUI("B");
  // The uncovered panel resumes before the hidden one pauses, even though A itself was hidden
  // earlier.
  EXPECT_EQ(Take(), (Lines{"A resume", "B pause"}));
  EXPECT_EQ(ui->Top(), a);

  // Shown again, a regular panel resumes and takes the new arguments.
  ui->ShowUI("B", {std::string("again")});
  // B was hidden, not exited, so it is not entered again: it resumes, and the arguments arrive
  // through OnUpdate.
  EXPECT_EQ(Take(), (Lines{"A pause", "B resume", "B update again"}));
  ui->ExitUI("B");
  EXPECT_EQ(Take(), (Lines{"A resume", "B exit"}));
  // Exiting resets the status to None, where hiding leaves Hide.
  EXPECT_EQ(b->CurrentStatus(), UIStatus::None);
  ui->ExitUI("B");  // not shown: ignored
  EXPECT_TRUE(Take().empty());
}

TEST_F(PanelStackTest, FixedPanelsEnterOncePopUpsEveryTime) {
  Panel("Fixed", UIShowType::Fixed);
  Panel("Pop", UIShowType::PopUp);
  ui->InitUIMessage();
  for (int i = 0; i < 2; ++i) {
    ui->ShowUI("Fixed");
    ui->HideUI("Fixed");
    ui->ShowUI("Pop");
    ui->HideUI("Pop");
  }
  // Over two rounds the fixed panel logs a single enter and nothing for being hidden or shown
  // again. The pop-up is exited by each hide, so each show enters it anew.
  EXPECT_EQ(Take(), (Lines{"Fixed enter", "Pop enter", "Pop exit", "Pop enter", "Pop exit"}));
}

TEST_F(PanelStackTest, FirstPanelOfANameKeepsItAndUnknownNamesAreReported) {
  TestPanel* first = Panel("Same");
  Panel("Same");
  ui->InitUIMessage();
  EXPECT_EQ(ui->GetUIBase("Same"), first);

  engine::LogCapture capture;
  ui->ShowUI("Nowhere");
  EXPECT_TRUE(capture.Contains("ShowUI Nowhere 不存在！"));
  // A layout that loads but carries no managed panel gives none.
  EXPECT_EQ(ui->GetUIBase("Toast"), nullptr);
  EXPECT_EQ(ui->GetUIBase("../game_data"), nullptr);
  // Neither the failed show nor the lookups called anything on the two registered panels.
  EXPECT_TRUE(Take().empty());
}

// The HUD and the shop as the game scene holds them: the currency bar is the group above the
// money label's counter group, and the shop window a panel of its own canvas branch.
class OrderHub : public FakeHub {
 public:
  engine::Transform* bar = nullptr;
  // Null stands for a shop window that cannot be found.
  engine::GameObject* shop = nullptr;
  engine::Transform* HudCurrencyBar() const override { return bar; }
  engine::GameObject* ShopWindow() const override { return shop; }
};

class DrawOrderTest : public UiTest {
 protected:
  OrderHub order;
  engine::Transform* canvas = nullptr;
  // Installed before SetUp runs. The services then point at a member of this fixture, so they are
  // valid only while it lives.
  DrawOrderTest() { UIServices::Install(&order); }

  void SetUp() override {
    canvas = MakeCanvas("Canvas")->transform();
    engine::RectTransform* hud = engine::RectTransform::Create("PlayUI", canvas);
    engine::RectTransform* bar = engine::RectTransform::Create("Currencies", hud);
    engine::RectTransform* group = engine::RectTransform::Create("MoneyGroup", bar);
    engine::RectTransform::Create("moneyText", group);
    order.bar = bar;
    engine::RectTransform* shop = engine::RectTransform::Create("ShopPanel", canvas);
    order.shop = engine::RectTransform::Create("panel", shop)->gameObject();
  }
  UIOrder* Keeper() {
    UIOrder* keeper = engine::RectTransform::Create("UIOrder", canvas)->gameObject()->AddComponent<UIOrder>();
    // The keeper collects the bar and the shop window during this step, so the hub's pointers must
    // be set beforehand.
    Step();
    return keeper;
  }
};

TEST_F(DrawOrderTest, CurrencyBarIsDrawnOverTheShopWindow) {
  UIOrder* keeper = Keeper();
  ASSERT_EQ(keeper->transform()->childCount(), 2);
  // Later siblings draw on top.
  EXPECT_EQ(keeper->transform()->GetChild(0), order.shop->transform());
  EXPECT_EQ(keeper->transform()->GetChild(1), order.bar);
  // The list runs from heaviest to lightest, and siblings follow it: the heavier shop window comes
  // first and is drawn underneath.
  EXPECT_EQ(keeper->uiList.front().weight, UIOrder::kShopWindowWeight);

  // Each registration re-orders them all: a lighter one goes last.
  engine::RectTransform* tip = engine::RectTransform::Create("Tip", canvas);
  // A weight of -1 is below both others, so the tip takes index 2 and the bar stays at 1.
  keeper->SetUIOrder(tip, -1);
  EXPECT_EQ(tip->GetSiblingIndex(), 2);
  EXPECT_EQ(order.bar->GetSiblingIndex(), 1);
}

TEST_F(DrawOrderTest, ShopNobodyReachedStaysWhereItIs) {
  // Taken before the pointer is cleared, as the window's parent is needed at the end to show that
  // the window never moved.
  engine::Transform* home = order.shop->transform()->parent();
  order.shop = nullptr;
  UIOrder* keeper = Keeper();
  EXPECT_EQ(keeper->transform()->childCount(), 1);
  EXPECT_EQ(order.bar->parent(), keeper->transform());
  EXPECT_EQ(home->childCount(), 1);
}

}  // namespace
}  // namespace uifound
