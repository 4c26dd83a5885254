// The scale factor: what the desktop and the user ask for, and the largest that fits.
#include "platform/scale_factor.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace {

using platform::ChooseScale;
using platform::Extent;
using platform::ParseScale;
using platform::ScaleForDpi;
using platform::ScaleRequest;

TEST(ScaleForDpi, OneStepPer96DotsRoundedAndNeverBelowOne) {
  const struct {
    double dpi;
    int scale;
  } cases[] = {
      {96, 1},  {120, 1}, {143.9, 1}, {144, 2}, {192, 2}, {240, 3}, {288, 3}, {384, 4},
      {72, 1},  {40, 1},  {0, 1},     {-96, 1}, {std::numeric_limits<double>::quiet_NaN(), 1},
      {96.0 * 40, platform::kLargestScale},
  };
  for (const auto& c : cases) EXPECT_EQ(ScaleForDpi(c.dpi), c.scale) << c.dpi << " dpi";
}

TEST(ParseScale, TakesAWholeNumberInRangeAndNothingElse) {
  const struct {
    const char* text;
    std::optional<int> scale;
  } cases[] = {
      {"1", 1},          {"2", 2},         {" 3 ", 3},        {"16", 16},      {"02", 2},
      {nullptr, {}},     {"", {}},         {"0", {}},         {"17", {}},      {"-2", {}},
      {"+2", {}},        {"2x", {}},       {"1.5", {}},       {"two", {}},     {"99999999999999999999", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseScale(c.text), c.scale) << '"' << (c.text != nullptr ? c.text : "(unset)") << '"';
  }
}

TEST(ChooseScale, TheUserWinsOverTheDesktopAndTheScreenCapsBoth) {
  const Extent client{585, 503};
  const Extent frame{6, 33};
  const struct {
    int desktop;
    std::optional<int> user;
    std::optional<Extent> usable;
    int scale;
  } cases[] = {
      {1, {}, Extent{1920, 1080}, 1},   // an ordinary screen
      {2, {}, Extent{3840, 2160}, 2},   // a dense one: the desktop's factor
      {2, 3, Extent{3840, 2160}, 3},    // the user asks for more
      {2, 1, Extent{3840, 2160}, 1},    // or for less
      {4, {}, Extent{3840, 2040}, 3},   // a panel takes rows: 2012 + 33 no longer fit
      {3, {}, Extent{1920, 1200}, 2},   // 1509 + 33 would not fit in 1200; 1006 + 33 does
      {2, {}, Extent{1176, 1039}, 2},   // exactly fitting is fitting
      {2, {}, Extent{1175, 1039}, 1},   // one column short
      {2, {}, Extent{1176, 1038}, 1},   // one row short
      {1, 5, Extent{1280, 1024}, 1},    // the user's factor is capped too
      {2, {}, Extent{400, 300}, 1},     // a screen smaller than the design still gets 1
      {3, {}, std::nullopt, 3},         // no usable area known: the wanted factor
      {40, {}, std::nullopt, platform::kLargestScale},
      {0, {}, std::nullopt, 1},         // a desktop that says 0 still gets 1
  };
  for (const auto& c : cases) {
    const ScaleRequest request{c.desktop, c.user, client, frame, c.usable};
    const std::string usable = c.usable ? std::to_string(c.usable->width) + "x" + std::to_string(c.usable->height) : "?";
    EXPECT_EQ(ChooseScale(request), c.scale)
        << "desktop " << c.desktop << ", user " << (c.user ? std::to_string(*c.user) : "-") << ", usable " << usable;
  }
}

TEST(KeepOnArea, TheWantedPlaceUnlessTheWindowWouldEndPastTheArea) {
  const struct {
    int want, size, start, length, place;
  } cases[] = {
      {371, 591, 0, 1920, 371},      // the design on an ordinary screen
      {1113, 1773, 0, 2400, 627},    // scaled by 3: moved in to end on the edge
      {742, 1188, 0, 1920, 732},
      {371, 591, 1920, 1920, 1920},  // a second screen's area starts further right
      {371, 2000, 0, 1920, 0},       // larger than the area: at its start
      {-50, 591, 0, 1920, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::KeepOnArea(c.want, c.size, c.start, c.length), c.place)
        << c.want << " for " << c.size << " on " << c.start << "+" << c.length;
  }
}

TEST(FloorDiv, RoundsTowardsMinusInfinitySoThePixelLeftOfTheWindowIsLeftOfColumnZero) {
  const struct {
    int a, b, quotient;
  } cases[] = {
      {0, 3, 0},   {2, 3, 0},   {3, 3, 1},   {7, 2, 3},   {-1, 3, -1}, {-3, 3, -1},
      {-4, 3, -2}, {-1, 1, -1}, {-6, 2, -3}, {-7, 2, -4}, {5, 1, 5},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::FloorDiv(c.a, c.b), c.quotient) << c.a << " / " << c.b;
}

}  // namespace
