// The sound out on a sound server that dies and comes back: the device SDL lost is let go
// as soon as SDL says a device went away, and the next sound once the server is back
// brings SDL's audio up anew and reaches the server's sink.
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

}  // namespace
