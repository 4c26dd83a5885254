// The installed game, as a player starts it: through the launcher link on PATH, from
// another working directory. It must show its title screen and find its start-up sound
// beside its real executable, never in the working directory and never falling back to
// the built-in sound; and the menu entry must name what is installed and the window it
// opens, by its X11 class and by its app_id on Wayland, and start it by its Exec on a PATH
// without the games folder. KAVIX_INSTALLED_PREFIX names the installed tree's prefix (a
// DESTDIR's usr/, or /usr once the package is installed); KAVIX_INSTALLED_DESTDIR the
// DESTDIR, if any, which the entry's paths lie under until the tree is installed in its
// place.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "game/credits.h"
#include "harness/disk_audio.h"
#include "harness/game_fixture.h"
#include "harness/process.h"
#include "harness/temp_dir.h"
#include "harness/wait.h"
#include "wayland/sway.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kBytesPerSecond = kDeviceRate * kDeviceFrameBytes;
constexpr double kSameSound = 0.9;  // as the end-to-end sound tests

class InstalledGame : public GameFixture {
 protected:
  void SetUp() override {
    const char* prefix = std::getenv("KAVIX_INSTALLED_PREFIX");
    ASSERT_NE(prefix, nullptr) << "set KAVIX_INSTALLED_PREFIX to the installed tree's prefix";
    prefix_ = prefix;
    ASSERT_TRUE(fs::is_symlink(Launcher())) << Launcher() << " is not the launcher link";
  }
  fs::path Launcher() const { return prefix_ / "games" / "kavix"; }

  fs::path prefix_;
};

TEST_F(InstalledGame, LauncherFromAnotherFolderShowsTheTitleAndPlaysTheInstalledStartUpSound) {
  // The real executable's folder holds the sounds, through whatever links the layout uses.
  const fs::path installed_sound = fs::canonical(Launcher()).parent_path() / "Sound" / "3.wav";
  ASSERT_TRUE(fs::is_regular_file(installed_sound)) << installed_sound;

  // The working directory holds a decoy: another of the game's sounds under the same name.
  const fs::path work = temp_ / "elsewhere";
  fs::create_directories(work / "Sound");
  fs::copy_file(fs::canonical(Launcher()).parent_path() / "Sound" / "1.wav", work / "Sound" / "3.wav");

  GameSetup setup;
  setup.folder = Launcher().parent_path();
  setup.work_dir = work;
  RunningGame& game = Launch(setup);  // throws unless the title picture shows
  EXPECT_EQ(x_.Title(game.Window()), std::string("Kavix  ") + kCreditLine);

  const fs::path output = temp_ / "audio.raw";
  const std::size_t want = static_cast<std::size_t>(1.5 * kBytesPerSecond);
  ASSERT_TRUE(WaitUntil([&] { return FileSize(output) >= want; }, seconds(20))) << "no sound output";
  std::vector<std::int16_t> heard = ReadDeviceOutput(output, 0);
  heard.resize(std::min(heard.size(), want / kDeviceFrameBytes));
  ASSERT_GT(Peak(heard), 1000) << "silence at start-up";

  const double installed = BestMatch(heard, ReadWav(installed_sound));
  EXPECT_GT(installed, kSameSound);
  EXPECT_LT(BestMatch(heard, ReadWav(SourceFolder() / "assets" / "sound" / "default.wav")), installed)
      << "the built-in sound matches better than the installed 3.wav";
  EXPECT_LT(BestMatch(heard, ReadWav(work / "Sound" / "3.wav")), installed)
      << "the working directory's Sound/3.wav matches better than the installed one";
}

// The program an Exec value starts: its first word, unquoted as the desktop entry format
// quotes it ("..." around a path with a space, %% for a %).
std::string ExecProgram(const std::string& exec) {
  std::string program;
  if (!exec.empty() && exec[0] == '"') {
    program = exec.substr(1, exec.find('"', 1) - 1);
  } else {
    program = exec.substr(0, exec.find(' '));
  }
  for (std::size_t at = program.find("%%"); at != std::string::npos; at = program.find("%%", at + 1))
    program.erase(at, 1);
  return program;
}

// The [Desktop Entry] keys of the installed menu entry that starts kavix, and under
// kEntryId the entry's desktop file ID (its file name without .desktop), which Wayland's
// shells match a window's app_id against.
constexpr const char* kEntryId = " id";
std::map<std::string, std::string> MenuEntry(const fs::path& applications) {
  for (const auto& file : fs::directory_iterator(applications)) {
    std::map<std::string, std::string> keys;
    std::ifstream in(file.path());
    for (std::string line; std::getline(in, line);) {
      const std::size_t equals = line.find('=');
      if (equals != std::string::npos) keys.emplace(line.substr(0, equals), line.substr(equals + 1));
    }
    keys[kEntryId] = file.path().stem().string();
    if (fs::path(ExecProgram(keys["Exec"])).filename() == "kavix") return keys;
  }
  return {};
}

