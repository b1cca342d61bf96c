/*
 * Builds WAV files from a small description that can be made faulty on purpose, writes them under
 * a temporary resource root and loads them through an Engine configured with that root. The first
 * test checks which headers are accepted and what length they give. The other two play a clip and
 * step time with Frame, first on the null backend the Engine starts with, then on backends the
 * test sets itself. Files have to be written before they are loaded, and clips, sources and
 * backends are used while the test's Engine is alive.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
// The defaults describe half a second: 8000 bytes at 2 bytes a sample make 4000 samples, played at
// 8000 a second. The claimed and the written data size are separate fields so that a header can
// disagree with its contents.
struct Wav {
  uint16_t format = 1;
  uint16_t channels = 1;
  uint32_t rate = 8000;
  uint16_t bits = 16;
  uint32_t dataBytes = 8000;        // what the data chunk says
  uint32_t writtenBytes = 8000;     // what really follows
  bool oddChunkBeforeData = false;  // a 3-byte chunk plus its pad byte
  bool riff = true;
  bool fmt = true;
  bool data = true;
};

// Least significant byte first, as WAV wants, whatever the host's byte order: 8000 (0x1F40)
// becomes 40 1F 00 00.
void Put32(std::string& s, uint32_t v) {
  for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void Put16(std::string& s, uint16_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>(v >> 8);
}

std::string Bytes(const Wav& w) {
  std::string body = "WAVE";
  if (w.fmt) {
    body += "fmt ";
    Put32(body, 16);
    Put16(body, w.format);
    Put16(body, w.channels);
    Put32(body, w.rate);
    // Unsigned arithmetic, so an extreme rate wraps instead of being undefined: 4294967295 with
    // 2-byte mono frames stores 4294967294.
    Put32(body, w.rate * w.channels * (w.bits / 8u));
    Put16(body, static_cast<uint16_t>(w.channels * (w.bits / 8u)));
    Put16(body, w.bits);
  }
  // The size field says 3 although 4 bytes follow, because RIFF pads odd chunks to an even offset.
  // A reader that skips only 3 bytes lands on the pad byte and misses the data chunk. The zero is
  // appended as a character since a literal would be cut off at it.
  if (w.oddChunkBeforeData) {
    body += "LIST";
    Put32(body, 3);
    body += std::string("abc") + '\0';
  }
  if (w.data) {
    body += "data";
    Put32(body, w.dataBytes);
    body += std::string(w.writtenBytes, '\x01');
  }
  std::string out = w.riff ? "RIFF" : "RIFX";
  // Taken from the real body, so the outer size stays true even when the data chunk's own size
  // doesn't. The default file gives 4 + 24 + 8 + 8000 = 8036.
  Put32(out, static_cast<uint32_t>(body.size()));
  return out + body;
}

// A resource root in a fresh temporary directory with WAV files under Audio/.
class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("stillwater_audio_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                         "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run may have left under the same name; a missing directory is no
    // error here.
    fs::remove_all(root_);
    fs::create_directories(root_ / "Audio");
  }
  void TearDown() override { fs::remove_all(root_); }
  void Write(const std::string& name, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the file is complete before
    // anyone loads it. Binary mode keeps newline bytes from being translated.
    std::ofstream(root_ / "Audio" / (name + ".wav"), std::ios::binary) << bytes;
  }
  EngineConfig Config() const {
    EngineConfig c;
    c.resourceRoot = root_;
    return c;
  }
  fs::path root_;
};
}  // namespace

TEST_F(AudioTest, ClipLengthFromTheWaveHeader) {
  struct Case {
    const char* name;
    Wav wav;
    double length;  // < 0: refused
  };
  auto with = [](auto change) {
    Wav w;
    change(w);
    return w;
  };
  // An accepted length is the bytes really present / (channels x bytes per sample x rate). For
  // stereo8 that is 16000 / (2 x 1 x 4000) = 2 s; for streamed, whose header claims far more, 4000
  // / (1 x 2 x 8000) = 0.25 s.
  const Case cases[] = {
      {"mono16", Wav{}, 0.5},
      {"stereo8", with([](Wav& w) { w.channels = 2; w.bits = 8; w.rate = 4000; w.dataBytes = w.writtenBytes = 16000; }), 2.0},
      {"float", with([](Wav& w) { w.format = 3; w.bits = 32; w.rate = 1000; w.dataBytes = w.writtenBytes = 1000; }), 0.25},
      {"extensible", with([](Wav& w) { w.format = 0xFFFE; w.rate = 4000; }), 1.0},
      {"padded", with([](Wav& w) { w.oddChunkBeforeData = true; }), 0.5},
      {"streamed", with([](Wav& w) { w.dataBytes = 0xFFFFFFFFu; w.writtenBytes = 4000; }), 0.25},
      {"cut_short", with([](Wav& w) { w.writtenBytes = 2000; }), 0.125},
      {"not_riff", with([](Wav& w) { w.riff = false; }), -1},
      {"no_format", with([](Wav& w) { w.fmt = false; }), -1},
      {"no_data", with([](Wav& w) { w.data = false; }), -1},
      {"adpcm", with([](Wav& w) { w.format = 2; }), -1},
      {"no_channels", with([](Wav& w) { w.channels = 0; }), -1},
      {"odd_bits", with([](Wav& w) { w.bits = 12; }), -1},
      {"channels_65535", with([](Wav& w) { w.channels = 65535; }), -1},
      {"rate_4294967295", with([](Wav& w) { w.rate = 4294967295u; }), -1},
      {"rate_1", with([](Wav& w) { w.rate = 1; }), -1},
  };
  for (const Case& c : cases) Write(c.name, Bytes(c.wav));
  Write("tiny", "RIFF");
  Engine e(Config());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh capture for each file, so a warning about one can't satisfy or spoil the check of
    // the next.
    LogCapture log;
    auto clip = AudioClip::Load(std::string("Audio/") + c.name);
    if (c.length < 0) {
      EXPECT_EQ(clip, nullptr);
      EXPECT_TRUE(log.Contains(c.name, LogLevel::Warn));
    } else {
      ASSERT_NE(clip, nullptr);
      EXPECT_NEAR(clip->lengthSeconds(), c.length, 1e-9);
      // Files whose data is shorter than claimed load without a word too.
      EXPECT_TRUE(log.lines().empty());
    }
  }
  LogCapture log;
  // Four bytes are too few for a header, the second file doesn't exist, and the third path leaves
  // the resource root: each gives null rather than a clip.
  EXPECT_EQ(AudioClip::Load("Audio/tiny"), nullptr);
  EXPECT_EQ(AudioClip::Load("Audio/missing"), nullptr);
  EXPECT_EQ(AudioClip::Load("../outside"), nullptr);
  EXPECT_TRUE(log.Contains("missing", LogLevel::Warn));
  auto a = AudioClip::Load("Audio/mono16");
  EXPECT_EQ(a, AudioClip::Load("Audio/mono16"));  // loaded once
  EXPECT_EQ(a->frequency(), 8000);
  EXPECT_EQ(a->channels(), 1);
  EXPECT_EQ(a->samples(), 4000);
}

TEST_F(AudioTest, NullBackendPlaysForTheClipLength) {
  Write("money", Bytes(Wav{}));  // 0.5 s
  Engine e(Config());
  auto clip = AudioClip::Load("Audio/money");
  ASSERT_NE(clip, nullptr);
  auto* source = GameObject::Create("Sfx")->AddComponent<AudioSource>();
  source->SetClip(clip);
  source->Play();
  // Sound runs on real time: the time scale doesn't stop it.
  Time::SetTimeScale(0);
  // Four frames reach 0.4 s of the 0.5 s clip; the fifth below reaches the end exactly, which
  // already counts as finished. The time scale stays 0 for the rest of the test.
  for (int i = 0; i < 4; ++i) e.Frame(0.1);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.4f, 1e-5f);
  e.Frame(0.1);
  EXPECT_FALSE(source->isPlaying());

  // Paused time doesn't count; a delayed play is playing while it waits.
  source->PlayDelayed(0.3f);
  EXPECT_TRUE(source->isPlaying());
  // The wait uses 0.3 s of this frame and the clip gets the other 0.2 s. The 5 s under Pause add
  // nothing, then 0.25 s brings it to 0.45 s, and the last 0.1 s takes it past the end.
  e.Frame(0.5);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  e.Frame(5.0);
  source->UnPause();
  EXPECT_NEAR(source->time(), 0.2f, 1e-5f);
  e.Frame(0.25);
  EXPECT_TRUE(source->isPlaying());
  e.Frame(0.1);
  EXPECT_FALSE(source->isPlaying());

  // One-shots overlap each other and the main voice; the source plays while any of them does.
  source->PlayOneShot(clip, 0.5f);
  e.Frame(0.3);
  source->PlayOneShot(clip);
  // A reference cast throws if another backend is in place, so the voice counts can't be read from
  // the wrong type.
  auto& backend = dynamic_cast<NullAudioBackend&>(Audio::backend());
  EXPECT_EQ(backend.activeVoices(), 2u);
  // The first one-shot is now 0.6 s old and over, the second 0.3 s and still sounding.
  e.Frame(0.3);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(backend.activeVoices(), 1u);
  e.Frame(0.3);
  EXPECT_FALSE(source->isPlaying());

  // Looping goes on; Stop and disabling end it.
  source->SetLoop(true);
  source->Play();
  e.Frame(2.0);
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  source->SetEnabled(false);
  EXPECT_FALSE(source->isPlaying());
  // Disabling gives the voice up instead of leaving it paused in the backend.
  EXPECT_EQ(backend.activeVoices(), 0u);
}

TEST_F(AudioTest, VolumeMuteAndAPluggedBackend) {
  Write("bo", Bytes(Wav{}));
  Engine e(Config());
  auto nullBackend = std::make_shared<NullAudioBackend>();
  Audio::SetBackend(nullBackend);
  // The local shared pointer keeps this backend alive after it is replaced, so its voices can
  // still be counted then.
  NullAudioBackend& null = *nullBackend;
  auto* source = GameObject::Create("Music")->AddComponent<AudioSource>();
  source->SetClip(AudioClip::Load("Audio/bo"));
  source->SetVolume(0.8f);
  source->Play();
  source->PlayOneShot(source->clip(), 0.5f);
  // On this fresh backend voice 1 is the clip started by Play and voice 2 the one-shot. A
  // one-shot's own scale multiplies the source's volume, 0.8 x 0.5 = 0.4, and later changes reach
  // voices already sounding: 2.0 clamps to 1, which gives 0.5.
  EXPECT_FLOAT_EQ(null.Volume(1), 0.8f);
  EXPECT_FLOAT_EQ(null.Volume(2), 0.4f);
  source->SetMute(true);
  EXPECT_FLOAT_EQ(null.Volume(1), 0.0f);
  source->SetMute(false);
  source->SetVolume(2.0f);  // clamped
  EXPECT_FLOAT_EQ(null.Volume(2), 0.5f);

  // A device backend plugs in behind the same interface.
  struct Recording final : AudioBackend {
    std::vector<std::string> calls;
    VoiceId Play(const std::shared_ptr<const AudioClip>& c, const VoiceSettings& s) override {
      calls.push_back("play " + c->name() + (s.loop ? " loop" : ""));
      // A fixed id that the Stop call must hand back. As IsActive stays true, the voice never ends
      // by itself.
      return 7;
    }
    void Stop(VoiceId v) override { calls.push_back("stop " + std::to_string(v)); }
    void StopAll() override { calls.push_back("stop all"); }
    void SetPaused(VoiceId, bool p) override { calls.push_back(p ? "pause" : "resume"); }
    void SetVolume(VoiceId, float) override {}
    void SetPitch(VoiceId, float) override {}
    void SetLoop(VoiceId, bool) override {}
    bool IsActive(VoiceId) const override { return true; }
    double Position(VoiceId) const override { return 0; }
    void Update(double) override {}
  };
  auto device = std::make_shared<Recording>();
  Audio::SetBackend(device);
  EXPECT_EQ(null.activeVoices(), 0u);  // the old backend's voices were stopped
  source->SetLoop(true);
  source->Play();
  source->Pause();
  source->Stop();
  // Compares the whole list, so an extra, missing or reordered call fails. Volume, pitch and loop
  // changes aren't recorded.
  EXPECT_EQ(device->calls, (std::vector<std::string>{"play Audio/bo loop", "pause", "stop 7"}));
}
