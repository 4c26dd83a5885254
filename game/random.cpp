// Uniform draws by rejection, so that no value of 0..n-1 is favoured by a modulo.
#include "game/random.h"

int RandomGenerator::Random(int n) {
  const auto range = static_cast<std::uint64_t>(n);
  // 2^64 mod range: drawing again below this leaves a whole number of copies of 0..n-1.
  const std::uint64_t threshold = (0 - range) % range;
  std::uint64_t x = engine_();
  while (x < threshold) x = engine_();
  return static_cast<int>(x % range);
}
