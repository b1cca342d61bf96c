#include "render/Renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/effects/EffectsSystem.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "render/AnimatorPose.h"
#include "render/GlProgram.h"

namespace render {

using engine::Color;
using engine::Matrix4x4;
using engine::Primitive;
using engine::Vector3;

namespace {

// Triangles handed to the driver between flushes.
constexpr size_t kFlushTriangles = 16000;

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 iModel;
layout(location = 6) in vec4 iColor;
uniform mat4 uViewProj;
out vec3 vNormal;
flat out vec4 vColor;
void main() {
  gl_Position = uViewProj * (iModel * vec4(aPos, 1.0));
  // Scaled shapes light slightly off with the plain model matrix; flat shading hides it.
  vNormal = mat3(iModel) * aNormal;
  vColor = iColor;
}
)";

const char* kFragment = R"(#version 330 core
in vec3 vNormal;
flat in vec4 vColor;
uniform vec3 uLight;
out vec4 fragColor;
void main() {
  float d = max(dot(normalize(vNormal), -normalize(uLight)), 0.0);
  fragColor = vec4(vColor.rgb * (0.55 + 0.45 * d), vColor.a);
}
)";

// Particles and trails: unlit, coloured per vertex; particles are discs cut from their quads.
const char* kEffectVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
  gl_Position = uViewProj * vec4(aPos, 1.0);
  vUv = aUv;
  vColor = aColor;
}
)";

const char* kEffectFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
  float r = dot(vUv, vUv);
  if (r > 1.0) discard;
  fragColor = vec4(vColor.rgb, vColor.a * (1.0 - 0.5 * r));
}
)";

struct Vertex {
  float p[3];
  float n[3];
};

void AddQuad(std::vector<Vertex>& v, std::vector<unsigned>& idx, Vector3 a, Vector3 b, Vector3 c, Vector3 d,
             Vector3 n) {
  unsigned base = static_cast<unsigned>(v.size());
  for (Vector3 p : {a, b, c, d}) v.push_back({{p.x, p.y, p.z}, {n.x, n.y, n.z}});
  for (unsigned i : {0u, 1u, 2u, 0u, 2u, 3u}) idx.push_back(base + i);
}

