// The sounds reach the sound device: SDL's disk driver records the game's output, and
// each event's sound file is found in what followed it; a missing file gives the
// built-in default sound.
#include <gtest/gtest.h>

#include "harness/deep_folder.h"
#include "harness/disk_audio.h"
#include "harness/game_fixture.h"
#include "harness/hunter.h"
#include "harness/playfield.h"
#include "harness/wait.h"

namespace e2e {
namespace {

namespace pf = playfield;

constexpr std::size_t kBytesPerSecond = kDeviceRate * kDeviceFrameBytes;
// A correlation this high does not happen between different sounds.
constexpr double kSameSound = 0.9;

Sound GameSound(const char* name) { return ReadWav(SourceFolder() / "assets" / "sound" / name); }

class Sounds : public GameFixture {
 protected:
  std::filesystem::path Output() const { return temp_ / "audio.raw"; }

  // The output from offset on, once the device has played `seconds` beyond it.
  std::vector<std::int16_t> OutputAfter(std::size_t offset, double seconds) {
    const std::size_t want = offset + static_cast<std::size_t>(seconds * kBytesPerSecond);
    EXPECT_TRUE(WaitUntil([&] { return FileSize(Output()) >= want; }, e2e::seconds(20)));
    std::vector<std::int16_t> out = ReadDeviceOutput(Output(), offset);
    out.resize(std::min(out.size(), (want - offset) / kDeviceFrameBytes));
    return out;
  }

  // Waits for the last sound to die away; returns where the output stands then.
  std::size_t AfterSilence() {
    std::size_t at = 0;
    WaitUntil(
        [&] {
          at = FileSize(Output());
          const std::size_t tenth = kBytesPerSecond / 10;
          return at > tenth && Peak(ReadDeviceOutput(Output(), at - tenth)) < 16;
        },
        seconds(20), milliseconds(50));
    return FileSize(Output());
  }

  void ExpectSound(const std::vector<std::int16_t>& out, const char* expected, const char* other) {
    ASSERT_GT(Peak(out), 1000) << "silence where " << expected << " should play";
    const double match = BestMatch(out, GameSound(expected));
    EXPECT_GT(match, kSameSound) << expected;
    EXPECT_LT(BestMatch(out, GameSound(other)), match) << other << " matches better than " << expected;
  }
};

TEST_F(Sounds, StartUpStartAndHitSoundsReachTheDevice) {
  RunningGame& game = Launch();
  ExpectSound(OutputAfter(0, 1.5), "3.wav", "default.wav");

  const std::size_t before_start = AfterSilence();
  x_.Click(game.Window(), pf::kStartX, pf::kStartY);
  ExpectSound(OutputAfter(before_start, 1.2), "1.wav", "3.wav");

  AfterSilence();
  Hunter hunter(x_, game, [](const Image&, Clock::time_point) {});
  std::size_t before_hit = 0;
  bool hit = false;
  WaitUntil(
      [&] {
        before_hit = FileSize(Output());
        const std::optional<HitResult> result = hunter.TryOne();
        return hit = result && result->counted;
      },
      seconds(30), milliseconds(10));
  ASSERT_TRUE(hit) << "no hit in 30 s";
  ExpectSound(OutputAfter(before_hit, 0.6), "2.wav", "1.wav");
}

TEST_F(Sounds, MissingSoundFilePlaysTheDefaultSound) {
  CopyGameInto(temp_.Path(), /*with_sounds=*/true);
  std::filesystem::remove(temp_ / "Sound" / "3.wav");
  GameSetup setup;
  setup.folder = temp_.Path();
  RunningGame& game = Launch(setup);
  ExpectSound(OutputAfter(0, 1.5), "default.wav", "3.wav");

  // The other sounds are still there and play as themselves.
  const std::size_t before_start = AfterSilence();
  x_.Click(game.Window(), pf::kStartX, pf::kStartY);
  ExpectSound(OutputAfter(before_start, 1.2), "1.wav", "default.wav");
}

// A game that cannot read its own path back has no folder to find its sounds in: it plays
// its built-in default, never a file of that name in the folder it was started in.
TEST_F(Sounds, WhereTheGamesFolderIsUnknownTheDefaultSoundPlaysNotOneOfTheWorkingFolder) {
  std::filesystem::create_directory(temp_ / "Sound");
  std::filesystem::copy_file(SourceFolder() / "assets" / "sound" / "1.wav", temp_ / "Sound" / "3.wav");
  DeepFolder deep(temp_.Path());
  GameSetup setup;
  setup.executable_fd = deep.Put("kavix", BuiltGameFolder() / "kavix", 0755);
  setup.work_dir = temp_.Path();
  Launch(setup);
  ExpectSound(OutputAfter(0, 1.5), "default.wav", "1.wav");
}

}  // namespace
}  // namespace e2e
