/*
 * Checks touches and keys frame by frame, first on a bare InputState, then through a parsed script
 * that drives an Engine, and last the parser's error texts. BeginFrame ages the state, so events
 * fed after it belong to the new frame.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/headless/ScriptInput.h"

using namespace engine;

TEST(Input, TouchPhasesAcrossFrames) {
  InputState in;
  in.BeginFrame();
  in.TouchDown(0, {10, 20});
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
  in.BeginFrame();
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);
  in.TouchMove(0, {15, 20});
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(in.GetTouch(0).deltaPosition, Vector2(5, 0));
  in.BeginFrame();
  in.TouchUp(0, {15, 20});
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
  // An ended touch stays readable for the rest of its frame; the next BeginFrame drops it.
  in.BeginFrame();
  EXPECT_EQ(in.touchCount(), 0);

  in.Key(KeyCode::Alpha1, true);
  EXPECT_TRUE(in.GetKeyDown(KeyCode::Alpha1));
  in.BeginFrame();
  EXPECT_FALSE(in.GetKeyDown(KeyCode::Alpha1));
  EXPECT_TRUE(in.GetKey(KeyCode::Alpha1));
}

TEST(Input, ScriptDrivesTapsKeysAndFocus) {
  std::string err;
  auto s = ScriptInput::Parse("# a tap, then a key\n0.05 tap 100 200\n0.1 key 2\n0.2 focus 0\n", err);
  ASSERT_TRUE(s) << err;
  Engine e;
  e.SetInputSource(s);
  std::vector<TouchPhase> phases;
  bool sawKey = false;
  // 15 frames of 0.02 s reach 0.3 s, past the last event at 0.2 s.
  for (int i = 0; i < 15; ++i) {
    e.Frame(0.02);
    if (Input::touchCount() > 0) phases.push_back(Input::GetTouch(0).phase);
    sawKey |= Input::GetKeyDown(KeyCode::Alpha2);
  }
  // One entry per frame with a touch: the tap begins in one frame and ends in the next.
  EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
  EXPECT_TRUE(sawKey);
  EXPECT_FALSE(e.focused());
}

TEST(Input, ScriptErrorsNameTheLine) {
  const std::pair<const char*, const char*> bad[] = {
      {"x tap 1 2", "line 1: bad time"},
      {"\n1 jump", "line 2: unknown action 'jump'"},
      {"1 tap 5", "line 1: tap needs X Y"},
      {"1 key NoSuchKey", "line 1: unknown key 'NoSuchKey'"},
      {"1 drag 0 0 1 1 0", "line 1: drag needs"},
      {"1 focus 2", "line 1: focus needs 0 or 1"},
  };
  for (auto [text, want] : bad) {
    std::string err;
    EXPECT_EQ(ScriptInput::Parse(text, err), nullptr) << text;
    EXPECT_NE(err.find(want), std::string::npos) << err;
  }
}
