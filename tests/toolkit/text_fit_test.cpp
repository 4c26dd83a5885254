// The text fit rule over made-up faces whose text is a given width per pixel of size.
#include "toolkit/text_fit.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A made-up face: its text is width_per_px * px wide and px + 4 high; 0 = cannot be had.
struct Face {
  // Multiplied by the pixel size in the test's measure function, so 8 at size 11 gives a width of
  // 88.
  int width_per_px;
};

struct FitCase {
  const char* name;
  std::vector<Face> faces;
  int pixel_height;
  tk::TextRoom room;
  std::optional<tk::FitChoice> expected;
};

// With a room 91 wide, faces of 10 and 9 at size 11 need 110 and 99; at size 10 they need 100 and
// 90, so the second face wins. The height limit works alike: size 16 is 20 high, and 14 is the
// first size to fit in 18.
const FitCase kCases[] = {
    {"TheFirstFaceFits", {{8}, {6}}, 11, {91, 18}, tk::FitChoice{0, 11}},
    {"ATextExactlyAsWideAsItsRoomFits", {{7}, {6}}, 13, {91, 18}, tk::FitChoice{0, 13}},
    {"ANarrowerFaceBeforeASmallerSize", {{9}, {8}}, 11, {91, 18}, tk::FitChoice{1, 11}},
    {"FacesThatCannotBeHadArePassedOver", {{0}, {8}}, 11, {91, 18}, tk::FitChoice{1, 11}},
    {"EveryFaceTooWideGivesASmallerSize", {{10}, {9}}, 11, {91, 18}, tk::FitChoice{1, 10}},
    {"TheFirstFaceAgainAtTheSmallerSize", {{9}, {10}}, 11, {85, 18}, tk::FitChoice{0, 9}},
    {"TooTallCountsAsNotFitting", {{5}}, 16, {91, 18}, tk::FitChoice{0, 14}},
    {"NoLimitKeepsTheFirstFaceAtItsSize", {{50}}, 11, {0, 0}, tk::FitChoice{0, 11}},
    {"NothingFitsGivesTheNarrowestAtTheSmallestSize", {{40}, {30}, {35}}, 11, {91, 18},
     tk::FitChoice{1, tk::kMinFitPixelHeight}},
    {"NoFaceAtAll", {}, 11, {91, 18}, std::nullopt},
    {"OnlyFacesThatCannotBeHad", {{0}, {0}}, 11, {91, 18}, std::nullopt},
};

class TextFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(TextFit, ChoosesTheFirstFaceThatFitsThenSmallerSizes) {
  const FitCase& c = GetParam();
  // Counts measurements below the smallest size, which the returned choice alone would not reveal.
  int measured_below_minimum = 0;
  const auto measure = [&](int face, int px) -> std::optional<tk::TextExtent> {
    if (px < tk::kMinFitPixelHeight) ++measured_below_minimum;
    const int per_px = c.faces[static_cast<size_t>(face)].width_per_px;
    // Without this, an unavailable face would measure 0 wide and seem to fit.
    if (per_px == 0) return std::nullopt;
    return tk::TextExtent{per_px * px, px + 4};
  };
  const std::optional<tk::FitChoice> got =
      tk::FitText(static_cast<int>(c.faces.size()), c.pixel_height, c.room, measure);
  // Stops the test on a mismatch, so expected is not dereferenced below while empty.
  ASSERT_EQ(got.has_value(), c.expected.has_value());
  if (got) {
    EXPECT_EQ(got->candidate, c.expected->candidate);
    EXPECT_EQ(got->pixel_height, c.expected->pixel_height);
  }
  EXPECT_EQ(measured_below_minimum, 0);
}

// The case name becomes part of the test's name, so names must be unique and use only characters
// GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Cases, TextFit, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
