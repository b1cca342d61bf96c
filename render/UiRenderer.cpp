/*
 * Turns the UI system's canvases into one array of coloured quads and draws it in runs that share
 * GL state. Draw walks the canvases layer by layer, and BuildCanvas sends images and texts through
 * AddQuad, which appends corners to vertices_ and counts the quad in current_, the open run. A
 * change of space, clipping or atlas page moves current_ to batches_ and opens the next run.
 * Building has to finish before UploadAtlas and Upload, and both come before the loop that replays
 * batches_ in order.
 */
#include "render/UiRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"
#include "render/GlProgram.h"
#include "render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"
#include "engine/ui/UISystem.h"

namespace render {

using engine::Color;
using engine::Matrix4x4;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

namespace {
// Positions arrive already in pixels or world units, so one matrix serves a whole run. aLocal
// keeps the untransformed offset from the shape's centre, which lets the fragment shader measure
// corners and ellipses in the element's own units even when it is rotated. aShape is flat because
// its kind is a case number, not a value to interpolate.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec4 aShape;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
flat out vec4 vShape;
void main() {
  gl_Position = uViewProj * vec4(aPos, 1.0);
  vUv = aUv;
  vColor = aColor;
  vLocal = aLocal;
  vShape = aShape;
}
)";

// Kinds: 0 solid, 1 text (alpha from the atlas), 2 rounded rectangle, 3 ellipse. Every run of
// quads takes the variant with just the paths its kinds need: plain rectangles skip the atlas
// and the distance fields.
const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
flat in vec4 vShape;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() {
  float kind = vShape.x;
  float a = 1.0;
#if WITH_TEXT
  if (kind > 0.5 && kind < 1.5) a = texture(uAtlas, vUv).r;
#endif
#if WITH_SHAPES
  if (kind > 1.5 && kind < 2.5) {
    vec2 halfSize = vShape.zw;
    float r = min(vShape.y, min(halfSize.x, halfSize.y));
    vec2 q = abs(vLocal) - halfSize + vec2(r);
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
    a = clamp(0.5 - d / max(fwidth(d), 1e-4), 0.0, 1.0);
  } else if (kind > 2.5) {
    vec2 n = vLocal / max(vShape.zw, vec2(1e-4));
    float d = (length(n) - 1.0) * min(vShape.z, vShape.w);
    a = clamp(0.5 - d / max(fwidth(d), 1e-4), 0.0, 1.0);
  }
#endif
  fragColor = vec4(vColor.rgb, vColor.a * a);
}
)";

Color Mul(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

// The index into programs_ is the set of needs bits itself: 0 plain, 1 text, 2 shapes, 3 both. The
// version line has to open the source, so the defines go between it and the shared body.
UiRenderer::UiRenderer() {
  for (unsigned needs = 0; needs < 4; ++needs) {
    const std::string fragment = std::string("#version 330 core\n#define WITH_TEXT ") + ((needs & kText) ? "1" : "0") +
                                 "\n#define WITH_SHAPES " + ((needs & kShapes) ? "1" : "0") + "\n" + kFragment;
    Program& p = programs_[needs];
    p.id = LinkProgram(kVertex, fragment.c_str(), "UI");
    p.viewProj = glGetUniformLocation(p.id, "uViewProj");
    // glUniform1i writes to the program in use, hence the bind first. A variant without text has
    // no uAtlas, and GL ignores the resulting location of -1.
    glUseProgram(p.id);
    glUniform1i(glGetUniformLocation(p.id, "uAtlas"), 0);
  }
  glUseProgram(0);
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // The index buffer binding is stored in the bound vertex array, while the vertex buffer is
  // captured by each attribute pointer call. So vao_ must be bound first, and vbo_ before attr
  // runs.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  auto attr = [](int loc, int n, size_t offset) {
    glEnableVertexAttribArray(static_cast<unsigned>(loc));
    glVertexAttribPointer(static_cast<unsigned>(loc), n, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offset));
  };
  attr(0, 3, offsetof(Vertex, pos));
  attr(1, 2, offsetof(Vertex, uv));
  attr(2, 4, offsetof(Vertex, color));
  attr(3, 2, offsetof(Vertex, local));
  attr(4, 4, offsetof(Vertex, shape));
  glBindVertexArray(0);
}

