/*
 * Tests the rating prompt: at which levels it may appear, and how the dialog, its backdrop and the
 * pop-up flag change while the store's review flow runs, fails or is started by a key. The fixture
 * builds the prompt's objects closed and records the pop-up state through a GameLinks hook.
 * DesktopReviewManager plays the store; its static switches make one of the two steps fail, and
 * its counter shows how many launches succeeded. The flow needs frames to advance, so results are
 * checked after Frames().
 */
#include <gtest/gtest.h>

#include "StartupFixture.h"
#include "engine/platform/Input.h"
#include "engine/ui/Image.h"
#include "services/ReviewUI.h"

using namespace startuptest;
using engine::PlayerPrefs;

namespace {

class Review : public StartupTest {
 protected:
  Review() {
    GameLinks::setPopUpShow = [this](bool show, const void*) { popUp = show; };
    DesktopReviewManager::failRequest = DesktopReviewManager::failLaunch = false;
    DesktopReviewManager::launches = 0;
    auto* additional = engine::GameObject::Create("Additional");
    auto* go = engine::GameObject::Create("ReviewUI", additional->transform());
    go->SetActive(false);
    backdrop = go->AddComponent<engine::Image>();
    engine::GameObject::Create("Dialog", go->transform());
    prompt = go->AddComponent<ReviewUI>();
  }
  // The switches are static and outlive the fixture; left on, they would make the flow fail in
  // later tests.
  ~Review() override { DesktopReviewManager::failRequest = DesktopReviewManager::failLaunch = false; }

  ReviewUI* prompt = nullptr;
  engine::Image* backdrop = nullptr;
  bool popUp = false;
};

TEST(ReviewRule, AtMostTwoPromptsPerInstallation) {
  engine::Engine e;
  struct Case {
    int evaluate;  // -1: never stored
    int level;
    bool prompt;
  };
  // A missing count differs from a stored 0: without a value level 3 may prompt, with 0 it may
  // not. A stored 1 leaves only level 3, and 2 leaves nothing.
  const Case cases[] = {{-1, 2, true}, {-1, 3, true}, {0, 2, true},  {0, 3, false}, {1, 2, false},
                        {1, 3, true},  {2, 2, false}, {2, 3, false}, {0, 4, false}, {1, 1, false}};
  for (const Case& c : cases) {
    PlayerPrefs::DeleteAll();
    if (c.evaluate >= 0) PlayerPrefs::SetInt("evaluate", c.evaluate);
    EXPECT_EQ(ReviewUI::MayPromptAt(c.level), c.prompt) << c.evaluate << " " << c.level;
  }
  PlayerPrefs::DeleteAll();
  // The count stops at 2: the third call finds 2 and leaves it there.
  for (int expected : {1, 2, 2}) {
    ReviewUI::CountPrompt();
    EXPECT_EQ(PlayerPrefs::GetInt("evaluate"), expected);
  }
}

TEST_F(Review, TheFlowRunsAndThePromptClosesItself) {
  prompt->ShowPanel();
  EXPECT_TRUE(popUp);
  EXPECT_TRUE(prompt->panel->activeSelf());
  prompt->ShowReview();
  EXPECT_FALSE(prompt->panel->activeSelf());
  EXPECT_FALSE(backdrop->enabled());
  EXPECT_TRUE(prompt->gameObject()->activeSelf());  // still open while the store's dialog runs
  EXPECT_TRUE(popUp);
  Frames(4);
  EXPECT_EQ(DesktopReviewManager::launches, 1);
  EXPECT_FALSE(prompt->gameObject()->activeSelf());
  EXPECT_FALSE(popUp);
  // The second prompt shows the dialog and its backdrop again.
  prompt->ShowPanel();
  EXPECT_TRUE(prompt->panel->activeSelf());
  EXPECT_TRUE(backdrop->enabled());
}

TEST_F(Review, AFailedStepClosesThePrompt) {
  // Each pass breaks exactly one step: first the request, then the launch. Neither may add to
  // launches, which is why the count is still 0 after both.
  for (bool failRequest : {true, false}) {
    DesktopReviewManager::failRequest = failRequest;
    DesktopReviewManager::failLaunch = !failRequest;
    engine::LogCapture log;
    prompt->ShowPanel();
    prompt->ShowReview();
    Frames(4);
    EXPECT_TRUE(log.Contains("Log error. For example, using requestFlowOperation.Error.ToString()"));
    EXPECT_FALSE(log.Contains("评价结束"));
    EXPECT_FALSE(prompt->gameObject()->activeSelf());
    EXPECT_FALSE(popUp);
  }
  EXPECT_EQ(DesktopReviewManager::launches, 0);
}

// Presses Y in the next frame and lets it go in the one after.
struct YKey : engine::InputSource {
  bool press = false, held = false;
  // The key goes down in one Feed and up in the next. held takes over press only after both were
  // looked at; set earlier, it would lose the release of the previous frame.
  void Feed(engine::Engine&, engine::InputState& input, double) override {
    if (press) input.Key(engine::KeyCode::Y, true);
    else if (held) input.Key(engine::KeyCode::Y, false);
    held = press;
    press = false;
  }
};

TEST_F(Review, TheYKeyRatesWhileThePromptIsOpen) {
  auto key = std::make_shared<YKey>();
  engine->SetInputSource(key);
  auto press = [&] {
    key->press = true;
    Frames(4);
  };
  // With the prompt closed the same key must not start a review.
  press();
  EXPECT_EQ(DesktopReviewManager::launches, 0);
  prompt->ShowPanel();
  press();
  EXPECT_EQ(DesktopReviewManager::launches, 1);
  EXPECT_FALSE(prompt->gameObject()->activeSelf());
}

}  // namespace
