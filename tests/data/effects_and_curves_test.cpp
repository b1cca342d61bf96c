// Particle emitters, trails and keyframed curves authored in prefabs and tables.
#include <gtest/gtest.h>

#include <fstream>

#include "TempDir.h"
#include "engine/core/GameObject.h"
#include "engine/data/Record.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/motion/AnimationCurve.h"
#include "engine/platform/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Prefab.h"

using namespace engine;

namespace {

// Has a single curve and a list of curves, so both ways of nesting one in a component's fields are
// read.
class Pulse : public Behaviour {
 public:
  AnimationCurve curve;
  std::vector<AnimationCurve> more;
  static constexpr auto Fields() { return std::tuple{SW_FIELD(Pulse, curve), SW_FIELD(Pulse, more)}; }
};
// The registration lets prefab data name the component as "Pulse", and a copied object keep it.
SW_COMPONENT(Pulse);

// Holds a curve in a plain record, which is read and written without a prefab or an engine.
struct CurveTable {
  AnimationCurve grow;
  static constexpr auto Fields() { return std::tuple{SW_FIELD(CurveTable, grow)}; }
};

// An output stream doesn't create directories, so the parents are made first. The temporary stream
// closes at the end of its statement, and the file can be loaded right after the call.
void Write(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

// The values here are repeated one by one in ExpectAuthored, so the two must change together. The
// first curve lists its key at 0.3 before the one at 0 and leaves out preWrapMode, which the
// checks on order and default rely on.
constexpr const char* kEffect = R"({
  "name": "Burst",
  "components": [
    { "type": "ParticleSystem", "fields": {
        "duration": 2, "looping": false, "startLifetime": 0.8, "startSpeed": 3, "startSize": 0.25,
        "startColor": "#FF804080", "gravityModifier": 0.5, "maxParticles": 64, "simulationSpace": 1,
        "simulationSpeed": 1.5, "useUnscaledTime": true, "playOnAwake": false, "autoRandomSeed": false,
        "randomSeed": 7, "emissionEnabled": false, "rateOverTime": 0, "coneAngle": 40,
        "bursts": [ { "time": 0, "count": 12 }, { "time": 0.5, "count": 3 } ] } },
    { "type": "TrailRenderer", "fields": { "time": 0.4, "emitting": false, "minVertexDistance": 0.2, "maxPoints": 32 } },
    { "type": "Pulse", "fields": {
        "curve": { "keys": [ { "time": 0.3, "value": 1, "inTangent": -2 }, { "time": 0, "value": 0, "outTangent": 9 } ],
                   "postWrapMode": "PingPong" },
        "more": [ { "keys": [ { "time": 0, "value": 5 } ], "preWrapMode": "Loop" } ] } }
  ]
})";

