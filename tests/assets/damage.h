// Damaged copies of a valid fixture, for checking that a decoder refuses or survives
// every one of them without reading outside its input.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace kavix_test {

// Each cut-short copy lives in a buffer of exactly its own length, so a decoder reading
// past the end trips AddressSanitizer when the tests are built with it.
inline void ExpectEveryTruncationRefused(const std::vector<std::uint8_t>& whole,
                                         const std::function<bool(const std::uint8_t*, std::size_t)>& decodes) {
  for (std::size_t length = 0; length < whole.size(); ++length) {
    const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + length);
    EXPECT_FALSE(decodes(cut.data(), cut.size())) << "decoded from the first " << length << " bytes";
  }
}

// Random byte flips of whole: the decoder may refuse or decode, but when it decodes
// the result must satisfy sane (sizes within bounds and so on).
inline void ExpectRandomDamageSurvived(const std::vector<std::uint8_t>& whole, int rounds,
                                       const std::function<bool(const std::uint8_t*, std::size_t)>& decodes_sanely) {
  std::mt19937 random(20260101);
  for (int round = 0; round < rounds; ++round) {
    std::vector<std::uint8_t> bad = whole;
    const int flips = 1 + static_cast<int>(random() % 4);
    for (int f = 0; f < flips; ++f) {
      // Headers hold most of what can lie, so damage lands there more often.
      const std::size_t span = random() % 2 == 0 ? std::min<std::size_t>(bad.size(), 80) : bad.size();
      bad[random() % span] ^= static_cast<std::uint8_t>(1 + random() % 255);
    }
    bad.resize(bad.size() - random() % 3);
    std::vector<std::uint8_t> exact(bad);  // exactly sized, as above
    ASSERT_TRUE(decodes_sanely(exact.data(), exact.size())) << "round " << round;
  }
}

}  // namespace kavix_test
