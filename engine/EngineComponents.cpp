// The engine's own components, named for scene and prefab data. It sits above every engine
// folder, being the one file that knows them all; the scene layer below only declares it.
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/graphics/Model.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

// A burst of an emitter: {"time": 0, "count": 30}.
template <>
struct FieldCodec<ParticleBurst> {
  // A burst is two plain values and points to no other object.
  static constexpr bool kHasRefs = false;
  static constexpr auto Fields() { return std::tuple{SW_FIELD(ParticleBurst, time), SW_FIELD(ParticleBurst, count)}; }
  // Takes the accepted keys from Fields(). The callback for each field does nothing, as nobody
  // here needs to know which ones were present.
  static void Read(const Json& j, ParticleBurst& v, JsonReader& r) {
    ReadFieldList(j, v, Fields(), r, "ParticleBurst", [](size_t) {});
  }
  // The keys are spelled out by hand and must stay the same as the names in Fields(), or a written
  // burst could not be read back. A new member has to be added in both places.
  static void Write(Json& j, const ParticleBurst& v) {
    j = Json{{"time", v.time}, {"count", v.count}};
  }
};

namespace {
// Emitters and trails keep their settings as public members without a field list of their own.
struct ParticleSystemFields {
  // Handed to the registry as the second template argument in RegisterEngineComponents. A setting
  // added to ParticleSystem has to be listed here too before data can name it.
  static constexpr auto Fields() {
    using P = ParticleSystem;
    return std::tuple{SW_FIELD(P, duration),        SW_FIELD(P, looping),         SW_FIELD(P, startLifetime),
                      SW_FIELD(P, startSpeed),      SW_FIELD(P, startSize),       SW_FIELD(P, startColor),
                      SW_FIELD(P, gravityModifier), SW_FIELD(P, maxParticles),    SW_FIELD(P, simulationSpace),
                      SW_FIELD(P, simulationSpeed), SW_FIELD(P, useUnscaledTime), SW_FIELD(P, playOnAwake),
                      SW_FIELD(P, autoRandomSeed),  SW_FIELD(P, randomSeed),      SW_FIELD(P, emissionEnabled),
                      SW_FIELD(P, rateOverTime),    SW_FIELD(P, bursts),          SW_FIELD(P, coneAngle)};
  }
};

// The same arrangement for trails: the list stands outside the component and is joined to it at
// registration.
struct TrailRendererFields {
  static constexpr auto Fields() {
    using T = TrailRenderer;
    return std::tuple{SW_FIELD(T, time), SW_FIELD(T, emitting), SW_FIELD(T, minVertexDistance),
                      SW_FIELD(T, maxPoints), SW_FIELD(T, width)};
  }
};

// AudioSource keeps its settings behind setters; its clip is named by resource path.
ComponentRegistry::Type AudioSourceType() {
  // Describe supplies the general entry, and only its read and copy steps are replaced, because a
  // field list needs members to point at and most settings here are reached through setters.
  ComponentRegistry::Type t = ComponentRegistry::Describe<AudioSource>("AudioSource");
  t.read = [](Component& c, const Json& fields, JsonReader& r, const ComponentRegistry::OnField&) {
    auto& s = static_cast<AudioSource&>(c);
    if (!fields.is_object()) detail::WrongType(r, "an object", fields);
    // Walks the keys that are present, so a setting missing from the data keeps the value the
    // component already has.
    for (auto it = fields.begin(); it != fields.end(); ++it) {
      // Lives for one pass of the loop, so the reader's position includes this key only while its
      // value is being read.
      PointerStep step(r, it.key());
      const std::string& k = it.key();
      if (k == "clip") {
        std::string path;
        FieldCodec<std::string>::Read(*it, path, r);
        // The data holds a path, and the clip is loaded while the component is read.
        s.SetClip(Audio::LoadClip(path));
      } else if (k == "loop" || k == "playOnAwake" || k == "mute") {
        bool b = false;
        FieldCodec<bool>::Read(*it, b, r);
        if (k == "loop") s.SetLoop(b);
        else if (k == "mute") s.SetMute(b);
        else s.playOnAwake = b;
      } else if (k == "volume" || k == "pitch") {
        float f = 1;
        FieldCodec<float>::Read(*it, f, r);
        if (k == "volume") s.SetVolume(f);
        else s.SetPitch(f);
      } else {
        // The names in this message repeat the branches above, so a new setting has to be added to
        // both and to the copy step below.
        r.Fail("unknown field '" + k + "' of AudioSource (clip, loop, playOnAwake, mute, volume, pitch)");
      }
    }
  };
  // Carries over the six settings and nothing about a sound in progress. The clone map is unused
  // because none of them refers to another object in the cloned tree. The clip is passed on as it
  // is, without loading it again from its path.
  t.copy = [](const Component& src, Component& dst, const CloneMap&) {
    const auto& a = static_cast<const AudioSource&>(src);
    auto& b = static_cast<AudioSource&>(dst);
    b.SetClip(a.clip());
    b.SetLoop(a.loop());
    b.SetVolume(a.volume());
    b.SetPitch(a.pitch());
    b.SetMute(a.mute());
    b.playOnAwake = a.playOnAwake;
  };
  return t;
}

// An Animator names its controller (data/animation/<name>.json).
ComponentRegistry::Type AnimatorType() {
  // Built like the AudioSource entry, with a single accepted key, whose value goes to
  // SetController as a name.
  ComponentRegistry::Type t = ComponentRegistry::Describe<Animator>("Animator");
  t.read = [](Component& c, const Json& fields, JsonReader& r, const ComponentRegistry::OnField&) {
    auto& a = static_cast<Animator&>(c);
    if (!fields.is_object()) detail::WrongType(r, "an object", fields);
    for (auto it = fields.begin(); it != fields.end(); ++it) {
      PointerStep step(r, it.key());
      if (it.key() != "controller") r.Fail("unknown field '" + it.key() + "' of Animator (controller)");
      std::string name;
      FieldCodec<std::string>::Read(*it, name, r);
      a.SetController(name);
    }
  };
  t.copy = [](const Component& src, Component& dst, const CloneMap&) {
    const auto& a = static_cast<const Animator&>(src);
    auto& b = static_cast<Animator&>(dst);
    // An animator without a controller is copied by leaving the new one untouched, so
    // SetController is not asked to find an empty name.
    if (!a.controllerName().empty()) b.SetController(a.controllerName());
  };
  return t;
}
}  // namespace