// Runs on the object built from the prefab and on its copy. A failed ASSERT leaves just this
// function, and the test that called it goes on.
void ExpectAuthored(GameObject* go) {
  auto* ps = go->GetComponent<ParticleSystem>();
  ASSERT_TRUE(ps);
  EXPECT_FLOAT_EQ(ps->duration, 2);
  EXPECT_FALSE(ps->looping);
  EXPECT_FLOAT_EQ(ps->startLifetime, 0.8f);
  EXPECT_FLOAT_EQ(ps->startSize, 0.25f);
  // The last pair of digits in #FF804080 is the alpha: hex 80 is 128, so about 0.502 of 255.
  EXPECT_NEAR(ps->startColor.a, 128 / 255.0f, 1e-3);
  EXPECT_EQ(ps->maxParticles, 64);
  // This enum is authored as a number, 1 for World, while the wrap modes of a curve are given by
  // name.
  EXPECT_EQ(ps->simulationSpace, ParticleSystemSimulationSpace::World);
  EXPECT_TRUE(ps->useUnscaledTime);
  EXPECT_FALSE(ps->playOnAwake);
  EXPECT_FALSE(ps->autoRandomSeed);
  EXPECT_EQ(ps->randomSeed, 7u);
  EXPECT_FALSE(ps->emissionEnabled);
  EXPECT_FLOAT_EQ(ps->coneAngle, 40);
  ASSERT_EQ(ps->bursts.size(), 2u);
  EXPECT_FLOAT_EQ(ps->bursts[1].time, 0.5f);
  EXPECT_EQ(ps->bursts[1].count, 3);

  auto* trail = go->GetComponent<TrailRenderer>();
  ASSERT_TRUE(trail);
  EXPECT_FLOAT_EQ(trail->time, 0.4f);
  EXPECT_FALSE(trail->emitting);
  EXPECT_FLOAT_EQ(trail->minVertexDistance, 0.2f);
  EXPECT_EQ(trail->maxPoints, 32);

  auto* pulse = go->GetComponent<Pulse>();
  ASSERT_TRUE(pulse);
  const AnimationCurve& c = pulse->curve;
  ASSERT_EQ(c.length(), 2);  // put in time order
  EXPECT_FLOAT_EQ(c.keys()[0].outTangent, 9);
  EXPECT_FLOAT_EQ(c.keys()[1].inTangent, -2);
  EXPECT_FLOAT_EQ(c.lastKeyTime(), 0.3f);
  EXPECT_EQ(c.postWrapMode, WrapMode::PingPong);
  // A wrap mode that is left out reads as Clamp.
  EXPECT_EQ(c.preWrapMode, WrapMode::Clamp);
  // The keys span 0 to 0.3, so PingPong needs 0.6 for the way there and back and ends on the first
  // key, whose value is 0.
  EXPECT_FLOAT_EQ(c.Evaluate(0.6f), 0.0f);  // mirrored back to its start
  ASSERT_EQ(pulse->more.size(), 1u);
  EXPECT_EQ(pulse->more[0].preWrapMode, WrapMode::Loop);
  // With a single key the curve is constant, so time 3 gives the key's 5.
  EXPECT_FLOAT_EQ(pulse->more[0].Evaluate(3), 5);
}

}  // namespace

TEST(EffectsAndCurves, AuthoredInAPrefabAndCopiedWithIt) {
  TempDir dir;
  Write(dir / "Prefabs/Burst.json", kEffect);
  Engine e;
  e.SetResourceRoot(dir.path());
  std::string err;
  auto prefab = Prefab::Load("Prefabs/Burst", &err);
  ASSERT_TRUE(prefab) << err;
  GameObject* a = Instantiate(*prefab);
  ASSERT_TRUE(a);
  // The second object is copied from the live first one, not built from the prefab, so each field
  // has to survive both paths.
  GameObject* b = Instantiate(a);
  for (GameObject* go : {a, b}) {
    SCOPED_TRACE(go->name());
    ExpectAuthored(go);
  }
  // The emitter plays its bursts as authored.
  auto* ps = b->GetComponent<ParticleSystem>();
  // The data switches emission and playOnAwake off, so both steps are needed before anything
  // appears. One frame of 0.02 at speed 1.5 moves the effect by 0.03: the burst of 12 at time 0
  // has fired, the burst of 3 at 0.5 has not, and rateOverTime 0 adds none.
  ps->emissionEnabled = true;
  ps->Play();
  e.Frame(0.02);
  EXPECT_EQ(ps->particleCount(), 12);
}

TEST(EffectsAndCurves, ACurveWritesAndReadsBackTheSame) {
  CurveTable t;
  t.grow = AnimationCurve({Keyframe(0, 0, 0, 9), Keyframe(0.12f, 1.12f, 1.5f, -1), Keyframe(0.25f, 1)});
  t.grow.preWrapMode = WrapMode::Loop;
  t.grow.postWrapMode = WrapMode::PingPong;
  std::string err;
  auto back = ParseRecord<CurveTable>(WriteRecord(t), "table", err);
  ASSERT_TRUE(back) << err;
  ASSERT_EQ(back->grow.length(), 3);
  for (int i = 0; i < 3; ++i) {
    const Keyframe &x = t.grow.keys()[i], &y = back->grow.keys()[i];
    // The comparison is exact, without the usual float tolerance, so the written text must carry
    // enough digits to restore a value such as 0.12f bit for bit.
    EXPECT_EQ(x.time, y.time);
    EXPECT_EQ(x.value, y.value);
    EXPECT_EQ(x.inTangent, y.inTangent);
    EXPECT_EQ(x.outTangent, y.outTangent);
  }
  EXPECT_EQ(back->grow.preWrapMode, WrapMode::Loop);
  EXPECT_EQ(back->grow.postWrapMode, WrapMode::PingPong);
  // Writing what was read gives the same text again, so repeated saving doesn't let a table drift.
  EXPECT_EQ(WriteRecord(*back), WriteRecord(t));
  // No keys: an empty curve, and a table without it keeps the default.
  back = ParseRecord<CurveTable>(R"({"grow": {"keys": []}, "other": 1})", "table", err);
  // The unknown key "other" is ignored in a record, while the fields of a component refuse unknown
  // names, as the cases of the next test show.
  ASSERT_TRUE(back) << err;
  EXPECT_EQ(back->grow.length(), 0);
}

