// The tooltip as the browser's own: the canvas' title is the hint of the control under
// the pointer, and the browser times and draws the tip as it does for any page.
#pragma once

#include <string>

#include "toolkit/form.h"
#include "toolkit/ports.h"

namespace platform {

class WebTooltip : public tk::TooltipPort {
 public:
  // The form's own timing is for desktops that draw the tip themselves; the browser
  // brings its tip up and down from the title, so these leave the title as it is.
  void Show(const std::string&, tk::Point) override {}
  void Hide() override {}

  // After every batch of input: the title becomes the hint of the control under the
  // pointer (none while the pointer is off the canvas or a button is held).
  void Follow(const tk::Form& form, bool pointer_in, tk::Point pointer, bool held);

 private:
  std::string title_;
};

}  // namespace platform
