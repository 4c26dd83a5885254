// Cursors through CreateCursor and the system's own, each made once per scale.
#include "platform/win32/win32_cursors.h"

#include "platform/cursor_image.h"

namespace platform {
namespace {

HCURSOR Make(const tk::CursorImage& image, int scale) {
  const CursorPlanes planes = ToCursorPlanes(image, scale);
  if (planes.width == 0) return nullptr;
  // The hot spot grows with the picture: 5 at scale 3 becomes 15, still on the same pixel of the
  // drawing.
  return CreateCursor(GetModuleHandleW(nullptr), image.hot_x * scale, image.hot_y * scale, planes.width,
                      planes.height, planes.and_plane.data(), planes.xor_plane.data());
}

}  // namespace

CursorPlanes ToCursorPlanes(const tk::CursorImage& image, int scale) {
  CursorPlanes planes;
  if (!CursorImageUsable(image) || scale < 1) return planes;
  const tk::CursorImage big = ScaleCursorImage(image, scale);
  planes.width = big.width;
  planes.height = big.height;
  planes.and_plane.resize(big.mask.size());
  planes.xor_plane.resize(big.mask.size());
  // Both layouts run their bits alike; only what a bit means differs.
  for (std::size_t i = 0; i < big.mask.size(); ++i) {
    // Mask 0 gives AND 1 and XOR 0, which leaves the screen showing; mask 1 with data 0 gives 0
    // and 1, white; mask 1 with data 1 gives 0 and 0, black.
    planes.and_plane[i] = static_cast<std::uint8_t>(~big.mask[i]);
    planes.xor_plane[i] = static_cast<std::uint8_t>(big.mask[i] & ~big.data[i]);
  }
  return planes;
}

Win32Cursors::~Win32Cursors() {
  for (auto& [id, entry] : registered_) {
    if (entry.cursor != nullptr) DestroyCursor(entry.cursor);
  }
}

bool Win32Cursors::Register(tk::CursorId id, const tk::CursorImage& image) {
  // Made before the entry is touched, so a failure leaves the earlier cursor registered and in
  // use.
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
  // A registered cursor wins over the system's, even for crHandPoint. The system's are shared and
  // must not be destroyed, unlike the registered ones.
  const auto it = registered_.find(id);
  if (it != registered_.end()) return it->second.cursor;
  return LoadCursorW(nullptr, id == tk::crHandPoint ? IDC_HAND : IDC_ARROW);
}

void Win32Cursors::Show(tk::CursorId id) {
  shown_id_ = id;
  current_ = For(id);
  // With inside_ false the choice is only remembered in current_.
  if (inside_) SetCursor(current_);
}

void Win32Cursors::SetScale(int scale) {
  if (scale == scale_ || scale < 1) return;
  scale_ = scale;
  for (auto& [id, entry] : registered_) {
    // Made from the image as registered, so a change from 2 to 3 does not scale an already scaled
    // picture.
    HCURSOR fresh = Make(entry.image, scale_);
    if (fresh == nullptr) continue;  // keep the old size rather than none
    HCURSOR old = entry.cursor;
    entry.cursor = fresh;
    if (shown_id_ == id) Show(id);
    DestroyCursor(old);
  }
}

}  // namespace platform
