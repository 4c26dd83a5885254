// The canvas' title kept to the hint under the pointer; the page is told only of changes.
#include "platform/web/web_tooltip.h"

#include "platform/web/web_bridge.h"

namespace platform {

void WebTooltip::Follow(const tk::Form& form, bool pointer_in, tk::Point pointer, bool held) {
  const tk::Control* under = pointer_in && !held ? form.ControlAt(pointer) : nullptr;
  const std::string title = under != nullptr && under->ShowHint ? under->Hint : std::string();
  if (title == title_) return;
  title_ = title;
  kavix_web_hint(title_.c_str());
}

}  // namespace platform
