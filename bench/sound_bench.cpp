// The sounds against the game's pace, with the game's own sound files and with a 16 MB
// file as every sound (8 kHz 8-bit mono, far past the decoded bound; 48 kHz 16-bit mono,
// within it): how soon Start answers (the title picture gone), how soon its sound reaches
// the device with the device awake and asleep, whether the countdown keeps its one-second
// steps while hitting, and the game's peak memory. The device is SDL's disk driver,
// recorded through a FIFO, so "reaches the device" is when its first samples are written.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/start_sound.h"
#include "harness/display_watch.h"
#include "harness/game.h"
#include "harness/hunter.h"
#include "harness/playfield.h"
#include "harness/process.h"
#include "harness/temp_dir.h"
#include "harness/wait.h"
#include "harness/x_client.h"
#include "harness/xvfb.h"

namespace {

namespace fs = std::filesystem;
namespace pf = e2e::playfield;
using e2e::Clock;

void Put32(std::ofstream& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A 16 MB mono WAV of a quiet tone at the rate and sample size given.
void WriteBigWav(const fs::path& path, int rate, int bits) {
  const std::uint32_t data = 16'000'000;
  std::ofstream out(path, std::ios::binary);
  out.write("RIFF", 4);
  Put32(out, 36 + data);
  out.write("WAVEfmt ", 8);
  Put32(out, 16);
  Put32(out, 1 | (1 << 16));  // PCM, mono
  Put32(out, rate);
  Put32(out, rate * bits / 8);
  Put32(out, (bits / 8) | (bits << 16));
  out.write("data", 4);
  Put32(out, data);
  std::vector<char> samples(data);
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<char>(bits == 8 ? 128 + (i % 64) - 32 : (i % 2 ? 8 : 0));
  out.write(samples.data(), static_cast<std::streamsize>(samples.size()));
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Row {
  std::string name;
  double answer_ms = -1;
  std::vector<double> asleep_ms, awake_ms;
  double longest_step_s = 0;
  int steps = 0, hits = 0;
  long peak_kb = 0;
};

Row Measure(const std::string& name, e2e::XClient& x, const std::string& display, const fs::path& folder,
            bool long_sounds) {
  Row row;
  row.name = name;
  e2e::TempDir temp;
  e2e::GameSetup setup;
  setup.folder = folder;
  setup.audio_file = temp / "audio.raw";
  setup.log_file = temp / "game.log";
  e2e::RunningGame game(display, x, setup);
  const Clock::time_point shown = Clock::now();
  const int title = game.Shot().CountNonBlack(pf::kTitlePicture);

  // The first Start, from the title: how soon the title picture goes (the targets that
  // come into view are far fewer pixels than the title's).
  std::this_thread::sleep_until(shown + e2e::seconds(7));
  const Clock::time_point pressed = Clock::now();
  x.Click(game.Window(), pf::kStartX, pf::kStartY);
  e2e::WaitUntil([&] { return game.Shot().CountNonBlack(pf::kTitlePicture) < title / 2; }, e2e::seconds(10),
                 e2e::milliseconds(1));
  row.answer_ms = Ms(Clock::now() - pressed);

  // Start's sound with the device awake (1.5 s after the last Start) and asleep (after
  // more than five seconds of silence). A sound minutes long never stops, so neither can
  // be told from the recording, and the device never sleeps.
  for (int round = 0; round < 5 && !long_sounds; ++round) {
    std::this_thread::sleep_for(e2e::seconds(7));
    row.asleep_ms.push_back(bench::StartSoundLatency(x, game, game.Audio()->Onsets()));
    std::this_thread::sleep_for(e2e::milliseconds(1500));
    row.awake_ms.push_back(bench::StartSoundLatency(x, game, game.Audio()->Onsets()));
  }

  // Twelve seconds of hitting, the countdown watched all along.
  x.Click(game.Window(), pf::kStartX, pf::kStartY);
  e2e::DisplayWatch time(pf::kTimeDisplay);
  e2e::Hunter hunter(x, game, [&](const e2e::Image& shot, Clock::time_point at) { time.Observe(shot, at); });
  const Clock::time_point hunt = Clock::now();
  while (Clock::now() - hunt < e2e::seconds(12)) {
    const std::optional<e2e::HitResult> hit = hunter.TryOne();
    row.hits += hit && hit->counted;
    if (!hit) time.Observe(game.Shot(), Clock::now());
  }
  const std::vector<double> gaps = time.Gaps();
  row.steps = static_cast<int>(gaps.size());
  for (std::size_t i = 1; i < gaps.size(); ++i) row.longest_step_s = std::max(row.longest_step_s, gaps[i]);
  row.peak_kb = e2e::MemoryKb(game.Pid(), "VmHWM");
  return row;
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path build = argc > 1 ? argv[1] : "build";
  e2e::PrivateXvfb xvfb;
  e2e::XClient x(xvfb.Display());
  e2e::TempDir temp;
  std::vector<Row> rows;

  rows.push_back(Measure("the game's sound files", x, xvfb.Display(), build, false));
  struct Big {
    const char* name;
    int rate, bits;
  };
  for (const Big& big : {Big{"16 MB 8 kHz 8-bit as every sound", 8000, 8}, Big{"16 MB 48 kHz 16-bit as every sound", 48000, 16}}) {
    const fs::path folder = temp / std::to_string(big.rate);
    fs::create_directories(folder / "Sound");
    fs::copy_file(build / "kavix", folder / "kavix");
    WriteBigWav(folder / "Sound" / "1.wav", big.rate, big.bits);
    fs::copy_file(folder / "Sound" / "1.wav", folder / "Sound" / "2.wav");
    fs::copy_file(folder / "Sound" / "1.wav", folder / "Sound" / "3.wav");
    rows.push_back(Measure(big.name, x, xvfb.Display(), folder, big.rate == 48000));
  }

  std::printf("| sound files                          | Start answers ms | sound reaches device ms, asleep | awake | countdown steps, longest s | hits | peak MB |\n");
  std::printf("|--------------------------------------|------------------|---------------------------------|-------|----------------------------|------|---------|\n");
  for (const Row& r : rows) {
    char asleep[32] = "n/a", awake[32] = "n/a";
    if (!r.asleep_ms.empty()) std::snprintf(asleep, sizeof asleep, "%.0f", bench::Median(r.asleep_ms));
    if (!r.awake_ms.empty()) std::snprintf(awake, sizeof awake, "%.0f", bench::Median(r.awake_ms));
    std::printf("| %-36s | %16.0f | %31s | %5s | %2d, %23.2f | %4d | %7.1f |\n", r.name.c_str(), r.answer_ms, asleep,
                awake, r.steps, r.longest_step_s, r.hits, r.peak_kb / 1024.0);
  }
  std::printf("(latencies are medians; asleep: after more than five seconds of silence)\n");
  return 0;
}