// Has to run before any scene or prefab data that names these components is read. The strings are
// the names used in that data, so changing one here breaks the data that uses it, even if the C++
// class keeps its name.
void RegisterEngineComponents() {
  ComponentRegistry::Register<Camera>("Camera");
  ComponentRegistry::Register<BoxCollider>("BoxCollider");
  ComponentRegistry::Register<SphereCollider>("SphereCollider");
  ComponentRegistry::Register<PrimitiveRenderer>("PrimitiveRenderer");
  ComponentRegistry::Register<ModelRenderer>("ModelRenderer");
  // These two go in through Add because their entries are made by hand above. The two entries
  // after them use Register with a separate field list.
  ComponentRegistry::Add(AudioSourceType());
  ComponentRegistry::Add(AnimatorType());
  ComponentRegistry::Register<ParticleSystem, ParticleSystemFields>("ParticleSystem");
  ComponentRegistry::Register<TrailRenderer, TrailRendererFields>("TrailRenderer");
  ComponentRegistry::Register<RectTransform>("RectTransform");
  ComponentRegistry::Register<Canvas>("Canvas");
  ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
  ComponentRegistry::Register<Image>("Image");
  ComponentRegistry::Register<Text>("Text");
  ComponentRegistry::Register<Button>("Button");
  ComponentRegistry::Register<Toggle>("Toggle");
  ComponentRegistry::Register<ToggleGroup>("ToggleGroup");
  ComponentRegistry::Register<ScrollRect>("ScrollRect");
  ComponentRegistry::Register<Mask>("Mask");
  ComponentRegistry::Register<RectMask2D>("RectMask2D");
  ComponentRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
  ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
  ComponentRegistry::Register<GridLayoutGroup>("GridLayoutGroup");
  ComponentRegistry::Register<ContentSizeFitter>("ContentSizeFitter");
  ComponentRegistry::Register<LayoutElement>("LayoutElement");
}

}  // namespace engine
