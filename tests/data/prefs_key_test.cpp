/*
 * Checks that preferences written and read through a PrefsKey behave as they do through its plain
 * name. One test feeds the same random operations to a simple model and to a real store, then
 * compares values, dirty state and commits. The other holds one key while its entry is deleted and
 * the engine's store is replaced, since nothing a key remembers may outlive the entry or store it
 * came from.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "data/TempDir.h"
#include "engine/core/Engine.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/PrefsKey.h"
#include "engine/data/PrefsStore.h"
#include "engine/data/SqlitePrefsStore.h"

using namespace engine;

namespace {
// Keeps what each commit would write: the keys listed as changed and whether all went first.
struct RecordingStore : PrefsStore {
  std::vector<std::pair<std::set<std::string, std::less<>>, bool>> commits;
  // The batch is copied before the base commit runs, because that commit ends it.
  bool Commit() override {
    commits.emplace_back(changed_, cleared_);
    return PrefsStore::Commit();
  }
};

// What the store does, written the plain way: every write looks its key up.
struct Model {
  std::map<std::string, PrefsStore::Value, std::less<>> values;
  std::set<std::string, std::less<>> changed;
  bool cleared = false, dirty = false;
  std::vector<std::pair<std::set<std::string, std::less<>>, bool>> commits;
  const PrefsStore::Value* Find(const std::string& k) const {
    auto it = values.find(k);
    return it == values.end() ? nullptr : &it->second;
  }
  void Set(const std::string& k, const PrefsStore::Value& v) {
    auto it = values.find(k);
    // An equal value is no change, and equality here is that of the variant. Int 0 and 0.0f differ
    // by type, so that write counts; -0.0f equals 0.0f, so the stored zero keeps its sign; NaN
    // never equals itself, so writing it again counts each time.
    if (it != values.end() && it->second == v) return;
    values[k] = v;
    changed.insert(k);
    dirty = true;
  }
  void Delete(const std::string& k) {
    if (values.erase(k) == 0) return;
    changed.insert(k);
    dirty = true;
  }
  void DeleteAll() {
    // With no values there can still be work: deleting the last key leaves it in `changed`, and
    // clearing then replaces that entry with the `cleared` flag.
    if (values.empty() && changed.empty()) return;
    values.clear();
    changed.clear();
    cleared = dirty = true;
  }
  void Commit() {
    // Recorded even when nothing is pending, so empty commits are compared as well.
    commits.emplace_back(changed, cleared);
    changed.clear();
    cleared = dirty = false;
  }
};

// Values are compared as text because == would be wrong twice: NaN would differ from itself, and
// -0.0f would pass for 0.0f.
std::string Show(const PrefsStore::Value* v) {
  if (!v) return "missing";
  if (const int* i = std::get_if<int>(v)) return "int " + std::to_string(*i);
  if (const float* f = std::get_if<float>(v)) return std::signbit(*f) ? "float -" + std::to_string(-*f) : "float " + std::to_string(*f);
  return "string " + std::get<std::string>(*v);
}
}  // namespace

// A store takes a random stream of writes (through remembering keys and plain keys), deletes and
// commits, and so does the plain model: they must hold, list and commit the same at every step.
TEST(PrefsKey, WritesThroughARememberingKeyAreThoseOfThePlainKey) {
  const std::vector<std::string> names = {"1reward_Ads_VIPenableData", "1reward_Ads_VIPrecordData", "money",
                                          "Data_DiamonsUnlock", "a", "b"};
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<PrefsStore::Value> values = {0, 1, 0.0f, -0.0f, 0.5f, nan, std::string("x"), std::string()};
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 rng(seed);
    Model plain;
    RecordingStore keyed;
    // The keys live through all 400 steps, so what they remember has to survive deletes, clears
    // and commits.
    std::vector<PrefsKey> keys;
    for (const auto& n : names) keys.emplace_back(n);
    for (int step = 0; step < 400; ++step) {
      const size_t k = rng() % names.size();
      const PrefsStore::Value& v = values[rng() % values.size()];
      // Out of 20 draws, 14 write through the key with Set and 2 more use SetFloat for floats.
      // Clearing needs a second draw, which makes it about 1 step in 80.
      switch (rng() % 20) {
        case 0: plain.Commit(), keyed.Commit(); break;
        case 1: plain.Delete(names[k]), keyed.Delete(names[k]); break;
        case 2:
          if (rng() % 4 == 0) plain.DeleteAll(), keyed.DeleteAll();
          break;
        case 3: plain.Set(names[k], v), keyed.Set(names[k], v); break;  // the plain key on the keyed store too
        case 4:
        case 5:
          plain.Set(names[k], v);
          if (const float* f = std::get_if<float>(&v)) keyed.SetFloat(keys[k], *f);
          else keyed.Set(keys[k], v);
          break;
        default: plain.Set(names[k], v), keyed.Set(keys[k], v); break;
      }
      ASSERT_EQ(plain.dirty, keyed.dirty()) << step;
      ASSERT_EQ(plain.values.size(), keyed.size()) << step;
      for (size_t i = 0; i < names.size(); ++i) {
        // All the names are read after each step, not just the one touched, both through the key
        // and by name.
        ASSERT_EQ(Show(plain.Find(names[i])), Show(keyed.Find(keys[i]))) << step << " " << names[i];
        ASSERT_EQ(Show(plain.Find(names[i])), Show(keyed.Find(names[i]))) << step << " " << names[i];
      }
    }
    // Closes the last batch, so that changes still pending are compared too.
    plain.Commit(), keyed.Commit();
    ASSERT_EQ(plain.commits, keyed.commits);
  }
}

TEST(PrefsKey, AKeyFollowsTheStoreThatTakesOver) {
  TempDir dir;
  const PrefsKey timer("1reward_Ads_SpeedFastenableData");
  Engine e;
  PlayerPrefs::SetFloat(timer, 3.5f);
  EXPECT_EQ(PlayerPrefs::GetFloat(timer.name()), 3.5f);
  {
    auto s = SqlitePrefsStore::Open(dir.path());
    s->Set(timer.name(), 7.25f);
    ASSERT_TRUE(s->Commit());
  }
  // The key has already been used with the first store, where its value was 3.5. Reading 7.25
  // shows that it looks in the new one.
  e.SetPrefsStore(SqlitePrefsStore::Open(dir.path()));
  EXPECT_EQ(PlayerPrefs::GetFloat(timer), 7.25f);
  PlayerPrefs::SetFloat(timer, 8.0f);
  // Deleted by name, so the key object takes no part in it and must still find the entry gone.
  PlayerPrefs::DeleteKey(timer.name());
  EXPECT_EQ(PlayerPrefs::GetFloat(timer, -1.0f), -1.0f);
  PlayerPrefs::SetInt(timer, 4);  // a new entry after the old one went
  EXPECT_EQ(PlayerPrefs::GetInt(timer.name()), 4);
  EXPECT_EQ(PlayerPrefs::GetFloat(timer, -1.0f), 4.0f);  // a number reads whatever its type
  PlayerPrefs::SetFloat(timer, 9.5f);
  PlayerPrefs::Save();
  // The new store is opened before the old one is replaced, so it can see only what Save() wrote.
  e.SetPrefsStore(SqlitePrefsStore::Open(dir.path()));
  EXPECT_EQ(PlayerPrefs::GetFloat(timer), 9.5f);
}
