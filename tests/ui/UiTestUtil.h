#pragma once
// Helpers for UI tests: a screen-space canvas, rectangles, and pointer input fed the way the
// window or a script would feed it (before each frame's UI pass).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

class QueuedInput : public engine::InputSource {
 public:
  void Push(std::function<void(engine::InputState&)> fn) { next_.push_back(std::move(fn)); }
  void Feed(engine::Engine&, engine::InputState& input, double) override {
    auto batch = std::move(next_);
    next_.clear();
    for (auto& fn : batch) fn(input);
  }

 private:
  std::vector<std::function<void(engine::InputState&)>> next_;
};

// An engine with a 540 x 960 screen and a pointer the test drives.
struct UiFixture {
  engine::Engine engine;
  std::shared_ptr<QueuedInput> input = std::make_shared<QueuedInput>();

  UiFixture() { engine.SetInputSource(input); }

  void Step() { engine.Frame(1.0 / 60.0); }
  void Down(engine::Vector2 p, int finger = 0) {
    input->Push([=](engine::InputState& in) { in.TouchDown(finger, p); });
    Step();
  }
  void Move(engine::Vector2 p, int finger = 0) {
    input->Push([=](engine::InputState& in) { in.TouchMove(finger, p); });
    Step();
  }
  void Up(engine::Vector2 p, int finger = 0) {
    input->Push([=](engine::InputState& in) { in.TouchUp(finger, p); });
    Step();
  }
  void Tap(engine::Vector2 p) {
    Down(p);
    Up(p);
  }
};

inline engine::Canvas* MakeCanvas(const std::string& name = "Canvas") {
  auto* go = engine::GameObject::Create(name);
  return go->AddComponent<engine::Canvas>();
}

inline engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent,
                                       engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                                       engine::Vector2 pos, engine::Vector2 size,
                                       engine::Vector2 pivot = {0.5f, 0.5f}) {
  auto* rt = engine::RectTransform::Create(name, parent);
  rt->SetPivot(pivot);
  rt->SetLayoutValues(anchorMin, anchorMax, pos, size);
  return rt;
}

// The world (screen pixel) rectangle covered by a RectTransform.
inline engine::Rect WorldRect(const engine::RectTransform* rt) {
  auto c = rt->GetWorldCorners();
  return engine::Rect::MinMax(c[0].x, c[0].y, c[2].x, c[2].y);
}

}  // namespace uitest
