#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/graphics/Model.h"

namespace render {

struct ViewSetup {
  engine::Matrix4x4 viewProj{1.0f};
  engine::Vector3 lightDir{0.3f, -1.0f, 0.5f};
  engine::Color clear{0.55f, 0.68f, 0.62f, 1.0f};
};

// Draws the scene's primitives, batched by shape and instanced, with flat shading.
class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  void BeginFrame(int width, int height, const ViewSetup& view);
  // Queues one primitive with its full world matrix.
  void Add(engine::Primitive shape, const engine::Matrix4x4& world, const engine::Color& color);
  // Queues every visible model and primitive renderer of the engine's scenes.
  void AddScene(engine::Engine& engine);
  void Flush();
  // The default framebuffer's pixels, top row first.
  std::vector<uint8_t> ReadPixels(int width, int height) const;
  size_t lastInstanceCount() const { return lastInstances_; }

 private:
  struct Mesh {
    unsigned vao = 0, vbo = 0, ibo = 0, instanceVbo = 0;
    int indexCount = 0;
  };
  struct Instance {
    float m[16];
    float c[4];
  };
  void BuildMesh(engine::Primitive p);

  unsigned program_ = 0;
  int uViewProj_ = -1, uLight_ = -1;
  Mesh meshes_[5];
  std::vector<Instance> batches_[5];
  ViewSetup view_;
  size_t lastInstances_ = 0;
};

// A tilted orthographic view of a management game, for scenes without a camera.
ViewSetup DefaultView(int width, int height, engine::Vector3 target, float orthoSize);
// The view of the scene's main camera, or the default view when there is none.
ViewSetup SceneView(int width, int height);

}  // namespace render
