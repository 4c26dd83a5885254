// The real font engine, shared by every test that renders text.
#pragma once

#include "platform/sdl/ttf_font_engine.h"

namespace kavix_test {

inline tk::FontEngine& Fonts() {
  static platform::TtfFontEngine engine;
  return engine;
}

}  // namespace kavix_test
