// wtype on the private compositor.
#include "wayland/keyboard.h"

#include <sys/wait.h>

#include "harness/wait.h"

namespace e2e {
namespace {

SpawnOptions Wtype(const PrivateSway& sway, std::vector<std::string> args) {
  SpawnOptions options;
  options.argv = {"wtype"};
  options.argv.insert(options.argv.end(), args.begin(), args.end());
  options.env = sway.ClientEnv();
  return options;
}

}  // namespace

// A sleep of a day: the keyboard lasts until the test ends it.
HeldKeyboard::HeldKeyboard(const PrivateSway& sway) : sway_(sway), holder_(Wtype(sway, {"-s", "86400000"})) {}

bool HeldKeyboard::Press(const std::string& key) {
  ChildProcess press(Wtype(sway_, {"-k", key}));
  int status = 0;
  return press.WaitForEnd(seconds(10), &status) && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace e2e
