/*
 * Drives small UI components through simulated frames and checks what they show at chosen moments.
 * The fixture builds typewriter texts and a pool of rising labels, and the tests then advance time
 * with Step and Run before reading text, scale, sprite or alpha. Results depend on elapsed time,
 * so the order and length of the runs within a test matter. The object pool manager and the
 * category dictionary are shared beyond a single test, so the tests that use them empty them
 * themselves.
 */
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "uifound/UiFoundSupport.h"
#include "config/G.h"
#include "core/ObjectPoolManager.h"
#include "core/ObjectsClassify.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BtnAni.h"
#include "ui/ButtonClickChangeImage.h"
#include "ui/ButtonStatus.h"
#include "ui/ButtonSwitch.h"
#include "ui/LimitObjectShow.h"
#include "ui/MbuttonUp.h"
#include "ui/TrendsText.h"

namespace uifound {
namespace {

class WidgetTest : public UiTest {
 protected:
  // Builds a typewriter on a canvas of its own but does not start it; the test calls Play. Each
  // one made here adds to the same finish counter, so a test with several must reset the counter
  // before it counts one of them.
  TrendsText* MakeTypewriter(const std::string& text, float speed, unsigned indent = 0) {
    engine::RectTransform* rect = engine::RectTransform::Create("Speech", MakeCanvas("Canvas")->transform());
    rect->gameObject()->AddComponent<engine::Text>();
    auto* t = rect->gameObject()->AddComponent<TrendsText>();
    t->m_Text = text;
    t->m_ShowSpeed = speed;
    t->m_TextIndent = indent;
    t->m_FinishCallBack.AddListener([this] { ++finished; });
    return t;
  }
  // Reads through m_Conetnt without a null check, so callers let at least one frame pass after
  // Play before they ask.
  static std::string Shown(TrendsText* t) { return t->m_Conetnt->text(); }

  // The municipal pool with its rising label, homed on `button`.
  static void MunicipalPool(engine::Transform* button) {
    // The manager keeps this pool after the function returns, so a test that calls this ends with
    // Destroy on the manager.
    auto pool = ObjectPoolManager::instance().CreateObjectPool(G::MUNICIPAL_POOL);
    pool->ResetParent(button);
    pool->SetPrefab([](engine::Transform* parent) {
      engine::RectTransform* rect = engine::RectTransform::Create("Municipal", parent);
      auto* up = rect->gameObject()->AddComponent<MbuttonUp>();
      // The picture sits on the label's root and the text on a child, which lets a test check that
      // both fade together.
      up->images = {rect->gameObject()->AddComponent<engine::Image>()};
      engine::RectTransform* label = engine::RectTransform::Create("Text", rect);
      up->texts = {label->gameObject()->AddComponent<engine::Text>()};
      up->Targety = 70;
      return rect->gameObject();
    });
  }

  // When each distinct text first showed, in seconds from the start.
  std::vector<std::pair<std::string, double>> Watch(TrendsText* t, double seconds) {
    // Steps one frame at a time and keeps a text only when it differs from the last one kept.
    // Times are exact to a frame, about 0.017 s, so a gap between two entries can be off by that
    // much; the 0.025 tolerance of the caller covers it.
    std::vector<std::pair<std::string, double>> seen;
    const double dt = 1.0 / 60.0;
    // The clock starts at dt, not 0, because the text is read after the step: what shows after the
    // first frame is stamped 1/60 s.
    for (double at = dt; at < seconds; at += dt) {
      Step(dt);
      const std::string now = Shown(t);
      if (!now.empty() && (seen.empty() || seen.back().first != now)) seen.emplace_back(now, at);
    }
    return seen;
  }
  int finished = 0;
};

// At 10 characters a second a letter takes 0.10 s, or six of Watch's frames. Five characters give
// only four distinct texts, because "ab" without its space is never seen alone.
TEST_F(WidgetTest, TypewriterKeepsItsPaceAndSpacesCostNoTime) {
  TrendsText* t = MakeTypewriter("ab cd", 10);
  t->Play();
  const auto seen = Watch(t, 1);
  // The space shows with the letter before it, and the next letter follows sooner.
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].first, "a");
  EXPECT_EQ(seen[1].first, "ab ");
  EXPECT_EQ(seen[2].first, "ab c");
  EXPECT_EQ(seen[3].first, "ab cd");
  EXPECT_NEAR(seen[1].second - seen[0].second, 0.10, 0.025);
  EXPECT_NEAR(seen[2].second - seen[1].second, 0.08, 0.025);
  EXPECT_NEAR(seen[3].second - seen[2].second, 0.10, 0.025);
  EXPECT_EQ(finished, 1);
}

