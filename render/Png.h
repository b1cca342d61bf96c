#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace render {

// Writes 8-bit RGBA pixels (top row first) as a PNG. Returns false and sets `error` on failure.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
              std::string& error);
// Reads a PNG into 8-bit RGBA (top row first), for tests and tools.
bool ReadPng(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgba,
             std::string& error);

}  // namespace render