// The deletes are GL calls, so the context has to be still current: destroy the renderer before
// its window.
UiRenderer::~UiRenderer() {
  if (!pages_.empty()) glDeleteTextures(static_cast<int>(pages_.size()), pages_.data());
  glDeleteBuffers(1, &vbo_);
  glDeleteBuffers(1, &ibo_);
  glDeleteVertexArrays(1, &vao_);
  for (const Program& p : programs_) glDeleteProgram(p.id);
}

// pages_[i] holds the texture of atlas page i, so textures are appended in page order and a
// batch's page number serves as the index.
void UiRenderer::UploadAtlas() {
  engine::GlyphAtlas& atlas = engine::FontLibrary::Instance().atlas();
  const int size = engine::GlyphAtlas::kPageSize;
  // Pages are read as tightly packed rows of one byte a pixel; GL's default alignment of 4 would
  // expect padding for widths that are not a multiple of four.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (int i = 0; i < atlas.pageCount(); ++i) {
    const auto& page = atlas.page(i);
    if (static_cast<size_t>(i) >= pages_.size()) {
      // A new texture takes the page as it is: the atlas outlives renderers, so the page may
      // have been marked clean by an earlier one.
      unsigned tex = 0;
      glGenTextures(1, &tex);
      glBindTexture(GL_TEXTURE_2D, tex);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size, size, 0, GL_RED, GL_UNSIGNED_BYTE, page.pixels.data());
      pages_.push_back(tex);
    } else if (page.dirty) {
      glBindTexture(GL_TEXTURE_2D, pages_[static_cast<size_t>(i)]);
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size, size, GL_RED, GL_UNSIGNED_BYTE, page.pixels.data());
    }
    atlas.MarkClean(i);
  }
}

// Appends one quad to the open run; p is in the element's local space, and page is -1 for a quad
// that does not read the atlas. Such quads do not split a run: solid, page 0, solid, page 0 stays
// together, while page 0 followed by page 1 becomes two runs.
void UiRenderer::AddQuad(const Matrix4x4& m, const Vector2 (&p)[4], const Vector2 (&uv)[4], const Color& c,
                         const float (&shape)[4], Vector2 centre, int page) {
  if (page >= 0) {
    if (current_.page >= 0 && current_.page != page) {
      // Glyphs on another page need that page bound: a new run.
      batches_.push_back(current_);
      // Space and scissor carry over to the new run; just the quad range and the needs start
      // afresh.
      current_.firstQuad = quads_;
      current_.quadCount = 0;
      current_.needs = 0;
    }
    current_.page = page;
  }
  // Kinds are whole numbers held in floats, so the thresholds lie halfway: 2 and 3 set kShapes, 1
  // sets kText, 0 adds nothing. The bits gather over the run and later pick its shader variant.
  current_.needs |= shape[0] > 1.5f ? kShapes : shape[0] > 0.5f ? kText : 0u;
  for (int k = 0; k < 4; ++k) {
    // Transforming here rather than in the shader lets elements with different matrices share a
    // draw call. The resulting w is dropped, so m must be affine.
    engine::Vector4 w = m * engine::Vector4(p[k], 0.0f, 1.0f);
    vertices_.push_back({{w.x, w.y, w.z}, {uv[k].x, uv[k].y}, {c.r, c.g, c.b, c.a},
                         {p[k].x - centre.x, p[k].y - centre.y}, {shape[0], shape[1], shape[2], shape[3]}});
  }
  ++current_.quadCount;
  ++quads_;
}

namespace {
// A glyph quad's corners and atlas coordinates, counter-clockwise from the bottom left; atlas
// rows run from the top while quad y runs up.
void GlyphCorners(const engine::GlyphQuad& q, Vector2 (&p)[4], Vector2 (&uv)[4]) {
  p[0] = {q.rect.xMin(), q.rect.yMin()};
  p[1] = {q.rect.xMax(), q.rect.yMin()};
  p[2] = {q.rect.xMax(), q.rect.yMax()};
  p[3] = {q.rect.xMin(), q.rect.yMax()};
  uv[0] = {q.uv.xMin(), q.uv.yMax()};
  uv[1] = {q.uv.xMax(), q.uv.yMax()};
  uv[2] = {q.uv.xMax(), q.uv.yMin()};
  uv[3] = {q.uv.xMin(), q.uv.yMin()};
}
const float kTextShape[4] = {1, 0, 0, 0};
}  // namespace