TEST_F(WidgetTest, TypewriterIndentsPausesStopsAndTimesItselfToItsClip) {
  // An indent of 2 puts two full-width spaces (U+3000) before the first line and again after the
  // line break.
  TrendsText* indented = MakeTypewriter("x\ny", 100, 2);
  indented->Play();
  Run(0.5);
  EXPECT_EQ(Shown(indented), "\u3000\u3000x\n\u3000\u3000y");

  TrendsText* paused = MakeTypewriter("abcdefghij", 10);
  paused->Play();
  Run(0.25);
  paused->Pause();
  const std::string held = Shown(paused);
  // Without this check, an empty text that stayed empty would pass the comparison below.
  ASSERT_FALSE(held.empty());
  Run(1);
  EXPECT_EQ(Shown(paused), held);
  paused->Recovery();
  // Ten letters at 10 a second need about 1 s, and 0.25 s was used before the pause, so 1.2 s
  // leaves room to finish.
  Run(1.2);
  EXPECT_EQ(Shown(paused), "abcdefghij");

  // The typewriters above count into the same field, so it goes back to 0 before the stopped one
  // is judged.
  finished = 0;
  TrendsText* stopped = MakeTypewriter("abcdefghij", 10);
  stopped->Play();
  Run(0.3);
  stopped->Stop();
  const std::string cut = Shown(stopped);
  // Longer than the whole text would take from its start, so typing that had gone on would show by
  // now.
  Run(1.5);
  EXPECT_EQ(Shown(stopped), cut);
  // Proves that the text was cut short; a completed text would also have stayed unchanged.
  EXPECT_LT(cut.size(), 10u);
  EXPECT_EQ(finished, 0);

  // Twenty characters over a clip type at 20 / clip length, ending with the sound.
  auto clip = engine::AudioClip::Load("Audio/pick");
  ASSERT_TRUE(clip);
  // The expected speed below divides by this length.
  ASSERT_GT(clip->length(), 0);
  // The empty text and speed 1 are placeholders that Play must replace with its own text and the
  // speed worked out from the clip.
  TrendsText* voiced = MakeTypewriter("", 1);
  voiced->Play("abcdefghijklmnopqrst", clip);
  EXPECT_FLOAT_EQ(voiced->m_ShowSpeed, 20 / clip->length());
  EXPECT_TRUE(voiced->m_AudioSource);
  Run(20 / voiced->m_ShowSpeed + 0.3);
  EXPECT_EQ(Shown(voiced), "abcdefghijklmnopqrst");
  // The stopped typewriter left the counter at 0, so this one finish belongs to the voiced text.
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(voiced->GetComponent<engine::AudioSource>(), nullptr);
}

TEST_F(WidgetTest, BounceIgnoresClicksWhileItRuns) {
  engine::RectTransform* rect = engine::RectTransform::Create("Btn", MakeCanvas("Canvas")->transform());
  auto* button = rect->gameObject()->AddComponent<engine::Button>();
  auto* bounce = rect->gameObject()->AddComponent<BtnAni>();
  Step();
  button->onClick.Invoke();
  EXPECT_TRUE(bounce->isOnBtn);
  Run(0.1);  // on its way back up
  const float rising = rect->localScale().x;
  EXPECT_LT(rising, 1.0f);
  // A click that restarted the bounce would shrink the button again; the scale has to keep growing
  // instead.
  button->onClick.Invoke();
  Run(0.02);
  EXPECT_GT(rect->localScale().x, rising);
  Run(0.1);
  EXPECT_FLOAT_EQ(rect->localScale().x, 1.0f);
  EXPECT_FALSE(bounce->isOnBtn);
  // Once isOnBtn is false again, a click must start a new bounce.
  button->onClick.Invoke();
  Run(0.04);
  EXPECT_LT(rect->localScale().x, 1.0f);
}

