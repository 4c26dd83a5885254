// Additive synthesis: sine partials with attack/decay envelopes, mixed and clipped softly.
#include "tools/sound.h"

#include <algorithm>

namespace gen {
namespace {

constexpr double kPi = 3.14159265358979323846;

// sin(2*pi*phase) from a polynomial: no library call, so no libm differences.
double Sine(double phase) {
  phase -= double(static_cast<long long>(phase));
  if (phase < 0) phase += 1;
  double x = (phase - 0.5) * 2 * kPi;  // in [-pi, pi]; sin(x + pi) = -sin(x)
  const double x2 = x * x;
  double s = x * (1 - x2 / 6 * (1 - x2 / 20 * (1 - x2 / 42 * (1 - x2 / 72 * (1 - x2 / 110 * (1 - x2 / 156))))));
  return -s;
}

// One decaying note: partials {ratio, weight}, attack in samples, decay factor per sample.
struct Partial {
  double ratio, weight, decay;
};
void AddNote(std::vector<double>& buf, int start, int length, double freq,
             const std::vector<Partial>& partials, double gain, int attack) {
  for (const Partial& p : partials) {
    double env = 1, phase = 0;
    const double step = freq * p.ratio / kSampleRate;
    for (int i = 0; i < length && start + i < int(buf.size()); ++i) {
      double a = i < attack ? double(i) / attack : 1;
      const int fade = 220;  // release the tail to avoid a click at the end
      if (length - i < fade) a *= double(length - i) / fade;
      buf[size_t(start + i)] += gain * p.weight * env * a * Sine(phase);
      phase += step;
      if (phase >= 1) phase -= 1;
      env *= p.decay;
    }
  }
}

std::vector<std::int16_t> ToPcm(const std::vector<double>& buf) {
  double peak = 0;
  for (double v : buf) peak = std::max(peak, v < 0 ? -v : v);
  const double scale = peak > 0 ? 0.8 * 32767 / peak : 0;
  std::vector<std::int16_t> out(buf.size());
  for (size_t i = 0; i < buf.size(); ++i) {
    const double v = buf[i] * scale;
    out[i] = std::int16_t(v < 0 ? -(long)(-v + 0.5) : (long)(v + 0.5));
  }
  return out;
}

int Samples(double seconds) { return int(seconds * kSampleRate); }

}  // namespace

std::vector<std::int16_t> StartJingle() {
  // A rising arpeggio C5 E5 G5 C6, the last note held, on a bright square-ish tone.
  std::vector<double> buf(size_t(Samples(0.8)), 0);
  const std::vector<Partial> tone = {{1, 1, 0.99985}, {2, 0.35, 0.9998}, {3, 0.25, 0.9997}, {5, 0.08, 0.9995}};
  const double notes[] = {523.25, 659.25, 783.99, 1046.5};
  for (int i = 0; i < 4; ++i) {
    const int start = Samples(0.11 * i);
    const int len = i == 3 ? int(buf.size()) - start : Samples(0.2);
    AddNote(buf, start, len, notes[i], tone, i == 3 ? 1.0 : 0.8, 80);
  }
  return ToPcm(buf);
}

std::vector<std::int16_t> HitSound() {
  // A punchy "pop": a falling sine with a burst of filtered noise at the start.
  std::vector<double> buf(size_t(Samples(0.15)), 0);
  double phase = 0, env = 1, noise = 0;
  unsigned seed = 2024;
  for (size_t i = 0; i < buf.size(); ++i) {
    const double t = double(i) / kSampleRate;
    const double freq = 950 - 4200 * t;
    seed = seed * 1664525u + 1013904223u;
    const double white = double(int(seed >> 9) - (1 << 22)) / (1 << 22);
    noise = noise * 0.6 + white * 0.4;
    const double attack = i < 40 ? double(i) / 40 : 1;
    const double fade = buf.size() - i < 200 ? double(buf.size() - i) / 200 : 1;
    const double noiseEnv = i < 900 ? 1 - double(i) / 900 : 0;
    buf[i] = attack * fade * (env * Sine(phase) + 0.5 * noiseEnv * noiseEnv * noise);
    phase += freq / kSampleRate;
    if (phase >= 1) phase -= 1;
    env *= 0.99965;
  }
  return ToPcm(buf);
}

std::vector<std::int16_t> StartupChime() {
  // Two bell strokes, G5 then C6, with slightly inharmonic partials ringing out.
  std::vector<double> buf(size_t(Samples(1.1)), 0);
  const std::vector<Partial> bell = {
      {1, 1, 0.99982}, {2.01, 0.45, 0.99972}, {3.0, 0.22, 0.9996}, {4.17, 0.12, 0.9994}};
  AddNote(buf, 0, Samples(1.1), 783.99, bell, 0.9, 60);
  AddNote(buf, Samples(0.22), Samples(0.88), 1046.5, bell, 1.0, 60);
  AddNote(buf, Samples(0.22), Samples(0.88), 523.25, {{1, 1, 0.99985}}, 0.35, 200);
  return ToPcm(buf);
}

std::vector<std::int16_t> DefaultDing() {
  std::vector<double> buf(size_t(Samples(0.3)), 0);
  AddNote(buf, 0, int(buf.size()), 880, {{1, 1, 0.99975}, {2, 0.3, 0.9996}, {3, 0.1, 0.9994}}, 1.0, 50);
  return ToPcm(buf);
}

}  // namespace gen
