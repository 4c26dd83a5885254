// The Windows sound out: what the worker chooses for each request, the file's sound or
// the default one, and that the latest request is the one that plays.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/win32/win32_sound.h"
#include "tests/platform/wav_bytes.h"
#include "tests/support/sound_lengths.h"
#include "harness/temp_folder.h"

namespace {

using platform::Win32Sound;

// Puts three paths in a fresh temporary folder for each test: a WAV, a text file named .wav and a
// directory named .wav. The tests pass such paths, or one that does not exist, to Play, then call
// WaitUntilHandled before reading LastPlayed, since the answer comes from a worker and could
// otherwise still be that of an earlier request.
class Win32SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const wav_bytes::Bytes wav = wav_bytes::Pcm16(22050, 1, 2205, 1000);
    std::ofstream out(folder_ / "good.wav", std::ios::binary);
    out.write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
    out.close();
    std::ofstream(folder_ / "bad.wav") << "not a sound";
    std::filesystem::create_directory(folder_ / "folder.wav");
  }
  std::string Path(const char* name) const { return (folder_ / name).string(); }

  kavix_test::TempFolder folder_;
  // Declared after folder_, so it is destroyed first, while the files it was given still exist.
  Win32Sound sound_;
};

TEST_F(Win32SoundTest, AGoodFilePlaysItselfAndAnythingElseTheDefault) {
  // Holds only before the first Play, so it comes ahead of the loop.
  EXPECT_EQ(sound_.LastPlayed(), Win32Sound::Played::kNothing);
  // good.wav returns after missing.wav, so the result has to change back from kDefault to kFile.
  const struct {
    const char* name;
    Win32Sound::Played played;
  } cases[] = {
      {"good.wav", Win32Sound::Played::kFile},
      {"missing.wav", Win32Sound::Played::kDefault},
      {"good.wav", Win32Sound::Played::kFile},
      {"bad.wav", Win32Sound::Played::kDefault},
      {"folder.wav", Win32Sound::Played::kDefault},
  };
  for (const auto& c : cases) {
    sound_.Play(Path(c.name));
    sound_.WaitUntilHandled();
    EXPECT_EQ(sound_.LastPlayed(), c.played) << c.name;
  }
}

TEST_F(Win32SoundTest, TheLatestOfQuickRequestsIsTheOneThatPlays) {
  // No wait between requests, so they can pile up; i = 19 ends the run on missing.wav.
  for (int i = 0; i < 20; ++i) sound_.Play(Path(i % 2 == 0 ? "good.wav" : "missing.wav"));
  sound_.Play(Path("bad.wav"));
  sound_.WaitUntilHandled();
  EXPECT_EQ(sound_.LastPlayed(), Win32Sound::Played::kDefault);
  // The reverse order: the expected kFile differs from the kDefault just seen, so a leftover
  // result cannot pass.
  sound_.Play(Path("missing.wav"));
  sound_.Play(Path("good.wav"));
  sound_.WaitUntilHandled();
  EXPECT_EQ(sound_.LastPlayed(), Win32Sound::Played::kFile);
}

TEST_F(Win32SoundTest, AFileNoLongerThanTheLongestSoundPlaysItselfALongerOneTheDefault) {
  int n = 0;
  for (const sound_lengths::Case& c : sound_lengths::Cases()) {
    const std::filesystem::path path = folder_.Path() / ("length" + std::to_string(n++) + ".wav");
    const wav_bytes::Bytes wav = c.bytes();
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Play is given its path.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(wav.data()),
                                                static_cast<std::streamsize>(wav.size()));
    sound_.Play(path.string());
    sound_.WaitUntilHandled();
    EXPECT_EQ(sound_.LastPlayed(), c.plays ? Win32Sound::Played::kFile : Win32Sound::Played::kDefault) << c.name;
  }
}

}  // namespace
