// The SDL_mixer sound out on SDL's real disk and dummy audio drivers: a WAV reaches the
// device, anything unplayable plays the default sound, a new sound cuts off the old one,
// and without a device nothing plays and nothing waits.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "assets/resources.h"
#include "platform/sdl/mixer_sound.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using Played = platform::MixerSound::Played;
using namespace std::chrono_literals;

// Also turns time into frames: kRate / 10 is 4410 frames, a tenth of a second.
constexpr int kRate = 44100;  // what the sound out opens the device with

// Copies exactly four characters, so a tag must have that many; "fmt " needs its trailing space.
void Append(Bytes& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }
// Lowest byte first, as WAV requires: 44100 is AC44 in hex and goes out as 44 AC 00 00.
void Append32(Bytes& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 0xFF);
}
void Append16(Bytes& b, std::uint32_t v) {
  b.push_back(v & 0xFF);
  b.push_back((v >> 8) & 0xFF);
}

// A WAV in the device's own format (44.1 kHz, 16-bit, stereo), every sample equal to
// level, so each sound is recognisable sample by sample in the device's output.
Bytes LevelWav(int frames, std::int16_t level) {
  // The header takes 44 bytes and the samples follow. The RIFF size counts everything after its
  // own first 8 bytes: 441 frames give 36 + 1764 = 1800 in a file of 1808. The spoiled files below
  // patch fixed offsets: RIFF size at 4, "WAVE" at 8, "fmt " at 12, format code at 20, data size
  // at 40.
  Bytes b;
  Append(b, "RIFF");
  Append32(b, 36 + frames * 4);
  Append(b, "WAVE");
  Append(b, "fmt ");
  Append32(b, 16);
  // Format code 1 is plain PCM, then two channels. A frame is 4 bytes, which gives the byte rate
  // and block size further down.
  Append16(b, 1);
  Append16(b, 2);
  Append32(b, kRate);
  Append32(b, kRate * 4);
  Append16(b, 4);
  Append16(b, 16);
  Append(b, "data");
  Append32(b, frames * 4);
  for (int i = 0; i < frames * 2; ++i) Append16(b, static_cast<std::uint16_t>(level));
  return b;
}

// Differs from the 1000 and 2000 the tests give their own files, so the output shows which sound
// was heard.
constexpr std::int16_t kDefaultLevel = 3000;
constexpr int kDefaultFrames = kRate / 10;

void WriteFile(const fs::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Each test opens the device with Open, plays, waits with AdvanceDevice where the output matters,
// then closes and reads the raw samples back.
class MixerSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time out of each other's folder.
    dir_ = fs::temp_directory_path() / ("kavix-mixer-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    default_wav_ = LevelWav(kDefaultFrames, kDefaultLevel);
  }
  void TearDown() override {
    // The device goes first, because the disk driver may still be writing into the folder.
    sound_.reset();
    fs::remove_all(dir_);
  }

  // Opens the sound out on the named SDL audio driver; "disk" writes what it plays to
  // output().
  void Open(const char* driver, bool built_in_default = false) {
    // SDL reads these variables when audio is opened, so they must be set before the MixerSound is
    // made.
    setenv("SDL_AUDIODRIVER", driver, 1);
    setenv("SDL_DISKAUDIOFILE", output().c_str(), 1);
    sound_ = built_in_default
                 ? std::make_unique<platform::MixerSound>()
                 : std::make_unique<platform::MixerSound>(
                       assets::Resource{default_wav_.data(), default_wav_.size()});
  }

  // Closes the device, so that everything it played is in the file, and reads it.
  std::vector<std::int16_t> CloseAndReadOutput() {
    // Closing also ends playback, so a test that wants the whole sound calls AdvanceDevice before
    // this.
    sound_.reset();
    std::ifstream in(output(), std::ios::binary);
    const Bytes raw((std::istreambuf_iterator<char>(in)), {});
    std::vector<std::int16_t> samples(raw.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
      // Joins low and high byte: E8 03 becomes 03E8, which is 1000. The cast restores the sign of
      // negative samples.
      samples[i] = static_cast<std::int16_t>(raw[2 * i] | (raw[2 * i + 1] << 8));
    }
    return samples;
  }

  // Using a name again replaces the file's contents.
  fs::path Wav(const char* name, int frames, std::int16_t level) {
    const fs::path path = dir_ / name;
    WriteFile(path, LevelWav(frames, level));
    return path;
  }
  fs::path output() const { return dir_ / "device.raw"; }

  // Waits until the disk device has written frames more frames (plus a few buffers for
  // its own buffering), so the tests follow the device's pace, not the wall clock.
  void AdvanceDevice(int frames) {
    // The driver may not have created the file yet; that counts as size 0 instead of throwing.
    const auto size = [&] {
      std::error_code error;
      const auto n = fs::file_size(output(), error);
      return error ? std::uintmax_t{0} : n;
    };
    // Four bytes to a frame. For 4410 frames the goal is (4410 + 4096) * 4 + 8192 = 42216 bytes
    // beyond the present size, about a quarter of a second. This works only with the disk driver,
    // as the file is the clock.
    const std::uintmax_t goal = size() + static_cast<std::uintmax_t>(frames + 4 * 1024) * 4 + 8192;
    const auto give_up = std::chrono::steady_clock::now() + 10s;
    // The time limit turns a stalled device into a failure instead of an endless loop.
    while (size() < goal && std::chrono::steady_clock::now() < give_up) {
      std::this_thread::sleep_for(5ms);
    }
    ASSERT_GE(size(), goal) << "the disk device stopped writing";
  }

  fs::path dir_;
  Bytes default_wav_;
  std::unique_ptr<platform::MixerSound> sound_;
};

