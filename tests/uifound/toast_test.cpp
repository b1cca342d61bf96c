/*
 * Checks how toasts are shown, timed and dressed. ToastManager::Show picks the toast of the
 * loading canvas or of the HUD, depending on the hub, and drops a message while one is still
 * visible. The Toast then fades in, holds, fades out and deactivates itself, and its label picks a
 * width and an icon from the text and resource type.
 */
#include "UiFoundSupport.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/Toast.h"
#include "ui/ToastManager.h"

namespace uifound {
namespace {

class ToastTest : public UiTest {
 protected:
  engine::GameObject* canvas = nullptr;
  engine::GameObject* toast = nullptr;

  void SetUp() override {
    hub.hub = false;  // the loading scene: its canvas holds the toast
    canvas = MakeCanvas("PrepareLoadingCanvas");
    // Gives the toast a sibling. Placed first below, it is not already last, so the later index
    // check proves that Show moved it to the end.
    MakeCanvas("Other")->transform()->SetParent(canvas->transform());
    toast = Load("UI/Toast", canvas->transform());
    ASSERT_TRUE(toast);
    toast->SetName("Toast");
    toast->transform()->SetAsFirstSibling();
  }
  std::string Shown() const { return toast->GetComponent<Toast>()->toastText->text(); }
  // Seconds until the toast is gone, stepping at 60 frames a second.
  double TimeVisible() {
    // Counts frames while the toast is active, so the result is exact to one frame. The limit of
    // 10 s turns a toast that never hides into a failed check instead of an endless loop.
    double t = 0;
    while (toast->activeSelf() && t < 10) {
      Step();
      t += 1.0 / 60.0;
    }
    return t;
  }
};

TEST_F(ToastTest, OneAtATimeAndTheNextAfterItVanished) {
  ToastManager::Show("login fail", 1);
  ToastManager::Show("Not enough diamond :(", 1);  // same frame: dropped
  // The last sibling is drawn over the others.
  EXPECT_EQ(toast->transform()->GetSiblingIndex(), canvas->transform()->childCount() - 1);
  Step();
  EXPECT_EQ(Shown(), "login fail");
  Run(0.5);
  ToastManager::Show("No ads now, try later :(", 1);  // while it holds: dropped
  EXPECT_EQ(Shown(), "login fail");

  // Fade in 0.2 s, hold 1 s, fade out 0.2 s.
  const double visible = 0.5 + 1.0 / 60.0 + TimeVisible();
  // 0.2 + 1 + 0.2 = 1.4 s. The half second and the single frame already run are added to the rest
  // counted by TimeVisible; the tolerance is three frames.
  EXPECT_NEAR(visible, 1.4, 0.05);

  Run(0.1);
  ToastManager::Show("Watch Ad successfully and get reward", 1);
  EXPECT_TRUE(toast->activeSelf());
  EXPECT_EQ(Shown(), "Watch Ad successfully and get reward");
}

TEST_F(ToastTest, FadesTheWholeGroupInAndOut) {
  auto* t = toast->GetComponent<Toast>();
  Step();  // shown from inside a frame, as the game does
  ToastManager::Show("This is a test toast!", 1);
  // No frame runs between Show and these checks: the fade has already begun, but only just.
  EXPECT_GT(t->cg->alpha(), 0.0f);
  EXPECT_LT(t->cg->alpha(), 0.2f);
  // 0.25 s is past the fade in, and the further 1.05 s make 1.3 s, which is 0.1 s into the fade
  // out.
  Run(0.25);
  EXPECT_FLOAT_EQ(t->cg->alpha(), 1.0f);
  Run(1.05);
  EXPECT_LT(t->cg->alpha(), 1.0f);
}

TEST_F(ToastTest, LabelTakesTheTextWidthAndTheIconOfTheShortfall) {
  auto* t = toast->GetComponent<Toast>();
  engine::Text* label = t->toastText.get();
  engine::GameObject* image = label->transform()->Find("Image")->gameObject();
  // SetText is called on the toast itself, so rows follow one another without waiting for it to
  // vanish. A row without an icon comes after rows with one, which also proves that the old icon
  // is hidden again.
  struct Case {
    const char* text;
    ResourcesType kind;
    const char* imageSprite;  // null: the image stays hidden
    const char* tipIcon;      // the one tip icon shown, or null
  };
  const Case cases[] = {
      {"Not enough money :(", ResourcesType::None, "UI/icon_money", nullptr},
      {"Not enough diamond :(", ResourcesType::None, "UI/icon_diamond", nullptr},
      {"Not enough coin :(", ResourcesType::None, "UI/icon_diamond", nullptr},
      {"Not enough resources :(", ResourcesType::Money, nullptr, "Icon_Money"},
      {"Not enough star :(", ResourcesType::None, nullptr, nullptr},
      {"login fail", ResourcesType::None, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    t->SetText(label, c.text, c.kind);
    EXPECT_FLOAT_EQ(dynamic_cast<engine::RectTransform*>(label->transform())->rect().width,
                    label->MeasureWidth(c.text));
    // Keeps the width comparison from passing with two zeros.
    EXPECT_GT(label->MeasureWidth(c.text), 100.0f);
    EXPECT_EQ(image->activeSelf(), c.imageSprite != nullptr);
    if (c.imageSprite) {
      EXPECT_EQ(image->GetComponent<engine::Image>()->spritePath(), c.imageSprite);
    }
    // An icon must be active exactly when its name is the expected one. A null name ends the
    // condition early, so then every icon has to be hidden.
    for (const RewardIcon& icon : t->tipIcons)
      EXPECT_EQ(icon.iconObj->activeSelf(), c.tipIcon && icon.iconObj->name() == c.tipIcon) << icon.iconObj->name();
  }
}

TEST_F(ToastTest, GameScenesUseTheHudCanvas) {
  // Both toasts exist now, and the hub flag decides between them.
  hub.hub = true;
  engine::GameObject* hudToast = nullptr;
  MakeHudWithToast(&hudToast);
  ToastManager::Show("Not enough diamond :(", 1);
  EXPECT_TRUE(hudToast->activeSelf());
  EXPECT_FALSE(toast->activeSelf());
}

}  // namespace
}  // namespace uifound
