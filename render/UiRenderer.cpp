#include "render/UiRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/platform/Log.h"
#include "render/GlProgram.h"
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

namespace {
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

// Kinds: 0 solid, 1 text (alpha from the atlas), 2 rounded rectangle, 3 ellipse.
const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
flat in vec4 vShape;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() {
  float kind = vShape.x;
  float a = 1.0;
  if (kind > 0.5 && kind < 1.5) {
    a = texture(uAtlas, vUv).r;
  } else if (kind > 1.5 && kind < 2.5) {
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
  fragColor = vec4(vColor.rgb, vColor.a * a);
}
)";


Color Mul(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

UiRenderer::UiRenderer() {
  program_ = LinkProgram(kVertex, kFragment, "UI");
  uViewProj_ = glGetUniformLocation(program_, "uViewProj");
  uAtlas_ = glGetUniformLocation(program_, "uAtlas");
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &vbo_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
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

UiRenderer::~UiRenderer() {
  if (!pages_.empty()) glDeleteTextures(static_cast<int>(pages_.size()), pages_.data());
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
  glDeleteProgram(program_);
}

void UiRenderer::UploadAtlas() {
  engine::GlyphAtlas& atlas = engine::FontLibrary::Instance().atlas();
  const int size = engine::GlyphAtlas::kPageSize;
  for (int i = 0; i < atlas.pageCount(); ++i) {
    if (static_cast<size_t>(i) >= pages_.size()) {
      unsigned tex = 0;
      glGenTextures(1, &tex);
      glBindTexture(GL_TEXTURE_2D, tex);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size, size, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
      pages_.push_back(tex);
    }
    if (!atlas.page(i).dirty) continue;
    glBindTexture(GL_TEXTURE_2D, pages_[static_cast<size_t>(i)]);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size, size, GL_RED, GL_UNSIGNED_BYTE, atlas.page(i).pixels.data());
    atlas.MarkClean(i);
  }
}

void UiRenderer::AddQuad(const Matrix4x4& m, const Vector2 (&p)[4], const Vector2 (&uv)[4], const Color& c,
                         const float (&shape)[4], Vector2 centre) {
  static const int order[6] = {0, 1, 2, 0, 2, 3};
  for (int k : order) {
    engine::Vector4 w = m * engine::Vector4(p[k], 0.0f, 1.0f);
    Vertex v{{w.x, w.y, w.z}, {uv[k].x, uv[k].y}, {c.r, c.g, c.b, c.a},
             {p[k].x - centre.x, p[k].y - centre.y}, {shape[0], shape[1], shape[2], shape[3]}};
    vertices_.push_back(v);
  }
  ++lastQuads_;
}

void UiRenderer::AddLabel(const std::string& label, const Rect& rect, const Color& color, const Matrix4x4& m) {
  if (label.empty()) return;
  engine::TextSettings s;
  s.fontSize = std::max(8, static_cast<int>(std::min(rect.height, rect.width) * 0.55f));
  s.alignment = engine::TextAnchor::MiddleCenter;
  s.wrap = false;
  s.truncate = false;
  engine::TextLayout layout = engine::TextGenerator::Layout(label, s, rect);
  auto quads = engine::TextGenerator::BuildQuads(layout, s.fontSize, engine::FontLibrary::Instance().atlas());
  const float text[4] = {1, 0, 0, 0};
  for (const auto& q : quads) {
    if (q.page != 0) continue;  // labels are short; one atlas page holds them
    Vector2 p[4] = {{q.rect.xMin(), q.rect.yMin()}, {q.rect.xMax(), q.rect.yMin()},
                    {q.rect.xMax(), q.rect.yMax()}, {q.rect.xMin(), q.rect.yMax()}};
    Vector2 uv[4] = {{q.uv.xMin(), q.uv.yMax()}, {q.uv.xMax(), q.uv.yMax()},
                     {q.uv.xMax(), q.uv.yMin()}, {q.uv.xMin(), q.uv.yMin()}};
    AddQuad(m, p, uv, color, text, {0, 0});
  }
}

void UiRenderer::AddImage(engine::Image& image, const Matrix4x4& m, float) {
  const auto& sprite = image.sprite();
  Color c = image.EffectiveColor();
  if (sprite && image.hasSprite()) c = Mul(c, sprite->color);
  Rect r = image.GetDrawingRect();
  Vector2 centre(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
  float kind = 0, radius = 0;
  engine::SpriteShape shape = sprite ? sprite->shape : engine::SpriteShape::Rect;
  if (shape == engine::SpriteShape::Rounded) {
    kind = 2;
    radius = std::min(r.width, r.height) * 0.2f;
  } else if (shape == engine::SpriteShape::Circle) {
    kind = 3;
  }
  if (c.a > 0.001f && shape != engine::SpriteShape::Icon) {
    std::vector<Vector2> poly = image.GetFillPolygon();
    const float sh[4] = {kind, radius, r.width * 0.5f, r.height * 0.5f};
    const Vector2 uv0[4] = {};
    // A fan around the first vertex, drawn as degenerate quads (triangles twice).
    for (size_t i = 1; i + 1 < poly.size(); ++i) {
      Vector2 p[4] = {poly[0], poly[i], poly[i + 1], poly[i + 1]};
      AddQuad(m, p, uv0, c, sh, centre);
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
  const float kind[4] = {1, 0, 0, 0};
  for (const auto& q : text.GetGlyphQuads()) {
    if (q.page < 0) continue;
    Vector2 p[4] = {{q.rect.xMin(), q.rect.yMin()}, {q.rect.xMax(), q.rect.yMin()},
                    {q.rect.xMax(), q.rect.yMax()}, {q.rect.xMin(), q.rect.yMax()}};
    // Atlas rows run from the top; quad y runs up.
    Vector2 uv[4] = {{q.uv.xMin(), q.uv.yMax()}, {q.uv.xMax(), q.uv.yMax()},
                     {q.uv.xMax(), q.uv.yMin()}, {q.uv.xMin(), q.uv.yMin()}};
    if (q.page != 0) {
      Flush();  // glyphs on another page need that page bound
      glBindTexture(GL_TEXTURE_2D, pages_.size() > static_cast<size_t>(q.page) ? pages_[static_cast<size_t>(q.page)] : 0);
      AddQuad(m, p, uv, c, kind, {0, 0});
      Flush();
      glBindTexture(GL_TEXTURE_2D, pages_.empty() ? 0 : pages_[0]);
      continue;
    }
    AddQuad(m, p, uv, c, kind, {0, 0});
  }
}

void UiRenderer::Flush() {
  if (vertices_.empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<int>(vertices_.size()));
  vertices_.clear();
}

void UiRenderer::DrawCanvas(engine::Canvas& canvas, int width, int height, const Matrix4x4& viewProj) {
  glUniformMatrix4fv(uViewProj_, 1, GL_FALSE, &viewProj[0][0]);
  const bool screen = canvas.renderMode() == engine::Canvas::RenderMode::ScreenSpaceOverlay;
  int currentClip = -2;
  for (const auto& item : canvas.drawItems()) {
    engine::Graphic* g = item.graphic;
    if (!g || !item.rect || !g->isActiveAndEnabled()) continue;
    if (screen && item.clip != currentClip) {
      Flush();
      currentClip = item.clip;
      Rect clip;
      if (item.clip >= 0 && canvas.ClipRect(item.clip, clip)) {
        glEnable(GL_SCISSOR_TEST);
        int x0 = std::max(0, static_cast<int>(clip.xMin())), y0 = std::max(0, static_cast<int>(clip.yMin()));
        int x1 = std::min(width, static_cast<int>(clip.xMax() + 0.999f)), y1 = std::min(height, static_cast<int>(clip.yMax() + 0.999f));
        glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
      } else {
        glDisable(GL_SCISSOR_TEST);
      }
    }
    const Matrix4x4& m = item.rect->localToWorldMatrix();
    if (auto* img = dynamic_cast<engine::Image*>(g))
      AddImage(*img, m, 1.0f);
    else if (auto* txt = dynamic_cast<engine::Text*>(g))
      AddText(*txt, m);
  }
  Flush();
  glDisable(GL_SCISSOR_TEST);
}

void UiRenderer::Draw(int width, int height, const Matrix4x4& sceneViewProj) {
  engine::UISystem* ui = engine::UISystem::TryGet();
  lastQuads_ = 0;
  if (!ui) return;
  const auto& canvases = ui->SortedCanvases();
  if (canvases.empty()) return;
  // Text quads rasterise glyphs as they are built; build first, upload, then draw.
  for (engine::Canvas* c : canvases)
    for (const auto& item : c->drawItems())
      if (auto* t = dynamic_cast<engine::Text*>(item.graphic); t && t->isActiveAndEnabled()) (void)t->GetGlyphQuads();
  UploadAtlas();
  glUseProgram(program_);
  glUniform1i(uAtlas_, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, pages_.empty() ? 0 : pages_[0]);
  glBindVertexArray(vao_);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  const Matrix4x4 pixels = glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -10000.0f, 10000.0f);
  for (engine::Canvas* c : canvases) {
    if (!c->isActiveAndEnabled()) continue;
    bool screen = c->renderMode() == engine::Canvas::RenderMode::ScreenSpaceOverlay;
    if (screen)
      glDisable(GL_DEPTH_TEST);
    else
      glEnable(GL_DEPTH_TEST);
    DrawCanvas(*c, width, height, screen ? pixels : sceneViewProj);
  }
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

}  // namespace render