// Unit shapes centred on the origin: a 1 x 1 x 1 box, cylinder and capsule of diameter 1 and
// height 1, a sphere of diameter 1, a 1 x 1 quad facing -Z. The closed shapes wind every triangle
// so that cross(b - a, c - a) points inwards, which lets their back faces be culled.
void Geometry(Primitive p, std::vector<Vertex>& v, std::vector<unsigned>& idx) {
  const float h = 0.5f;
  const int seg = 12;
  switch (p) {
    case Primitive::Box: {
      // Listed counter-clockwise from outside; reversed to the winding the other shapes use.
      auto face = [&](Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 n) { AddQuad(v, idx, a, d, c, b, n); };
      face({-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}, {0, 0, 1});
      face({h, -h, -h}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {0, 0, -1});
      face({h, -h, h}, {h, -h, -h}, {h, h, -h}, {h, h, h}, {1, 0, 0});
      face({-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-1, 0, 0});
      face({-h, h, h}, {h, h, h}, {h, h, -h}, {-h, h, -h}, {0, 1, 0});
      face({-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}, {0, -1, 0});
      break;
    }
    case Primitive::Quad:
      AddQuad(v, idx, {-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}, {0, 0, -1});
      break;
    case Primitive::Cylinder: {
      Vector3 rim[seg];
      for (int i = 0; i < seg; ++i) {
        float a = 2 * engine::Mathf::PI * i / seg;
        rim[i] = Vector3(std::cos(a) * h, 0, std::sin(a) * h);
      }
      const Vector3 up(0, h, 0);
      for (int i = 0; i < seg; ++i) {
        Vector3 p0 = rim[i], p1 = rim[(i + 1) % seg];
        AddQuad(v, idx, p0 - up, p1 - up, p1 + up, p0 + up, glm::normalize(p0 + p1));
      }
      // Each cap is a fan around its centre: one shared vertex per rim point.
      for (float side : {1.0f, -1.0f}) {
        const unsigned centre = static_cast<unsigned>(v.size());
        v.push_back({{0, side * h, 0}, {0, side, 0}});
        for (int i = 0; i < seg; ++i) v.push_back({{rim[i].x, side * h, rim[i].z}, {0, side, 0}});
        for (unsigned i = 0; i < static_cast<unsigned>(seg); ++i) {
          unsigned a = centre + 1 + i, b = centre + 1 + (i + 1) % seg;
          if (side < 0) std::swap(a, b);  // the bottom faces down
          for (unsigned k : {centre, a, b}) idx.push_back(k);
        }
      }
      break;
    }
    case Primitive::Sphere:
    case Primitive::Capsule: {
      // A capsule is a sphere whose halves are pulled apart to fill the unit height.
      const float r = h;
      const float stretch = p == Primitive::Capsule ? 0.25f : 0.0f;
      const float scale = p == Primitive::Capsule ? 0.5f : 1.0f;
      const int rings = 6;
      auto point = [&](int ring, int s) {
        float th = engine::Mathf::PI * ring / rings;
        float ph = 2 * engine::Mathf::PI * s / seg;
        Vector3 n(std::sin(th) * std::cos(ph), std::cos(th), std::sin(th) * std::sin(ph));
        Vector3 pos = n * r;
        if (p == Primitive::Capsule) {
          pos = Vector3(pos.x, pos.y * scale + (n.y >= 0 ? stretch : -stretch), pos.z);
        }
        return std::pair{pos, n};
      };
      // One shared vertex per grid point (a single one at each pole) keeps the vertex work of
      // many instances low; the pole rows are triangles, not squashed quads.
      const unsigned base = static_cast<unsigned>(v.size());
      auto emit = [&](int ring, int s) {
        auto [q, n] = point(ring, s);
        v.push_back({{q.x, q.y, q.z}, {n.x, n.y, n.z}});
      };
      emit(0, 0);
      for (int ring = 1; ring < rings; ++ring)
        for (int s = 0; s < seg; ++s) emit(ring, s);
      emit(rings, 0);
      const unsigned useg = static_cast<unsigned>(seg), bottom = base + 1 + (rings - 1) * useg;
      auto at = [&](unsigned ring, unsigned s) { return base + 1 + (ring - 1) * useg + s % useg; };
      for (unsigned s = 0; s < useg; ++s) {
        for (unsigned i : {base, at(1, s), at(1, s + 1)}) idx.push_back(i);
        for (unsigned ring = 1; ring + 1 < static_cast<unsigned>(rings); ++ring) {
          unsigned a = at(ring, s), b = at(ring + 1, s), a1 = at(ring, s + 1), b1 = at(ring + 1, s + 1);
          for (unsigned i : {a, b, b1, a, b1, a1}) idx.push_back(i);
        }
        const unsigned last = static_cast<unsigned>(rings - 1);
        for (unsigned i : {at(last, s), bottom, at(last, s + 1)}) idx.push_back(i);
      }
      break;
    }
  }
}

}  // namespace

