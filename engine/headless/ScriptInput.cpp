/*
 * Turns a text script into a time-sorted list of input events and replays it into the engine. Load
 * checks the file and hands its text to Parse, which expands each line into one or more elementary
 * events. Feed applies the events that are due and moves a cursor forward; the cursor never goes
 * back, so a script plays once. Tap, drag and key give their release a slightly later time, and
 * Feed spreads such edges over separate frames.
 */
#include "engine/headless/ScriptInput.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

namespace {
// The whole token must be a number: "12px" stops short of the end and fails, and so does a leading
// plus sign. Comparing `out` with itself rejects NaN.
bool ParseNumber(const std::string& s, double& out) {
  const char* b = s.data();
  const char* e = b + s.size();
  auto r = std::from_chars(b, e, out);
  return r.ec == std::errc() && r.ptr == e && out == out;
}
}  // namespace

std::shared_ptr<ScriptInput> ScriptInput::Parse(const std::string& text, std::string& error) {
  auto script = std::make_shared<ScriptInput>();
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  // A tap releases one frame later; a tiny time step puts the release after the press.
  constexpr double kRelease = 1e-6;
  while (std::getline(in, line)) {
    ++lineNo;
    // Everything from the first # is cut, so a comment may follow an action, and a line left
    // without words is skipped.
    if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::istringstream ls(line);
    std::vector<std::string> w;
    for (std::string t; ls >> t;) w.push_back(t);
    if (w.empty()) continue;
    // The returned null converts to the function's pointer type, and the events parsed so far go
    // away with `script`.
    auto fail = [&](const std::string& why) {
      error = "line " + std::to_string(lineNo) + ": " + why;
      return nullptr;
    };
    double t;
    if (!ParseNumber(w[0], t) || t < 0) return fail("bad time '" + w[0] + "'");
    if (w.size() < 2) return fail("missing action");
    const std::string& a = w[1];
    std::vector<double> n;
    // Demands exactly `count` arguments after the action word, so extra ones fail just as missing
    // ones do.
    auto numbers = [&](size_t count) {
      if (w.size() != 2 + count) return false;
      n.assign(count, 0);
      for (size_t i = 0; i < count; ++i)
        if (!ParseNumber(w[2 + i], n[i])) return false;
      return true;
    };
    auto at = [&](double time, Kind k, Vector2 p = {0, 0}) {
      script->events_.push_back(Event{time, k, p});
    };
    if (a == "tap") {
      if (!numbers(2)) return fail("tap needs X Y");
      Vector2 p(static_cast<float>(n[0]), static_cast<float>(n[1]));
      at(t, Kind::Down, p);
      at(t + kRelease, Kind::Up, p);
    } else if (a == "down" || a == "move" || a == "up") {
      if (!numbers(2)) return fail(a + " needs X Y");
      Vector2 p(static_cast<float>(n[0]), static_cast<float>(n[1]));
      at(t, a == "down" ? Kind::Down : a == "move" ? Kind::Move : Kind::Up, p);
    } else if (a == "drag") {
      if (!numbers(5) || n[4] <= 0) return fail("drag needs X1 Y1 X2 Y2 SECONDS (seconds > 0)");
      Vector2 p0(static_cast<float>(n[0]), static_cast<float>(n[1]));
      Vector2 p1(static_cast<float>(n[2]), static_cast<float>(n[3]));
      // The path is cut into ten equal moves. "2.0 drag 100 100 300 100 0.5" moves to x = 120 at
      // about 2.05 and reaches 300 at 2.5, just before the release.
      constexpr int kSteps = 10;
      at(t, Kind::Down, p0);
      for (int i = 1; i <= kSteps; ++i) {
        float f = static_cast<float>(i) / kSteps;
        at(t + n[4] * f, Kind::Move, p0 + (p1 - p0) * f);
      }
      at(t + n[4] + kRelease, Kind::Up, p1);
    } else if (a == "key" || a == "keydown" || a == "keyup") {
      if (w.size() != 3) return fail(a + " needs a key name");
      auto k = KeyCodeFromName(w[2]);
      if (!k) return fail("unknown key '" + w[2] + "'");
      // "key" passes both of these tests and yields two events, while "keydown" and "keyup" yield
      // one each. Only the full press needs its release shifted by kRelease.
      if (a != "keyup") {
        script->events_.push_back(Event{t, Kind::KeyDown, {0, 0}, *k});
      }
      if (a != "keydown") {
        script->events_.push_back(Event{a == "key" ? t + kRelease : t, Kind::KeyUp, {0, 0}, *k});
      }
    } else if (a == "wheel") {
      if (!numbers(1)) return fail("wheel needs a value");
      script->events_.push_back(Event{t, Kind::Wheel, {0, 0}, KeyCode::None, static_cast<float>(n[0])});
    } else if (a == "focus" || a == "pause") {
      if (!numbers(1) || (n[0] != 0 && n[0] != 1)) return fail(a + " needs 0 or 1");
      script->events_.push_back(
          Event{t, a == "focus" ? Kind::Focus : Kind::Pause, {0, 0}, KeyCode::None, static_cast<float>(n[0])});
    } else if (a == "quit") {
      if (w.size() != 2) return fail("quit takes no arguments");
      at(t, Kind::Quit);
    } else {
      return fail("unknown action '" + a + "'");
    }
  }
  // Lines may come in any time order, and a drag can overlap the lines after it. A stable sort
  // keeps events of equal time in script order, so a "move" written after a "down" at the same
  // time still follows it.
  std::stable_sort(script->events_.begin(), script->events_.end(),
                   [](const Event& x, const Event& y) { return x.time < y.time; });
  return script;
}

