// The sound out on a sound server that dies and comes back: the device SDL lost is let go
// as soon as SDL says a device went away, and the next sound once the server is back
// brings SDL's audio up anew and reaches the server's sink; a device lost mid-sound is let
// go with no word from SDL; and another device's removal leaves a sleeping one asleep.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "harness/pulse_server.h"
#include "harness/temp_dir.h"
#include "harness/wait.h"
#include "platform/sdl/sdl_sound.h"
#include "tests/platform/wav_bytes.h"

namespace {

using Played = platform::SdlSound::Played;
using e2e::Clock;

class SoundServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    env_ = std::make_unique<e2e::ScopedEnv>(pulse_.ClientChanges());
    const wav_bytes::Bytes wav = wav_bytes::Pcm16(44100, 2, 4410, 3000);
    e2e::WriteFile(dir_ / "a.wav", std::string(wav.begin(), wav.end()));
    const wav_bytes::Bytes long_wav = wav_bytes::Pcm16(44100, 2, 44100 * kLongSound.count() / 1000, 3000);
    e2e::WriteFile(dir_ / "long.wav", std::string(long_wav.begin(), long_wav.end()));
    // Never asleep in the test's time: only a lost device may close it.
    sound_ = std::make_unique<platform::SdlSound>(assets::Resource{}, /*idle_close_ms=*/600000);
  }
  void TearDown() override {
    sound_.reset();
    env_.reset();
  }

  // Plays a.wav; whether it reached the sink.
  bool PlayedToTheSink() {
    const Clock::time_point asked = Clock::now();
    sound_->Play((dir_ / "a.wav").string());
    if (sound_->AwaitLatest() != Played::kFile) return false;
    return e2e::WaitUntil([&] { return pulse_.Onsets().After(asked).has_value(); }, e2e::seconds(5));
  }

  // A sound out that sleeps after a short silence.
  void SleepSoon() { sound_ = std::make_unique<platform::SdlSound>(assets::Resource{}, kShortIdleMs); }
  static constexpr int kShortIdleMs = 300;
  static constexpr std::chrono::milliseconds kLongSound{3000};

  e2e::PrivatePulse pulse_;
  e2e::TempDir dir_;
  std::unique_ptr<e2e::ScopedEnv> env_;
  std::unique_ptr<platform::SdlSound> sound_;
};

TEST_F(SoundServerTest, ALostDeviceIsLetGoWhenSdlSaysSoAndTheNextSoundAfterTheServerIsBackIsHeard) {
  ASSERT_TRUE(PlayedToTheSink());
  ASSERT_TRUE(sound_->DeviceAwake());

  pulse_.Kill();
  // What the game's thread does with each device-removed event SDL posts.
  const bool let_go = e2e::WaitUntil(
      [&] {
        sound_->DeviceRemoved();
        return !sound_->DeviceAwake();
      },
      e2e::seconds(10), e2e::milliseconds(20));
  EXPECT_TRUE(let_go) << "the lost device is still held";
  // With the server gone nothing can be opened: the sound is given up, and nothing waits.
  sound_->Play((dir_ / "a.wav").string());
  EXPECT_EQ(sound_->AwaitLatest(), Played::kNothing);

  pulse_.Start();
  EXPECT_TRUE(PlayedToTheSink()) << "the first sound after the server came back was not heard";
}

// SDL posts a removal for any audio device (a headset unplugged while the speakers
// play): one asleep stays asleep, for a removal is no sound to play.
TEST_F(SoundServerTest, AnotherDevicesRemovalLeavesASleepingDeviceAsleep) {
  SleepSoon();
  ASSERT_TRUE(PlayedToTheSink());
  ASSERT_TRUE(e2e::WaitUntil([&] { return !sound_->DeviceAwake(); }, e2e::seconds(5))) << "the device never slept";
  for (int i = 0; i < 5; ++i) sound_->DeviceRemoved();
  // Woken, it would sleep again after the short silence: it is watched meanwhile.
  EXPECT_FALSE(e2e::WaitUntil([&] { return sound_->DeviceAwake(); }, std::chrono::milliseconds(kShortIdleMs * 2 / 3),
                              std::chrono::milliseconds(5)))
      << "another device's removal woke the sleeping one";
  EXPECT_TRUE(PlayedToTheSink()) << "the next sound was not heard";
}

// The server hangs in the middle of a sound, past the sound's end and the silence after
// it, then dies, and SDL says nothing of it: the device is let go at once, not once the
// rest of the sound has played into nowhere (SDL feeds a lost device at its pace).
TEST_F(SoundServerTest, ADeviceLostMidSoundIsLetGoWithoutAWordFromSdl) {
  SleepSoon();
  sound_->Play((dir_ / "long.wav").string());
  ASSERT_EQ(sound_->AwaitLatest(), Played::kFile);
  ASSERT_TRUE(sound_->DeviceAwake());
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  pulse_.Hang();
  std::this_thread::sleep_for(kLongSound + std::chrono::milliseconds(2 * kShortIdleMs));
  ASSERT_TRUE(sound_->DeviceAwake()) << "a hanging server's device was let go; only a lost one may be";
  pulse_.Kill();
  EXPECT_TRUE(e2e::WaitUntil([&] { return !sound_->DeviceAwake(); }, std::chrono::milliseconds(3 * kShortIdleMs)))
      << "the lost device is held while the sound's rest plays into nowhere";
}

}  // namespace
