#pragma once
// The banner beside the HUD's task button: an accepted task's text (status 1), a finished one's
// (2), the batch ready to claim (3), or nothing (4). Each status has its own icon and background.
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class TaskTips : public engine::Behaviour {
 public:
  static constexpr int kHidden = 4;

  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Image> tipsBg;
  engine::Ref<engine::Text> taskDes;
  // Sprites by status minus 1, for statuses 1 to 3.
  std::vector<std::string> bgIcons;
  std::vector<std::string> bgSprites;

  void UpdateStatus(int status, const std::string& text);
  int Status() const { return status_; }

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(TaskTips, icon), SW_FIELD(TaskTips, tipsBg), SW_FIELD(TaskTips, taskDes),
                      SW_FIELD(TaskTips, bgIcons), SW_FIELD(TaskTips, bgSprites)};
  }

 private:
  int status_ = 0;
};
