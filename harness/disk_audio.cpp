// Reading the disk driver's output and finding a sound in it by correlation.
#include "harness/disk_audio.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

#include "harness/temp_dir.h"

namespace e2e {
namespace {

// Copies the bytes in host order, which suits a little-endian host. The caller checks that they
// lie within the string.
std::uint32_t Le32(const std::string& s, std::size_t at) {
  std::uint32_t v = 0;
  std::memcpy(&v, s.data() + at, 4);
  return v;
}

std::uint16_t Le16(const std::string& s, std::size_t at) {
  std::uint16_t v = 0;
  std::memcpy(&v, s.data() + at, 2);
  return v;
}

// The sound at the device's rate, by linear interpolation: near enough to what the
// decoder's converter makes for a correlation to find it.
std::vector<double> AtDeviceRate(const Sound& sound, std::size_t max_frames) {
  std::vector<double> out;
  if (sound.samples.empty() || sound.rate <= 0) return out;
  // Source samples per output frame: a sound at half the device's rate steps by 0.5, so frame 1 is
  // the mean of samples 0 and 1.
  const double step = static_cast<double>(sound.rate) / kDeviceRate;
  for (std::size_t i = 0; i < max_frames; ++i) {
    const double at = i * step;
    const std::size_t k = static_cast<std::size_t>(at);
    // Interpolation needs a following sample, so a short sound gives fewer than max_frames, and a
    // single sample gives none.
    if (k + 1 >= sound.samples.size()) break;
    const double f = at - k;
    out.push_back(sound.samples[k] * (1 - f) + sound.samples[k + 1] * f);
  }
  return out;
}

// Normalised to -1..1, so loudness does not matter: the probe at half volume still scores about 1.
// Needs lag + probe.size() within the output.
double Correlation(const std::vector<std::int16_t>& output, std::size_t lag, const std::vector<double>& probe) {
  double xy = 0, xx = 0, yy = 0;
  for (std::size_t i = 0; i < probe.size(); ++i) {
    const double x = output[lag + i], y = probe[i];
    xy += x * y, xx += x * x, yy += y * y;
  }
  // Silence on either side scores 0 instead of dividing by zero.
  return xx > 0 && yy > 0 ? xy / std::sqrt(xx * yy) : 0.0;
}

}  // namespace

std::size_t FileSize(const std::filesystem::path& file) {
  // The error_code overload does not throw, so a file that does not exist yet counts as empty.
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  return error ? 0 : static_cast<std::size_t>(size);
}

std::vector<std::int16_t> ReadDeviceOutput(const std::filesystem::path& file, std::size_t offset) {
  std::ifstream in(file, std::ios::binary);
  // Rounded down to a whole frame, or the two channels would be read out of step.
  in.seekg(static_cast<std::streamoff>(offset - offset % kDeviceFrameBytes));
  std::vector<std::int16_t> mono;
  std::int16_t frame[2];
  while (in.read(reinterpret_cast<char*>(frame), sizeof frame)) {
    // The sum is made in int, so two loud channels cannot overflow. A partial frame at the end
    // fails the read and is dropped.
    mono.push_back(static_cast<std::int16_t>((frame[0] + frame[1]) / 2));
  }
  return mono;
}

// Walks the chunks and takes the first mono 16-bit data chunk that follows its format chunk;
// anything else gives a Sound with no samples filled in.
Sound ReadWav(const std::filesystem::path& file) {
  const std::string bytes = ReadFile(file);
  Sound sound;
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return sound;
  int channels = 0, bits = 0, rate = 0;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id = bytes.substr(at, 4);
    const std::size_t size = Le32(bytes, at + 4);
    const std::size_t body = at + 8;
    // A chunk that claims more bytes than the file has ends the walk.
    if (body + size > bytes.size()) break;
    if (id == "fmt " && size >= 16) {
      channels = Le16(bytes, body + 2);
      rate = static_cast<int>(Le32(bytes, body + 4));
      bits = Le16(bytes, body + 14);
    } else if (id == "data" && channels == 1 && bits == 16) {
      sound.rate = rate;
      sound.samples.resize(size / 2);
      std::memcpy(sound.samples.data(), bytes.data() + body, sound.samples.size() * 2);
      return sound;
    }
    // Chunks are padded to even length: a 5-byte body at 20 puts the next chunk at 26.
    at = body + size + (size & 1);
  }
  return sound;
}

int Peak(const std::vector<std::int16_t>& samples) {
  int peak = 0;
  // Widened to int first, because 32768, the size of the lowest sample, does not fit in 16 bits.
  for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

// Slides the start of the sound over every position where it fits whole and keeps the highest
// score. The result is never below 0, and is 0 when the output is shorter than the probe.
double BestMatch(const std::vector<std::int16_t>& output, const Sound& sound) {
  // A fifth of a second of the sound is plenty to tell the game's sounds apart.
  const std::vector<double> probe = AtDeviceRate(sound, kDeviceRate / 5);
  if (probe.empty() || output.size() < probe.size()) return 0.0;
  double best = 0.0;
  for (std::size_t lag = 0; lag + probe.size() <= output.size(); ++lag) {
    best = std::max(best, Correlation(output, lag, probe));
  }
  return best;
}

}  // namespace e2e
