/*
 * Turns a WAV file into a description of its format and length without reading the samples.
 * Loading by path goes through the cache in Audio, which comes back to FromFile on the first
 * request. FromFile walks the chunks until it has both the format and the data chunk, checks the
 * values, and only then builds the clip. Each failed check logs its reason and gives null.
 */
#include "engine/audio/AudioClip.h"

#include <array>
#include <cstring>
#include <fstream>

#include <fmt/format.h>

#include "engine/audio/Audio.h"
#include "engine/data/Resources.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
// Put together low byte first, so the host's byte order doesn't matter: 44 AC 00 00 (hex) gives
// 44100.
uint32_t U32(const unsigned char* p) {
  return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}
uint16_t U16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

constexpr uint16_t kPcm = 1;
constexpr uint16_t kFloat = 3;
constexpr uint16_t kExtensible = 0xFFFE;
// Beyond these no real recording goes; a header that claims more is damaged or hostile.
constexpr uint16_t kMaxChannels = 32;
constexpr uint32_t kMinRate = 1000;
constexpr uint32_t kMaxRate = 768000;
}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) { return Audio::LoadClip(path); }

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::filesystem::path& file, std::string name) {
  auto bad = [&](std::string_view why) -> std::shared_ptr<AudioClip> {
    Log::Warn("Audio clip '{}' unreadable ({}): {}", name, file.string(), why);
    return nullptr;
  };
  // With an error code, file_size reports a missing file here instead of throwing.
  std::error_code ec;
  const uint64_t fileSize = std::filesystem::file_size(file, ec);
  if (ec) return bad("missing");
  std::ifstream in(file, std::ios::binary);
  if (!in) return bad("can't open");
  unsigned char head[12];
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return bad("too short for a WAV header");
  if (std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0) return bad("not a RIFF/WAVE file");

  bool haveFmt = false, haveData = false;
  uint16_t format = 0, channels = 0, bits = 0;
  uint32_t rate = 0;
  uint64_t dataBytes = 0;
  uint64_t offset = 12;
  // Chunks may come in any order; an odd-sized chunk is followed by a pad byte.
  while (offset + 8 <= fileSize && !(haveFmt && haveData)) {
    unsigned char ch[8];
    in.seekg(static_cast<std::streamoff>(offset));
    if (!in.read(reinterpret_cast<char*>(ch), sizeof ch)) break;
    // Held in 64 bits so that adding a size near 4 GB to the offset can't wrap around and send the
    // walk backwards.
    const uint64_t size = U32(ch + 4);
    const uint64_t body = offset + 8;
    // Can't go below zero: the loop runs only while the 8 header bytes fit in the file.
    const uint64_t available = fileSize - body;
    if (std::memcmp(ch, "fmt ", 4) == 0) {
      if (size < 16 || available < 16) return bad("format chunk too short");
      unsigned char f[16];
      if (!in.read(reinterpret_cast<char*>(f), sizeof f)) return bad("format chunk cut off");
      format = U16(f);
      channels = U16(f + 2);
      rate = U32(f + 4);
      bits = U16(f + 14);
      haveFmt = true;
    } else if (std::memcmp(ch, "data", 4) == 0) {
      // Streams written without a final size say 0 or 0xFFFFFFFF: the rest of the file is data.
      dataBytes = (size == 0 || size > available) ? available : size;
      haveData = true;
    }
    // A 5-byte chunk at offset 12 has its body at 20, so the next one starts at 20 + 5 + 1 = 26.
    offset = body + size + (size & 1);
  }
  if (!haveFmt) return bad("no format chunk");
  if (!haveData) return bad("no data chunk");
  if (format != kPcm && format != kFloat && format != kExtensible) return bad("not PCM or float samples");
  // Both are divisors further down, so zero must be turned away before the length is worked out.
  if (channels == 0 || rate == 0) return bad("no channels or no sample rate");
  if (channels > kMaxChannels) return bad(fmt::format("{} channels (at most {})", channels, kMaxChannels));
  if (rate < kMinRate || rate > kMaxRate)
    return bad(fmt::format("a sample rate of {} Hz (from {} to {})", rate, kMinRate, kMaxRate));
  if (bits != 8 && bits != 16 && bits != 24 && bits != 32 && bits != 64) return bad("odd sample size");

  auto clip = std::make_shared<AudioClip>();
  // `bad` reads the name by reference, so any new check that reports through it belongs above this
  // move.
  clip->name_ = std::move(name);
  clip->file_ = file;
  clip->frequency_ = static_cast<int>(rate);
  clip->channels_ = channels;
  clip->bits_ = bits;
  const uint64_t frameBytes = uint64_t{channels} * (bits / 8u);
  // Counts whole frames and drops a partial one at the end: 1003 bytes of 16-bit stereo at 4 bytes
  // a frame are 250 samples per channel.
  clip->samples_ = static_cast<int64_t>(dataBytes / frameBytes);
  clip->length_ = static_cast<double>(clip->samples_) / rate;
  return clip;
}

}  // namespace engine