// Stereo frames whose two samples are both level.
int FramesAt(const std::vector<std::int16_t>& s, std::int16_t level) {
  // Samples alternate left and right, so each step covers one frame, and a leftover half frame is
  // not read.
  int n = 0;
  for (std::size_t i = 0; i + 1 < s.size(); i += 2) n += s[i] == level && s[i + 1] == level;
  return n;
}

// Gives a frame index, or -1 if the level never occurs.
std::ptrdiff_t FirstFrameAt(const std::vector<std::int16_t>& s, std::int16_t level) {
  for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
    if (s[i] == level && s[i + 1] == level) return static_cast<std::ptrdiff_t>(i / 2);
  }
  return -1;
}

std::ptrdiff_t LastFrameAt(const std::vector<std::int16_t>& s, std::int16_t level) {
  std::ptrdiff_t last = -1;
  for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
    if (s[i] == level && s[i + 1] == level) last = static_cast<std::ptrdiff_t>(i / 2);
  }
  return last;
}

TEST_F(MixerSoundTest, AWavFilePlaysWholeOnTheDevice) {
  Open("disk");
  ASSERT_TRUE(sound_->HasDevice());
  const int frames = kRate * 15 / 100;
  sound_->Play(Wav("hit.wav", frames, 1000).string());
  EXPECT_EQ(sound_->LastPlayed(), Played::kFile);
  AdvanceDevice(frames);
  const std::vector<std::int16_t> out = CloseAndReadOutput();
  // Exact equality is possible because the file already has the device's format: a lost, resampled
  // or scaled frame would change the count.
  EXPECT_EQ(FramesAt(out, 1000), frames);
  EXPECT_EQ(FramesAt(out, kDefaultLevel), 0);
}

TEST_F(MixerSoundTest, AMissingFilePlaysTheDefaultSoundOnTheDevice) {
  Open("disk");
  // The "Sound" folder is never made, so the parent is missing as well as the file.
  sound_->Play((dir_ / "Sound" / "2.wav").string());
  EXPECT_EQ(sound_->LastPlayed(), Played::kDefault);
  AdvanceDevice(kDefaultFrames);
  EXPECT_EQ(FramesAt(CloseAndReadOutput(), kDefaultLevel), kDefaultFrames);
}

TEST_F(MixerSoundTest, ANewSoundCutsOffTheOnePlaying) {
  Open("disk");
  const int long_frames = kRate;  // one second
  const int short_frames = kRate / 10;
  sound_->Play(Wav("start.wav", long_frames, 1000).string());
  // Waits for about 10554 frames, counting the allowance for buffers. That leaves the one-second
  // sound well short of the 22050 frames allowed below.
  AdvanceDevice(kRate / 10);
  sound_->Play(Wav("hit.wav", short_frames, 2000).string());
  AdvanceDevice(short_frames);
  const std::vector<std::int16_t> out = CloseAndReadOutput();
  const int first_heard = FramesAt(out, 1000);
  EXPECT_GT(first_heard, 0);
  EXPECT_LT(first_heard, long_frames / 2);
  EXPECT_EQ(FramesAt(out, 2000), short_frames);
  // The two must not overlap. A mixed frame would hold 3000 and be missing from the exact count of
  // 2000s.
  EXPECT_LT(LastFrameAt(out, 1000), FirstFrameAt(out, 2000));
}