TEST_F(WidgetTest, RadioButtonsShowOnlyTheClickedOneAndStopAtAGap) {
  engine::Transform* canvas = MakeCanvas("Canvas")->transform();
  std::vector<engine::Button*> b;
  std::vector<ButtonClickChangeImage*> swap;
  for (int i = 0; i < 3; ++i) {
    engine::RectTransform* rect = engine::RectTransform::Create("Tab" + std::to_string(i), canvas);
    rect->gameObject()->AddComponent<engine::Image>();
    b.push_back(rect->gameObject()->AddComponent<engine::Button>());
    auto* s = rect->gameObject()->AddComponent<ButtonClickChangeImage>();
    s->initialImageSprite = "UI/tab_off";
    s->clickImageSprite = "UI/tab_on";
    swap.push_back(s);
  }
  // Draws the tabs as one character each, in list order: X for the clicked sprite and a dot for
  // anything else, so ".X." means that only the middle one is on.
  auto sprites = [&] {
    std::string s;
    for (auto* sw : swap) s += sw->image->spritePath() == "UI/tab_on" ? 'X' : '.';
    return s;
  };
  engine::GameObject* holder = engine::GameObject::Create("Tabs");
  auto* radio = holder->AddComponent<ButtonSwitch>();
  radio->buttons = {b[0], b[1], b[2]};
  Step();
  b[1]->onClick.Invoke();
  EXPECT_EQ(sprites(), ".X.");
  b[2]->onClick.Invoke();
  EXPECT_EQ(sprites(), "..X");

  // A gap in the list: the buttons after it keep what they show.
  for (auto* sw : swap) sw->ButtonDown();
  // Tab 0 stands before the null entry and is switched off. Tab 2 stands after it and keeps its X,
  // although it is not the clicked button.
  radio->buttons = {b[0], nullptr, b[2]};
  radio->ClickButton(b[1]);
  EXPECT_EQ(sprites(), ".XX");

  swap[0]->ButtonClick();
  EXPECT_EQ(sprites(), "XXX");
  swap[0]->ButtonClick();
  EXPECT_EQ(sprites(), ".XX");
  // Three tabs share the canvas, so the last index is 2 and the middle one is 1.
  swap[0]->SetLastSibling();
  EXPECT_EQ(b[0]->transform()->GetSiblingIndex(), 2);
  swap[0]->SetSecondSibling();
  EXPECT_EQ(b[0]->transform()->GetSiblingIndex(), 1);

  engine::GameObject* on = engine::GameObject::Create("On");
  engine::GameObject* off = engine::GameObject::Create("Off");
  auto* tab = b[2]->gameObject()->AddComponent<ButtonStatus>();
  tab->selecteObj = on;
  tab->noSelecteObj = off;
  tab->selecteSprite = "UI/sel";
  tab->noSelecteSprite = "UI/unsel";
  // Both states are applied in turn and each object must change between them, so the starting
  // state of the objects cannot satisfy the checks.
  tab->NoSelecteStatus();
  EXPECT_FALSE(on->activeSelf());
  EXPECT_TRUE(off->activeSelf());
  EXPECT_EQ(b[2]->GetComponent<engine::Image>()->spritePath(), "UI/unsel");
  tab->SelecteStatus();
  EXPECT_TRUE(on->activeSelf());
  EXPECT_FALSE(off->activeSelf());
  EXPECT_EQ(b[2]->GetComponent<engine::Image>()->spritePath(), "UI/sel");
}

