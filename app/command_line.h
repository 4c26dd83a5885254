// The few arguments the game answers (--version, --help) before it opens anything.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// The ProductVersion field of the version record ("ProductVersion=1.0.0.0" lines), or
// "" when the record has none.
std::string RecordedVersion(std::string_view version_record);

// What the program prints and exits 0 with, for args without the program's name: the
// version for --version, a short usage for --help, whichever comes first. nullopt means
// play: every other argument is ignored, as the game takes no options.
std::optional<std::string> CommandLineAnswer(const std::vector<std::string>& args, std::string_view version);

}  // namespace app
