// The tests' keyboard on the private compositor: one wtype that holds a virtual keyboard
// for the whole test (without one the seat has no keyboard, and no window gets the
// focus), and a wtype per key pressed.
#pragma once

#include <string>

#include "harness/process.h"
#include "wayland/sway.h"

namespace e2e {

class HeldKeyboard {
 public:
  explicit HeldKeyboard(const PrivateSway& sway);
  // Presses and releases the named key (an xkb key name: "Tab", "a" ...); false if wtype
  // failed.
  bool Press(const std::string& key);

 private:
  const PrivateSway& sway_;
  ChildProcess holder_;
};

}  // namespace e2e
