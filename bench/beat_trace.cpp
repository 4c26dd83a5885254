// The beat trace: the times of consecutive beats, their gaps and their spread.
#include "beat_trace.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

namespace bench {

std::int64_t MonotonicNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

BeatGaps ReadBeatGaps(const std::string& trace_file, std::int64_t from_ns, std::int64_t to_ns) {
  std::ifstream in(trace_file);
  long long beat = 0, ns = 0, last_beat = -1, last_ns = 0;
  std::vector<double> gaps;
  BeatGaps result;
  int short_run = 0;
  for (std::string line; std::getline(in, line);) {
    // The game's own messages (the sound library's, say) share the stream.
    if (std::sscanf(line.c_str(), "%lld %lld", &beat, &ns) != 2) continue;
    if (beat == last_beat) continue;
    // While a game runs every beat has ticks: a beat whose number jumps was late.
    const bool follows = last_beat >= 0 && last_ns >= from_ns && ns <= to_ns;
    if (follows) {
      gaps.push_back(static_cast<double>(ns - last_ns) * 1e-6);
      result.late += beat > last_beat + 1;
      // A catch-up would run beats back to back; the clock never makes them up.
      short_run = gaps.back() < 7.8 ? short_run + 1 : 0;
      result.bursts += short_run == 2;
    }
    last_beat = beat;
    last_ns = ns;
  }
  if (gaps.empty()) return result;
  result.beats = static_cast<int>(gaps.size());
  std::sort(gaps.begin(), gaps.end());
  const auto at = [&](double q) { return gaps[std::min(gaps.size() - 1, static_cast<std::size_t>(q * gaps.size()))]; };
  result.p50_ms = at(0.5);
  result.p99_ms = at(0.99);
  result.max_ms = gaps.back();
  return result;
}

}  // namespace bench
