/*
 * Checks that ParseRecord fills plain structs from JSON text and that WriteRecord produces text
 * that parses back to the same values. Each struct lists its members in a static Fields(), which
 * supplies the JSON keys and the names seen in error paths. A member whose key is absent or null
 * keeps its initializer, so the defaults in these structs are part of what is tested. On bad input
 * the result is empty and err holds the source name, the reason and a slash-separated path to the
 * value.
 */
#include <gtest/gtest.h>

#include "engine/data/Record.h"

using namespace engine;

namespace {
// JSON carries the number, not the name: 2 reads as Ticket, so renumbering changes what existing
// text means.
enum class ResourcesType { Money = 0, Diamond = 1, Ticket = 2, Coin = 3 };

struct Reward {
  ResourcesType type = ResourcesType::Money;
  // Non-zero, so an element that kept its default can be told from one that was merely zeroed.
  int count = 500;
  static constexpr auto Fields() { return std::tuple{SW_FIELD(Reward, type), SW_FIELD(Reward, count)}; }
};

struct Cell {
  float x = 2.0f;
  bool open = true;
  static constexpr auto Fields() { return std::tuple{SW_FIELD(Cell, x), SW_FIELD(Cell, open)}; }
};

struct Table {
  int level = 8;
  double speed = 10.0;
  float patience = 30.0f;
  std::string title = "none";
  std::vector<Reward> rewards;
  std::vector<std::vector<Cell>> grid;
  std::vector<int> ids;
  std::vector<std::string> tips;
  Reward first;
  Vector3 spot{0, 0, 0};
  Color tint = Color::White();
  uint8_t small = 0;
  int total = 0;  // filled in by the hook
  // total is absent from this list, so it has no JSON key and gets its value from OnAfterRead().
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(Table, level), SW_FIELD(Table, speed),   SW_FIELD(Table, patience),
                      SW_FIELD(Table, title), SW_FIELD(Table, rewards), SW_FIELD(Table, grid),
                      SW_FIELD(Table, ids),   SW_FIELD(Table, tips),    SW_FIELD(Table, first),
                      SW_FIELD(Table, spot),  SW_FIELD(Table, tint),    SW_FIELD(Table, small)};
  }
  // Needs rewards to be filled already. Clearing total first keeps a repeated call from adding to
  // the old sum.
  void OnAfterRead() {
    total = 0;
    for (const Reward& r : rewards) total += r.count;
  }
};
}  // namespace

TEST(Record, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
  std::string err;
  // level and patience are missing and speed is null; all three must end up with the struct's
  // defaults.
  auto t = ParseRecord<Table>(R"({
    "title": "Morgue", "unknown": {"deep": [1, 2]}, "speed": null,
    "rewards": [{"type": 2, "count": 3}, {"type": 1}, {}],
    "grid": [[{"x": 1.5}], [], [{"open": false}, {"x": -4}]],
    "ids": [1, 2.0, -3], "tips": ["a", "b"], "first": {"count": 7},
    "spot": [1, 2, 3], "tint": "#FF800080", "small": 255
  })",
                                  "GameData/table.json", err);
  ASSERT_TRUE(t) << err;
  EXPECT_EQ(t->level, 8);
  EXPECT_EQ(t->speed, 10.0);
  EXPECT_EQ(t->patience, 30.0f);
  EXPECT_EQ(t->title, "Morgue");
  ASSERT_EQ(t->rewards.size(), 3u);
  EXPECT_EQ(t->rewards[0].type, ResourcesType::Ticket);
  EXPECT_EQ(t->rewards[1].type, ResourcesType::Diamond);
  EXPECT_EQ(t->rewards[1].count, 500);
  EXPECT_EQ(t->rewards[2].count, 500);
  // 3 + 500 + 500: the second and third elements have no count and contribute the default.
  EXPECT_EQ(t->total, 1003);  // the hook saw every element
  ASSERT_EQ(t->grid.size(), 3u);
  EXPECT_EQ(t->grid[0][0].x, 1.5f);
  EXPECT_TRUE(t->grid[0][0].open);
  EXPECT_TRUE(t->grid[1].empty());
  EXPECT_FALSE(t->grid[2][0].open);
  EXPECT_EQ(t->grid[2][0].x, 2.0f);
  // 2.0 passes as an integer because it has no fraction; 2.5 is refused in the error cases below.
  EXPECT_EQ(t->ids, (std::vector<int>{1, 2, -3}));
  EXPECT_EQ(t->first.count, 7);
  EXPECT_EQ(t->first.type, ResourcesType::Money);
  EXPECT_EQ(t->spot, Vector3(1, 2, 3));
  // "#FF800080" splits into FF, 80, 00, 80, and hex 80 is 128, so green and alpha are both
  // 128/255.
  EXPECT_EQ(t->tint, Color(1.0f, 128 / 255.0f, 0, 128 / 255.0f));
  // The largest uint8_t; 256 is the out-of-range case below.
  EXPECT_EQ(t->small, 255);

  // What is written reads back the same.
  auto again = ParseRecord<Table>(WriteRecord(*t), "again", err);
  ASSERT_TRUE(again) << err;
  // Comparing the text covers the members in Fields() without needing an operator== on Table.
  EXPECT_EQ(WriteRecord(*again), WriteRecord(*t));
  // The written text has no total, so this value was summed again from the rewards read back.
  EXPECT_EQ(again->total, 1003);
}

