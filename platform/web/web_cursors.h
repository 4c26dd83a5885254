// The screen cursor through CSS: the standard arrow and hand, and the registered
// monochrome cursor as an image with its hot spot.
#pragma once

#include "toolkit/ports.h"

namespace platform {

class WebCursors : public tk::CursorPort {
 public:
  bool Register(tk::CursorId id, const tk::CursorImage& image) override;
  void Show(tk::CursorId id) override;

 private:
  tk::CursorId registered_ = tk::crDefault;  // the page holds one custom cursor, the game's hand
};

}  // namespace platform
