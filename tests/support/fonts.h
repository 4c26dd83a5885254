// The font engine every headless test renders text with: the null one, no fonts needed.
#pragma once

#include "harness/null_font_engine.h"

namespace kavix_test {

inline tk::FontEngine& Fonts() {
  static NullFontEngine engine;
  return engine;
}

}  // namespace kavix_test
