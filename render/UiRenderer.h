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

// Draws the engine's canvases: images as flat shapes (rect, rounded, circle or an icon glyph,
// from the sprite catalogue), text from the engine's glyph atlas, in draw order, with canvas
// groups' alpha and rectangular clipping. World-space canvases go first, into the scene's depth
// buffer (tested, not written, so they keep their draw order among themselves); then those set
// to draw over the scene, untested; screen-space canvases go on top of everything. A world-space canvas set to face the camera is drawn turned
// to the view about its own position; otherwise it keeps its authored orientation.
class UiRenderer {
 public:
  UiRenderer();
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  // `sceneViewProj` places world-space canvases; screen-space ones use pixels.
  void Draw(int width, int height, const engine::Matrix4x4& sceneViewProj);
  size_t lastQuadCount() const { return quads_; }
  size_t lastDrawCallCount() const { return lastDraws_; }

 private:
  struct Vertex {
    float pos[3];
    float uv[2];
    float color[4];
    float local[2];  // position relative to the shape's centre
    float shape[4];  // kind, corner radius, half width, half height
  };
  // A run of quads drawn with one call: same space, clipping and atlas page.
  struct Batch {
    size_t firstQuad = 0, quadCount = 0;
    bool world = false;
    bool overScene = false;  // world-space, drawn over the scene's shapes rather than among them
    bool clipped = false;
    int scissor[4] = {};
    int page = -1;  // -1 while no quad of the run reads the atlas
    unsigned needs = 0;  // kText | kShapes: the shader paths its quads take
  };
  static constexpr unsigned kText = 1, kShapes = 2;
  struct Program {
    unsigned id = 0;
    int viewProj = -1;
  };
  void BuildCanvas(engine::Canvas& canvas, int width, int height);
  void AddImage(engine::Image& image, const engine::Matrix4x4& toWorld);
  void AddText(engine::Text& text, const engine::Matrix4x4& toWorld);
  void AddLabel(const std::string& label, const engine::Rect& rect, const engine::Color& color,
                const engine::Matrix4x4& toWorld);
  void AddQuad(const engine::Matrix4x4& m, const engine::Vector2 (&p)[4], const engine::Vector2 (&uv)[4],
               const engine::Color& c, const float (&shape)[4], engine::Vector2 centre, int page);
  void Upload();
  void UploadAtlas();

  Program programs_[4];  // by `needs`
  unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
  // The vertex and index buffers live across frames and grow by doubling.
  size_t vertexCapacity_ = 0, quadIndexCapacity_ = 0;
  std::vector<unsigned> pages_;
  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
  // The state the quads being added belong to.
  Batch current_;
  size_t quads_ = 0, lastDraws_ = 0;
  // The scene camera's axes, which world-space canvases that face the camera take as their own.
  engine::Vector3 viewRight_{1, 0, 0}, viewUp_{0, 1, 0}, viewForward_{0, 0, 1};
};

}  // namespace render
