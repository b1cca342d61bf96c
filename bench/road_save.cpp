// Writes a road test save into a data directory, for runs of the game binary by hand or by CI:
//   road_save first|late1|late2 DIR
#include <cstdio>
#include <filesystem>
#include <string>

#include "road/RoadSaves.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: road_save first|late1|late2 DIR\n");
    return 2;
  }
  const std::string kind = argv[1];
  const std::filesystem::path dir = argv[2];
  std::filesystem::create_directories(dir);
  if (kind == "first") {
    roadsave::FirstHour(dir);
    return 0;
  }
  if (kind == "late1" || kind == "late2") return roadsave::LateGame(dir, kind == "late1" ? 1 : 2, STILLWATER_SOURCE_DATA_DIR) ? 0 : 1;
  std::fprintf(stderr, "road_save: unknown save %s\n", kind.c_str());
  return 2;
}
