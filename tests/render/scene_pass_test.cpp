#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/graphics/Model.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "render/RenderTestSupport.h"

using namespace engine;
using rendertest::Project;
using rendertest::RenderTest;
using rendertest::Unproject;

namespace {
PrimitiveRenderer* AddBox(const char* name, Vector3 position, Vector3 size, Color color) {
  GameObject* go = GameObject::Create(name);
  go->transform()->SetPosition(position);
  auto* shape = go->AddComponent<PrimitiveRenderer>();
  shape->size = size;
  shape->color = color;
  return shape;
}

bool IsRed(const uint8_t* p) { return p[0] > 100 && p[1] < 60 && p[2] < 60; }

RectTransform* AddRect(RectTransform* parent, Vector2 position, Vector2 size, float z = 0) {
  RectTransform* rt = RectTransform::Create("Rect", parent);
  rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt->SetAnchoredPosition(position);
  rt->SetSizeDelta(size);
  rt->SetLocalPosition({rt->localPosition().x, rt->localPosition().y, z});
  return rt;
}
// A magenta 60-unit patch on a new screen canvas (1080 units wide) over a world point of a w by h
// view; the pixel it covers.
glm::ivec2 AddScreenPatchOver(engine::Engine& e, const render::ViewSetup& view, Vector3 world, int w, int h) {
  RectTransform* screen = RectTransform::Create("Screen");
  screen->gameObject()->AddComponent<Canvas>();
  e.Frame(0.02);
  const glm::ivec2 pixel = Project(view, world, w, h);
  RectTransform* patch = RectTransform::Create("Patch", screen);
  patch->SetAnchors({0, 1}, {0, 1});
  patch->SetPivot({0.5f, 0.5f});
  const float toUnits = 1080.0f / static_cast<float>(w);
  patch->SetAnchoredPosition({static_cast<float>(pixel.x) * toUnits, -static_cast<float>(pixel.y) * toUnits});
  patch->SetSizeDelta({60, 60});
  patch->gameObject()->AddComponent<Image>()->SetColor(Color(1, 0, 1, 1));
  e.Frame(0.02);
  return pixel;
}
}  // namespace

// Where a shape sits relative to the view, in normalised device coordinates, and whether any of
// it can show. A cube of side s covers at least a disc of radius s/2 around its centre.
struct CullCase {
  const char* name;
  Vector3 ndc;
  float size;
  bool drawn;
  Vector3 probe;  // a visible point of a drawn shape, in the same coordinates
};

TEST_F(RenderTest, ShapesWhollyOutsideTheViewAreSkippedAndPartlyVisibleOnesDrawn) {
  const render::ViewSetup view = render::DefaultView(w, h, {0, 0, 0}, 10.0f);
  const CullCase cases[] = {
      {"right of the view", {2.5f, 0, 0}, 1, false, {}},
      {"left of the view", {-2.5f, 0.3f, 0}, 1, false, {}},
      {"above the view", {0, 2.0f, 0}, 1, false, {}},
      {"below the view", {0.3f, -2.0f, 0}, 1, false, {}},
      {"beyond the far plane", {0, 0, 1.5f}, 1, false, {}},
      {"across the right edge", {1.0f, 0, 0}, 2, true, {0.97f, 0, 0}},
      {"across the top edge", {0, 1.0f, 0}, 2, true, {0, 0.97f, 0}},
      {"centre outside, body reaching in", {1.15f, -0.5f, 0}, 4, true, {0.97f, -0.5f, 0}},
  };
  for (const CullCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* go = AddBox("Box", Unproject(view, c.ndc), Vector3(c.size), Color(1, 0, 0, 1))->gameObject();
    render::Renderer r;
    render::UiRenderer ui;
    Render(r, ui, view);
    EXPECT_EQ(r.lastInstanceCount(), c.drawn ? 1u : 0u);
    EXPECT_EQ(r.lastCulledCount(), c.drawn ? 0u : 1u);
    if (c.drawn) {
      glm::ivec2 p = Project(view, Unproject(view, c.probe), w, h);
      ASSERT_TRUE(Inside(p));
      EXPECT_TRUE(IsRed(At(p)));
    }
    go->SetActive(false);
  }
}

