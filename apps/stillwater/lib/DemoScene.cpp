/*
 * Builds a small scene in code and runs it with three behaviours. The spawner adds walkers on a
 * timer, on a touch and on a button press; each walker makes three trips and then destroys itself.
 * The panel shows the finished trips. They share three file-wide counters, which BuildDemoScene
 * zeroes before anything is created and hands to Report as figures.
 */
#include "stillwater/lib/DemoScene.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Model.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/platform/Log.h"

namespace stillwater {

using namespace engine;

namespace {

int g_walkersSpawned = 0;
int g_tripsDone = 0;
int g_taps = 0;

class DemoWalker final : public Behaviour {
 public:
  void Start() override { StartRoutine(Walk(), "Walk"); }

 private:
  // The loop leaves before t reaches the duration, so the position is set to the goal afterwards.
  // With a duration of 1 and frames of 0.25 s the steps are at 0, 0.25, 0.5 and 0.75 of the way,
  // then the exact end.
  Routine Walk() {
    for (int trip = 0; trip < 3; ++trip) {
      Vector3 from = transform()->position();
      Vector3 to(Random::Global().Range(-10.0f, 10.0f), 0.0f, Random::Global().Range(-10.0f, 10.0f));
      // At least one second, so the division by duration below is never by zero.
      const float duration = Random::Global().Range(1.0f, 3.0f);
      for (float t = 0; t < duration; t += Time::deltaTime()) {
        transform()->SetPosition(Vec3::Lerp(from, to, t / duration));
        co_await NextFrame();
      }
      transform()->SetPosition(to);
      ++g_tripsDone;
      co_await WaitForSeconds(0.5);
    }
    // Frees a place under the spawner, which counts its children against a limit.
    Destroy(gameObject());
  }
};

class DemoSpawner final : public Behaviour {
 public:
  int executionOrder() const override { return -10; }
  void Start() override {
    // The first walker comes after half a second, the next ones 0.75 s apart.
    InvokeRepeating("Spawn", 0.5f, 0.75f, [this] { Spawn(); });
  }
  void Update() override {
    // The two arrays are paired by index: key 3 sets the scale to 10.
    static const KeyCode keys[] = {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3, KeyCode::Alpha4};
    static const float scales[] = {1, 5, 10, 20};
    for (int i = 0; i < 4; ++i)
      if (Input::GetKeyDown(keys[i])) Time::SetTimeScale(scales[i]);
    // Only the start of the first touch counts, so a finger held down or dragged sends one walker.
    if (Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began) {
      ++g_taps;
      Spawn();
    }
  }

 // The button's way in; unlike a touch, it does not raise g_taps.
 void SpawnNow() { Spawn(); }

