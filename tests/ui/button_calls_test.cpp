// Click calls authored in prefab data: bound once at load to what a component type offers,
// run after the code listeners, copied with the tree they point into.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "data/TempDir.h"
#include "engine/platform/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "ui/UiTestUtil.h"

using namespace engine;

namespace {

// One list shared by the counters and the tests' own listeners, so entries from both land in the
// order they ran. It is static and outlives each test, so the fixture's constructor clears it.
std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}

class ClickCounter : public Behaviour {
 public:
  int bumps = 0;
  void Bump() {
    ++bumps;
    Journal().push_back("bump " + gameObject()->name());
  }
  void Reset() {
    bumps = 0;
    Journal().push_back("reset " + gameObject()->name());
  }
  // The methods a prefab may name in "method". A name not listed here, such as "Explode", is
  // dropped with a warning when the panel is instantiated.
  static constexpr auto Calls() { return std::tuple{SW_CALL(ClickCounter, Bump), SW_CALL(ClickCounter, Reset)}; }
};
SW_COMPONENT(ClickCounter);

// Offers its base's calls under its own name.
class LoudCounter : public ClickCounter {};
SW_COMPONENT(LoudCounter);

// An ofstream does not create missing folders, so they are made first. The stream is a temporary
// that closes at the end of its statement, so the text is on disk before Prefab::Load reads it.
void Write(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

// A canvas with a centred button whose calls are `calls`; "Counter" holds a LoudCounter, "Plain"
// holds nothing callable.
std::string Panel(const std::string& calls) {
  // The raw string is split so that `calls`, a whole JSON array, can be spliced in. Child and
  // component order matters: "Btn" is child 2 and its Button is component 2, which the expected
  // warning paths spell out.
  return R"({"name": "Panel", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
    "children": [
      {"name": "Counter", "components": [{"type": "LoudCounter"}]},
      {"name": "Plain"},
      {"name": "Btn", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [200, 200]}},
        {"type": "Image"},
        {"type": "Button", "fields": {"onClickCalls": )" +
         calls + R"(}}]}]})";
}

// Plain pointers into the scene, which owns the objects; they are stale once the panel is
// destroyed or its scene unloaded. All three stay null when loading or instantiating fails, so
// tests assert on `button` before using it.
struct Loaded {
  GameObject* root = nullptr;
  Button* button = nullptr;
  ClickCounter* counter = nullptr;
};

class ButtonCalls : public ::testing::Test {
 protected:
  // Declared before the engine fixture, so it is destroyed after it and the resource root exists
  // for as long as the engine does.
  TempDir dir;
  uitest::UiFixture f;
  ButtonCalls() {
    f.engine.SetResourceRoot(dir.path());
    Journal().clear();
  }
  // Each build is a file of its own: prefabs are parsed once per path.
  Loaded Build(const std::string& calls) {
    // GoogleTest makes a new fixture for each test, so numbering restarts at UI/Panel0 every time.
    const std::string name = "UI/Panel" + std::to_string(files_++);
    Write(dir / (name + ".json"), Panel(calls));
    std::string err;
    auto prefab = Prefab::Load(name, &err);
    EXPECT_TRUE(prefab) << err;
    if (!prefab) return {};
    return Of(Instantiate(*prefab));
  }
  // Looks children up by name, so it serves a loaded panel and a copy of one alike. A non-null
  // root must have both "Btn" and "Counter", as the results of Find are used unchecked. The
  // LoudCounter is found through its base type.
  static Loaded Of(GameObject* root) {
    if (!root) return {};
    return {root, root->transform()->Find("Btn")->gameObject()->GetComponent<Button>(),
            root->transform()->Find("Counter")->gameObject()->GetComponent<ClickCounter>()};
  }
  void TapCentre() { f.Tap({270, 480}); }

 private:
  int files_ = 0;
};

TEST_F(ButtonCalls, AClickRunsTheListenersThenTheCallsInOrder) {
  // Three ways to reach the same LoudCounter: by method alone, by its base type and by its own
  // type.
  Loaded p = Build(R"([{"target": "Counter", "method": "Bump"},
                       {"target": "Counter", "type": "ClickCounter", "method": "Reset"},
                       {"target": "Counter", "type": "LoudCounter", "method": "Bump"}])");
  ASSERT_TRUE(p.button);
  p.button->onClick.AddListener([] { Journal().push_back("listener"); });
  TapCentre();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"listener", "bump Counter", "reset Counter", "bump Counter"}));
  // The final count depends on the order too: Bump gives 1, Reset gives 0, Bump gives 1. With
  // Reset first it would be 2, with Reset last 0.
  EXPECT_EQ(p.counter->bumps, 1);

  // Not interactable, or switched off: nothing is called.
  Journal().clear();
  p.button->SetInteractable(false);
  TapCentre();
  p.button->SetInteractable(true);
  p.button->SetEnabled(false);
  PointerEventData e;
  // Calling the handler directly bypasses the event system, so the button's own check is what has
  // to stop the calls.
  p.button->OnPointerClick(e);
  EXPECT_TRUE(Journal().empty());

  // A listener that unloads the scene ends the click: no call runs after it.
  Journal().clear();
  Loaded q = Build(R"([{"target": "Counter", "method": "Bump"}])");
  ASSERT_TRUE(q.button);
  q.button->onClick.AddListener([this] { f.engine.UnloadScene(f.engine.activeScene()); });
  q.button->OnPointerClick(e);
  EXPECT_TRUE(Journal().empty());
  Journal().clear();
  // The unload took the first panel with it, so `p` has to be built again before it is used.
  p = Build(R"([{"target": "Counter", "method": "Bump"}])");
  p.button->onClick.AddListener([] { Journal().push_back("listener"); });

  // A target destroyed since is skipped.
  p.button->SetEnabled(true);
  Destroy(p.counter->gameObject());
  f.Step();
  TapCentre();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"listener"}));
}