// Back faces are culled by winding, which a mirroring matrix or a mirrored view turns round; the
// top of a box must look the same either way.
TEST_F(RenderTest, MirroredShapesAndViewsStillShowTheFacesTowardsTheCamera) {
  struct Case {
    const char* name;
    Vector3 size;
    bool mirrorView;
  };
  const Case cases[] = {
      {"plain", {2, 2, 2}, false},
      {"mirrored in x", {-2, 2, 2}, false},
      {"mirrored in z", {2, 2, -2}, false},
      {"upside down", {2, -2, 2}, false},
      {"mirrored view", {2, 2, 2}, true},
      {"mirrored shape in a mirrored view", {-2, 2, 2}, true},
  };
  // Red, lit by (0.3, -1, 0.5) from straight above: 0.55 + 0.45 * 0.8607.
  const float topRed = 255.0f * (0.55f + 0.45f * 0.8607f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    render::ViewSetup view = render::DefaultView(w, h, {0, 0, 0}, 10.0f);
    if (c.mirrorView) view.viewProj = glm::scale(Matrix4x4(1.0f), Vector3(-1, 1, 1)) * view.viewProj;
    GameObject* go = AddBox("Box", {0, 0, 0}, c.size, Color(1, 0, 0, 1))->gameObject();
    render::Renderer r;
    render::UiRenderer ui;
    Render(r, ui, view);
    const uint8_t* top = At(Project(view, {0, 1, 0}, w, h));
    EXPECT_NEAR(top[0], topRed, 3);
    EXPECT_LT(top[1], 10);
    // A quad has no inside: seen from behind it still draws.
    go->GetComponent<PrimitiveRenderer>()->shape = Primitive::Quad;
    Render(r, ui, view);
    EXPECT_TRUE(IsRed(At(Project(view, {0, 0, 0}, w, h))));
    go->SetActive(false);
  }
}

// A world-space board in the scene: its elements are tested against the shapes' depth but keep
// their draw order among themselves, and the screen-space canvas stays on top of everything.
TEST_F(RenderTest, WorldSpaceCanvasesDrawInOrderBehindNearerShapesAndUnderTheScreen) {
  const render::ViewSetup view = render::DefaultView(w, h, {0, 0, 0}, 10.0f);
  const Vector3 toCamera = -glm::normalize(Vector3(15.6f, -20.0f, -15.22f));

  // The board faces the camera; 1 canvas unit is 0.02 world units.
  auto* board = GameObject::Create("Board")->AddComponent<Canvas>();
  board->SetRenderMode(Canvas::RenderMode::WorldSpace);
  auto* root = dynamic_cast<RectTransform*>(board->transform());
  root->SetSizeDelta({400, 400});
  root->SetPosition({0, 0, 0});
  root->SetRotation(LookRotation(-toCamera));
  root->SetLocalScale(Vector3(0.02f));
  RectTransform* panel = AddRect(root, {0, 0}, {300, 300});
  panel->gameObject()->AddComponent<Image>()->SetColor(Color(0, 0, 1, 1));
  // The label lies on its panel's own plane.
  RectTransform* label = AddRect(root, {-60, 60}, {160, 160});
  auto* text = label->gameObject()->AddComponent<Text>();
  text->SetText("WW");
  text->SetFontSize(120);
  text->SetColor(Color(1, 1, 0, 1));
  // Drawn after the panel although it sits further from the camera: it still covers the panel.
  RectTransform* later = AddRect(root, {100, -100}, {100, 100}, 50);
  later->gameObject()->AddComponent<Image>()->SetColor(Color(0, 1, 0, 1));

  // A shape between the camera and the board's upper right corner hides the board there.
  const Vector3 corner = root->TransformPoint({100, 100, 0});
  AddBox("Box", corner + toCamera * 6.0f, Vector3(1.5f), Color(1, 0, 0, 1));

  // A screen-space patch over the board's lower left corner.
  const glm::ivec2 lowerLeft = AddScreenPatchOver(e, view, root->TransformPoint({-100, -100, 0}), w, h);

  render::Renderer r;
  render::UiRenderer ui;
  Render(r, ui, view);
  auto at = [&](Vector2 boardPoint) { return At(Project(view, root->TransformPoint(Vector3(boardPoint, 0)), w, h)); };

  const uint8_t* plain = at({-100, 0});
  EXPECT_GT(plain[2], 200);  // the panel
  EXPECT_LT(plain[0], 30);
  bool yellow = false;
  for (float y = 0; y <= 140 && !yellow; y += 2)
    for (float x = -140; x <= 20 && !yellow; x += 2) {
      const uint8_t* p = at({x, y});
      yellow = p[0] > 200 && p[1] > 200 && p[2] < 60;
    }
  EXPECT_TRUE(yellow) << "the label hides behind its own panel";
  const uint8_t* overlap = at({100, -100});
  EXPECT_GT(overlap[1], 200) << "the later element is cut by the nearer panel";
  EXPECT_LT(overlap[2], 30);
  EXPECT_TRUE(IsRed(at({100, 100}))) << "the board shows through a shape in front of it";
  const uint8_t* top = At(lowerLeft);
  EXPECT_GT(top[0], 200);
  EXPECT_LT(top[1], 30);
  EXPECT_GT(top[2], 200);
}

