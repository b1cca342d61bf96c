// The preference store's commit of a busy frame, and loading a large scene from data.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/SqlitePrefsStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"

namespace fs = std::filesystem;

namespace {
// mkdtemp writes the unique name over the X's in the string itself, so it needs a buffer it may
// change. The path is empty when no directory could be made.
fs::path MakeTempDir() {
  std::string tmpl = (fs::temp_directory_path() / "stillwater-bench-XXXXXX").string();
  return mkdtemp(tmpl.data()) ? fs::path(tmpl) : fs::path();
}

// A frame that changed 100 keys: the game's counters, stamps and flags.
void BM_PrefsCommit100ChangedKeys(benchmark::State& state) {
  fs::path dir = MakeTempDir();
  {
    // The inner block destroys the store before its directory is removed.
    auto store = engine::SqlitePrefsStore::Open(dir);
    for (int i = 0; i < 1000; ++i) store->Set("key" + std::to_string(i), i);
    // Commits the 1000 starting keys outside the loop, so that the first timed commit holds only
    // the changed ones.
    store->Commit();
    int round = 0;
    for (auto _ : state) {
      // The changes themselves are kept out of the time; only the commit is measured.
      state.PauseTiming();
      ++round;
      for (int i = 0; i < 100; ++i) {
        // Each round starts 37 keys further on and takes every seventh key: round 1 changes key37,
        // key44 and so on to key730. The steps reach 693 at most, less than 1000, so the 100 keys
        // are all different.
        std::string key = "key" + std::to_string((round * 37 + i * 7) % 1000);
        // The three kinds of value take turns: 34 whole numbers, 33 floats and 33 strings a round.
        if (i % 3 == 0)
          store->Set(key, round + i);
        else if (i % 3 == 1)
          store->Set(key, static_cast<float>(round) * 0.5f + static_cast<float>(i));
        else
          store->Set(key, "2026-12-27 16:15:" + std::to_string(round % 60) + "/" + std::to_string(i));
      }
      state.ResumeTiming();
      if (!store->Commit()) state.SkipWithError("commit failed");
    }
  }
  fs::remove_all(dir);
}
// Seven repetitions, of which only the aggregates are shown, since a single run that writes to
// disk can vary a good deal.
BENCHMARK(BM_PrefsCommit100ChangedKeys)->Unit(benchmark::kMicrosecond)->Repetitions(7)->DisplayAggregatesOnly(true);

// The commit a running game makes twice a second: a handful of countdowns in a store of the
// size a late save has.
void BM_PrefsCommitCountdowns(benchmark::State& state) {
  fs::path dir = MakeTempDir();
  {
    auto store = engine::SqlitePrefsStore::Open(dir);
    for (int i = 0; i < 600; ++i) store->Set("world1_key" + std::to_string(i), i);
    store->Commit();
    float t = 0;
    for (auto _ : state) {
      t += 0.5f;
      // The keys are 0, 83, 166 and so on to 498, all among the 600 already stored, so rows are
      // changed and none is added. t moves on each time so that the values differ. Here the Set
      // calls are part of the time.
      for (int i = 0; i < 7; ++i) store->Set("world1_key" + std::to_string(i * 83), t + static_cast<float>(i));
      if (!store->Commit()) state.SkipWithError("commit failed");
    }
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_PrefsCommitCountdowns)->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly(true);

// Has one field of each kind a scene file may have to fill: numbers, a colour, a vector, a list of
// references and a single reference.
class Bench : public engine::Behaviour {
 public:
  int seats = 4;
  float comfort = 1.5f;
  engine::Color tint;
  engine::Vector3 offset{0, 0, 0};
  // In the scene data these are paths: "Row_0/Bench_0/A" from a root of the scene, or just "Stone"
  // inside the prefab.
  std::vector<engine::Ref<engine::Transform>> points;
  engine::Ref<engine::GameObject> row;
  // The generated JSON uses these field names as its keys, so a field renamed here must be renamed
  // there too.
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(Bench, seats),  SW_FIELD(Bench, comfort), SW_FIELD(Bench, tint),
                      SW_FIELD(Bench, offset), SW_FIELD(Bench, points),  SW_FIELD(Bench, row)};
  }
};
SW_COMPONENT(Bench);

// The prefab gives it the id 1, and every instance in the scene overrides that with its own
// number.
class Marker : public engine::Component {
 public:
  std::string label;
  int id = 0;
  static constexpr auto Fields() { return std::tuple{SW_FIELD(Marker, label), SW_FIELD(Marker, id)}; }
};
SW_COMPONENT(Marker);

