#include "render/Renderer.h"

#include <epoxy/gl.h>

#include <cmath>
#include <cstring>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "render/GlProgram.h"

namespace render {

using engine::Color;
using engine::Matrix4x4;
using engine::Primitive;
using engine::Vector3;

namespace {

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 iModel;
layout(location = 6) in vec4 iColor;
uniform mat4 uViewProj;
out vec3 vNormal;
out vec4 vColor;
void main() {
  gl_Position = uViewProj * iModel * vec4(aPos, 1.0);
  // Scaled shapes light slightly off with the plain model matrix; flat shading hides it.
  vNormal = mat3(iModel) * aNormal;
  vColor = iColor;
}
)";

const char* kFragment = R"(#version 330 core
in vec3 vNormal;
in vec4 vColor;
uniform vec3 uLight;
out vec4 fragColor;
void main() {
  float d = max(dot(normalize(vNormal), -normalize(uLight)), 0.0);
  fragColor = vec4(vColor.rgb * (0.55 + 0.45 * d), vColor.a);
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
// height 1, a sphere of diameter 1, a 1 x 1 quad facing -Z.
void Geometry(Primitive p, std::vector<Vertex>& v, std::vector<unsigned>& idx) {
  const float h = 0.5f;
  const int seg = 12;
  switch (p) {
    case Primitive::Box:
      AddQuad(v, idx, {-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}, {0, 0, 1});
      AddQuad(v, idx, {h, -h, -h}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {0, 0, -1});
      AddQuad(v, idx, {h, -h, h}, {h, -h, -h}, {h, h, -h}, {h, h, h}, {1, 0, 0});
      AddQuad(v, idx, {-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-1, 0, 0});
      AddQuad(v, idx, {-h, h, h}, {h, h, h}, {h, h, -h}, {-h, h, -h}, {0, 1, 0});
      AddQuad(v, idx, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}, {0, -1, 0});
      break;
    case Primitive::Quad:
      AddQuad(v, idx, {-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}, {0, 0, -1});
      break;
    case Primitive::Cylinder:
      for (int i = 0; i < seg; ++i) {
        float a0 = 2 * engine::Mathf::PI * i / seg, a1 = 2 * engine::Mathf::PI * (i + 1) / seg;
        Vector3 p0(std::cos(a0) * h, 0, std::sin(a0) * h), p1(std::cos(a1) * h, 0, std::sin(a1) * h);
        Vector3 n = glm::normalize(p0 + p1);
        AddQuad(v, idx, p0 + Vector3(0, -h, 0), p1 + Vector3(0, -h, 0), p1 + Vector3(0, h, 0), p0 + Vector3(0, h, 0), n);
        AddQuad(v, idx, Vector3(0, h, 0), p0 + Vector3(0, h, 0), p1 + Vector3(0, h, 0), Vector3(0, h, 0), {0, 1, 0});
        AddQuad(v, idx, Vector3(0, -h, 0), p1 + Vector3(0, -h, 0), p0 + Vector3(0, -h, 0), Vector3(0, -h, 0), {0, -1, 0});
      }
      break;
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
      // One shared vertex per grid point keeps the vertex work of many instances low.
      const unsigned base = static_cast<unsigned>(v.size());
      for (int ring = 0; ring <= rings; ++ring)
        for (int s = 0; s <= seg; ++s) {
          auto [q, n] = point(ring, s);
          v.push_back({{q.x, q.y, q.z}, {n.x, n.y, n.z}});
        }
      const unsigned row = static_cast<unsigned>(seg + 1);
      for (unsigned ring = 0; ring < static_cast<unsigned>(rings); ++ring)
        for (unsigned s = 0; s < static_cast<unsigned>(seg); ++s) {
          unsigned a = base + ring * row + s, b = a + row;
          for (unsigned i : {a, b, b + 1, a, b + 1, a + 1}) idx.push_back(i);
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
  for (int i = 0; i < 5; ++i) BuildMesh(static_cast<Primitive>(i));
}

Renderer::~Renderer() {
  for (Mesh& m : meshes_) {
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
    glDeleteBuffers(1, &m.instanceVbo);
    glDeleteVertexArrays(1, &m.vao);
  }
  glDeleteProgram(program_);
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
  glGenBuffers(1, &m.instanceVbo);
  glBindBuffer(GL_ARRAY_BUFFER, m.instanceVbo);
  for (int col = 0; col < 4; ++col) {
    glEnableVertexAttribArray(2 + col);
    glVertexAttribPointer(2 + col, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<void*>(sizeof(float) * 4 * col));
    glVertexAttribDivisor(2 + col, 1);
  }
  glEnableVertexAttribArray(6);
  glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), reinterpret_cast<void*>(offsetof(Instance, c)));
  glVertexAttribDivisor(6, 1);
  glBindVertexArray(0);
}

void Renderer::BeginFrame(int width, int height, const ViewSetup& view) {
  view_ = view;
  glViewport(0, 0, width, height);
  glClearColor(view.clear.r, view.clear.g, view.clear.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  for (auto& b : batches_) b.clear();
}

void Renderer::Add(Primitive shape, const Matrix4x4& world, const Color& color) {
  Instance inst;
  std::memcpy(inst.m, &world[0][0], sizeof inst.m);
  inst.c[0] = color.r;
  inst.c[1] = color.g;
  inst.c[2] = color.b;
  inst.c[3] = color.a;
  batches_[static_cast<int>(shape)].push_back(inst);
}

void Renderer::AddScene(engine::Engine& engine) {
  auto& catalog = engine::ModelCatalog::Get();
  engine.ForEachObject([&](engine::GameObject* go) {
    if (!go->activeInHierarchy()) return;
    for (auto& c : go->components()) {
      if (auto* pr = dynamic_cast<engine::PrimitiveRenderer*>(c.get())) {
        Matrix4x4 m = go->transform()->localToWorldMatrix() * glm::translate(Matrix4x4(1.0f), pr->offset) *
                      glm::scale(Matrix4x4(1.0f), pr->size);
        Add(pr->shape, m, pr->color);
      } else if (auto* mr = dynamic_cast<engine::ModelRenderer*>(c.get())) {
        const auto* pieces = catalog.Find(mr->model);
        if (!pieces) continue;
        const Matrix4x4& w = go->transform()->localToWorldMatrix();
        for (const auto& piece : *pieces) {
          Color col{piece.color.r * mr->tint.r, piece.color.g * mr->tint.g, piece.color.b * mr->tint.b,
                    piece.color.a * mr->tint.a};
          Add(piece.shape, w * piece.local, col);
        }
      }
    }
  });
}

void Renderer::Flush() {
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glUseProgram(program_);
  glUniformMatrix4fv(uViewProj_, 1, GL_FALSE, &view_.viewProj[0][0]);
  glUniform3f(uLight_, view_.lightDir.x, view_.lightDir.y, view_.lightDir.z);
  lastInstances_ = 0;
  for (int i = 0; i < 5; ++i) {
    auto& batch = batches_[i];
    if (batch.empty()) continue;
    Mesh& m = meshes_[i];
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.instanceVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.size() * sizeof(Instance)), batch.data(),
                 GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(batch.size()));
    lastInstances_ += batch.size();
  }
  glBindVertexArray(0);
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
