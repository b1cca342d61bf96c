/*
 * Reads one scene file, chosen by plain name, into checked node descriptions; a failure comes back
 * as null plus a message.
 */
#include "engine/scene/SceneDocument.h"

#include "engine/data/Resources.h"
#include "engine/scene/SceneError.h"
#include "engine/scene/SceneParser.h"

namespace engine {

std::shared_ptr<const SceneDocument> SceneDocument::Load(const std::string& name, std::string& error) {
  std::shared_ptr<SceneDocument> d(new SceneDocument());
  d->name_ = name;
  const std::string path = "scenes/" + name;
  d->source_ = path + ".json";
  if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos) {
    error = "scene name '" + name + "' is not a plain name";
    return nullptr;
  }
  auto j = Resources::LoadJson(path, &error);
  if (!j) return nullptr;
  d->doc_ = std::move(*j);
  try {
    // The nodes keep pointers to source_ and into doc_, so both must sit in their final members
    // before parsing starts.
    SceneParser(d->source_).ParseScene(d->doc_, d->roots_);
  } catch (const SceneError& e) {
    error = e.Message();
    return nullptr;
  }
  return d;
}

}  // namespace engine
