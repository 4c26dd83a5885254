// The tests' mouse on a wlroots compositor: a virtual pointer that moves to absolute points
// and presses the left button on command. The compositor's seat has a pointer only while
// such a device exists, so one client lives for the whole test.
//
//   kavix_wl_pointer COMMAND_FD ANSWER_FD WIDTH HEIGHT
//
// Commands, one a line: "move X Y" (a point of the WIDTH x HEIGHT output layout), "press",
// "release". Each is answered "ok" once the compositor has taken it; "ready" comes first.
#include <linux/input-event-codes.h>
#include <unistd.h>
#include <wayland-client.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "virtual-pointer-client-protocol.h"

namespace {

wl_seat* seat = nullptr;
zwlr_virtual_pointer_manager_v1* manager = nullptr;

void Global(void*, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
  if (std::strcmp(interface, wl_seat_interface.name) == 0 && seat == nullptr) {
    seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
  } else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0) {
    manager = static_cast<zwlr_virtual_pointer_manager_v1*>(
        wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
  }
}
void GlobalGone(void*, wl_registry*, uint32_t) {}
const wl_registry_listener kRegistry{Global, GlobalGone};

uint32_t NowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<uint32_t>(t.tv_sec * 1000 + t.tv_nsec / 1000000);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s COMMAND_FD ANSWER_FD WIDTH HEIGHT\n", argv[0]);
    return 2;
  }
  FILE* commands = fdopen(std::atoi(argv[1]), "r");
  FILE* answers = fdopen(std::atoi(argv[2]), "w");
  const auto width = static_cast<uint32_t>(std::atoi(argv[3]));
  const auto height = static_cast<uint32_t>(std::atoi(argv[4]));
  wl_display* display = wl_display_connect(nullptr);
  if (commands == nullptr || answers == nullptr || display == nullptr) {
    std::fprintf(stderr, "kavix_wl_pointer: no compositor or no command line\n");
    return 1;
  }
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &kRegistry, nullptr);
  wl_display_roundtrip(display);
  if (manager == nullptr) {
    std::fprintf(stderr, "kavix_wl_pointer: the compositor offers no virtual pointers\n");
    return 1;
  }
  zwlr_virtual_pointer_v1* pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(manager, seat);
  wl_display_roundtrip(display);
  std::fprintf(answers, "ready\n");
  std::fflush(answers);

  char line[128];
  while (std::fgets(line, sizeof line, commands) != nullptr) {
    unsigned x = 0, y = 0;
    if (std::sscanf(line, "move %u %u", &x, &y) == 2) {
      zwlr_virtual_pointer_v1_motion_absolute(pointer, NowMs(), x, y, width, height);
    } else if (std::strncmp(line, "press", 5) == 0 || std::strncmp(line, "release", 7) == 0) {
      const bool down = line[0] == 'p';
      zwlr_virtual_pointer_v1_button(pointer, NowMs(), BTN_LEFT,
                                     down ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
    } else {
      std::fprintf(answers, "unknown\n");
      std::fflush(answers);
      continue;
    }
    zwlr_virtual_pointer_v1_frame(pointer);
    if (wl_display_roundtrip(display) < 0) return 1;
    std::fprintf(answers, "ok\n");
    std::fflush(answers);
  }
  zwlr_virtual_pointer_v1_destroy(pointer);
  wl_display_roundtrip(display);
  wl_display_disconnect(display);
  return 0;
}
