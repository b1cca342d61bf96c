#pragma once
#include <string>
#include <vector>

namespace stillwater {

// The whole program behind main(): returns the process exit status.
int RunApp(const std::vector<std::string>& args, const std::string& exePath);

}  // namespace stillwater