TEST_F(WidgetTest, RisingLabelFadesInRisesHoldsFadesAndGoesHome) {
  engine::Transform* button = MakeCanvas("Canvas")->transform();
  MunicipalPool(button);
  engine::GameObject* go = ObjectPoolManager::instance().GetGameObject(G::MUNICIPAL_POOL, 0);
  ASSERT_TRUE(go);
  auto* up = go->GetComponent<MbuttonUp>();
  auto* rect = dynamic_cast<engine::RectTransform*>(go->transform());
  up->Init(12, 0.5f);
  EXPECT_EQ(up->texts[0]->text(), "+12");
  EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(0, -30));
  EXPECT_FLOAT_EQ(up->xs, 100);

  struct Mark {
    double at;     // seconds after Init
    float alpha;   // of the text
    float y;       // anchored y; NAN: not checked
    bool active;
  };
  // Times count from Init and include its 0.5 s delay. A quadratic ease-out halfway through has
  // covered 1 - 0.5 * 0.5 = 0.75 of the fade, which leaves an alpha of 0.25.
  const Mark marks[] = {
      {0.4, 0.0f, -30, true},  // waiting out its delay, invisible
      {1.6, 1.0f, 70, true},   // risen and fully shown
      {1.9, 1.0f, 70, true},   // holding
      {2.25, 0.25f, 70, true},  // half the fade's time, eased out
      {2.7, 0.0f, NAN, false},
  };
  double now = 0;
  for (const Mark& m : marks) {
    SCOPED_TRACE(m.at);
    // Run takes a duration while the marks hold absolute times, so the second mark runs 1.6 - 0.4
    // = 1.2 s.
    Run(m.at - now);
    now = m.at;
    EXPECT_NEAR(up->texts[0]->color().a, m.alpha, 0.12f);
    EXPECT_EQ(up->images[0]->color().a, up->texts[0]->color().a);
    if (!std::isnan(m.y)) {
      EXPECT_NEAR(rect->anchoredPosition().y, m.y, 0.5f);
    }
    EXPECT_EQ(go->activeSelf(), m.active);
  }
  // Home in its pool: the next label handed out is this one.
  EXPECT_EQ(go->transform()->parent(), button);
  EXPECT_EQ(ObjectPoolManager::instance().GetGameObject(G::MUNICIPAL_POOL, 0), go);
  ObjectPoolManager::instance().Destroy();
}

// The municipal button hides on some screens; a label risen under it never ran its tweens and
// stayed out of its pool, so each burial copied one more (a day's run grew by thousands).
TEST_F(WidgetTest, ARisingLabelUnderAHiddenButtonGoesStraightHome) {
  engine::GameObject* canvas = MakeCanvas("Canvas");
  engine::RectTransform* button = engine::RectTransform::Create("MunicipalButton", canvas->transform());
  MunicipalPool(button);
  // Hidden before a label is taken, so every label in the loop is initialised under an inactive
  // parent.
  button->gameObject()->SetActive(false);
  engine::GameObject* first = nullptr;
  for (int burial = 0; burial < 5; ++burial) {
    engine::GameObject* go = ObjectPoolManager::instance().GetGameObject(G::MUNICIPAL_POOL, 0);
    ASSERT_TRUE(go);
    if (!first) first = go;
    go->GetComponent<MbuttonUp>()->Init(1, 0);
    // Far shorter than the normal rise and fade, so a label that is inactive by now skipped them.
    Run(0.1);
    EXPECT_EQ(go, first) << "burial " << burial << " copied a new label";
    EXPECT_FALSE(go->activeSelf());
  }
  ObjectPoolManager::instance().Destroy();
}

TEST_F(WidgetTest, OnlyOneObjectOfACategoryShows) {
  // The dictionary is static and may still hold objects from earlier use.
  ObjectsClassify::typeObjectsDic.clear();
  auto make = [](const std::string& name, bool limited) {
    engine::GameObject* go = engine::GameObject::Create(name);
    // Switched off before the components go on, so that the later SetActive(true) is what brings
    // them into play.
    go->SetActive(false);
    go->AddComponent<ObjectsClassify>()->typeName = "Tip";
    if (limited) go->AddComponent<LimitObjectShow>()->type = "Tip";
    return go;
  };
  engine::GameObject* other = make("Other", false);
  other->SetActive(true);  // joins the category
  other->SetActive(false);
  engine::GameObject* a = make("A", true);
  engine::GameObject* b = make("B", true);
  a->SetActive(true);
  EXPECT_TRUE(a->activeSelf());
  b->SetActive(true);
  EXPECT_FALSE(b->activeSelf());  // A shows already
  EXPECT_TRUE(a->activeSelf());
  // Long enough for two of the one-second checks, neither of which may bring B back.
  Run(2.5);
  EXPECT_FALSE(b->activeSelf());  // and stays hidden

  // The check repeats every second while shown.
  other->SetActive(true);
  Run(0.3);
  EXPECT_TRUE(a->activeSelf());
  // A has been shown for 2.5 + 0.3 = 2.8 s before this run and 3.2 s after it, so its check at 3 s
  // falls in between and hides it. The other object has no limit component and stays.
  Run(0.4);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_TRUE(other->activeSelf());
}

}  // namespace
}  // namespace uifound
