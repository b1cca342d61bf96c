// Rows whose type tag and value disagree, as a save edited by hand leaves them: a number is read
// as the number it is, whatever the tag.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <string>

#include "data/TempDir.h"
#include "engine/core/Engine.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/SqlitePrefsStore.h"

using namespace engine;

namespace {
void Exec(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* err = nullptr;
  const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
  const std::string why = err ? err : "";
  sqlite3_free(err);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << why;
}

struct Retyped {
  const char* type;   // the row's tag
  const char* value;  // an SQL literal
  int asInt;          // GetInt(key, -7)
  float asFloat;      // GetFloat(key, -7)
};
}  // namespace

TEST(PrefsRetyped, ANumberReadsAsItselfWhateverItsTag) {
  const int max = std::numeric_limits<int>::max(), min = std::numeric_limits<int>::min();
  const Retyped cases[] = {
      {"int", "1", 1, 1.0f},                // as written by the game
      {"string", "'1'", 1, 1.0f},           // the tutorial flag retyped as text
      {"float", "1.0", 1, 1.0f},            // ... as a float
      {"int", "'1'", 1, 1.0f},              // the tag kept, the value text
      {"int", "1.0", 1, 1.0f},              // the tag kept, the value a float
      {"string", "' 42 '", 42, 42.0f},      // spaces round a number
      {"string", "'+5'", 5, 5.0f},
      {"string", "'-3.75'", -3, -3.75f},    // toward zero
      {"float", "2.9", 2, 2.9f},
      {"string", "'2147483648'", max, 2147483648.0f},  // past int: the nearest int
      {"float", "-1e20", min, -1e20f},
      {"string", "'yes'", -7, -7.0f},       // not a number: the default
      {"string", "''", -7, -7.0f},
      {"string", "'1x'", -7, -7.0f},
      {"string", "'nan'", -7, std::numeric_limits<float>::quiet_NaN()},
      {"bogus", "12", 12, 12.0f},           // an unknown tag over a whole number
  };
  TempDir dir;
  {
    auto s = SqlitePrefsStore::Open(dir.path());
    s->Set("seed", 0);
    ASSERT_TRUE(s->Commit());
  }
  const auto file = dir.path() / SqlitePrefsStore::kFileName;
  for (size_t i = 0; i < std::size(cases); ++i)
    Exec(file, "INSERT INTO prefs (key, type, value) VALUES ('k" + std::to_string(i) + "', '" + cases[i].type +
                   "', " + cases[i].value + ")");
  Engine e;
  e.SetPrefsStore(SqlitePrefsStore::Open(dir.path()));
  for (size_t i = 0; i < std::size(cases); ++i) {
    const std::string key = "k" + std::to_string(i);
    SCOPED_TRACE(std::string(cases[i].type) + " " + cases[i].value);
    EXPECT_EQ(PlayerPrefs::GetInt(key, -7), cases[i].asInt);
    const float f = PlayerPrefs::GetFloat(key, -7.0f);
    if (std::isnan(cases[i].asFloat))
      EXPECT_TRUE(std::isnan(f));
    else
      EXPECT_FLOAT_EQ(f, cases[i].asFloat);
    EXPECT_TRUE(PlayerPrefs::HasKey(key));
  }
}

TEST(PrefsRetyped, ANumberSetInMemoryReadsAsTheOtherType) {
  Engine e;
  PlayerPrefs::SetString("text", "17");
  PlayerPrefs::SetFloat("float", 3.5f);
  PlayerPrefs::SetInt("int", 9);
  EXPECT_EQ(PlayerPrefs::GetInt("text"), 17);
  EXPECT_EQ(PlayerPrefs::GetInt("float"), 3);
  EXPECT_EQ(PlayerPrefs::GetFloat("int"), 9.0f);
  EXPECT_EQ(PlayerPrefs::GetIntIn("text", 0, 0, 10), 10);
  // Numbers are not text: a string read of a number still gives the default.
  EXPECT_EQ(PlayerPrefs::GetString("int", "d"), "d");
}
