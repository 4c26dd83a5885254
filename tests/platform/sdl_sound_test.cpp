// The sound out on SDL's real disk and dummy audio drivers: a WAV reaches the
// device, anything unplayable plays the default sound, a new sound cuts off the old one,
// the latest sound asked for plays once its file is decoded, the device comes up with
// the first sound and sleeps in silence, and without a device nothing plays and nothing
// waits, until one can be opened.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <cctype>
#include <future>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "assets/resources.h"
#include "harness/read_watch.h"
#include "harness/wait.h"
#include "platform/sdl/sdl_sound.h"
#include "tests/platform/wav_bytes.h"
#include "tests/support/sound_lengths.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using Played = platform::SdlSound::Played;
using namespace std::chrono_literals;

constexpr int kRate = 44100;  // what the sound out opens the device with

// A WAV in the device's own format (44.1 kHz, 16-bit, stereo), every sample equal to
// level.
Bytes LevelWav(int frames, std::int16_t level) { return wav_bytes::Pcm16(kRate, 2, frames, level); }

constexpr std::int16_t kDefaultLevel = 3000;
constexpr int kDefaultFrames = kRate / 10;

void WriteFile(const fs::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class SdlSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("kavix-sound-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    default_wav_ = LevelWav(kDefaultFrames, kDefaultLevel);
  }
  void TearDown() override {
    sound_.reset();
    fs::remove_all(dir_);
  }

  // Opens the sound out on the named SDL audio driver; "disk" writes what it plays to
  // output().
  void Open(const char* driver, bool built_in_default = false,
            int idle_close_ms = platform::SdlSound::kIdleCloseMs) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    setenv("SDL_DISKAUDIOFILE", output().c_str(), 1);
    sound_ = built_in_default
                 ? std::make_unique<platform::SdlSound>()
                 : std::make_unique<platform::SdlSound>(
                       assets::Resource{default_wav_.data(), default_wav_.size()}, idle_close_ms);
  }

  // Closes the device, so that everything it played is in the file, and reads it.
  std::vector<std::int16_t> CloseAndReadOutput() {
    sound_.reset();
    return ReadOutput();
  }
  // What the device has written so far.
  std::vector<std::int16_t> ReadOutput() {
    std::ifstream in(output(), std::ios::binary);
    const Bytes raw((std::istreambuf_iterator<char>(in)), {});
    std::vector<std::int16_t> samples(raw.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
      samples[i] = static_cast<std::int16_t>(raw[2 * i] | (raw[2 * i + 1] << 8));
    }
    return samples;
  }

  fs::path Wav(const char* name, int frames, std::int16_t level) {
    const fs::path path = dir_ / name;
    WriteFile(path, LevelWav(frames, level));
    return path;
  }
  fs::path Write(const char* name, const Bytes& bytes) {
    WriteFile(dir_ / name, bytes);
    return dir_ / name;
  }
  fs::path output() const { return dir_ / "device.raw"; }

  // Waits until the disk device has written frames more frames (plus a few buffers for
  // its own buffering), so the tests follow the device's pace, not the wall clock.
  void AdvanceDevice(int frames) {
    const auto size = [&] {
      std::error_code error;
      const auto n = fs::file_size(output(), error);
      return error ? std::uintmax_t{0} : n;
    };
    const std::uintmax_t goal = size() + static_cast<std::uintmax_t>(frames + 4 * 1024) * 4 + 8192;
    const auto give_up = std::chrono::steady_clock::now() + 10s;
    while (size() < goal && std::chrono::steady_clock::now() < give_up) {
      std::this_thread::sleep_for(5ms);
    }
    ASSERT_GE(size(), goal) << "the disk device stopped writing";
  }

  fs::path dir_;
  Bytes default_wav_;
  std::unique_ptr<platform::SdlSound> sound_;
};

// Stereo frames whose two samples are both level.
int FramesAt(const std::vector<std::int16_t>& s, std::int16_t level) {
  int n = 0;
  for (std::size_t i = 0; i + 1 < s.size(); i += 2) n += s[i] == level && s[i + 1] == level;
  return n;
}

// --- Every kind of sound file through the real play path, on the disk device. ---

Bytes Valid() { return LevelWav(441, 1000); }

void WithRiffSize(Bytes& b, std::uint32_t size) {
  for (int i = 0; i < 4; ++i) b[4 + i] = (size >> (8 * i)) & 0xFF;
}