TEST(Record, ErrorsNameTheSourceAndWhereTheyAre) {
  struct Case {
    const char* json;
    const char* error;
  };
  // Byte positions count from 1 and may lie just past the end: the first text has 12 bytes and
  // fails at 13. Array indices in paths count from 0, so /rewards/3/count is the fourth reward.
  // 3000000000 is a whole number but exceeds the int limit of 2147483647.
  const std::vector<Case> cases = {
      {R"({"level": 1,)", "table.json: JSON parse error at byte 13"},
      {"[1, 2", "table.json: JSON parse error at byte 6"},
      {R"([])", "table.json: expected an object, found array at /"},
      {R"({"level": "8"})", "table.json: expected an integer, found string at /level"},
      {R"({"level": 2.5})", "table.json: expected an integer, found 2.5 at /level"},
      {R"({"level": 3000000000})", "table.json: number out of range at /level"},
      {R"({"small": 256})", "table.json: number out of range at /small"},
      {R"({"rewards": [{}, {}, {}, {"count": true}]})", "table.json: expected an integer, found boolean at /rewards/3/count"},
      {R"({"grid": [[], [{"x": 1}, {"x": "far"}]]})", "table.json: expected a number, found string at /grid/1/1/x"},
      {R"({"ids": [1, "2"]})", "table.json: expected an integer, found string at /ids/1"},
      {R"({"rewards": {"type": 1}})", "table.json: expected an array, found object at /rewards"},
      {R"({"spot": [1, 2]})", "table.json: expected an array of 3 numbers, found [1,2] at /spot"},
      {R"({"spot": [1, "y", 3]})", "table.json: expected a number, found string at /spot/1"},
      {R"({"tint": "#12345"})", "table.json: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"#12345\" at /tint"},
      {R"({"tint": "#GG0000"})", "table.json: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"#GG0000\" at /tint"},
      {R"({"first": {"type": 1.5}})", "table.json: expected an integer, found 1.5 at /first/type"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    std::string err;
    EXPECT_FALSE(ParseRecord<Table>(c.json, "table.json", err));
    // Compares just the beginning, so a parse error may go on with further detail after the byte
    // position.
    EXPECT_EQ(err.substr(0, std::string(c.error).size()), c.error);
  }
}

TEST(Record, VectorsAndRotations) {
  struct Pose {
    Vector2 anchor{0.5f, 0.5f};
    Vector4 margins{0, 0, 0, 0};
    // Read from three angles in degrees, not from four quaternion components.
    Quaternion turn;
    std::vector<Vector3> points;
    static constexpr auto Fields() {
      return std::tuple{SW_FIELD(Pose, anchor), SW_FIELD(Pose, margins), SW_FIELD(Pose, turn), SW_FIELD(Pose, points)};
    }
  };
  std::string err;
  auto p = ParseRecord<Pose>(R"({"margins": [1, 2, 3, 4], "turn": [0, 90, 0], "points": [[0, 0, 1], [2, 0, 0]]})", "pose", err);
  ASSERT_TRUE(p) << err;
  EXPECT_EQ(p->anchor, Vector2(0.5f, 0.5f));
  EXPECT_EQ(p->margins, Vector4(1, 2, 3, 4));
  EXPECT_LT(glm::length(p->turn * Vector3(0, 0, 1) - Vector3(1, 0, 0)), 1e-5f);  // yaw 90 turns forward to +X
  ASSERT_EQ(p->points.size(), 2u);
  EXPECT_EQ(p->points[1], Vector3(2, 0, 0));
  auto back = ParseRecord<Pose>(WriteRecord(*p), "pose", err);
  ASSERT_TRUE(back) << err;
  // The rotation passes through angles and back, which costs some float precision, so the
  // remaining angle is measured instead of testing equality.
  EXPECT_LT(Angle(back->turn, p->turn), 1e-3f);
  EXPECT_FALSE(ParseRecord<Pose>(R"({"turn": [0, 90, 0, 1]})", "pose", err));
  EXPECT_EQ(err, "pose: expected an array of 3 numbers, found [0,90,0,1] at /turn");
}

TEST(Record, ColoursAsArraysOrHex) {
  struct Tinted {
    Color c;
    static constexpr auto Fields() { return std::tuple{SW_FIELD(Tinted, c)}; }
  };
  struct Case {
    const char* json;
    Color expected;
  };
  // Three numbers or six hex digits leave alpha at 1; a fourth number or an eighth digit pair
  // position sets it. Hex digits may mix upper and lower case.
  const std::vector<Case> cases = {
      {R"({"c": [0.5, 0.25, 1]})", Color(0.5f, 0.25f, 1, 1)},
      {R"({"c": [0, 0, 0, 0]})", Color(0, 0, 0, 0)},
      {R"({"c": "#000000"})", Color(0, 0, 0, 1)},
      {R"({"c": "#ffFFff00"})", Color(1, 1, 1, 0)},
  };
  for (const Case& c : cases) {
    std::string err;
    auto t = ParseRecord<Tinted>(c.json, "c", err);
    ASSERT_TRUE(t) << err;
    EXPECT_EQ(t->c, c.expected) << c.json;
  }
}