TEST_F(ButtonCalls, CallsThatCantBeBoundAreDroppedWithAWarning) {
  // Mirrors the fixture's files_ counter, so there must be exactly one Build per case: the third
  // case expects its warning to name UI/Panel2.json.
  int file = 0;
  const std::string calls = "/children/2/components/2/fields/onClickCalls/";
  // The end of the path names the key at fault: "type" when the type is unknown, "method" when a
  // known type lacks the call, and "target" when no type was given and no component on the object
  // offers the call.
  struct Case {
    const char* call;
    std::string warning;
  } cases[] = {
      {R"({"target": "Counter", "type": "ClickCounter", "method": "Explode"})",
       "ClickCounter has no call 'Explode'; the call is dropped at " + calls + "0/method"},
      {R"({"target": "Counter", "method": "Explode"})",
       "'Counter' has no component with a call 'Explode'; the call is dropped at " + calls + "0/target"},
      {R"({"target": "Plain", "method": "Bump"})",
       "'Plain' has no component with a call 'Bump'; the call is dropped at " + calls + "0/target"},
      {R"({"target": "Counter", "type": "Button", "method": "Bump"})",
       "Button has no call 'Bump'; the call is dropped at " + calls + "0/method"},
      {R"({"target": "Counter", "type": "Nothing", "method": "Bump"})",
       "unknown component type 'Nothing'; the call is dropped at " + calls + "0/type"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    Journal().clear();
    LogCapture log;
    Loaded p = Build(std::string("[") + c.call + R"(, {"target": "Counter", "method": "Bump"}])");
    ASSERT_TRUE(p.button);
    EXPECT_TRUE(log.Contains("UI/Panel" + std::to_string(file++) + ".json: " + c.warning, LogLevel::Warn));
    TapCentre();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"bump Counter"}));  // the good one still runs
    // The old panel has to go before the next case, or two buttons would lie under the same tap.
    Destroy(p.root);
    f.Step();
  }

  // A malformed call is an error like any other bad value.
  LogCapture log;
  Write(dir / "UI/Bad.json", Panel(R"([{"target": "Counter", "method": "Bump", "args": 1}])"));
  // Loading succeeds because the JSON itself is well formed; the unknown key only comes to light
  // in Instantiate, which then returns null.
  auto bad = Prefab::Load("UI/Bad");
  ASSERT_TRUE(bad);
  EXPECT_FALSE(Instantiate(*bad));
  EXPECT_TRUE(log.Contains("unknown key 'args' of a call (target, type, method) at " + calls + "0/args",
                           LogLevel::Error));
}

TEST_F(ButtonCalls, ACopyCallsIntoTheCopy) {
  Loaded a = Build(R"([{"target": "Counter", "method": "Bump"}])");
  ASSERT_TRUE(a.button);
  // A call that leads out of the tree keeps its target.
  GameObject* outside = GameObject::Create("Outside");
  // Copying a bound call and replacing just its target keeps Bump as the method, now aimed at an
  // object that is not under a.root.
  PersistentCall out = a.button->onClickCalls[0];
  out.target = outside->AddComponent<ClickCounter>();
  a.button->onClickCalls.push_back(out);

  // The original is switched off so that the tap can only reach the copy's button, which sits at
  // the same place.
  a.root->SetActive(false);
  Loaded b = Of(Instantiate(a.root));
  ASSERT_TRUE(b.button);
  b.root->SetActive(true);
  ASSERT_EQ(b.button->onClickCalls.size(), 2u);
  EXPECT_EQ(b.button->onClickCalls[0].target.get(), b.counter);
  EXPECT_EQ(b.button->onClickCalls[1].target.get(), out.target.get());
  TapCentre();
  EXPECT_EQ(b.counter->bumps, 1);
  EXPECT_EQ(a.counter->bumps, 0);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"bump Counter", "bump Outside"}));
}

}  // namespace