// A menu starts the entry's Exec with the desktop's PATH, which on many systems (and for
// root on Debian) has no games folder: the entry names the launcher by its full path.
TEST_F(InstalledGame, TheMenuEntrysExecStartsTheInstalledGameOnAPathWithoutTheGamesFolder) {
  std::map<std::string, std::string> entry = MenuEntry(prefix_ / "share" / "applications");
  ASSERT_FALSE(entry.empty()) << "no menu entry runs kavix";
  const fs::path program = ExecProgram(entry["Exec"]);
  ASSERT_TRUE(program.is_absolute()) << "Exec=" << entry["Exec"] << " is looked for on PATH";
  const char* destdir = std::getenv("KAVIX_INSTALLED_DESTDIR");
  const fs::path installed = destdir != nullptr ? fs::path(destdir) / program.relative_path() : program;
  ASSERT_TRUE(fs::exists(installed)) << "Exec=" << entry["Exec"] << " names nothing installed";
  EXPECT_TRUE(fs::equivalent(installed, Launcher())) << installed << " is not the launcher";

  GameSetup setup;
  setup.folder = installed.parent_path();
  setup.executable = installed.filename().string();
  setup.work_dir = temp_.Path();
  setup.env["PATH"] = "/usr/local/bin:/usr/bin:/bin";
  RunningGame& game = Launch(setup);  // throws unless the title picture shows
  EXPECT_EQ(x_.Title(game.Window()), std::string("Kavix  ") + kCreditLine);
}

TEST_F(InstalledGame, MenuEntryNamesTheInstalledProgramIconAndWindow) {
  std::map<std::string, std::string> entry = MenuEntry(prefix_ / "share" / "applications");
  ASSERT_FALSE(entry.empty()) << "no menu entry runs kavix";
  EXPECT_EQ(entry["Name"], kApplicationTitle);
  for (const char* size : {"16x16", "24x24", "32x32", "48x48", "64x64", "128x128", "256x256"})
    EXPECT_TRUE(fs::is_regular_file(prefix_ / "share" / "icons" / "hicolor" / size / "apps" / (entry["Icon"] + ".png")))
        << size << " icon " << entry["Icon"];

  // The desktop ties the running window to its menu entry by the window's class.
  GameSetup setup;
  setup.folder = Launcher().parent_path();
  RunningGame& game = Launch(setup);
  XClassHint hint{};
  ASSERT_NE(XGetClassHint(x_.Raw(), game.Window(), &hint), 0) << "the window has no WM_CLASS";
  const std::string window_class = hint.res_class ? hint.res_class : "";
  XFree(hint.res_name);
  XFree(hint.res_class);
  EXPECT_EQ(entry["StartupWMClass"], window_class);

  // On Wayland, by the window's app_id: the entry's ID.
  PrivateSway sway(1280, 1024);
  SpawnOptions options;
  options.argv = {Launcher().string()};
  options.env = sway.ClientEnv();
  options.env["SDL_AUDIODRIVER"] = "dummy";
  options.unset = {"DISPLAY", "SDL_VIDEODRIVER", "SDL_VIDEO_WAYLAND_WMCLASS", "SDL_VIDEO_X11_WMCLASS"};
  options.output_file = (temp_ / "wayland.log").string();
  ChildProcess on_wayland(options);
  std::vector<std::string> app_ids;
  EXPECT_TRUE(WaitUntil([&] { return !(app_ids = sway.AppIds()).empty(); }, seconds(20)))
      << "no window showed on Wayland: " << ReadFile(temp_ / "wayland.log");
  EXPECT_EQ(app_ids, std::vector<std::string>{entry[kEntryId]});
}

// The displays' face compiled into the game is ParaType's: its licence is installed with
// the game's own, which is Debian's copyright file in a package and LICENSE elsewhere.
TEST_F(InstalledGame, TheFacesLicenceLiesBesideTheGamesOwn) {
  const fs::path docs = prefix_ / "share" / "doc" / "kavix";
  EXPECT_NE(fs::is_regular_file(docs / "copyright"), fs::is_regular_file(docs / "LICENSE"))
      << "not exactly one of Debian's copyright and LICENSE";
  const fs::path licence = docs / "faces-licence.txt";
  ASSERT_TRUE(fs::is_regular_file(licence));
  std::ifstream in(licence);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("ParaType Ltd grants you the right to use, copy, modify the fonts"), std::string::npos);
}

}  // namespace
}  // namespace e2e
