// The Windows setup program under wine, as a player and "Apps and features" meet it: run
// silently it installs for the current user, with a Start-menu shortcut whose target
// starts the game and an uninstall entry with the icon, version and publisher; its
// uninstaller refuses while the game runs, and run silently it leaves no file, shortcut
// or key of the game's, but keeps the player's own: their sounds in Sound\ and an im.res.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/credits.h"
#include "harness/game.h"
#include "harness/temp_dir.h"
#include "harness/wait.h"
#include "harness/x_client.h"
#include "harness/xvfb.h"
#include "tests/e2e_windows/wine.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

const std::string kUninstallKey = "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Kavix";

std::vector<std::uint8_t> Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The target's path a shell link holds (its link information's local base path); "" if
// it holds none.
std::string LinkTarget(const std::vector<std::uint8_t>& link) {
  const auto u16 = [&](std::size_t at) { return at + 2 <= link.size() ? link[at] | link[at + 1] << 8 : 0; };
  const auto u32 = [&](std::size_t at) { return u16(at) | static_cast<std::uint32_t>(u16(at + 2)) << 16; };
  if (link.size() < 0x4C || u32(0) != 0x4C) return "";
  const std::uint32_t flags = u32(0x14);
  std::size_t at = 0x4C;
  if (flags & 0x1) at += 2 + u16(at);  // the target's item list
  if (!(flags & 0x2)) return "";       // no link information
  std::string path;
  for (std::size_t c = at + u32(at + 16); c < link.size() && link[c] != 0; ++c) path += static_cast<char>(link[c]);
  return path;
}

