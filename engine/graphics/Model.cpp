/*
 * Turns trees of model parts into flat lists of coloured primitives with ready matrices, and keeps
 * those lists in a catalogue keyed by model path. A lookup first makes sure the catalogue matches
 * the current resource root, so the JSON is read on the first Find and again after Reload or a
 * change of root.
 */
#include "engine/graphics/Model.h"

#include "engine/core/ColorUtility.h"
#include "engine/core/Engine.h"
#include "engine/data/Resources.h"
#include "engine/platform/Log.h"

namespace engine {

Color ParseColor(std::string_view hex, Color fallback) {
  Color c;
  return hex.starts_with('#') && ColorUtility::TryParseHtmlString(hex, c) ? c : fallback;
}

namespace {
// A single number fills all three axes, so [2] becomes (2, 2, 2); an empty or two-element list
// gives the fallback.
Vector3 Vec(const std::vector<float>& v, Vector3 fallback) {
  if (v.size() == 1) return Vector3(v[0]);
  if (v.size() < 3) return fallback;
  return {v[0], v[1], v[2]};
}

void FlattenInto(const std::vector<ModelPart>& parts, const Matrix4x4& parent, std::vector<ModelPiece>& out) {
  for (const ModelPart& p : parts) {
    Matrix4x4 m = parent * glm::translate(Matrix4x4(1.0f), Vec(p.offset, {0, 0, 0})) *
                  glm::mat4_cast(Euler(Vec(p.rotation, {0, 0, 0})));
    // The size goes only into this piece's own matrix. Children inherit `m` without it, so
    // stretching a parent neither stretches nor shifts them.
    out.push_back({p.shape, m * glm::scale(Matrix4x4(1.0f), Vec(p.size, {1, 1, 1})), ParseColor(p.color)});
    FlattenInto(p.children, m, out);
  }
}
}  // namespace

std::vector<ModelPiece> ModelCatalog::Flatten(const std::vector<ModelPart>& parts) {
  std::vector<ModelPiece> out;
  FlattenInto(parts, Matrix4x4(1.0f), out);
  return out;
}

ModelCatalog& ModelCatalog::Get() {
  static ModelCatalog c;
  return c;
}

void ModelCatalog::EnsureLoaded() {
  std::string root = Resources::root().string();
  if (loadedFrom_ && *loadedFrom_ == root) return;
  // Recorded before reading, so a missing or malformed file is not tried again on every lookup.
  loadedFrom_ = root;
  models_.clear();
  auto text = Resources::LoadText("models");
  if (!text) return;
  Json j = Json::parse(*text, nullptr, false);
  if (!j.is_object()) {
    Log::Error("models: not a JSON object");
    return;
  }
  for (auto& [path, value] : j.items()) {
    try {
      ModelDef def = value.get<ModelDef>();
      models_[path] = Flatten(def.parts);
    } catch (const std::exception& e) {
      Log::Error("models: {}: {}", path, e.what());
    }
  }
}

// The pointer stays valid only until a later lookup reloads the catalogue, which clears models_.
const std::vector<ModelPiece>* ModelCatalog::Find(std::string_view path) {
  EnsureLoaded();
  auto it = models_.find(path);
  return it == models_.end() ? nullptr : &it->second;
}

}  // namespace engine