 private:
  void Spawn() {
    // Walkers are children of the spawner, so this allows 24 at a time. The check stands before
    // the counter, so a refused walker uses up no number.
    if (transform()->childCount() >= 24) return;
    GameObject* w = GameObject::Create("Walker_" + std::to_string(++g_walkersSpawned), transform());
    w->SetTag("actor");
    w->SetLayer(9);
    w->AddComponent<DemoWalker>();
    auto* body = w->AddComponent<PrimitiveRenderer>();
    body->shape = Primitive::Capsule;
    body->size = {0.8f, 1.8f, 0.8f};
    // Half the height of 1.8, which puts the feet at the object's own position.
    body->offset = {0, 0.9f, 0};
    body->color = ParseColor("#3B3F58");
  }
};

// A panel with a title, a progress bar that fills as walkers finish trips, and a button that
// sends one more walker.
class DemoPanel final : public Behaviour {
 public:
  // BuildDemoUi fills these in after the component is added, so Update checks them before use.
  Ref<Image> fill;
  Ref<Text> count;
  void Update() override {
    // The bar starts again every 20 trips: 7 trips fill 0.35 of it, 20 trips show it empty and 27
    // show 0.35 again.
    if (fill) fill->SetFillAmount(static_cast<float>(g_tripsDone % 20) / 20.0f);
    if (count) count->SetText("Trips: " + std::to_string(g_tripsDone));
  }
};

// Returns the Text so that the caller can keep it, as for the count, or change it, as for the
// caption.
Text* Label(Transform* parent, const char* name, std::string_view text, int size, Vector2 pos, Vector2 extent) {
  RectTransform* rt = RectTransform::Create(name, parent);
  rt->SetAnchoredPosition(pos);
  rt->SetSizeDelta(extent);
  auto* t = rt->gameObject()->AddComponent<Text>();
  t->SetText(text);
  t->SetFontSize(size);
  t->SetAlignment(TextAnchor::MiddleCenter);
  t->SetColor(ParseColor("#2B2B2B"));
  return t;
}

void BuildDemoUi(DemoSpawner* spawner) {
  RectTransform* root = RectTransform::Create("Canvas");
  root->gameObject()->AddComponent<Canvas>();
  RectTransform* panel = RectTransform::Create("Panel", root);
  // Anchors and pivot at the middle of the top edge keep the panel 60 units below that edge at any
  // screen size.
  panel->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  panel->SetPivot({0.5f, 1.0f});
  panel->SetAnchoredPosition({0, -60});
  panel->SetSizeDelta({900, 420});
  panel->gameObject()->AddComponent<Image>()->SetSprite("UI/panel");
  Label(panel, "Title", "Stillwater", 72, {0, 130}, {800, 100});
  Text* count = Label(panel, "Count", "Trips: 0", 44, {0, 40}, {800, 60});

  RectTransform* bar = RectTransform::Create("Bar", panel);
  bar->SetAnchoredPosition({0, -40});
  bar->SetSizeDelta({700, 40});
  auto* back = bar->gameObject()->AddComponent<Image>();
  back->SetSprite("UI/white");
  back->SetColor(ParseColor("#CFC6B8"));
  RectTransform* fillRt = RectTransform::Create("Fill", bar);
  // Stretched over the whole bar with no size of its own, so it follows the bar if that is
  // resized.
  fillRt->SetAnchors({0, 0}, {1, 1});
  fillRt->SetSizeDelta({0, 0});
  auto* fill = fillRt->gameObject()->AddComponent<Image>();
  fill->SetSprite("UI/white");
  fill->SetColor(ParseColor("#5C9A6B"));
  fill->SetType(Image::Type::Filled);
  fill->SetFillMethod(Image::FillMethod::Horizontal);

  RectTransform* btn = RectTransform::Create("Button", panel);
  btn->SetAnchoredPosition({0, -140});
  btn->SetSizeDelta({420, 110});
  btn->gameObject()->AddComponent<Image>()->SetSprite("UI/button");
  auto* button = btn->gameObject()->AddComponent<Button>();
  Text* caption = Label(btn, "Text", "Send a walker", 44, {0, 0}, {400, 100});
  caption->SetColor(Color::White());
  // The caption lies over the button and would otherwise catch the presses meant for it.
  caption->SetRaycastTarget(false);
  // The listener holds a Ref and tests it, so a press after the spawner is gone does nothing.
  Ref<DemoSpawner> target(spawner);
  button->onClick.AddListener([target] {
    if (target) target->SpawnNow();
  });

  auto* logic = root->gameObject()->AddComponent<DemoPanel>();
  logic->fill = fill;
  logic->count = count;
}

}  // namespace

void BuildDemoScene(Engine& engine) {
  g_walkersSpawned = g_tripsDone = g_taps = 0;
  Scene* old = engine.activeScene();
  Scene* demo = engine.CreateScene("Demo");
  // GameObject::Create below names no scene, so the new one must be active first. The old scene
  // goes only afterwards, and only if it has no roots.
  engine.SetActiveScene(demo);
  if (old && old->rootCount() == 0) engine.UnloadScene(old);

  GameObject* camObj = GameObject::Create("Main Camera");
  camObj->SetTag("MainCamera");
  auto* cam = camObj->AddComponent<Camera>();
  cam->orthographic = true;
  cam->orthographicSize = 14.0f;
  cam->backgroundColor = ParseColor("#8CAE9E");
  // The tilted view the facilities are framed for: looking along (15.6, -20, -15.22).
  camObj->transform()->SetPosition(Vector3(-15.6f, 20.0f, 15.22f) * 2.0f);
  // The position is this direction times -2, so the line of sight passes through the origin.
  camObj->transform()->SetRotation(LookRotation(Vector3(15.6f, -20.0f, -15.22f)));

  GameObject* ground = GameObject::Create("Ground");
  auto* groundShape = ground->AddComponent<PrimitiveRenderer>();
  groundShape->size = {24, 0.2f, 24};
  // Lowered by half its thickness, so the top lies at height 0, where the walkers go.
  groundShape->offset = {0, -0.1f, 0};
  groundShape->color = ParseColor("#7FA36B");
  for (int i = 0; i < 4; ++i) {
    GameObject* b = GameObject::Create("Building_" + std::to_string(i));
    // The buildings stand at x = -6, -2, 2 and 6, raised by half their height of 2.
    b->transform()->SetPosition({-6.0f + 4.0f * i, 1.0f, -6.0f});
    auto* shape = b->AddComponent<PrimitiveRenderer>();
    shape->size = {3, 2, 3};
    shape->color = ParseColor(i % 2 ? "#C9B38F" : "#A7B6C9");
  }
  GameObject* spawner = GameObject::Create("Spawner");
  BuildDemoUi(spawner->AddComponent<DemoSpawner>());

  // Figures are given as functions, so each reads its counter when asked and not now.
  Report::SetFigure("walkers_spawned", [] { return g_walkersSpawned; });
  Report::SetFigure("trips", [] { return g_tripsDone; });
  Report::SetFigure("taps", [] { return g_taps; });
  Log::Info("Demo scene ready");
}

}  // namespace stillwater