Renderer::Renderer() {
  program_ = LinkProgram(kVertex, kFragment, "Scene");
  uViewProj_ = glGetUniformLocation(program_, "uViewProj");
  uLight_ = glGetUniformLocation(program_, "uLight");
  glGenBuffers(1, &instanceVbo_);
  for (int i = 0; i < 5; ++i) BuildMesh(static_cast<Primitive>(i));
  effectProgram_ = LinkProgram(kEffectVertex, kEffectFragment, "Effects");
  uEffectViewProj_ = glGetUniformLocation(effectProgram_, "uViewProj");
  glGenVertexArrays(1, &effectVao_);
  glBindVertexArray(effectVao_);
  glGenBuffers(1, &effectVbo_);
  glBindBuffer(GL_ARRAY_BUFFER, effectVbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(EffectVertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(EffectVertex),
                        reinterpret_cast<void*>(offsetof(EffectVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(EffectVertex),
                        reinterpret_cast<void*>(offsetof(EffectVertex, c)));
  glBindVertexArray(0);
}

Renderer::~Renderer() {
  for (Mesh& m : meshes_) {
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
    glDeleteVertexArrays(1, &m.vao);
  }
  glDeleteBuffers(1, &instanceVbo_);
  glDeleteProgram(program_);
  glDeleteBuffers(1, &effectVbo_);
  glDeleteVertexArrays(1, &effectVao_);
  glDeleteProgram(effectProgram_);
}

void Renderer::BuildMesh(Primitive p) {
  std::vector<Vertex> v;
  std::vector<unsigned> idx;
  Geometry(p, v, idx);
  Mesh& m = meshes_[static_cast<int>(p)];
  glGenVertexArrays(1, &m.vao);
  glBindVertexArray(m.vao);
  glGenBuffers(1, &m.vbo);
  glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(Vertex)), v.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, n)));
  glGenBuffers(1, &m.ibo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(unsigned)), idx.data(),
               GL_STATIC_DRAW);
  m.indexCount = static_cast<int>(idx.size());
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  for (int col = 0; col < 4; ++col) {
    glEnableVertexAttribArray(2 + col);
    glVertexAttribDivisor(2 + col, 1);
  }
  glEnableVertexAttribArray(6);
  glVertexAttribDivisor(6, 1);
  glBindVertexArray(0);
}

void Renderer::BeginFrame(int width, int height, const ViewSetup& view) {
  view_ = view;
  axes_ = AxesOf(view.viewProj);
  for (auto& e : effects_) e.clear();
  glViewport(0, 0, width, height);
  // The clear honours the scissor and the depth mask; the UI pass may have left either set.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(view.clear.r, view.clear.g, view.clear.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  for (auto& shape : batches_)
    for (auto& b : shape) b.clear();
  culled_ = 0;
}

namespace {
// True when the unit cube under `world` lies wholly outside one of the view's clip planes. Every
// unit shape fits in that cube, so a skipped shape would not have touched a pixel.
bool OutsideView(const Matrix4x4& viewProj, const Matrix4x4& world) {
  const engine::Vector4 centre = viewProj * world[3];
  const engine::Vector4 axes[3] = {viewProj * (world[0] * 0.5f), viewProj * (world[1] * 0.5f),
                                   viewProj * (world[2] * 0.5f)};
  // Clip planes: -w <= x, y, z <= w. A plane is linear in clip space, so the cube's nearest
  // corner is the centre's distance minus the axes' absolute reach.
  for (int k = 0; k < 3; ++k)
    for (float sign : {1.0f, -1.0f}) {
      float reach = 0;
      for (const auto& a : axes) reach += std::abs(a.w + sign * a[k]);
      if (centre.w + sign * centre[k] + reach < 0) return true;
    }
  return false;
}
}  // namespace

void Renderer::Add(Primitive shape, const Matrix4x4& world, const Color& color) {
  if (OutsideView(view_.viewProj, world)) {
    ++culled_;
    return;
  }
  Instance inst;
  std::memcpy(inst.m, &world[0][0], sizeof inst.m);
  inst.c[0] = color.r;
  inst.c[1] = color.g;
  inst.c[2] = color.b;
  inst.c[3] = color.a;
  // A mirroring matrix turns the winding round; a flattened one leaves no inside to cull.
  const float det = glm::determinant(glm::mat3(world));
  const float scale = glm::length(Vector3(world[0])) * glm::length(Vector3(world[1])) * glm::length(Vector3(world[2]));
  Facing f = det > 1e-4f * scale ? Facing::Kept : det < -1e-4f * scale ? Facing::Mirrored : Facing::TwoSided;
  if (shape == Primitive::Quad) f = Facing::TwoSided;
  batches_[static_cast<int>(shape)][static_cast<int>(f)].push_back(inst);
}

