/*
 * Hands the arguments after the program name to RunApp and returns its status.
 */
#include <string>
#include <vector>

#include "stillwater/lib/App.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return stillwater::RunApp(args, argv[0]);
}
