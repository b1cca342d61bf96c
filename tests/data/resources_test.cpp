/*
 * Checks how Resources turns a name without extension into a file below the configured root, and
 * what it reports when that fails. Each test writes its own files into a temporary directory, then
 * builds an Engine whose config points there; the static Resources calls work against that engine.
 * Names that lead out of the root give no text and log a warning, while a name that is just
 * missing gives no text quietly.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "data/TempDir.h"
#include "engine/core/Engine.h"
#include "engine/data/Resources.h"
#include "engine/platform/Log.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
// Creates missing parent directories first, since ofstream does not. The stream is a temporary, so
// the file is flushed and closed when the statement ends and can be read straight away. Binary
// mode keeps newlines as single bytes, which the byte position in a later test relies on.
void Write(const fs::path& p, const std::string& s) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << s;
}

struct Rec {
  int id = 0;
  std::string text;
  static constexpr auto Fields() { return std::tuple{SW_FIELD(Rec, id), SW_FIELD(Rec, text)}; }
};
}  // namespace

TEST(Resources, PathsThatLeaveTheRootAreRefused) {
  TempDir tmp;
  const fs::path root = tmp / "data";
  Write(root / "game_data.json", "{\"inside\":1}");
  Write(root / "GameData/game_scene_data_1.json", "{\"world\":1}");
  Write(root / "notes.txt", "plain text");
  // This file and hidden.json really exist, so an empty result for them can't be explained by a
  // missing target.
  Write(tmp / "secret.json", "{\"secret\":true}");
  Write(tmp / "outside/hidden.json", "{\"hidden\":true}");
  fs::create_symlink(tmp / "secret.json", root / "escape.json");
  fs::create_symlink(root / "game_data.json", root / "alias.json");
  fs::create_directory_symlink(tmp / "outside", root / "linked");
  fs::create_directory_symlink(root / "GameData", root / "Shortcut");

  EngineConfig cfg;
  cfg.resourceRoot = root;
  Engine e(cfg);
  struct Case {
    // A std::string, because one case contains a NUL character.
    std::string path;
    const char* expected;  // null: refused or missing
    bool warns;
  };
  // "GameData/../../secret" steps back to the root and then out of it; "GameData/.." ends on the
  // root itself and is refused too. The explicit length 11 covers nine letters, the NUL and the x;
  // without it the string would end at the NUL and name the existing game_data.
  const std::vector<Case> cases = {
      {"game_data", "{\"inside\":1}", false},
      {"/game_data", nullptr, true},  // absolute, even if the name exists below the root
      {"./game_data", "{\"inside\":1}", false},
      {"GameData/game_scene_data_1", "{\"world\":1}", false},
      {"notes", "plain text", false},
      {"alias", "{\"inside\":1}", false},  // a link that stays inside is fine
      {"Shortcut/game_scene_data_1", "{\"world\":1}", false},
      {"missing", nullptr, false},
      {(tmp / "secret").string(), nullptr, true},
      {"../secret", nullptr, true},
      {"GameData/../../secret", nullptr, true},
      {"GameData/..", nullptr, true},
      {"escape", nullptr, true},
      {"linked/hidden", nullptr, true},
      {"", nullptr, true},
      {std::string("game_data\0x", 11), nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // A new capture per case, so a warning from an earlier path can't satisfy this one.
    LogCapture log;
    auto text = Resources::LoadText(c.path);
    if (c.expected) {
      ASSERT_TRUE(text);
      EXPECT_EQ(*text, c.expected);
    } else {
      EXPECT_FALSE(text);
    }
    EXPECT_EQ(log.Contains("refused", LogLevel::Warn), c.warns);
  }
}

TEST(Resources, JsonAndRecordErrorsNameTheResource) {
  TempDir tmp;
  // The newline is byte 10 and the closing brace, where a value should be, is byte 20.
  Write(tmp / "Tables/broken.json", "{\"id\": 1,\n \"text\": }");
  Write(tmp / "Tables/wrong.json", "{\"id\": \"one\"}");
  Write(tmp / "Tables/good.json", "{\"id\": 4, \"text\": \"four\", \"extra\": [1]}");
  EngineConfig cfg;
  cfg.resourceRoot = tmp.path();
  Engine e(cfg);

  std::string err;
  EXPECT_FALSE(Resources::LoadJson("Tables/broken", &err));
  EXPECT_NE(err.find("Tables/broken.json: JSON parse error at byte 20"), std::string::npos) << err;
  EXPECT_FALSE(Resources::LoadJson("Tables/none", &err));
  // err is reused from the previous failure, so this exact match also shows that the old message
  // was replaced and not added to.
  EXPECT_EQ(err, "Tables/none.json: no such resource");
  EXPECT_FALSE(Resources::LoadRecord<Rec>("Tables/wrong", &err));
  EXPECT_EQ(err, "Tables/wrong.json: expected an integer, found string at /id");
  auto good = Resources::LoadRecord<Rec>("Tables/good", &err);
  ASSERT_TRUE(good);
  EXPECT_EQ(good->id, 4);
  EXPECT_EQ(good->text, "four");
}