namespace {
// An object's world matrix with its animator's pose: the state lifts the whole model, scaled
// with its height.
Matrix4x4 Posed(engine::GameObject* go) {
  const Matrix4x4& w = go->transform()->localToWorldMatrix();
  auto* anim = go->GetComponentInParent<engine::Animator>();
  if (!anim || !anim->isActiveAndEnabled()) return w;
  const float lift = PoseLift(*anim);
  if (lift == 0) return w;
  return glm::translate(Matrix4x4(1.0f), Vector3(0, lift * glm::length(Vector3(w[1])), 0)) * w;
}
}  // namespace

void Renderer::AddScene(engine::Engine& engine) {
  auto& catalog = engine::ModelCatalog::Get();
  engine.ForEachObject([&](engine::GameObject* go) {
    if (!go->activeInHierarchy()) return;
    for (auto& c : go->components()) {
      if (auto* pr = dynamic_cast<engine::PrimitiveRenderer*>(c.get())) {
        Matrix4x4 m = Posed(go) * glm::translate(Matrix4x4(1.0f), pr->offset) *
                      glm::scale(Matrix4x4(1.0f), pr->size);
        Add(pr->shape, m, pr->color);
      } else if (auto* mr = dynamic_cast<engine::ModelRenderer*>(c.get())) {
        const auto* pieces = catalog.Find(mr->model);
        if (!pieces) continue;
        const Matrix4x4 w = Posed(go);
        for (const auto& piece : *pieces) {
          Color col{piece.color.r * mr->tint.r, piece.color.g * mr->tint.g, piece.color.b * mr->tint.b,
                    piece.color.a * mr->tint.a};
          Add(piece.shape, w * piece.local, col);
        }
      }
    }
  });
  if (auto* effects = engine::EffectsSystem::Find()) {
    for (const auto& ps : effects->particleSystems())
      if (ps && ps->isActiveAndEnabled()) AddParticles(*ps);
    for (const auto& trail : effects->trails())
      if (trail && trail->isActiveAndEnabled()) AddTrail(*trail);
  }
}

void Renderer::PushQuad(int kind, const Vector3 (&q)[4], const Color& a, const Color& b, bool round) {
  // Corners 0, 1 carry colour a and 2, 3 colour b; a square quad's corners map to the disc's box.
  static constexpr float kUv[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  auto& out = effects_[kind];
  for (int i : {0, 1, 2, 0, 2, 3}) {
    const Color& c = i < 2 ? a : b;
    const float u = round ? kUv[i][0] : 0, v = round ? kUv[i][1] : 0;
    out.push_back({{q[i].x, q[i].y, q[i].z}, {u, v}, {c.r, c.g, c.b, c.a}});
  }
}

void Renderer::AddParticles(const engine::ParticleSystem& system) {
  for (const engine::Particle& p : system.particles()) {
    if (p.age >= p.lifetime || p.color.a <= 0.001f) continue;
    const Vector3 c = system.WorldPosition(p);
    const Vector3 r = axes_.right * (p.size * 0.5f), u = axes_.up * (p.size * 0.5f);
    const Vector3 q[4] = {c - r - u, c + r - u, c + r + u, c - r + u};
    PushQuad(0, q, p.color, p.color, true);
  }
}

void Renderer::AddTrail(const engine::TrailRenderer& trail) {
  const auto& pts = trail.points();
  if (pts.size() < 2 || trail.width <= 0) return;
  // Each point's edge runs across the path and across the line of sight, so the strip faces the
  // camera; the tail fades out with the points' age.
  auto edge = [&](size_t i) {
    const Vector3 along = pts[std::min(i + 1, pts.size() - 1)].position - pts[i > 0 ? i - 1 : 0].position;
    Vector3 side = glm::cross(along, axes_.forward);
    const float len = glm::length(side);
    side = len > 1e-6f ? side / len : axes_.right;
    return side * (trail.width * 0.5f);
  };
  auto colour = [&](size_t i) {
    const float life = trail.time > 0 ? 1.0f - pts[i].age / trail.time : 1.0f;
    return Color(1, 1, 1, std::clamp(life, 0.0f, 1.0f));
  };
  Vector3 prevEdge = edge(0);
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    const Vector3 nextEdge = edge(i + 1);
    const Vector3 a = pts[i].position, b = pts[i + 1].position;
    const Vector3 q[4] = {a - prevEdge, a + prevEdge, b + nextEdge, b - nextEdge};
    PushQuad(1, q, colour(i), colour(i + 1), false);
    prevEdge = nextEdge;
  }
}