TEST(EffectsAndCurves, BadDataNamesItsPlace) {
  struct Case {
    // A fragment that is pasted between the braces of the component object, so it carries the
    // closing brace of "fields" but not that of the component.
    const char* fields;  // of the one component on the prefab's root
    const char* error;
  };
  // Bad values are refused instead of repaired: a key without a value, two keys at the same time,
  // an unknown name, or 2.5 for an integer field. Places count from 0, so /keys/1 is the second
  // key.
  const Case cases[] = {
      {R"("type": "Pulse", "fields": {"curve": {"keys": [{"time": 0, "value": 0}, {"time": 1}]}})",
       "a key needs its 'value' at /components/0/fields/curve/keys/1"},
      {R"("type": "Pulse", "fields": {"curve": {"keys": [{"time": 0, "value": 0}, {"time": 0, "value": 1}]}})",
       "two keys at time 0.0 at /components/0/fields/curve/keys/1"},
      {R"("type": "Pulse", "fields": {"more": [{}, {"postWrapMode": "Bounce"}]})",
       "unknown wrap mode 'Bounce' (Clamp, Loop, PingPong) at /components/0/fields/more/1/postWrapMode"},
      {R"("type": "Pulse", "fields": {"curve": {"keys": [{"time": "late", "value": 0}]}})",
       "expected a number, found string at /components/0/fields/curve/keys/0/time"},
      {R"("type": "Pulse", "fields": {"curve": {"keys": [{"time": 0, "value": 0, "weight": 1}]}})",
       "unknown field 'weight' of a curve key (time, value, inTangent, outTangent) at "
       "/components/0/fields/curve/keys/0/weight"},
      {R"("type": "Pulse", "fields": {"curve": {"wrap": "Loop"}})",
       "unknown field 'wrap' of a curve (keys, preWrapMode, postWrapMode) at /components/0/fields/curve/wrap"},
      {R"("type": "Pulse", "fields": {"curve": [0, 1]})",
       "expected a curve {\"keys\": [...]}, found array at /components/0/fields/curve"},
      {R"("type": "ParticleSystem", "fields": {"bursts": [{"time": 0, "cuont": 3}]})",
       "unknown field 'cuont' of ParticleBurst at /components/0/fields/bursts/0/cuont"},
      {R"("type": "ParticleSystem", "fields": {"startSpead": 3})",
       "unknown field 'startSpead' of ParticleSystem at /components/0/fields/startSpead"},
      {R"("type": "TrailRenderer", "fields": {"maxPoints": 2.5})",
       "expected an integer, found 2.5 at /components/0/fields/maxPoints"},
  };
  TempDir dir;
  Engine e;
  e.SetResourceRoot(dir.path());
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    // A new file name for each case keeps the prefabs apart, and the expected error line begins
    // with that name.
    const std::string path = "Prefabs/Bad" + std::to_string(n++);
    Write(dir / (path + ".json"), std::string(R"({"name": "Bad", "components": [{)") + c.fields + "}]}");
    std::string err;
    auto prefab = Prefab::Load(path, &err);
    ASSERT_TRUE(prefab) << err;  // its shape is fine; building it reads the fields
    LogCapture log;
    // A single bad field makes the whole instantiation return null, and no partly built object is
    // handed out.
    EXPECT_EQ(Instantiate(*prefab), nullptr);
    // The error is the file, then the reason, then the place. The check for an empty log guards
    // the failure message, because back() on an empty list is undefined.
    EXPECT_TRUE(log.Contains(path + ".json: " + c.error, LogLevel::Error)) << (log.lines().empty() ? "" : log.lines().back().text);
  }
}
