/*
 * Encodes and decodes 8-bit RGBA images with libpng. Writing feeds rows to a sibling ".part" file
 * and renames it over the target only after encoding ends, so a failed encode leaves an existing
 * target untouched. Reading uses libpng's simplified API, which converts the file's pixels to
 * RGBA.
 */
#include "render/Png.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace render {

namespace {
struct FileCloser {
  void operator()(FILE* f) const {
    if (f) std::fclose(f);
  }
};
}  // namespace

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
              std::string& error) {
  // Widening before multiplying keeps the product out of int range limits. A 2 x 3 image needs 24
  // bytes; a longer buffer passes and its tail is ignored.
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) {
    error = "bad image size";
    return false;
  }
  std::string tmp = path + ".part";
  std::unique_ptr<FILE, FileCloser> f(std::fopen(tmp.c_str(), "wb"));
  if (!f) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_write_struct(&png, &info);
    error = "libpng failed to start";
    return false;
  }
  // libpng reports errors by jumping back here, so this must precede the writing calls below. The
  // file handle is created earlier, so returning closes it.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    error = "libpng failed while writing " + path;
    return false;
  }
  png_init_io(png, f.get());
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y)
    png_write_row(png, rgba.data() + static_cast<size_t>(y) * width * 4);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Closing flushes buffered bytes, so it has to come before the rename.
  f.reset();
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    error = "cannot move " + tmp + " into place";
    return false;
  }
  return true;
}

bool ReadPng(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgba,
             std::string& error) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    error = "cannot read " + path;
    return false;
  }
  // Set after the header is read and before PNG_IMAGE_SIZE, which depends on the format: 2 x 3 in
  // RGBA gives 24 bytes.
  image.format = PNG_FORMAT_RGBA;
  rgba.assign(PNG_IMAGE_SIZE(image), 0);
  if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
    error = "cannot decode " + path;
    png_image_free(&image);
    return false;
  }
  // Assigned only on success; a failed decode leaves both as they were, although rgba has already
  // been resized.
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  return true;
}

}  // namespace render
