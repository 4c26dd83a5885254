// Where the tooltip's popup is anchored: on the game's window, however far past its edge
// the tooltip's corner lies, with the rest as an offset, so the corner lands where asked.
#include <gtest/gtest.h>

#include "platform/sdl/wayland/wayland_popup.h"

namespace {

TEST(PopupAnchor, OnTheWindowWithTheRestAsAnOffset) {
  const tk::Point window{585, 503};
  const struct {
    const char* what;
    tk::Point at;
    tk::Point anchor, offset;
  } cases[] = {
      {"inside", {300, 200}, {300, 200}, {0, 0}},
      {"the window's last pixel", {584, 502}, {584, 502}, {0, 0}},
      {"below the bottom edge (Start's tooltip)", {552, 520}, {552, 502}, {0, 18}},
      {"past the right edge", {600, 100}, {584, 100}, {16, 0}},
      {"past both", {590, 510}, {584, 502}, {6, 8}},
      {"left of and above the window", {-5, -7}, {0, 0}, {-5, -7}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const platform::PopupAnchor a = platform::AnchorFor(c.at, window);
    EXPECT_EQ(a.anchor.x, c.anchor.x);
    EXPECT_EQ(a.anchor.y, c.anchor.y);
    EXPECT_EQ(a.offset.x, c.offset.x);
    EXPECT_EQ(a.offset.y, c.offset.y);
  }
}

TEST(PopupAnchor, AWindowOfNoSizeYetAnchorsAtItsCorner) {
  const platform::PopupAnchor a = platform::AnchorFor({40, 30}, {0, 0});
  EXPECT_EQ(a.anchor.x, 0);
  EXPECT_EQ(a.anchor.y, 0);
  EXPECT_EQ(a.offset.x, 40);
  EXPECT_EQ(a.offset.y, 30);
}

}  // namespace