// 2,000 nodes: 20 rows, each a root with 21 plain benches (two points each) and 9 instances
// of a four-node prefab, with a reference in every bench.
void WriteGeneratedScene(const fs::path& root) {
  fs::create_directories(root / "scenes");
  fs::create_directories(root / "Prefabs");
  std::ofstream(root / "Prefabs/Grave.json")
      << R"({"name": "Grave", "components": [{"type": "Marker", "fields": {"label": "grave", "id": 1}}],
            "children": [{"name": "Stone", "transform": {"position": [0, 0.5, 0]}},
                         {"name": "Lock", "active": false},
                         {"name": "Board", "components": [{"type": "Bench", "fields": {"points": ["Stone"], "row": "."}}]}]})";
  std::string s = R"({"roots": [)";
  // Counted along with the text: a row is 1 root, 21 benches of 3 nodes and 9 graves of 4, which
  // makes 100, and 20 rows make 2000. The check at the end reports a change to the generator that
  // breaks this sum.
  int nodes = 0;
  for (int r = 0; r < 20; ++r) {
    std::string row = "Row_" + std::to_string(r);
    s += (r ? "," : "") + std::string(R"({"name": ")") + row + R"(", "layer": 10, "tag": "cemetery", "children": [)";
    ++nodes;
    for (int b = 0; b < 21; ++b) {
      std::string bench = "Bench_" + std::to_string(b);
      s += (b ? "," : "") + std::string(R"({"name": ")") + bench + R"(", "transform": {"position": [)" +
           std::to_string(b) + R"(, 0, )" + std::to_string(r) + R"(], "rotation": [0, 90, 0]},
            "components": [{"type": "Bench", "fields": {"seats": )" + std::to_string(b % 5) +
           R"(, "comfort": 2.5, "tint": "#806040", "offset": [0, 0.5, 1], "points": [")" + row + "/" + bench +
           "/A\", \"" + row + "/" + bench + R"(/B"], "row": ")" + row + R"("}},
                           {"type": "Marker", "fields": {"label": ")" + bench + R"(", "id": )" + std::to_string(b) + R"(}}],
            "children": [{"name": "A", "transform": {"position": [0, 0, 1]}}, {"name": "B", "transform": {"position": [0, 0, -1]}}]})";
      // The bench and its two points, A and B.
      nodes += 3;
    }
    for (int g = 0; g < 9; ++g) {
      // The comma can always come first, because the benches have already filled the start of the
      // list.
      s += R"(, {"prefab": "Prefabs/Grave", "name": "Grave_)" + std::to_string(g) + R"(", "transform": {"position": [)" +
           std::to_string(g) + R"(, 0, -2]},
              "overrides": [{"path": ".", "components": [{"type": "Marker", "fields": {"id": )" + std::to_string(g) + R"(}}]}]})";
      // The grave with its Stone, Lock and Board, which come from the prefab and not from this
      // text.
      nodes += 4;
    }
    s += "]}";
  }
  s += "]}";
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before an engine reads it.
  std::ofstream(root / "scenes/Generated.json") << s;
  std::ofstream(root / "scenes/Empty.json") << R"({"roots": []})";
  if (nodes != 2000) std::fprintf(stderr, "generated %d nodes, not 2000\n", nodes);
}

void BM_LoadScene2000Nodes(benchmark::State& state) {
  fs::path dir = MakeTempDir();
  WriteGeneratedScene(dir);
  {
    // The engine lives in this block so that it is gone before its resource directory is removed.
    engine::EngineConfig cfg;
    cfg.resourceRoot = dir;
    engine::Engine e(cfg);
    std::string err;
    size_t objects = 0;
    for (auto _ : state) {
      if (!engine::SceneManager::LoadSceneNow("Generated", &err)) {
        state.SkipWithError(err.c_str());
        break;
      }
      state.PauseTiming();
      // Must be read before the empty scene takes the place of the loaded one.
      objects = e.objectCount();
      engine::SceneManager::LoadSceneNow("Empty", &err);  // unloading is not part of a load
      state.ResumeTiming();
    }
    // Shown beside the time, so that a load which became fast by creating fewer objects is
    // noticed.
    state.counters["objects"] = static_cast<double>(objects);
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_LoadScene2000Nodes)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

// Loading and unloading a scene of N flat roots (a facility holds thousands): the time per
// root must not grow with N.
void BM_LoadFlatRoots(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  fs::path dir = MakeTempDir();
  fs::create_directories(dir / "scenes");
  {
    // This block frees the text, which is large at 400000 roots, before the engine is made. The
    // nodes lie 100 to a line: node 250 is at x = 50, z = 2.
    std::string s = R"({"roots": [)";
    for (int i = 0; i < n; ++i)
      s += (i ? "," : "") + std::string(R"({"name": "Node_)") + std::to_string(i) +
           R"(", "transform": {"position": [)" + std::to_string(i % 100) + ", 0, " + std::to_string(i / 100) + "]}}";
    s += "]}";
    std::ofstream(dir / "scenes/Flat.json") << s;
    std::ofstream(dir / "scenes/Empty.json") << R"({"roots": []})";
  }
  {
    engine::EngineConfig cfg;
    cfg.resourceRoot = dir;
    engine::Engine e(cfg);
    std::string err;
    for (auto _ : state) {
      if (!engine::SceneManager::LoadSceneNow("Flat", &err)) {
        state.SkipWithError(err.c_str());
        break;
      }
      engine::SceneManager::LoadSceneNow("Empty", &err);  // and unloading it
    }
    // The inverted rate is the time divided by n / 1,000,000, which gives microseconds per root.
    // With 100000 roots the value is 0.1, so half a second for loading and unloading shows as 5.
    state.counters["us_per_root"] = benchmark::Counter(
        static_cast<double>(n) * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  }
  fs::remove_all(dir);
}
// Each size is four times the one before, so a cost that grew with the square of N would show
// about four times the us_per_root. One iteration keeps the largest size bearable.
BENCHMARK(BM_LoadFlatRoots)->Arg(25000)->Arg(100000)->Arg(400000)->Unit(benchmark::kMillisecond)->Iterations(1);
}  // namespace

BENCHMARK_MAIN();