// A sound case: what it makes and plays (through the fixture), and what the device must
// have played by the end, as frames at each level.
enum class Heard { kWhole, kSome, kNone, kAny };
struct Expect {
  std::int16_t level;
  int frames;  // the sound's whole length, for kWhole and kSome (which must be less)
  Heard heard;
};
class SoundCase;
struct Case {
  const char* name;
  void (*run)(SoundCase& c);
  std::vector<Expect> expect;
  std::vector<Expect> or_else = {};  // a second outcome that is just as right
  void (*make)(const std::filesystem::path& path) = nullptr;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class SoundCase : public SdlSoundTest, public ::testing::WithParamInterface<Case> {
 public:
  // Plays name and waits until it has started (or another has taken its place).
  platform::SdlSound::Played Play(const char* name) {
    sound_->Play((dir_ / name).string());
    return sound_->AwaitLatest();
  }
  void Ask(const char* name) { sound_->Play((dir_ / name).string()); }
  // Waits until the latest sound asked for has started, however long its file takes.
  platform::SdlSound::Played Started() { return sound_->AwaitLatest(); }
  fs::path Path(const char* name) const { return dir_ / name; }
  using SdlSoundTest::AdvanceDevice;
  using SdlSoundTest::Wav;
  using SdlSoundTest::Write;
};

constexpr std::int16_t kA = 1000;
constexpr std::int16_t kB = 2000;
constexpr std::int16_t kBig = 1500;
constexpr int kShort = kRate / 10;
// A sound that is cut off: longer than the next one could ever take to read and decode,
// the big file included, on a loaded machine, so it is still playing when that one starts.
constexpr int kLong = 30 * kRate;
// 12 MB in the device's format: under both bounds, and long to read and copy.
constexpr int kBigFrames = 3'000'000;

// Makes a file at "x.wav" that holds no playable WAV: the default sound plays for it.
void PlayUnplayable(SoundCase& c) {
  c.GetParam().make(c.Path("x.wav"));
  EXPECT_EQ(c.Play("x.wav"), Played::kDefault);
  c.AdvanceDevice(kDefaultFrames);
}

Case Unplayable(const char* name, void (*make)(const fs::path& path)) {
  return Case{name, PlayUnplayable, {{kDefaultLevel, kDefaultFrames, Heard::kWhole}}, {}, make};
}

std::vector<Case> Cases() {
  using P = const fs::path&;
  return {
      {"a WAV plays whole",
       [](SoundCase& c) {
         c.Wav("a.wav", kShort, kA);
         EXPECT_EQ(c.Play("a.wav"), Played::kFile);
         c.AdvanceDevice(kShort);
       },
       {{kA, kShort, Heard::kWhole}, {kDefaultLevel, kDefaultFrames, Heard::kNone}}},
      {"a new sound cuts off the one playing",
       [](SoundCase& c) {
         c.Wav("a.wav", kLong, kA);
         c.Wav("b.wav", kShort, kB);
         c.Play("a.wav");
         c.AdvanceDevice(kRate / 10);
         c.Play("b.wav");
         c.AdvanceDevice(kShort);
       },
       {{kA, kLong, Heard::kSome}, {kB, kShort, Heard::kWhole}}},
      {"a file replaced between two plays plays its new content",
       [](SoundCase& c) {
         c.Wav("a.wav", kShort, kA);
         c.Play("a.wav");
         c.AdvanceDevice(kShort);
         c.Wav("a.wav", kShort, kB);
         EXPECT_EQ(c.Play("a.wav"), Played::kFile);
         c.AdvanceDevice(kShort);
       },
       {{kA, kShort, Heard::kWhole}, {kB, kShort, Heard::kWhole}}},
      {"a sound played again plays whole again",
       [](SoundCase& c) {
         c.Wav("a.wav", kShort, kA);
         for (int i = 0; i < 2; ++i) {
           c.Play("a.wav");
           c.AdvanceDevice(kShort);
         }
       },
       {{kA, 2 * kShort, Heard::kWhole}}},
      {"a symlink to a WAV plays the WAV",
       [](SoundCase& c) {
         fs::create_symlink(c.Wav("a.wav", kShort, kA), c.Path("link.wav"));
         EXPECT_EQ(c.Play("link.wav"), Played::kFile);
         c.AdvanceDevice(kShort);
       },
       {{kA, kShort, Heard::kWhole}}},
      {"a chunk after the samples is no harm",
       [](SoundCase& c) {
         Bytes b = LevelWav(kShort, kA);
         b.insert(b.end(), {'L', 'I', 'S', 'T', 0, 0, 0, 0});
         WithRiffSize(b, static_cast<std::uint32_t>(b.size() - 8));
         c.Write("a.wav", b);
         EXPECT_EQ(c.Play("a.wav"), Played::kFile);
         c.AdvanceDevice(kShort);
       },
       {{kA, kShort, Heard::kWhole}}},
      {"IMA ADPCM plays itself",
       [](SoundCase& c) {
         c.Write("a.wav", wav_bytes::ImaAdpcm(kRate, 18, kA));
         EXPECT_EQ(c.Play("a.wav"), Played::kFile);
         c.AdvanceDevice(wav_bytes::ImaAdpcmFrames(18));
       },
       {{kA, wav_bytes::ImaAdpcmFrames(18), Heard::kWhole}}},
      {"MS ADPCM plays itself",
       [](SoundCase& c) {
         c.Write("a.wav", wav_bytes::MsAdpcm(kRate, 40, kA));
         EXPECT_EQ(c.Play("a.wav"), Played::kFile);
         c.AdvanceDevice(wav_bytes::MsAdpcmFrames(40));
       },
       {{kA, wav_bytes::MsAdpcmFrames(40), Heard::kWhole}}},
      // 0x80 is mu-law's largest positive code, 0xA5 A-law's 16896.
      {"mu-law plays itself",
       [](SoundCase& c) {
         c.Write("a.wav", wav_bytes::Law(7, kRate, kShort, 0x80));
         EXPECT_EQ(c.Play("a.wav"), Played::kFile);
         c.AdvanceDevice(kShort);
       },
       {{32124, kShort, Heard::kWhole}}},
      {"A-law plays itself",
       [](SoundCase& c) {
         c.Write("a.wav", wav_bytes::Law(6, kRate, kShort, 0xA5));
         EXPECT_EQ(c.Play("a.wav"), Played::kFile);
         c.AdvanceDevice(kShort);
       },
       {{16896, kShort, Heard::kWhole}}},
      {"a large file within the bounds plays itself",
       [](SoundCase& c) {
         c.Wav("big.wav", kBigFrames, kBig);
         c.Wav("b.wav", kShort, kB);
         EXPECT_EQ(c.Play("big.wav"), Played::kFile);
         c.AdvanceDevice(kRate / 5);
         c.Play("b.wav");
         c.AdvanceDevice(kShort);
       },
       {{kBig, kBigFrames, Heard::kSome}, {kB, kShort, Heard::kWhole}}},
      {"a file that would decode past the bound plays the default sound",
       [](SoundCase& c) {
         // 2 MB of 8 kHz 8-bit mono: 44 MB at the device's format.
         c.Write("a.wav", wav_bytes::Pcm8(8000, 1, 2'000'000, 200));
         EXPECT_EQ(c.Play("a.wav"), Played::kDefault);
         c.AdvanceDevice(kDefaultFrames);
       },
       {{kDefaultLevel, kDefaultFrames, Heard::kWhole}}},
      {"a sound asked for while an older one decodes: only the newer plays",
       [](SoundCase& c) {
         c.Wav("big.wav", kBigFrames, kBig);
         c.Wav("b.wav", kShort, kB);
         c.Ask("big.wav");
         EXPECT_EQ(c.Play("b.wav"), Played::kFile);
         c.AdvanceDevice(kShort);
       },
       {{kBig, kBigFrames, Heard::kNone}, {kB, kShort, Heard::kWhole}}},
      {"a sound given up while it decoded plays itself when asked for again",
       [](SoundCase& c) {
         // 16 MB at 48 kHz mono: resampled, it takes long to decode; the newer sound is
         // asked for once the file has been read, while it decodes, so that it is given up.
         c.Write("big.wav", wav_bytes::Pcm16(48000, 1, 8'000'000, kBig));
         c.Wav("b.wav", kShort, kB);
         e2e::ReadWatch read(c.Path("big.wav"));
         c.Ask("big.wav");
         ASSERT_TRUE(e2e::WaitUntil([&] { return read.Read(); }, e2e::seconds(10))) << "never read";
         EXPECT_EQ(c.Play("b.wav"), Played::kFile);
         c.AdvanceDevice(kShort);
         EXPECT_EQ(c.Play("big.wav"), Played::kFile);
         c.AdvanceDevice(kRate / 10);
       },
       {{kB, kShort, Heard::kWhole}, {kBig, 7'350'000, Heard::kSome}, {kDefaultLevel, kDefaultFrames, Heard::kNone}}},
      {"the latest sound plays once decoded and cuts off the one before",
       [](SoundCase& c) {
         c.Wav("a.wav", kLong, kA);
         c.Wav("big.wav", kBigFrames, kBig);
         c.Play("a.wav");
         c.AdvanceDevice(kRate / 10);
         EXPECT_EQ(c.Play("big.wav"), Played::kFile);
         c.AdvanceDevice(kRate / 10);
       },
       {{kA, kLong, Heard::kSome}, {kBig, kBigFrames, Heard::kSome}}},
      {"a file removed while it decodes plays as read, and then as missing",
       [](SoundCase& c) {
         c.Wav("big.wav", kBigFrames, kBig);
         c.Ask("big.wav");
         fs::remove(c.Path("big.wav"));
         // Started before the next is asked for, or that one would take its place.
         EXPECT_NE(c.Started(), Played::kNothing);
         c.AdvanceDevice(kDefaultFrames);
         EXPECT_EQ(c.Play("big.wav"), Played::kDefault);
         c.AdvanceDevice(kDefaultFrames);
       },
       // Read before it went: its start, then the default; gone before: the default twice.
       {{kBig, kBigFrames, Heard::kSome}, {kDefaultLevel, kDefaultFrames, Heard::kWhole}},
       {{kBig, kBigFrames, Heard::kNone}, {kDefaultLevel, 2 * kDefaultFrames, Heard::kWhole}}},
      Unplayable("missing", [](P) {}),
      Unplayable("a folder", [](P p) { fs::create_directory(p); }),
      Unplayable("a FIFO", [](P p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }),
      Unplayable("a symlink to a device", [](P p) { fs::create_symlink("/dev/zero", p); }),
      Unplayable("a symlink loop", [](P p) { fs::create_symlink(p, p); }),
      Unplayable("empty", [](P p) { WriteFile(p, {}); }),
      Unplayable("truncated",
                 [](P p) {
                   Bytes b = Valid();
                   b.resize(b.size() / 2);
                   WriteFile(p, b);
                 }),
      Unplayable("header only",
                 [](P p) {
                   Bytes b = Valid();
                   b.resize(44);
                   WriteFile(p, b);
                 }),
      Unplayable("not a WAV", [](P p) { WriteFile(p, {'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0, 0, 0}); }),
      Unplayable("RIFF but not WAVE",
                 [](P p) {
                   Bytes b = Valid();
                   b[8] = 'A';
                   b[9] = 'V';
                   b[10] = 'I';
                   WriteFile(p, b);
                 }),
      Unplayable("RIFF size beyond the file",
                 [](P p) {
                   Bytes b = Valid();
                   WithRiffSize(b, 0xFFFFFFF0u);
                   WriteFile(p, b);
                 }),
      Unplayable("RIFF size one byte too long",
                 [](P p) {
                   Bytes b = Valid();
                   WithRiffSize(b, 36 + 441 * 4 + 1);
                   WriteFile(p, b);
                 }),
      Unplayable("data size beyond the RIFF",
                 [](P p) {
                   Bytes b = Valid();
                   b[40] = 0xFF;
                   b[41] = 0xFF;
                   WriteFile(p, b);
                 }),
      Unplayable("no format chunk",
                 [](P p) {
                   Bytes b = Valid();
                   b[12] = 'j';
                   b[13] = 'u';
                   b[14] = 'n';
                   b[15] = 'k';
                   WriteFile(p, b);
                 }),
      Unplayable("ADPCM tag on plain samples",
                 [](P p) {
                   Bytes b = Valid();
                   b[20] = 2;
                   WriteFile(p, b);
                 }),
      Unplayable("ADPCM block shorter than its header",
                 [](P p) {
                   Bytes b = wav_bytes::ImaAdpcm(kRate, 4, kA);
                   b[32] = 6;  // block align
                   b[33] = 0;
                   WriteFile(p, b);
                 }),
      Unplayable("no samples", [](P p) { WriteFile(p, LevelWav(0, 0)); }),
      Unplayable("random bytes",
                 [](P p) {
                   Bytes b(4096);
                   std::uint32_t x = 12345;
                   for (auto& v : b) v = static_cast<std::uint8_t>((x = x * 1664525 + 1013904223) >> 24);
                   WriteFile(p, b);
                 }),
      Unplayable("over 16 MiB",
                 [](P p) {
                   // A real header claiming all of it, on a sparse file of 17 MiB.
                   const std::uint32_t size = 17u << 20;
                   Bytes b = LevelWav(0, 0);
                   WithRiffSize(b, size - 8);
                   for (int i = 0; i < 4; ++i) b[40 + i] = ((size - 44) >> (8 * i)) & 0xFF;
                   WriteFile(p, b);
                   fs::resize_file(p, size);
                 }),
  };
}

bool Matches(const std::vector<std::int16_t>& out, const std::vector<Expect>& expect, std::string* why) {
  for (const Expect& e : expect) {
    const int n = FramesAt(out, e.level);
    const bool ok = e.heard == Heard::kWhole ? n == e.frames
                    : e.heard == Heard::kSome ? n > 0 && n < e.frames
                    : e.heard == Heard::kNone ? n == 0
                                              : true;
    if (!ok) {
      *why += "level " + std::to_string(e.level) + ": " + std::to_string(n) + " frames of " +
              std::to_string(e.frames) + "; ";
    }
  }
  return why->empty();
}

TEST_P(SoundCase, PlaysWhatItShould) {
  Open("disk");
  GetParam().run(*this);
  const std::vector<std::int16_t> out = CloseAndReadOutput();
  std::string why;
  if (Matches(out, GetParam().expect, &why)) return;
  std::string other;
  if (!GetParam().or_else.empty() && Matches(out, GetParam().or_else, &other)) return;
  ADD_FAILURE() << why << (other.empty() ? "" : " or else " + other);
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  std::string name;
  for (const char* c = info.param.name; *c != '\0'; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfFile, SoundCase, ::testing::ValuesIn(Cases()), CaseName);

// --- Beyond the table. ---

TEST_F(SdlSoundTest, TheBuiltInDefaultSoundIsAudible) {
  Open("disk", /*built_in_default=*/true);
  ASSERT_TRUE(assets::FindResource("DEFAULT"));
  sound_->Play((dir_ / "missing.wav").string());
  EXPECT_EQ(sound_->AwaitLatest(), Played::kDefault);
  AdvanceDevice(kRate / 4);
  int loud = 0;
  for (std::int16_t s : CloseAndReadOutput()) loud += std::abs(s) > 500;
  EXPECT_GT(loud, 1000);
}

TEST_F(SdlSoundTest, TheGamesSoundFilesArePlayable) {
  Open("dummy");
  for (const char* name : {"1.wav", "2.wav", "3.wav"}) {
    const fs::path path = fs::path(KAVIX_SOURCE_DIR) / "assets" / "sound" / name;
    ASSERT_TRUE(fs::exists(path)) << path;
    sound_->Play(path.string());
    EXPECT_EQ(sound_->AwaitLatest(), Played::kFile) << name;
  }
}

TEST_F(SdlSoundTest, AFileNoLongerThanTheLongestSoundPlaysItselfALongerOneTheDefault) {
  Open("dummy");
  int n = 0;
  for (const sound_lengths::Case& c : sound_lengths::Cases()) {
    const fs::path path = Write(("length" + std::to_string(n++) + ".wav").c_str(), c.bytes());
    sound_->Play(path.string());
    EXPECT_EQ(sound_->AwaitLatest(), c.plays ? Played::kFile : Played::kDefault) << c.name;
    fs::remove(path);
  }
}

// Whether this process holds the file at path open: the disk device writes its output
// through a file it opens with the device and closes with it.
bool HeldOpen(const fs::path& path) {
  std::error_code error;
  for (const auto& fd : fs::directory_iterator("/proc/self/fd", error)) {
    if (fs::read_symlink(fd.path(), error) == path) return true;
  }
  return false;
}

TEST_F(SdlSoundTest, TheDeviceComesUpWithTheFirstSoundSleepsInSilenceAndWakesForTheNext) {
  Open("disk", false, /*idle_close_ms=*/300);
  EXPECT_FALSE(sound_->DeviceAwake());
  EXPECT_FALSE(fs::exists(output())) << "a device was opened before any sound";
  Wav("a.wav", kShort, kA);
  sound_->Play((dir_ / "a.wav").string());
  ASSERT_EQ(sound_->AwaitLatest(), Played::kFile);
  EXPECT_TRUE(HeldOpen(output()));
  const auto give_up = std::chrono::steady_clock::now() + 20s;
  while (sound_->DeviceAwake() && std::chrono::steady_clock::now() < give_up) std::this_thread::sleep_for(20ms);
  ASSERT_FALSE(sound_->DeviceAwake()) << "the device never slept";
  // Asleep, the device is closed, and its output with it: nothing can be written any more;
  // SDL's audio is let go too, and every thread of its drivers with it.
  EXPECT_FALSE(HeldOpen(output()));
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  EXPECT_EQ(FramesAt(ReadOutput(), kA), kShort) << "the sound was not played whole before the sleep";

  // Waking opens the device anew (the disk device starts its file again) and plays.
  Wav("b.wav", kShort, kB);
  sound_->Play((dir_ / "b.wav").string());
  EXPECT_EQ(sound_->AwaitLatest(), Played::kFile);
  EXPECT_TRUE(sound_->DeviceAwake());
  AdvanceDevice(kShort);
  EXPECT_EQ(FramesAt(CloseAndReadOutput(), kB), kShort);
}

// --- In order, sample for sample. ---

// A stereo sound whose frames all differ from their neighbours and from silence: frame i
// is (v, -v), v walking through 1..29989 by a stride. sign -1 gives (-v, v), which no
// frame of a sign +1 sound equals.
std::vector<std::int16_t> Walk(int frames, int sign) {
  std::vector<std::int16_t> s;
  for (int i = 0; i < frames; ++i) {
    const int v = static_cast<int>(1 + (std::int64_t{i} * 7919) % 29989);
    s.push_back(static_cast<std::int16_t>(sign * v));
    s.push_back(static_cast<std::int16_t>(-sign * v));
  }
  return s;
}

// How many samples of sound stand in out from at on, up to the first that differs.
std::size_t Matching(const std::vector<std::int16_t>& out, std::size_t at, const std::vector<std::int16_t>& sound) {
  std::size_t n = 0;
  while (n < sound.size() && at + n < out.size() && out[at + n] == sound[n]) ++n;
  return n;
}

std::size_t FirstSound(const std::vector<std::int16_t>& out) {
  std::size_t at = 0;
  while (at < out.size() && out[at] == 0) ++at;
  return at;
}

std::size_t NonZeroFrom(const std::vector<std::int16_t>& out, std::size_t at) {
  std::size_t n = 0;
  for (std::size_t i = at; i < out.size(); ++i) n += out[i] != 0;
  return n;
}

// Its length is no whole number of device buffers, so it ends part-way through one.
TEST_F(SdlSoundTest, ASoundReachesTheDeviceSampleForSampleAndSilenceFollows) {
  Open("disk");
  const std::vector<std::int16_t> a = Walk(kRate / 10 + 123, 1);
  Write("a.wav", wav_bytes::Pcm16Samples(kRate, 2, a));
  sound_->Play((dir_ / "a.wav").string());
  ASSERT_EQ(sound_->AwaitLatest(), Played::kFile);
  AdvanceDevice(kRate / 10 + 123 + kRate / 10);
  const std::vector<std::int16_t> out = CloseAndReadOutput();
  const std::size_t onset = FirstSound(out);
  ASSERT_LT(onset, out.size()) << "nothing was heard";
  EXPECT_EQ(onset % 2, 0u) << "the sound starts inside a frame";
  EXPECT_EQ(Matching(out, onset, a), a.size());
  EXPECT_GE(out.size() - onset - a.size(), 2u * kRate / 10) << "too little after the sound to tell";
  EXPECT_EQ(NonZeroFrom(out, onset + a.size()), 0u) << "not silence after the sound";
}

TEST_F(SdlSoundTest, ANewerSoundCutsOffTheOlderMidPlayAndPlaysFromItsFirstSample) {
  Open("disk");
  const std::vector<std::int16_t> a = Walk(kLong, 1);
  const std::vector<std::int16_t> b = Walk(kShort, -1);
  Write("a.wav", wav_bytes::Pcm16Samples(kRate, 2, a));
  Write("b.wav", wav_bytes::Pcm16Samples(kRate, 2, b));
  sound_->Play((dir_ / "a.wav").string());
  ASSERT_EQ(sound_->AwaitLatest(), Played::kFile);
  AdvanceDevice(kRate / 10);
  sound_->Play((dir_ / "b.wav").string());
  ASSERT_EQ(sound_->AwaitLatest(), Played::kFile);
  AdvanceDevice(kShort + kRate / 10);
  const std::vector<std::int16_t> out = CloseAndReadOutput();
  const std::size_t onset = FirstSound(out);
  const std::size_t heard = Matching(out, onset, a);
  // The older sound from its start, unbroken, up to a frame's end part-way through it ...
  EXPECT_GE(heard, 2u * kRate / 10);
  EXPECT_LT(heard, a.size());
  EXPECT_EQ(heard % 2, 0u);
  // ... then at once the newer one whole, then silence.
  EXPECT_EQ(Matching(out, onset + heard, b), b.size());
  EXPECT_EQ(NonZeroFrom(out, onset + heard + b.size()), 0u);
}

// With no default sound to fall back on (none that decodes), an unplayable file still cuts
// off the sound playing, so the older sound is never left playing unowned.
TEST_F(SdlSoundTest, AnUnplayableFileWithoutADefaultSoundCutsOffTheOneBefore) {
  default_wav_.clear();
  Open("disk");
  const std::vector<std::int16_t> a = Walk(kLong, 1);
  Write("a.wav", wav_bytes::Pcm16Samples(kRate, 2, a));
  sound_->Play((dir_ / "a.wav").string());
  ASSERT_EQ(sound_->AwaitLatest(), Played::kFile);
  AdvanceDevice(kRate / 10);
  sound_->Play((dir_ / "missing.wav").string());
  EXPECT_EQ(sound_->AwaitLatest(), Played::kDefault);
  AdvanceDevice(kRate / 5);
  const std::vector<std::int16_t> out = CloseAndReadOutput();
  const std::size_t onset = FirstSound(out);
  const std::size_t heard = Matching(out, onset, a);
  EXPECT_LT(heard, a.size());
  EXPECT_GE(out.size() - onset - heard, 2u * kRate / 5) << "too little after the cut to tell";
  EXPECT_EQ(NonZeroFrom(out, onset + heard), 0u);
}

// A FIFO must never make Play wait; should it, opening the other end lets it go again so
// the test fails instead of hanging.
void PlayWithoutWaiting(platform::SdlSound& sound, const fs::path& path, const char* what) {
  auto done = std::async(std::launch::async, [&] { sound.Play(path.string()); });
  if (done.wait_for(2s) != std::future_status::ready) {
    ADD_FAILURE() << what << ": Play waited on the file";
    const int writer = open(path.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) close(writer);
  }
  done.wait();
}

TEST_F(SdlSoundTest, WithoutAnAudioDeviceNothingPlaysAndNothingWaits) {
  Open("no-such-audio-driver");
  const fs::path fifo = dir_ / "fifo.wav";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const fs::path& path : {Wav("hit.wav", 441, 1000), dir_ / "missing.wav", fifo}) {
    PlayWithoutWaiting(*sound_, path, path.c_str());
    EXPECT_EQ(sound_->AwaitLatest(), Played::kNothing) << path;
    EXPECT_FALSE(sound_->DeviceAwake());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "SDL's audio is not let go";
  }
}

// A device that could not be opened is looked for again at the next sound, which plays.
TEST_F(SdlSoundTest, ADeviceMissingAtOneSoundIsOpenedForTheNext) {
  Open("no-such-audio-driver");
  Wav("a.wav", kShort, kA);
  sound_->Play((dir_ / "a.wav").string());
  ASSERT_EQ(sound_->AwaitLatest(), Played::kNothing);
  setenv("SDL_AUDIODRIVER", "disk", 1);
  EXPECT_FALSE(fs::exists(output())) << "opened again with no sound asked for";
  sound_->Play((dir_ / "a.wav").string());
  EXPECT_EQ(sound_->AwaitLatest(), Played::kFile);
  EXPECT_TRUE(sound_->DeviceAwake());
  AdvanceDevice(kShort);
  EXPECT_EQ(FramesAt(CloseAndReadOutput(), kA), kShort);
}

}  // namespace
