/*
 * Builds small scenes with particles, trails, world-space boards and a posed figure, and judges
 * them by pixels read back from the drawn picture. A test sets up its objects in the fixture's
 * engine, calls Render with its own Renderer and UiRenderer, and then samples the result through
 * At. Project turns a world point into the pixel to sample, so it has to be given the same view as
 * Render. For particles and trails the renderer's quad counts back up the pixel checks.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/graphics/Model.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "render/RenderTestSupport.h"

using namespace engine;
using rendertest::Project;
using rendertest::RenderTest;

namespace {
// The default view's clear colour, as read back.
bool IsBackground(const uint8_t* p) {
  // The bytes are promoted to int before the subtraction, so a channel below its reference gives a
  // negative difference for abs instead of wrapping. A channel may be off by up to 5.
  return std::abs(p[0] - 140) < 6 && std::abs(p[1] - 173) < 6 && std::abs(p[2] - 158) < 6;
}
bool IsRed(const uint8_t* p) { return p[0] > 150 && p[1] < 110 && p[2] < 110; }
bool IsWhite(const uint8_t* p) { return p[0] > 230 && p[1] > 230 && p[2] > 230; }
}  // namespace

// A burst lands where its particles are: at their world positions in a world-space system,
// carried along with the emitter in a local one.
TEST_F(RenderTest, ParticleBurstsDrawAtTheirParticlesPositions) {
  const render::ViewSetup view = render::DefaultView(w, h, {0, 0, 0}, 6.0f);
  struct Case {
    const char* name;
    ParticleSystemSimulationSpace space;
    Vector3 drawnAt, emptyAt;
  };
  const Case cases[] = {
      {"world space stays where emitted", ParticleSystemSimulationSpace::World, {0, 0, 0}, {3, 0, 0}},
      {"local space follows the emitter", ParticleSystemSimulationSpace::Local, {3, 0, 0}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* go = GameObject::Create("Burst");
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->simulationSpace = c.space;
    ps->startSpeed = 0;
    ps->startSize = 1.2f;
    ps->startColor = Color(1, 0, 0, 1);
    // With continuous emission off, the explicit burst is the sole source of particles, which
    // keeps the count at exactly 20.
    ps->emissionEnabled = false;
    ps->Emit(20);
    ASSERT_EQ(ps->particleCount(), 20);
    // The move comes after the emission, which is what separates the two spaces: world particles
    // stay at x = 0, local ones go along to x = 3.
    go->transform()->SetPosition({3, 0, 0});
    render::Renderer r;
    render::UiRenderer ui;
    Render(r, ui, view);
    EXPECT_EQ(r.lastParticleQuadCount(), 20u);
    EXPECT_TRUE(IsRed(At(Project(view, c.drawnAt, w, h))));
    EXPECT_TRUE(IsBackground(At(Project(view, c.emptyAt, w, h))));
    // The cases share one engine. A burst left over from the world case would add its 20 quads to
    // the next count and paint the origin, which the local case expects empty.
    Destroy(go);
    e.Frame(0.0);
  }
}

TEST_F(RenderTest, TrailsDrawAlongTheirPoints) {
  const render::ViewSetup view = render::DefaultView(w, h, {0, 0, 0}, 6.0f);
  GameObject* go = GameObject::Create("Trail");
  auto* trail = go->AddComponent<TrailRenderer>();
  trail->width = 0.5f;
  const Vector3 path[] = {{-3, 0, 0}, {0, 0, 0}, {0, 0, 3}};
  for (Vector3 p : path) {
    go->transform()->SetPosition(p);
    // Stepping after each move records that position; moving three times before a single step
    // would lose the corner.
    trail->Step(0.01f);
  }
  ASSERT_EQ(trail->positionCount(), 3);
  render::Renderer r;
  render::UiRenderer ui;
  Render(r, ui, view);
  // Three points make two segments, with one quad for each.
  EXPECT_EQ(r.lastTrailQuadCount(), 2u);
  for (Vector3 along : {Vector3(-2, 0, 0), Vector3(-1, 0, 0), Vector3(0, 0, 1), Vector3(0, 0, 2)})
    EXPECT_TRUE(IsWhite(At(Project(view, along, w, h)))) << along.x << "," << along.z;
  // This point is 2 units from both legs of the path, far more than the trail's half width of
  // 0.25.
  EXPECT_TRUE(IsBackground(At(Project(view, {-2, 0, 2}, w, h))));
}

// Both boards are authored edge-on to the tilted camera; only the one that faces it shows.
TEST_F(RenderTest, FacingCanvasesTurnToTheCameraAndOthersKeepTheirOrientation) {
  const render::ViewSetup view = render::DefaultView(w, h, {0, 0, 0}, 6.0f);
  const render::ViewAxes axes = render::AxesOf(view.viewProj);
  struct Board {
    bool faces;
    Vector3 at;
    RectTransform* root = nullptr;
  };
  Board boards[] = {{true, {-2, 0, 0}}, {false, {2, 0, 0}}};
  for (Board& b : boards) {
    auto* canvas = GameObject::Create("Board")->AddComponent<Canvas>();
    canvas->SetRenderMode(Canvas::RenderMode::WorldSpace);
    canvas->SetFaceCamera(b.faces);
    b.root = dynamic_cast<RectTransform*>(canvas->transform());
    b.root->SetSizeDelta({200, 200});
    b.root->SetPosition(b.at);
    // Looking along the camera's right axis puts the view direction in the board's own plane, so
    // an unturned board has no visible area.
    b.root->SetRotation(LookRotation(axes.right));
    // 200 canvas units at 0.01 make a board 2 world units wide, so the boards at x = -2 and x = 2
    // stay apart.
    b.root->SetLocalScale(Vector3(0.01f));
    RectTransform* label = RectTransform::Create("Label", b.root);
    label->SetAnchors({0, 0}, {1, 1});
    label->SetSizeDelta({0, 0});
    auto* text = label->gameObject()->AddComponent<Text>();
    text->SetText("WW");
    text->SetFontSize(120);
    text->SetColor(Color(1, 1, 0, 1));
  }
  e.Frame(0.02);
  render::Renderer r;
  render::UiRenderer ui;
  Render(r, ui, view);
  // Counts the text-coloured pixels in an 81 by 81 window around a projected point. Window pixels
  // beyond the picture are skipped before At reads them.
  auto yellowNear = [&](Vector3 centre) {
    const glm::ivec2 c = Project(view, centre, w, h);
    int n = 0;
    for (int y = c.y - 40; y <= c.y + 40; ++y)
      for (int x = c.x - 40; x <= c.x + 40; ++x) {
        if (!Inside({x, y})) continue;
        const uint8_t* p = At({x, y});
        n += p[0] > 200 && p[1] > 200 && p[2] < 80;
      }
    return n;
  };
  EXPECT_GT(yellowNear(boards[0].at), 50) << "the facing label is not visible";
  EXPECT_LT(yellowNear(boards[1].at), 10) << "the edge-on label shows";
}

// The model's topmost drawn row tells its height on screen.
TEST_F(RenderTest, AnimatorStatesLiftTheDrawnModel) {
  const render::ViewSetup view = render::DefaultView(w, h, {0, 0.5f, 0}, 2.0f);
  GameObject* go = GameObject::Create("Person");
  auto* shape = go->AddComponent<PrimitiveRenderer>();
  shape->shape = Primitive::Capsule;
  shape->size = {0.5f, 1.8f, 0.5f};
  // Half of the 1.8 height, so the capsule stands on the object's origin instead of being centred
  // on it.
  shape->offset = {0, 0.9f, 0};
  shape->color = Color(0.2f, 0.2f, 0.8f, 1);
  auto* anim = go->AddComponent<Animator>();
  render::Renderer r;
  render::UiRenderer ui;
  // Renders the current pose and scans down from row 0, so a smaller result means a taller figure.
  // With nothing drawn it returns h.
  auto top = [&] {
    Render(r, ui, view);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (!IsBackground(At({x, y}))) return y;
    return h;
  };
  anim->Play("Idle", 0);
  const int standing = top();
  anim->Play("Walk", 0);
  const int stride0 = top();
  // No engine frame runs between the two walk samples, so this call alone moves the pose on from
  // time 0.
  anim->Advance(0.25f);
  const int stride1 = top();
  EXPECT_NE(stride0, stride1) << "a walk does not bob";
  EXPECT_LT(stride1, stride0) << "mid-step is not higher";
  anim->Play("Sit", 0);
  EXPECT_GT(top(), standing + 5) << "a seated person is not drawn lower";
}
