#pragma once
// The description of a managed panel: its name, resource path, whether it goes on the back
// stack and how it is shown.
#include <optional>
#include <string>
#include <utility>

#include "ui/UIShowType.h"

class UIType {
 public:
  // Without a name, the name is the part of the path after its last "/".
  UIType(std::string path, std::optional<std::string> name, bool isIntoStack, UIShowType showType)
      : Path(std::move(path)), IsIntoStack(isIntoStack), ShowType(showType) {
    if (name) {
      Name = std::move(*name);
    } else {
      const size_t slash = Path.rfind('/');
      Name = slash == std::string::npos ? Path : Path.substr(slash + 1);
    }
  }
  UIType(std::string name, bool isIntoStack, UIShowType showType)
      : Name(std::move(name)), IsIntoStack(isIntoStack), ShowType(showType) {}

  std::string Name;
  std::string Path;  // empty when the panel is not loaded by path
  bool IsIntoStack = false;
  UIShowType ShowType = UIShowType::Normal;
};
