#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {
class Canvas;
class Graphic;
class Image;
class Text;
class RectTransform;
struct Sprite;
}  // namespace engine

namespace render {

// Draws the engine's canvases on top of the scene: images as flat shapes (rect, rounded, circle
// or an icon glyph, from the sprite catalogue), text from the engine's glyph atlas, in draw
// order, with canvas groups' alpha and rectangular clipping.
class UiRenderer {
 public:
  UiRenderer();
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  // `sceneViewProj` places world-space canvases; screen-space ones use pixels.
  void Draw(int width, int height, const engine::Matrix4x4& sceneViewProj);
  size_t lastQuadCount() const { return lastQuads_; }

 private:
  struct Vertex {
    float pos[3];
    float uv[2];
    float color[4];
    float local[2];  // position relative to the shape's centre
    float shape[4];  // kind, corner radius, half width, half height
  };
  void DrawCanvas(engine::Canvas& canvas, int width, int height, const engine::Matrix4x4& viewProj);
  void AddImage(engine::Image& image, const engine::Matrix4x4& toWorld, float alphaScale);
  void AddText(engine::Text& text, const engine::Matrix4x4& toWorld);
  void AddLabel(const std::string& label, const engine::Rect& rect, const engine::Color& color,
                const engine::Matrix4x4& toWorld);
  void AddQuad(const engine::Matrix4x4& m, const engine::Vector2 (&p)[4], const engine::Vector2 (&uv)[4],
               const engine::Color& c, const float (&shape)[4], engine::Vector2 centre);
  void Flush();
  void UploadAtlas();

  unsigned program_ = 0, vao_ = 0, vbo_ = 0;
  int uViewProj_ = -1, uAtlas_ = -1;
  std::vector<unsigned> pages_;
  std::vector<Vertex> vertices_;
  size_t lastQuads_ = 0;
};

}  // namespace render