// A bubble over a person: a board set to draw over the scene shows through a shape in front of
// it, and the screen-space canvas still covers it.
TEST_F(RenderTest, ABoardOverTheSceneIsNeverHiddenByShapesButStaysUnderTheScreen) {
  const render::ViewSetup view = render::DefaultView(w, h, {0, 0, 0}, 10.0f);
  const Vector3 toCamera = -glm::normalize(Vector3(15.6f, -20.0f, -15.22f));
  auto* board = GameObject::Create("Bubble")->AddComponent<Canvas>();
  board->SetRenderMode(Canvas::RenderMode::WorldSpace);
  board->SetDrawOverScene(true);
  auto* root = dynamic_cast<RectTransform*>(board->transform());
  root->SetSizeDelta({400, 400});
  root->SetRotation(LookRotation(-toCamera));
  root->SetLocalScale(Vector3(0.02f));
  AddRect(root, {0, 0}, {300, 300})->gameObject()->AddComponent<Image>()->SetColor(Color(0, 0, 1, 1));
  AddBox("Roof", root->TransformPoint({0, 0, 0}) + toCamera * 6.0f, Vector3(1.5f), Color(1, 0, 0, 1));
  const glm::ivec2 beside = AddScreenPatchOver(e, view, root->TransformPoint({-100, -100, 0}), w, h);
  const glm::ivec2 middle = Project(view, root->TransformPoint({0, 0, 0}), w, h);

  render::Renderer r;
  render::UiRenderer ui;
  Render(r, ui, view);
  const uint8_t* covered = At(middle);
  EXPECT_GT(covered[2], 200) << "the shape in front cut the bubble";
  EXPECT_LT(covered[0], 30);
  const uint8_t* top = At(beside);
  EXPECT_GT(top[0], 200) << "the bubble drew over the screen";
  EXPECT_LT(top[1], 30);
  EXPECT_GT(top[2], 200);
}

// The glyph atlas outlives a renderer; the next one must still get the glyphs the first took.
TEST_F(RenderTest, ANewUiRendererGetsTheGlyphsAnEarlierOneUploaded) {
  RectTransform* canvas = RectTransform::Create("Canvas");
  canvas->gameObject()->AddComponent<Canvas>();
  RectTransform* back = RectTransform::Create("Back", canvas);
  back->SetAnchors({0, 0}, {1, 1});
  back->SetSizeDelta({0, 0});
  back->gameObject()->AddComponent<Image>()->SetColor(Color(0, 0, 1, 1));
  RectTransform* label = RectTransform::Create("Label", canvas);
  label->SetAnchors({0, 0}, {1, 1});
  label->SetSizeDelta({0, 0});
  auto* text = label->gameObject()->AddComponent<Text>();
  text->SetText("WWWWWW");
  text->SetFontSize(200);
  text->SetColor(Color(1, 1, 0, 1));
  e.Frame(0.02);
  const render::ViewSetup view = render::DefaultView(w, h, {0, 0, 0}, 10.0f);
  auto yellowPixels = [&] {
    int n = 0;
    for (size_t i = 0; i < px.size(); i += 4) n += px[i] > 200 && px[i + 1] > 200 && px[i + 2] < 60;
    return n;
  };
  int first = 0;
  {
    render::Renderer r;
    render::UiRenderer ui;
    Render(r, ui, view);
    first = yellowPixels();
    // Text and plain rectangles on one atlas page share a single draw.
    EXPECT_EQ(ui.lastDrawCallCount(), 1u);
  }
  EXPECT_GT(first, 100);
  render::Renderer r;
  render::UiRenderer ui;
  Render(r, ui, view);
  EXPECT_EQ(yellowPixels(), first);
}