std::shared_ptr<ScriptInput> ScriptInput::Load(const std::string& path, std::string& error) {
  // A device or a pipe would be read for ever, a directory reads as an empty script.
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(status)) {
    error = "cannot read " + path;
    return nullptr;
  }
  if (!std::filesystem::is_regular_file(status)) {
    error = path + ": not a regular file";
    return nullptr;
  }
  // The size is bounded before a buffer of that length is allocated below.
  const uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec || size > kMaxFileBytes) {
    error = path + ": larger than " + std::to_string(kMaxFileBytes / (1024 * 1024)) + " MiB";
    return nullptr;
  }
  std::ifstream f(path, std::ios::binary);
  if (!f) {
    error = "cannot read " + path;
    return nullptr;
  }
  std::string text(static_cast<size_t>(size), '\0');
  f.read(text.data(), static_cast<std::streamsize>(size));
  // The read may deliver fewer bytes than the size reported above; the unused zero bytes are cut
  // off so that Parse does not see them.
  text.resize(static_cast<size_t>(f.gcount()));
  auto s = Parse(text, error);
  if (!s) error = path + ": " + error;
  return s;
}

void ScriptInput::Feed(Engine& engine, InputState& input, double now) {
  // One edge per key or pointer per frame, so a press and its release land in different frames.
  bool pointerEdge = false;
  std::vector<KeyCode> keysTouched;
  // The small tolerance keeps an event from slipping a frame when `now`, a floating-point time,
  // lands a hair below the event's time.
  while (next_ < events_.size() && events_[next_].time <= now + 1e-9) {
    const Event& e = events_[next_];
    bool isPointerEdge = e.kind == Kind::Down || e.kind == Kind::Up;
    bool isKey = e.kind == Kind::KeyDown || e.kind == Kind::KeyUp;
    // A second edge ends the whole loop instead of being skipped, so later events wait behind it
    // and the order holds. A tap at 0.5 presses in one call; even if that call's time is already
    // past 0.500001, the release goes out in the next one.
    if (isPointerEdge && pointerEdge) break;
    if (isKey && std::find(keysTouched.begin(), keysTouched.end(), e.key) != keysTouched.end()) break;
    switch (e.kind) {
      case Kind::Down:
        // The mouse is moved before the button changes, so the press belongs to the scripted point
        // and not to the previous one.
        input.MouseMove(e.pos);
        input.TouchDown(0, e.pos);
        input.MouseButton(0, true);
        break;
      case Kind::Move:
        input.MouseMove(e.pos);
        input.TouchMove(0, e.pos);
        break;
      case Kind::Up:
        input.MouseMove(e.pos);
        input.TouchUp(0, e.pos);
        input.MouseButton(0, false);
        break;
      case Kind::KeyDown: input.Key(e.key, true); break;
      case Kind::KeyUp: input.Key(e.key, false); break;
      case Kind::Wheel: input.MouseWheel(e.value); break;
      case Kind::Focus: engine.SetFocus(e.value != 0); break;
      case Kind::Pause: engine.SetPause(e.value != 0); break;
      case Kind::Quit: engine.Quit(); break;
    }
    if (isPointerEdge) pointerEdge = true;
    if (isKey) keysTouched.push_back(e.key);
    ++next_;
  }
}

}  // namespace engine
