// Choosing the whole scale factor: the wanted one, then the largest that fits.
#include "platform/scale_factor.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace platform {

int ScaleForDpi(double dpi) {
  if (!(dpi > 0)) return 1;  // NaN too
  // Halves round away from zero: 120 dpi is 1.25 steps and gives 1, 144 dpi is 1.5 and gives 2.
  const long steps = std::lround(dpi / kDesignDpi);
  if (steps < 1) return 1;
  return steps > kLargestScale ? kLargestScale : static_cast<int>(steps);
}

std::optional<int> ParseScale(const char* text) {
  if (text == nullptr) return std::nullopt;
  while (std::isspace(static_cast<unsigned char>(*text))) ++text;
  if (!std::isdigit(static_cast<unsigned char>(*text))) return std::nullopt;  // no sign, no blank
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  while (std::isspace(static_cast<unsigned char>(*end))) ++end;
  // Text such as "2x" or "1.5" leaves end on a character that is not blank. A number too long for
  // long comes back from strtol as its largest value, so the range test rejects it too.
  if (*end != '\0' || value < 1 || value > kLargestScale) return std::nullopt;
  return static_cast<int>(value);
}

namespace {

bool Fits(const ScaleRequest& r, int scale) {
  if (!r.usable) return true;
  // Only the client area grows with the factor; the frame is added once, at its own size.
  return r.client.width * scale + r.frame.width <= r.usable->width &&
         r.client.height * scale + r.frame.height <= r.usable->height;
}

}  // namespace

int KeepOnArea(int want, int size, int area_start, int area_size) {
  // With an area of 1000 from 0, a window of 300 wanted at 900 moves to 700. A window of 1200
  // makes last_start -200, so the start is tested last and wins.
  const int last_start = area_start + area_size - size;
  if (want > last_start) want = last_start;
  return want < area_start ? area_start : want;
}

int ChooseScale(const ScaleRequest& request) {
  int scale = request.user.value_or(request.desktop);
  if (scale > kLargestScale) scale = kLargestScale;
  while (scale > 1 && !Fits(request, scale)) --scale;
  // A desktop factor of 0 or less skips the loop and is raised here.
  return scale < 1 ? 1 : scale;
}

}  // namespace platform
