#pragma once
// What the scene looks like without art: every visible thing is a small tree of flat-coloured
// primitives, named in data/models.json or given inline on a renderer component.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/data/Record.h"

namespace engine {

enum class Primitive { Box = 0, Cylinder = 1, Capsule = 2, Sphere = 3, Quad = 4 };

struct ModelPart {
  Primitive shape = Primitive::Box;
  std::vector<float> size{1, 1, 1};
  std::vector<float> offset{0, 0, 0};
  std::vector<float> rotation{0, 0, 0};  // Euler degrees
  std::string color = "#B0B0B0";
  std::vector<ModelPart> children;
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(ModelPart, shape), SW_FIELD(ModelPart, size), SW_FIELD(ModelPart, offset),
                      SW_FIELD(ModelPart, rotation), SW_FIELD(ModelPart, color), SW_FIELD(ModelPart, children)};
  }
};

struct ModelDef {
  std::vector<ModelPart> parts;
  static constexpr auto Fields() { return std::tuple{SW_FIELD(ModelDef, parts)}; }
};

// One drawable primitive in the model's own space.
struct ModelPiece {
  Primitive shape;
  Matrix4x4 local;  // includes the primitive's size
  Color color;
};

// "#RRGGBB" or "#RRGGBBAA"; anything else gives `fallback`.
Color ParseColor(std::string_view hex, Color fallback = Color::White());

// The model catalogue (data/models.json): model path -> parts. Loaded once per resource root.
class ModelCatalog {
 public:
  static ModelCatalog& Get();
  // Flattened pieces of a model, or nullptr if the catalogue has no such path.
  const std::vector<ModelPiece>* Find(std::string_view path);
  static std::vector<ModelPiece> Flatten(const std::vector<ModelPart>& parts);
  void Reload() { loadedFrom_.reset(); }

 private:
  void EnsureLoaded();
  std::optional<std::string> loadedFrom_;
  std::map<std::string, std::vector<ModelPiece>, std::less<>> models_;
};

// Draws a catalogue model at its object's transform.
class ModelRenderer : public Component {
 public:
  std::string model;
  Color tint = Color::White();
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(ModelRenderer, model), SW_FIELD(ModelRenderer, tint)};
  }
  std::string typeName() const override { return "ModelRenderer"; }
};

// Draws one primitive at its object's transform, scaled by `size`.
class PrimitiveRenderer : public Component {
 public:
  Primitive shape = Primitive::Box;
  Vector3 size{1, 1, 1};
  Vector3 offset{0, 0, 0};
  Color color = Color::White();
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(PrimitiveRenderer, shape), SW_FIELD(PrimitiveRenderer, size), SW_FIELD(PrimitiveRenderer, offset), SW_FIELD(PrimitiveRenderer, color)};
  }
  std::string typeName() const override { return "PrimitiveRenderer"; }
};

}  // namespace engine
