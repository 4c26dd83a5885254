// CSS cursors: the monochrome cursor goes to the page as an RGBA image.
#include "platform/web/web_cursors.h"

#include <cstdint>
#include <vector>

#include "platform/cursor_image.h"
#include "platform/web/web_bridge.h"

namespace platform {
namespace {

enum CursorKind { kArrow = 0, kHand = 1, kCustom = 2 };

}  // namespace

bool WebCursors::Register(tk::CursorId id, const tk::CursorImage& image) {
  if (!CursorImageUsable(image)) return false;
  const std::vector<std::uint8_t> rgba = CursorToRgba(image);
  kavix_web_register_cursor(rgba.data(), image.width, image.height, image.hot_x, image.hot_y);
  registered_ = id;
  return true;
}

void WebCursors::Show(tk::CursorId id) {
  if (id == tk::crHandPoint) {
    kavix_web_show_cursor(kHand);
  } else if (id == registered_ && id != tk::crDefault) {
    kavix_web_show_cursor(kCustom);
  } else {
    kavix_web_show_cursor(kArrow);  // unknown ids show the arrow
  }
}

}  // namespace platform