void UiRenderer::AddLabel(const std::string& label, const Rect& rect, const Color& color, const Matrix4x4& m) {
  if (label.empty()) return;
  engine::TextSettings s;
  // The text takes 55% of the shorter side, but at least 8: a 100 by 40 rectangle gives 22, a 10
  // by 10 one gives 8 instead of 5.
  s.fontSize = std::max(8, static_cast<int>(std::min(rect.height, rect.width) * 0.55f));
  s.alignment = engine::TextAnchor::MiddleCenter;
  s.wrap = false;
  s.truncate = false;
  engine::TextLayout layout = engine::TextGenerator::Layout(label, s, rect);
  auto quads = engine::TextGenerator::BuildQuads(layout, s.fontSize, engine::FontLibrary::Instance().atlas());
  for (const auto& q : quads) {
    if (q.page < 0) continue;
    Vector2 p[4], uv[4];
    GlyphCorners(q, p, uv);
    AddQuad(m, p, uv, color, kTextShape, {0, 0}, q.page);
  }
}

void UiRenderer::AddImage(engine::Image& image, const Matrix4x4& m) {
  const auto& sprite = image.sprite();
  Color c = image.EffectiveColor();
  if (sprite && image.hasSprite()) c = Mul(c, sprite->color);
  Rect r = image.GetDrawingRect();
  // Centre and half size come from the whole drawing rectangle, not from the fill polygon, so a
  // partly filled circle is cut out of the full circle instead of being squeezed into the filled
  // part.
  Vector2 centre(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
  float kind = 0, radius = 0;
  engine::SpriteShape shape = sprite ? sprite->shape : engine::SpriteShape::Rect;
  if (shape == engine::SpriteShape::Rounded) {
    kind = 2;
    radius = std::min(r.width, r.height) * 0.2f;
  } else if (shape == engine::SpriteShape::Circle) {
    kind = 3;
  }
  // An icon sprite has no body: its label alone is drawn, in the image's colour. On other shapes
  // the label is white with the image's alpha.
  if (c.a > 0.001f && shape != engine::SpriteShape::Icon) {
    std::vector<Vector2> poly = image.GetFillPolygon();
    const float sh[4] = {kind, radius, r.width * 0.5f, r.height * 0.5f};
    const Vector2 uv0[4] = {};
    // A fan around the first vertex, two triangles to a quad; an odd one out repeats its
    // last corner.
    for (size_t i = 1; i + 1 < poly.size(); i += 2) {
      // With five corners the quads are (0,1,2,3) and (0,3,4,4); the second triangle of the last
      // one has no area and draws nothing. Fewer than three corners give no quad.
      Vector2 p[4] = {poly[0], poly[i], poly[i + 1], poly[std::min(i + 2, poly.size() - 1)]};
      AddQuad(m, p, uv0, c, sh, centre, -1);
    }
  }
  if (sprite && !sprite->label.empty()) {
    Color lc = shape == engine::SpriteShape::Icon ? c : Color(1, 1, 1, c.a);
    AddLabel(sprite->label, r, lc, m);
  }
}

void UiRenderer::AddText(engine::Text& text, const Matrix4x4& m) {
  Color c = text.EffectiveColor();
  if (c.a <= 0.001f) return;
  for (const auto& q : text.GetGlyphQuads()) {
    if (q.page < 0) continue;
    Vector2 p[4], uv[4];
    GlyphCorners(q, p, uv);
    AddQuad(m, p, uv, c, kTextShape, {0, 0}, q.page);
  }
}

// Adds one canvas's items to the runs in item order. The open run is carried in from the previous
// canvas, so neighbouring canvases with the same state can share a draw call.
void UiRenderer::BuildCanvas(engine::Canvas& canvas, int width, int height) {
  const bool world = canvas.renderMode() == engine::Canvas::RenderMode::WorldSpace;
  const bool overScene = world && canvas.drawOverScene();
  // Starts a new run unless the state stays as it is.
  auto enter = [&](bool clipped, const int (&scissor)[4]) {
    // The scissor counts just when clipping is on, so unclipped items do not split a run over
    // leftover values.
    const bool same = current_.world == world && current_.overScene == overScene && current_.clipped == clipped &&
                      (!clipped || std::equal(scissor, scissor + 4, current_.scissor));
    if (same) return;
    if (current_.quadCount > 0) batches_.push_back(current_);
    current_ = Batch{};
    current_.firstQuad = quads_;
    current_.world = world;
    current_.overScene = overScene;
    current_.clipped = clipped;
    std::copy(scissor, scissor + 4, current_.scissor);
  };
  const int none[4] = {};
  enter(false, none);
  // A facing canvas turns to the view about its own position. Each element placed directly on it
  // turns about its own position too, so a shared overlay's boards stay where they were put.
  const bool turned = world && canvas.faceCamera();
  engine::Transform* const root = canvas.transform();
  engine::Transform* pivot = nullptr;
  Matrix4x4 facing(1.0f);
  auto facingAbout = [&](engine::Transform* t) {
    const Matrix4x4& c = t->localToWorldMatrix();
    // A canvas scaled to zero on some axis has no inverse; it keeps its own matrix through the
    // identity.
    if (std::abs(glm::determinant(glm::mat3(c))) <= 1e-12f) return Matrix4x4(1.0f);
    Matrix4x4 toward(1.0f);
    // Each axis takes the view's direction but keeps its own length, so scale survives: an x axis
    // of length 2 becomes viewRight_ * 2. Multiplying by the inverse of c then swaps the old frame
    // for the new one, and children of t keep their place relative to it.
    toward[0] = engine::Vector4(viewRight_ * glm::length(Vector3(c[0])), 0);
    toward[1] = engine::Vector4(viewUp_ * glm::length(Vector3(c[1])), 0);
    toward[2] = engine::Vector4(viewForward_ * glm::length(Vector3(c[2])), 0);
    toward[3] = c[3];
    return toward * glm::inverse(c);
  };
  // Matches the unclipped state entered above, so leading items with clip -1 need no call to
  // enter.
  int currentClip = -1;
  for (const auto& item : canvas.drawItems()) {
    engine::Graphic* g = item.graphic;
    if (!g || !item.rect || !g->isActiveAndEnabled()) continue;
    // Clipping rectangles are pixels on a screen-space canvas; world-space ones draw unclipped.
    if (!world && item.clip != currentClip) {
      currentClip = item.clip;
      Rect clip;
      if (item.clip >= 0 && canvas.ClipRect(item.clip, clip)) {
        // The low edges round down and the high edges up, so partly covered pixels stay visible:
        // 10.4 to 20.2 becomes 10 to 21, a width of 11.
        int x0 = std::max(0, static_cast<int>(clip.xMin())), y0 = std::max(0, static_cast<int>(clip.yMin()));
        int x1 = std::min(width, static_cast<int>(clip.xMax() + 0.999f));
        int y1 = std::min(height, static_cast<int>(clip.yMax() + 0.999f));
        // A rectangle wholly off the screen would give a negative size, which glScissor rejects;
        // zero clips everything instead.
        const int scissor[4] = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
        enter(true, scissor);
      } else {
        enter(false, none);
      }
    }
    Matrix4x4 m = item.rect->localToWorldMatrix();
    if (turned) {
      // Climbs to the ancestor placed directly on the canvas, so that a label and its background
      // turn about the same point. For an item on the canvas itself, top is the root.
      engine::Transform* top = item.rect;
      while (top != root && top->parent() && top->parent() != root) top = top->parent();
      // Items come in hierarchy order: one element's items follow each other.
      if (top != pivot) {
        pivot = top;
        facing = facingAbout(top);
      }
      m = facing * m;
    }
    if (auto* img = dynamic_cast<engine::Image*>(g))
      AddImage(*img, m);
    else if (auto* txt = dynamic_cast<engine::Text*>(g))
      AddText(*txt, m);
  }
}

// Leaves vao_ bound, which the draw loop in Draw relies on.
void UiRenderer::Upload() {
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Orphan last frame's storage (the driver may still read it) and fill the new one in place.
  if (vertices_.size() > vertexCapacity_) vertexCapacity_ = std::max(vertices_.size(), vertexCapacity_ * 2);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCapacity_ * sizeof(Vertex)), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data());
  // Every quad is two triangles of its four corners; the pattern only grows.
  if (quads_ > quadIndexCapacity_) {
    // Quad 2, for example, gets indices 8, 9, 10, 8, 10, 11. The pattern does not depend on the
    // vertices, so it is rebuilt just when a frame has more quads than before.
    quadIndexCapacity_ = std::max(quads_, quadIndexCapacity_ * 2);
    std::vector<unsigned> idx;
    idx.reserve(quadIndexCapacity_ * 6);
    for (unsigned q = 0; q < quadIndexCapacity_; ++q)
      for (unsigned k : {0u, 1u, 2u, 0u, 2u, 3u}) idx.push_back(q * 4 + k);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(unsigned)), idx.data(),
                 GL_STATIC_DRAW);
  }
}

