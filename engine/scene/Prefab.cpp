/*
 * Loads prefab files into shared, parsed trees. With a SceneRuntime present, Load asks its cache
 * first and marks the path as open while parsing; without one it parses afresh. Resources reports
 * failures to the log, while prefab fields turn them into read errors.
 */
#include "engine/scene/Prefab.h"

#include "engine/core/Engine.h"
#include "engine/data/Resources.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneError.h"
#include "engine/scene/SceneFieldCodecs.h"
#include "engine/scene/SceneParser.h"
#include "engine/scene/SceneRuntime.h"

namespace engine {

std::shared_ptr<const Prefab> Prefab::Load(std::string_view path, std::string* error) {
  const std::string key(path);
  std::string err;
  SceneRuntime* rt = SceneRuntime::Current();
  if (rt) {
    if (auto hit = rt->FindPrefab(key)) return hit;
    // Refused if this path is already being loaded further up: A holding B holding A ends here.
    if (!rt->BeginPrefab(key)) {
      if (error) *error = "prefab '" + key + "' contains itself";
      return nullptr;
    }
  }
  std::shared_ptr<Prefab> p(new Prefab());
  p->path_ = key;
  p->source_ = key + ".json";
  bool ok = false;
  if (auto j = Resources::LoadJson(key, &err)) {
    // Moved into its final place before parsing, because the nodes keep pointers into this JSON.
    p->doc_ = std::move(*j);
    try {
      p->height_ = SceneParser(p->source_).ParseNode(p->doc_, "", p->root_);
      ok = true;
    } catch (const SceneError& e) {
      err = e.Message();
    }
  }
  if (rt) {
    // Needed after a failure too, or the path would stay marked as open. A broken prefab is not
    // stored, so the next Load reads it again.
    rt->EndPrefab(key);
    if (ok) rt->StorePrefab(key, p);
  }
  if (!ok) {
    if (error) *error = err;
    return nullptr;
  }
  return p;
}

void Prefab::ReleaseUnused() {
  if (SceneRuntime* rt = SceneRuntime::Current()) rt->ReleaseUnusedPrefabs();
}

std::shared_ptr<const Prefab> Resources::LoadPrefab(std::string_view path) {
  std::string err;
  auto p = Prefab::Load(path, &err);
  if (!p) Log::Error("{}", err);
  return p;
}

void Resources::UnloadUnusedAssets() { Prefab::ReleaseUnused(); }

namespace detail {
std::shared_ptr<const Prefab> LoadPrefabField(const std::string& path, JsonReader& r) {
  std::string err;
  auto p = Prefab::Load(path, &err);
  if (!p) r.Fail("prefab '" + path + "' can't be loaded: " + err);
  return p;
}
std::string PrefabPath(const Prefab& p) { return p.path(); }
}  // namespace detail

}  // namespace engine