// The files under a folder, by their paths inside it.
std::set<std::string> FilesUnder(const fs::path& folder) {
  std::set<std::string> files;
  if (!fs::exists(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (!entry.is_directory()) files.insert(fs::relative(entry.path(), folder).generic_string());
  return files;
}

class Installer : public ::testing::Test {
 protected:
  void SetUp() override {
    EndWineServer();
    ASSERT_FALSE(WindowsBuild().empty()) << "KAVIX_WINDOWS_BUILD names no folder";
    setup_ = WindowsBuild() / "package" / ("kavix-" KAVIX_VERSION "-windows-x64-setup.exe");
    ASSERT_TRUE(fs::exists(setup_)) << setup_ << " (make windows-installer makes it)";
    folder_ = UnixPath(Say("%LOCALAPPDATA%") + "\\Programs\\Kavix", xvfb_.Display());
    shortcut_ = UnixPath(Say("%APPDATA%") + "\\Microsoft\\Windows\\Start Menu\\Programs", xvfb_.Display()) /
                (std::string(kApplicationTitle) + ".lnk");
    ASSERT_FALSE(fs::exists(folder_)) << folder_ << " is there before the setup ran";
  }
  void TearDown() override {
    fs::remove_all(folder_);
    fs::remove(shortcut_);
    Wine({"reg", "delete", kUninstallKey, "/f"}, xvfb_.Display());
    EndWineServer();
  }
  // What cmd makes of an expression with environment variables in it.
  std::string Say(const std::string& expression) {
    std::string said = Wine({"cmd", "/c", "echo " + expression}, xvfb_.Display()).out;
    while (!said.empty() && (said.back() == '\n' || said.back() == '\r')) said.pop_back();
    return said;
  }
  // The uninstall entry's values; empty when there is no entry.
  std::map<std::string, std::string> UninstallEntry() {
    const Finished query = Wine({"reg", "query", kUninstallKey}, xvfb_.Display());
    std::map<std::string, std::string> values;
    if (query.exit_status != 0) return values;
    std::istringstream lines(query.out);
    for (std::string line; std::getline(lines, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      std::istringstream words(line);
      std::string name, type;
      if (!(words >> name >> type) || type.rfind("REG_", 0) != 0) continue;
      std::string value;
      std::getline(words >> std::ws, value);
      values[name] = value;
    }
    return values;
  }
  void InstallSilently() {
    const Finished setup = Wine({setup_.string(), "/S"}, xvfb_.Display());
    ASSERT_EQ(setup.exit_status, 0) << setup.err;
    ASSERT_TRUE(fs::exists(folder_ / "kavix.exe")) << "nothing installed in " << folder_;
  }
  // The uninstaller as "Apps and features" runs it silently: it hands over to a copy of
  // itself and ends, so its work is done once its entry is gone and it is gone too.
  bool UninstallSilently() {
    const Finished run = Wine({WindowsPath(folder_ / "uninstall.exe", xvfb_.Display()), "/S"}, xvfb_.Display());
    return run.exit_status == 0 && WaitUntil([&] { return !fs::exists(folder_ / "uninstall.exe"); }, seconds(30)) &&
           WaitUntil([&] { return UninstallEntry().empty(); }, seconds(10));
  }

  PrivateXvfb xvfb_{"1280x1024"};
  XClient x_{xvfb_.Display()};
  TempDir temp_;
  fs::path setup_, folder_, shortcut_;
};

TEST_F(Installer, InstallsForTheUserStartsFromItsShortcutRefusesToGoWhileTheGameRunsAndGoesWithoutATrace) {
  InstallSilently();
  for (const char* file : {"kavix.exe", "uninstall.exe", "readme.txt", "LICENSE.txt", "NOTICES.txt",
                           "faces-licence.txt", "Sound/1.wav", "Sound/2.wav", "Sound/3.wav"})
    EXPECT_TRUE(fs::is_regular_file(folder_ / file)) << file;

  const std::string installed = WindowsPath(folder_, xvfb_.Display());
  std::map<std::string, std::string> entry = UninstallEntry();
  EXPECT_EQ(entry["DisplayName"], kApplicationTitle);
  EXPECT_EQ(entry["DisplayVersion"], KAVIX_VERSION);
  EXPECT_EQ(entry["Publisher"], "Telvarn Games");
  EXPECT_EQ(entry["DisplayIcon"], installed + "\\kavix.exe,0");
  EXPECT_EQ(entry["QuietUninstallString"], "\"" + installed + "\\uninstall.exe\" /S");
  EXPECT_NE(entry["UninstallString"], "");

  // The Start menu's shortcut starts the installed game.
  ASSERT_TRUE(fs::is_regular_file(shortcut_)) << shortcut_;
  const std::string target = LinkTarget(Bytes(shortcut_));
  ASSERT_FALSE(target.empty()) << "the shortcut names no target";
  const fs::path program = UnixPath(target, xvfb_.Display());
  ASSERT_TRUE(fs::exists(program)) << target;
  EXPECT_TRUE(fs::equivalent(program, folder_ / "kavix.exe")) << target;
  GameSetup setup;
  setup.folder = program.parent_path();
  setup.executable = program.filename().string();
  setup.launcher = {"wine"};
  setup.work_dir = temp_.Path();
  setup.log_file = temp_ / "game.log";
  {
    RunningGame game(xvfb_.Display(), x_, setup);  // throws unless the title picture shows

    // While it runs, the uninstaller (run in place, so its status is the one it ends
    // with) refuses, and everything stays.
    const Finished refused = Wine({installed + "\\uninstall.exe", "/S", "_?=" + installed}, xvfb_.Display());
    EXPECT_EQ(refused.exit_status, 2);
    EXPECT_TRUE(fs::exists(folder_ / "kavix.exe"));
    EXPECT_FALSE(UninstallEntry().empty());
    x_.RequestClose(game.Window());
    ASSERT_TRUE(game.WaitForEnd(seconds(15), nullptr)) << "the game did not end on close";
  }

  ASSERT_TRUE(UninstallSilently()) << "the uninstaller did not finish; left: " << ::testing::PrintToString(FilesUnder(folder_));
  EXPECT_FALSE(fs::exists(folder_)) << "left: " << ::testing::PrintToString(FilesUnder(folder_));
  EXPECT_FALSE(fs::exists(shortcut_));
}

TEST_F(Installer, TheUninstallerLeavesThePlayersOwnSoundsAndImRes) {
  InstallSilently();
  // The player's start sound in place of ours, a sound of their own beside it, and the
  // marker for the game's hand pointer.
  fs::copy_file(folder_ / "Sound" / "2.wav", folder_ / "Sound" / "1.wav", fs::copy_options::overwrite_existing);
  fs::copy_file(folder_ / "Sound" / "3.wav", folder_ / "Sound" / "mine.wav");
  WriteFile(folder_ / "im.res", "");
  const std::vector<std::uint8_t> players_start = Bytes(folder_ / "Sound" / "1.wav");

  ASSERT_TRUE(UninstallSilently()) << "the uninstaller did not finish; left: " << ::testing::PrintToString(FilesUnder(folder_));
  EXPECT_EQ(FilesUnder(folder_), (std::set<std::string>{"Sound/1.wav", "Sound/mine.wav", "im.res"}));
  EXPECT_EQ(Bytes(folder_ / "Sound" / "1.wav"), players_start);
  EXPECT_FALSE(fs::exists(shortcut_));
}

}  // namespace
}  // namespace e2e
