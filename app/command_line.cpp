// --version and --help; the game itself reads no command line.
#include "app/command_line.h"

#include "game/credits.h"

namespace app {

// Pulls one field out of a text record and turns the program's arguments into the text to print.
// CommandLineAnswer puts the version it is handed straight into its answer, so the caller runs
// RecordedVersion first. Neither function prints or keeps state.
std::string RecordedVersion(std::string_view version_record) {
  constexpr std::string_view kKey = "ProductVersion=";
  std::size_t line = 0;
  while (line < version_record.size()) {
    std::size_t end = version_record.find('\n', line);
    // The last line may have no newline: it then ends with the record, and line becomes size + 1,
    // which stops the loop.
    if (end == std::string_view::npos) end = version_record.size();
    std::string_view text = version_record.substr(line, end - line);
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    if (text.substr(0, kKey.size()) == kKey) return std::string(text.substr(kKey.size()));
    line = end + 1;
  }
  return std::string();
}

std::optional<std::string> CommandLineAnswer(const std::vector<std::string>& args, std::string_view version) {
  for (const std::string& arg : args) {
    // An empty version still answers, with nothing after "kavix ".
    if (arg == "--version") return "kavix " + std::string(version) + "\n" + kCreditLine + "\n";
    if (arg == "--help") {
      return std::string(
          "Usage: kavix [--help | --version]\n"
          "Kavix, a timed arcade game: faces climb the window, and you have fifty seconds\n"
          "to click as many as you can. Press the joystick at the bottom right to start;\n"
          "close the window to quit. Any other argument is ignored.\n"
          "\n"
          "  --help     show this help and exit\n"
          "  --version  print the version and exit\n"
          "\n"
          "KAVIX_SCALE=N in the environment blows the window up by the whole factor N\n"
          "instead of the desktop's own scale.\n"
          "\n"
          "Files beside the executable (the real one, wherever it is started from):\n"
          "  Sound/1.wav  the start sound\n"
          "  Sound/2.wav  the hit sound\n"
          "  Sound/3.wav  the start-up sound\n"
          "               (a missing or broken one plays a built-in sound instead)\n"
          "  im.res       turns on the game's own hand pointer\n");
    }
  }
  return std::nullopt;
}

}  // namespace app
