// Cursors through CreateCursor and the system's own, each made once per scale.
#include "platform/win32/win32_cursors.h"

#include "platform/cursor_image.h"

namespace platform {
namespace {

// The leftmost pixel is the highest bit of its byte: x = 10 is byte 1, shifted right by 5, which
// is mask 0x20.
bool Bit(const std::vector<std::uint8_t>& plane, int row_bytes, int x, int y) {
  return (plane[static_cast<std::size_t>(y) * row_bytes + x / 8] >> (7 - x % 8)) & 1;
}

void SetBit(std::vector<std::uint8_t>& plane, int row_bytes, int x, int y) {
  plane[static_cast<std::size_t>(y) * row_bytes + x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
}

// The hot spot grows with the picture: (3, 1) at scale 2 becomes (6, 2). Null when the image gives
// no planes.
HCURSOR Make(const tk::CursorImage& image, int scale) {
  const CursorPlanes planes = ToCursorPlanes(image, scale);
  if (planes.width == 0) return nullptr;
  return CreateCursor(GetModuleHandleW(nullptr), image.hot_x * scale, image.hot_y * scale, planes.width,
                      planes.height, planes.and_plane.data(), planes.xor_plane.data());
}

}  // namespace

// Each source pixel becomes a scale by scale block: at scale 2, output columns 4 and 5 both read
// source column 2. An unusable image or a scale below 1 returns planes of width 0, which Make
// takes as failure.
CursorPlanes ToCursorPlanes(const tk::CursorImage& image, int scale) {
  CursorPlanes planes;
  if (!CursorImageUsable(image) || scale < 1) return planes;
  planes.width = image.width * scale;
  planes.height = image.height * scale;
  // The division drops remainders, so widths must be multiples of 8: 32 pixels at scale 2 take 4
  // bytes a row in and 8 out.
  const int in_row = image.width / 8;
  const int out_row = planes.width / 8;
  planes.and_plane.assign(static_cast<std::size_t>(out_row) * planes.height, 0);
  planes.xor_plane.assign(planes.and_plane.size(), 0);
  for (int y = 0; y < planes.height; ++y) {
    for (int x = 0; x < planes.width; ++x) {
      const bool shown = Bit(image.mask, in_row, x / scale, y / scale);
      const bool black = Bit(image.data, in_row, x / scale, y / scale);
      // AND 1 with XOR 0 keeps the screen, AND 0 with XOR 0 paints black, and AND 0 with XOR 1
      // paints white.
      if (!shown) SetBit(planes.and_plane, out_row, x, y);
      else if (!black) SetBit(planes.xor_plane, out_row, x, y);
    }
  }
  return planes;
}

Win32Cursors::~Win32Cursors() {
  for (auto& [id, entry] : registered_) {
    if (entry.cursor != nullptr) DestroyCursor(entry.cursor);
  }
}

bool Win32Cursors::Register(tk::CursorId id, const tk::CursorImage& image) {
  // Made before anything is replaced, so a failure leaves an earlier registration untouched.
  HCURSOR cursor = Make(image, scale_);
  if (cursor == nullptr) return false;
  Registered& entry = registered_[id];
  HCURSOR old = entry.cursor;
  entry = Registered{image, cursor};
  if (shown_id_ == id) Show(id);  // the old image must not stay up once destroyed
  if (old != nullptr) DestroyCursor(old);
  return true;
}

HCURSOR Win32Cursors::For(tk::CursorId id) const {
  const auto it = registered_.find(id);
  if (it != registered_.end()) return it->second.cursor;
  // These belong to the system and never enter registered_, so the destructor does not destroy
  // them.
  return LoadCursorW(nullptr, id == tk::crHandPoint ? IDC_HAND : IDC_ARROW);
}

void Win32Cursors::Show(tk::CursorId id) {
  shown_id_ = id;
  current_ = For(id);
  // While inside_ is false the choice is only remembered in shown_id_ and current_.
  if (inside_) SetCursor(current_);
}

void Win32Cursors::SetScale(int scale) {
  if (scale == scale_ || scale < 1) return;
  scale_ = scale;
  // Remade from the stored image rather than from the scaled cursor, so repeated changes of scale
  // lose nothing.
  for (auto& [id, entry] : registered_) {
    HCURSOR fresh = Make(entry.image, scale_);
    if (fresh == nullptr) continue;  // keep the old size rather than none
    HCURSOR old = entry.cursor;
    entry.cursor = fresh;
    // The new cursor goes up before the old one is destroyed, as in Register.
    if (shown_id_ == id) Show(id);
    DestroyCursor(old);
  }
}

}  // namespace platform