void Renderer::FlushEffects() {
  lastEffectQuads_[0] = effects_[0].size() / 6;
  lastEffectQuads_[1] = effects_[1].size() / 6;
  const size_t total = effects_[0].size() + effects_[1].size();
  if (total == 0) return;
  glBindVertexArray(effectVao_);
  glBindBuffer(GL_ARRAY_BUFFER, effectVbo_);
  if (total > effectCapacity_) effectCapacity_ = std::max(total, effectCapacity_ * 2);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(effectCapacity_ * sizeof(EffectVertex)), nullptr,
               GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(effects_[0].size() * sizeof(EffectVertex)),
                  effects_[0].data());
  glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(effects_[0].size() * sizeof(EffectVertex)),
                  static_cast<GLsizeiptr>(effects_[1].size() * sizeof(EffectVertex)), effects_[1].data());
  glUseProgram(effectProgram_);
  glUniformMatrix4fv(uEffectViewProj_, 1, GL_FALSE, &view_.viewProj[0][0]);
  // Over the opaque shapes, hidden by nearer ones, and never hiding each other.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Trails first: particles are usually the brighter accent on top.
  if (!effects_[1].empty())
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(effects_[0].size()), static_cast<GLsizei>(effects_[1].size()));
  if (!effects_[0].empty()) glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(effects_[0].size()));
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
  glBindVertexArray(0);
}

void Renderer::PointInstances(const Mesh& m, size_t first) const {
  glBindVertexArray(m.vao);
  const size_t base = first * sizeof(Instance);
  for (int col = 0; col < 4; ++col)
    glVertexAttribPointer(2 + col, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<void*>(base + sizeof(float) * 4 * col));
  glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                        reinterpret_cast<void*>(base + offsetof(Instance, c)));
}

