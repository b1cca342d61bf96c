#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/graphics/Model.h"

namespace engine {
class ParticleSystem;
class TrailRenderer;
}  // namespace engine

namespace render {

struct ViewSetup {
  engine::Matrix4x4 viewProj{1.0f};
  engine::Vector3 lightDir{0.3f, -1.0f, 0.5f};
  engine::Color clear{0.55f, 0.68f, 0.62f, 1.0f};
};

// The camera's axes in world space, read back from a view: screen right, screen up and the
// direction it looks along. Works for orthographic and perspective views alike.
struct ViewAxes {
  engine::Vector3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
};
ViewAxes AxesOf(const engine::Matrix4x4& viewProj);

// Draws the scene's primitives, batched by shape and instanced, with flat shading. Shapes wholly
// outside the view are skipped before upload; closed shapes have their back faces culled.
// Particles and trails follow the opaque shapes as camera-facing, alpha-blended quads that are
// depth-tested but leave the depth buffer alone, one draw per kind.
class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  void BeginFrame(int width, int height, const ViewSetup& view);
  // Queues one primitive with its full world matrix, unless it lies wholly outside the view
  // given to BeginFrame.
  void Add(engine::Primitive shape, const engine::Matrix4x4& world, const engine::Color& color);
  // Queues every visible model and primitive renderer of the engine's scenes.
  void AddScene(engine::Engine& engine);
  // Queues the live particles of one system and the strip of one trail.
  void AddParticles(const engine::ParticleSystem& system);
  void AddTrail(const engine::TrailRenderer& trail);
  void Flush();
  // The default framebuffer's pixels, top row first.
  std::vector<uint8_t> ReadPixels(int width, int height) const;
  // Shapes drawn and shapes skipped as out of view by the last Flush.
  size_t lastInstanceCount() const { return lastInstances_; }
  size_t lastCulledCount() const { return lastCulled_; }
  // Camera-facing quads drawn by the last Flush: particles, and trail segments.
  size_t lastParticleQuadCount() const { return lastEffectQuads_[0]; }
  size_t lastTrailQuadCount() const { return lastEffectQuads_[1]; }

 private:
  struct Mesh {
    unsigned vao = 0, vbo = 0, ibo = 0;
    int indexCount = 0;
  };
  struct Instance {
    float m[16];
    float c[4];
  };
  struct EffectVertex {
    float p[3];
    float uv[2];  // inside the unit disc is drawn
    float c[4];
  };
  void BuildMesh(engine::Primitive p);
  void FlushEffects();
  void PushQuad(int kind, const engine::Vector3 (&corners)[4], const engine::Color& a, const engine::Color& b,
                bool round);
  void PointInstances(const Mesh& m, size_t first) const;

  unsigned program_ = 0;
  int uViewProj_ = -1, uLight_ = -1;
  Mesh meshes_[5];
  // Whether a shape's back faces are culled, and whether its matrix mirrors their winding.
  enum class Facing { Kept, Mirrored, TwoSided };
  std::vector<Instance> batches_[5][3];
  // One instance buffer for all shapes, kept between frames and grown by doubling.
  unsigned instanceVbo_ = 0;
  size_t instanceCapacity_ = 0;
  // Particles (0) and trails (1): six vertices a quad, rebuilt every frame.
  std::vector<EffectVertex> effects_[2];
  unsigned effectProgram_ = 0, effectVao_ = 0, effectVbo_ = 0;
  int uEffectViewProj_ = -1;
  size_t effectCapacity_ = 0;
  size_t lastEffectQuads_[2] = {};
  ViewAxes axes_;
  ViewSetup view_;
  size_t lastInstances_ = 0, lastCulled_ = 0, culled_ = 0;
};

// A tilted orthographic view of a management game, for scenes without a camera.
ViewSetup DefaultView(int width, int height, engine::Vector3 target, float orthoSize);
// The view of the scene's main camera, or the default view when there is none.
ViewSetup SceneView(int width, int height);

}  // namespace render
