#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A sound by path below the resource root (a WAV file). Only its format and length are read
// here; a backend that makes sound reads the samples from file().
class AudioClip {
 public:
  // "Audio/money" reads data/Audio/money.wav; loaded once per engine. A missing or unreadable
  // file is null, with one warning per path.
  static std::shared_ptr<AudioClip> Load(std::string_view path);
  // Reads the RIFF/WAVE header of `file`: null with a warning if it is not a PCM or float WAV.
  static std::shared_ptr<AudioClip> FromFile(const std::filesystem::path& file, std::string name);

  const std::string& name() const { return name_; }
  const std::filesystem::path& file() const { return file_; }
  float length() const { return static_cast<float>(length_); }  // seconds
  double lengthSeconds() const { return length_; }
  int frequency() const { return frequency_; }
  int channels() const { return channels_; }
  int bitsPerSample() const { return bits_; }
  int64_t samples() const { return samples_; }  // per channel

 private:
  std::string name_;
  std::filesystem::path file_;
  double length_ = 0;
  int frequency_ = 0;
  int channels_ = 0;
  int bits_ = 0;
  int64_t samples_ = 0;
};

}  // namespace engine
