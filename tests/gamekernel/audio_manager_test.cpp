/*
 * Drives AudioManager through the engine with a NullAudioBackend, so that playback can be checked
 * by counting voices. The fixture installs the resource root and backend before Make adds a
 * manager, and the frames stepped afterwards let it load clips and start music. The tests steer it
 * through the PlayerPrefs keys Audio and Bgm.
 */
#include <gtest/gtest.h>

#include "core/AudioManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/data/PlayerPrefs.h"

using engine::PlayerPrefs;

namespace {
struct AudioFixture : ::testing::Test {
  engine::Engine e;
  std::shared_ptr<engine::NullAudioBackend> backend = std::make_shared<engine::NullAudioBackend>();
  AudioFixture() {
    e.SetResourceRoot(STILLWATER_SOURCE_DATA_DIR);
    engine::Audio::SetBackend(backend);
  }
  AudioManager* Make() {
    auto* go = engine::GameObject::Create("AudioManager");
    return go->AddComponent<AudioManager>();
  }
  // The cast cuts off a partial frame: 3.5 s gives 175 frames of 0.02 s, enough to pass the
  // three-second music start.
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 50); ++i) e.Frame(0.02);
  }
};
}  // namespace

TEST_F(AudioFixture, EffectsOverlapAndObeyTheAudioSwitch) {
  AudioManager* m = Make();
  e.Frame(0.02);
  ASSERT_TRUE(m->tap && m->money) << "clips load from data/Audio";
  // Counted after the first frame, so voices already active don't affect the expected difference
  // of two.
  size_t before = backend->activeVoices();
  m->Tap();
  m->Money();
  EXPECT_EQ(backend->activeVoices(), before + 2);  // one-shots overlap
  PlayerPrefs::SetInt("Audio", 0);
  m->Star();
  m->PlaySfx(m->unlock, 0.5f, 1.0f);
  EXPECT_EQ(backend->activeVoices(), before + 2);
}

TEST_F(AudioFixture, MusicStartsThreeSecondsInUnlessSwitchedOff) {
  PlayerPrefs::SetInt("Bgm", 0);
  AudioManager* m = Make();
  Run(3.5);
  ASSERT_TRUE(m->srcBgm);
  EXPECT_FALSE(m->BgmNotPlaying());  // stays paused
  PlayerPrefs::SetInt("Bgm", 1);
  m->PlayBgm();
  EXPECT_TRUE(m->BgmNotPlaying());
  EXPECT_TRUE(m->srcBgm->loop());
  EXPECT_FLOAT_EQ(m->srcBgm->volume(), 1.0f);
}

TEST_F(AudioFixture, ASecondManagerRemovesItselfAndTheFirstPlaysOn) {
  AudioManager* first = Make();
  Run(3.5);
  ASSERT_TRUE(first->BgmNotPlaying());
  // A Ref is held because the object is gone after the next frame, when a raw pointer could not be
  // tested.
  engine::Ref<engine::GameObject> second(Make()->gameObject());
  e.Frame(0.02);
  EXPECT_FALSE(second);
  EXPECT_EQ(AudioManager::instance.get(), first);
  EXPECT_TRUE(first->BgmNotPlaying());
}