void UiRenderer::Draw(int width, int height, const Matrix4x4& sceneViewProj) {
  engine::UISystem* ui = engine::UISystem::TryGet();
  // Cleared ahead of the early returns, so the counters read zero when there is no UI system.
  quads_ = 0;
  lastDraws_ = 0;
  vertices_.clear();
  batches_.clear();
  current_ = Batch{};
  if (!ui) return;
  // BuildCanvas reads these axes for canvases that face the camera, so they must be set before the
  // passes.
  const ViewAxes axes = AxesOf(sceneViewProj);
  viewRight_ = axes.right;
  viewUp_ = axes.up;
  viewForward_ = axes.forward;
  // World-space canvases first, those over the scene next, then the screen on top; each in
  // canvas order. Building every quad before drawing lets text rasterise its glyphs into the
  // atlas before it is uploaded.
  auto layer = [](const engine::Canvas& c) {
    if (c.renderMode() != engine::Canvas::RenderMode::WorldSpace) return 2;
    return c.drawOverScene() ? 1 : 0;
  };
  for (int pass : {0, 1, 2})
    for (engine::Canvas* c : ui->SortedCanvases())
      if (c->isActiveAndEnabled() && layer(*c) == pass) BuildCanvas(*c, width, height);
  // A run is otherwise closed by the start of the next one, so the last has to be stored here.
  if (current_.quadCount > 0) batches_.push_back(current_);
  if (batches_.empty()) return;
  UploadAtlas();
  Upload();

  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Puts the origin at the bottom left with y up, the same as the scissor rectangles.
  const Matrix4x4 pixels = glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -10000.0f, 10000.0f);
  // -1 means nothing is applied yet, so the first run sets its program, matrix and depth state.
  int space = -1, page = -1, program = -1;
  bool clipped = false;
  const int* scissor = nullptr;
  for (const Batch& b : batches_) {
    const int bSpace = b.world ? (b.overScene ? 2 : 1) : 0;
    const bool spaceChanged = bSpace != space;
    // Each program keeps its own copy of the matrix, and one last used for the scene still holds
    // the scene's. It is therefore sent again after a program switch as well as after a change of
    // space.
    if (static_cast<int>(b.needs) != program || spaceChanged) {
      const Program& p = programs_[b.needs];
      if (static_cast<int>(b.needs) != program) glUseProgram(p.id);
      program = static_cast<int>(b.needs);
      glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, b.world ? &sceneViewProj[0][0] : &pixels[0][0]);
    }
    if (spaceChanged) {
      space = bSpace;
      if (b.world && !b.overScene) {
        // In the scene but over what is already there: tested against the shapes' depth,
        // never written, so a label on its own sprite and overlapping elements keep their order.
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_FALSE);
      } else {
        glDisable(GL_DEPTH_TEST);
      }
    }
    // scissor is null until a clipped run is met, but it is read just when the previous run was
    // clipped too. It points into batches_, which must not change during the loop.
    if (b.clipped != clipped || (b.clipped && !std::equal(b.scissor, b.scissor + 4, scissor))) {
      clipped = b.clipped;
      scissor = b.scissor;
      if (clipped) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(b.scissor[0], b.scissor[1], b.scissor[2], b.scissor[3]);
      } else {
        glDisable(GL_SCISSOR_TEST);
      }
    }
    // Runs that do not read the atlas leave the bound texture alone, so a later run on the same
    // page needs no new bind.
    if (b.page >= 0 && b.page != page && static_cast<size_t>(b.page) < pages_.size()) {
      page = b.page;
      glBindTexture(GL_TEXTURE_2D, pages_[static_cast<size_t>(page)]);
    }
    // The last argument is a byte offset into the index buffer: a run starting at quad 10 begins
    // at 10 * 6 * 4 = 240.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.quadCount * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(b.firstQuad * 6 * sizeof(unsigned)));
    ++lastDraws_;
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  // glClear obeys the depth mask, so with writes left off the next depth clear would have no
  // effect.
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
  glBindVertexArray(0);
}

}  // namespace render