TEST_F(MixerSoundTest, TheBuiltInDefaultSoundIsAudible) {
  Open("disk", /*built_in_default=*/true);
  ASSERT_TRUE(assets::FindResource("DEFAULT"));
  sound_->Play((dir_ / "missing.wav").string());
  EXPECT_EQ(sound_->LastPlayed(), Played::kDefault);
  AdvanceDevice(kRate / 4);
  int loud = 0;
  // The built-in sound's samples are not known here, so loud single samples are counted instead of
  // frames at a level.
  for (std::int16_t s : CloseAndReadOutput()) loud += std::abs(s) > 500;
  EXPECT_GT(loud, 1000);
}

TEST_F(MixerSoundTest, TheGamesSoundFilesArePlayable) {
  // The dummy driver leaves no output to read; LastPlayed is the evidence.
  Open("dummy");
  for (const char* name : {"1.wav", "2.wav", "3.wav"}) {
    const fs::path path = fs::path(KAVIX_SOURCE_DIR) / "assets" / "sound" / name;
    ASSERT_TRUE(fs::exists(path)) << path;
    sound_->Play(path.string());
    EXPECT_EQ(sound_->LastPlayed(), Played::kFile) << name;
  }
}

// Makes a file at path that holds no playable WAV.
using Maker = void (*)(const fs::path& path);

// Ten milliseconds of sound in 1808 bytes. Most spoiled files start from it and change one thing,
// so that change alone must cause the refusal.
Bytes Valid() { return LevelWav(441, 1000); }

// The true value is 1800. The "one byte too long" case writes 1801.
void WithRiffSize(const fs::path& p, std::uint32_t size) {
  Bytes b = Valid();
  for (int i = 0; i < 4; ++i) b[4 + i] = (size >> (8 * i)) & 0xFF;
  WriteFile(p, b);
}

// The text names the case in failure messages. The makers capture nothing, so lambdas convert to
// plain function pointers.
struct Unplayable {
  const char* what;
  Maker make;
};

