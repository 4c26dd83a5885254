// From any platform's entry to its loop.
#include "app/play.h"

#include <chrono>
#include <cstdint>
#include <memory>

#include "game/kavix_form.h"
#include "platform/executable_folder.h"
#include "platform/held_sound.h"

namespace app {
namespace {

// What the game is while it runs: its form, and the sound held back until the window
// shows (the form asks for the start-up sound as it is built).
struct Game {
  Game(const tk::Ports& ports, std::uint64_t seed)
      : sound(ports.sound), form(ports.WithSound(sound), platform::ExecutableFolder(), seed) {}
  platform::HeldSound sound;
  KavixForm form;
};

}  // namespace

int Play(platform::Desktop& desktop) {
  if (!desktop.HasDisplay()) {
    desktop.Tell(desktop.Error());
    return 1;
  }
  const auto seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  auto game = std::make_unique<Game>(desktop.Ports(), seed);
  if (!desktop.OpenWindow(game->form)) {
    desktop.Tell(desktop.Error());
    return 1;
  }
  game->sound.Release();
  const std::optional<int> status = desktop.Run(game->form);
  if (!status) {
    desktop.Tell(desktop.Error());
    return 1;
  }
  // The page's events drive the game from here on: it lives as long as the page.
  if (desktop.EventsDriveGame()) game.release();
  return *status;
}

}  // namespace app
