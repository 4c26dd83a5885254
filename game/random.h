// The form's one random generator: uniform integers 0..n-1 from a seed.
#pragma once

#include <cstdint>
#include <random>

class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint64_t seed) : engine_(seed) {}

  // A uniform integer from 0 to n - 1 (n at least 1).
  int Random(int n);

 private:
  std::mt19937_64 engine_;
};