const Unplayable kUnplayable[] = {
    {"missing", [](const fs::path&) {}},
    {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
    {"a FIFO", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
    {"a symlink to a device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
    {"empty", [](const fs::path& p) { WriteFile(p, {}); }},
    {"truncated", [](const fs::path& p) {
       Bytes b = Valid();
       // Leaves 904 bytes while the header still promises 1764 bytes of samples.
       b.resize(b.size() / 2);
       WriteFile(p, b);
     }},
    {"header only", [](const fs::path& p) {
       Bytes b = Valid();
       b.resize(44);
       WriteFile(p, b);
     }},
    {"not a WAV", [](const fs::path& p) { WriteFile(p, {'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0, 0, 0}); }},
    {"RIFF but not WAVE", [](const fs::path& p) {
       Bytes b = Valid();
       b[8] = 'A';
       b[9] = 'V';
       b[10] = 'I';
       WriteFile(p, b);
     }},
    {"RIFF size beyond the file", [](const fs::path& p) { WithRiffSize(p, 0xFFFFFFF0u); }},
    {"RIFF size one byte too long", [](const fs::path& p) { WithRiffSize(p, 36 + 441 * 4 + 1); }},
    {"data size beyond the RIFF", [](const fs::path& p) {
       Bytes b = Valid();
       // The data size 1764 is E4 06 in its low bytes; FF FF makes it 65535, while the RIFF size
       // stays correct.
       b[40] = 0xFF;
       b[41] = 0xFF;
       WriteFile(p, b);
     }},
    {"no format chunk", [](const fs::path& p) {
       Bytes b = Valid();
       // The chunk keeps its size and can be skipped properly, so the samples are reached with no
       // format known.
       b[12] = 'j';
       b[13] = 'u';
       b[14] = 'n';
       b[15] = 'k';
       WriteFile(p, b);
     }},
    {"compressed samples (ADPCM)", [](const fs::path& p) {
       Bytes b = Valid();
       b[20] = 2;
       WriteFile(p, b);
     }},
    {"no samples", [](const fs::path& p) { WriteFile(p, LevelWav(0, 0)); }},
    {"over 16 MiB", [](const fs::path& p) {
       // A real header claiming all of it, on a sparse file of 17 MiB.
       const std::uint32_t size = 17u << 20;
       // Both sizes agree with the 17825792 bytes the file will have, 8 and 44 less respectively,
       // so only the total size is left as a reason to refuse it.
       Bytes b = LevelWav(0, 0);
       for (int i = 0; i < 4; ++i) b[4 + i] = ((size - 8) >> (8 * i)) & 0xFF;
       for (int i = 0; i < 4; ++i) b[40 + i] = ((size - 44) >> (8 * i)) & 0xFF;
       WriteFile(p, b);
       fs::resize_file(p, size);
     }},
};

// A FIFO must never make Play wait; should it, opening the other end lets it go again so
// the test fails instead of hanging.
void PlayWithoutWaiting(platform::MixerSound& sound, const fs::path& path, const char* what) {
  // Play runs on its own thread so that this one can time it.
  auto done = std::async(std::launch::async, [&] { sound.Play(path.string()); });
  if (done.wait_for(2s) != std::future_status::ready) {
    ADD_FAILURE() << what << ": Play waited on the file";
    // Without blocking, this open succeeds at once if a reader is waiting on the FIFO and fails
    // otherwise. Closing it then gives the reader end of file.
    const int writer = open(path.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) close(writer);
  }
  // Play must have returned before the caller reads LastPlayed and before the captured references
  // go away.
  done.wait();
}

TEST_F(MixerSoundTest, EveryUnplayablePathPlaysTheDefaultSound) {
  Open("dummy");
  ASSERT_TRUE(sound_->HasDevice());
  const fs::path good = Wav("good.wav", 441, 1000);
  int n = 0;
  for (const Unplayable& u : kUnplayable) {
    // A fresh name for every case, so nothing left by an earlier maker gets in the way.
    const fs::path path = dir_ / ("case" + std::to_string(n++) + ".wav");
    u.make(path);
    sound_->Play(good.string());  // so that each case must change what plays
    ASSERT_EQ(sound_->LastPlayed(), Played::kFile);
    PlayWithoutWaiting(*sound_, path, u.what);
    EXPECT_EQ(sound_->LastPlayed(), Played::kDefault) << u.what;
  }
}

TEST_F(MixerSoundTest, SymlinkToAWavAndTrailingBytesStillPlayTheFile) {
  Open("dummy");
  const fs::path link = dir_ / "link.wav";
  fs::create_symlink(Wav("real.wav", 441, 1000), link);
  sound_->Play(link.string());
  EXPECT_EQ(sound_->LastPlayed(), Played::kFile);
  Bytes padded = LevelWav(441, 1000);
  padded.insert(padded.end(), {'L', 'I', 'S', 'T', 0, 0, 0, 0});  // a chunk after the samples
  // The size must take in the added chunk: the file is now 1816 bytes, so 1808 is written.
  for (int i = 0; i < 4; ++i) padded[4 + i] = ((padded.size() - 8) >> (8 * i)) & 0xFF;
  WriteFile(dir_ / "padded.wav", padded);
  sound_->Play((dir_ / "padded.wav").string());
  EXPECT_EQ(sound_->LastPlayed(), Played::kFile);
}

TEST_F(MixerSoundTest, AFileChangedOnDiskPlaysAsItIsNow) {
  Open("disk");
  const fs::path path = Wav("hit.wav", kRate / 20, 1000);
  sound_->Play(path.string());
  // Lets the first sound finish, since the next Play would cut it off and spoil the exact count.
  AdvanceDevice(kRate / 20);
  // Same path, new level: a sound remembered by its path would be heard as 1000 twice.
  Wav("hit.wav", kRate / 20, 2000);
  sound_->Play(path.string());
  AdvanceDevice(kRate / 20);
  const std::vector<std::int16_t> out = CloseAndReadOutput();
  EXPECT_EQ(FramesAt(out, 1000), kRate / 20);
  EXPECT_EQ(FramesAt(out, 2000), kRate / 20);
}

TEST_F(MixerSoundTest, WithoutAnAudioDeviceNothingPlaysAndNothingWaits) {
  Open("no-such-audio-driver");
  EXPECT_FALSE(sound_->HasDevice());
  const fs::path fifo = dir_ / "fifo.wav";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // A good file, a missing one and a FIFO all give kNothing; without a device not even the default
  // sound counts as played.
  for (const fs::path& path : {Wav("hit.wav", 441, 1000), dir_ / "missing.wav", fifo}) {
    PlayWithoutWaiting(*sound_, path, path.c_str());
    EXPECT_EQ(sound_->LastPlayed(), Played::kNothing) << path;
  }
}

}  // namespace