void Renderer::Flush() {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glUseProgram(program_);
  glUniformMatrix4fv(uViewProj_, 1, GL_FALSE, &view_.viewProj[0][0]);
  glUniform3f(uLight_, view_.lightDir.x, view_.lightDir.y, view_.lightDir.z);
  lastInstances_ = 0;
  lastCulled_ = culled_;
  for (const auto& shape : batches_)
    for (const auto& batch : shape) lastInstances_ += batch.size();
  if (lastInstances_ == 0) {
    FlushEffects();
    return;
  }
  // Orphan last frame's storage (the driver may still read it) and fill the new one in place.
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  if (lastInstances_ > instanceCapacity_) instanceCapacity_ = std::max(lastInstances_, instanceCapacity_ * 2);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_ * sizeof(Instance)), nullptr,
               GL_STREAM_DRAW);
  size_t offsets[5][3] = {};
  size_t first = 0;
  for (int i = 0; i < 5; ++i)
    for (int f = 0; f < 3; ++f) {
      const auto& batch = batches_[i][f];
      offsets[i][f] = first;
      if (batch.empty()) continue;
      glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(first * sizeof(Instance)),
                      static_cast<GLsizeiptr>(batch.size() * sizeof(Instance)), batch.data());
      first += batch.size();
    }
  // Front faces are the inward-wound triangles seen counter-clockwise on screen, unless the view
  // itself mirrors.
  const bool viewKeeps = glm::determinant(view_.viewProj) > 0;
  // The driver may rasterise on other threads while this one still transforms shapes; handing
  // work over in slices lets both run at once instead of one after the other.
  size_t sinceFlush = 0;
  for (int i = 0; i < 5; ++i)
    for (int f = 0; f < 3; ++f) {
      const auto& batch = batches_[i][f];
      if (batch.empty()) continue;
      const auto facing = static_cast<Facing>(f);
      if (facing == Facing::TwoSided) {
        glDisable(GL_CULL_FACE);
      } else {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glFrontFace((facing == Facing::Kept) == viewKeeps ? GL_CCW : GL_CW);
      }
      const Mesh& m = meshes_[i];
      const size_t triangles = static_cast<size_t>(m.indexCount) / 3;
      for (size_t done = 0; done < batch.size();) {
        const size_t room = std::max<size_t>(1, (kFlushTriangles - std::min(kFlushTriangles, sinceFlush)) / triangles);
        const size_t n = std::min(batch.size() - done, room);
        PointInstances(m, offsets[i][f] + done);
        glDrawElementsInstanced(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(n));
        done += n;
        sinceFlush += n * triangles;
        if (sinceFlush >= kFlushTriangles) {
          glFlush();
          sinceFlush = 0;
        }
      }
    }
  if (sinceFlush > 0) glFlush();
  glBindVertexArray(0);
  glDisable(GL_CULL_FACE);
  glFrontFace(GL_CCW);
  FlushEffects();
}

std::vector<uint8_t> Renderer::ReadPixels(int width, int height) const {
  std::vector<uint8_t> px(static_cast<size_t>(width) * height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  // GL rows start at the bottom.
  std::vector<uint8_t> flipped(px.size());
  const size_t row = static_cast<size_t>(width) * 4;
  for (int y = 0; y < height; ++y)
    std::memcpy(flipped.data() + static_cast<size_t>(y) * row, px.data() + static_cast<size_t>(height - 1 - y) * row, row);
  for (size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
  return flipped;
}

ViewAxes AxesOf(const Matrix4x4& viewProj) {
  const Matrix4x4 inv = glm::inverse(viewProj);
  auto at = [&](float x, float y, float z) {
    const engine::Vector4 p = inv * engine::Vector4(x, y, z, 1.0f);
    return Vector3(p) / p.w;
  };
  // Differences on the near plane give the screen's axes; the centre's depth ray the view's.
  const Vector3 centre = at(0, 0, -1);
  ViewAxes a;
  a.right = glm::normalize(at(1, 0, -1) - centre);
  a.up = glm::normalize(at(0, 1, -1) - centre);
  a.forward = glm::normalize(at(0, 0, 1) - centre);
  return a;
}

ViewSetup DefaultView(int width, int height, Vector3 target, float orthoSize) {
  ViewSetup v;
  // The camera looks down along (15.6, -20, -15.22), the framing the facilities use.
  Vector3 dir = glm::normalize(Vector3(15.6f, -20.0f, -15.22f));
  Vector3 eye = target - dir * 60.0f;
  engine::Quaternion rot = engine::LookRotation(dir);
  Matrix4x4 camWorld = glm::translate(Matrix4x4(1.0f), eye) * glm::mat4_cast(rot);
  Matrix4x4 view = glm::inverse(camWorld);
  float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
  Matrix4x4 proj = glm::orthoLH_NO(-orthoSize * aspect, orthoSize * aspect, -orthoSize, orthoSize, 0.3f, 500.0f);
  v.viewProj = proj * view;
  return v;
}

}  // namespace render

namespace render {
ViewSetup SceneView(int width, int height) {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return DefaultView(width, height, {0, 0, 0}, 14.0f);
  ViewSetup v;
  v.viewProj = cam->projectionMatrix() * cam->worldToCameraMatrix();
  v.clear = cam->backgroundColor;
  return v;
}
}  // namespace render
