// The executable's folder: it comes from the running executable itself, whatever the
// working directory or the symlink it was started through, and a lone copy of the game
// anywhere still carries every picture.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "assets/pictures.h"
#include "platform/executable_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(ExecutableFolder, IsTheFolderOfThisTestProgram) {
  const std::string folder = platform::ExecutableFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  EXPECT_TRUE(fs::exists(fs::path(folder) / "posix_tests"));
  EXPECT_EQ(fs::canonical(folder), fs::canonical(fs::path(KAVIX_BINARY_DIR)));
}

// Runs program with working directory cwd; gives what it printed.
std::string RunIn(const fs::path& program, const fs::path& cwd) {
  int out[2];
  if (pipe(out) != 0) return "pipe failed";
  const pid_t child = fork();
  if (child == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    if (chdir(cwd.c_str()) != 0) _exit(126);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  std::string text;
  std::array<char, 4096> buffer;
  for (ssize_t n; (n = read(out[0], buffer.data(), buffer.size())) > 0;) text.append(buffer.data(), n);
  close(out[0]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << program;
  return text;
}

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

class ProbeCopies : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("kavix-beside-" + std::to_string(getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "lone");
    fs::create_directories(root_ / "links");
    fs::create_directories(root_ / "elsewhere");
  }
  void TearDown() override { fs::remove_all(root_); }
  fs::path root_;
  const fs::path probe_ = KAVIX_FOLDER_PROBE;
};

TEST_F(ProbeCopies, SymlinkAndOtherWorkingDirectoryStillGiveTheRealFolder) {
  const fs::path link = root_ / "links" / "kavix";
  fs::create_symlink(probe_, link);
  const std::string real_folder = fs::canonical(probe_).parent_path().string() + "/";
  EXPECT_EQ(FirstLine(RunIn(link, root_ / "elsewhere")), real_folder);
  EXPECT_EQ(FirstLine(RunIn(probe_, root_ / "elsewhere")), real_folder);
}

// A lone copy of the program in an empty folder finds that folder and still has every
// picture, since they are compiled in: it reports exactly what this process decodes.
TEST_F(ProbeCopies, LoneCopyInAnEmptyFolderHasAllItsPictures) {
  const fs::path copy = root_ / "lone" / "kavix";
  fs::copy_file(probe_, copy);
  fs::permissions(copy, fs::perms::owner_all);
  const std::string printed = RunIn(copy, root_ / "elsewhere");
  const std::string lone_folder = fs::canonical(root_ / "lone").string() + "/";
  EXPECT_EQ(FirstLine(printed), lone_folder);

  const std::string here = RunIn(probe_, root_ / "elsewhere");
  EXPECT_EQ(printed.substr(printed.find('\n')), here.substr(here.find('\n')));
  if (assets::LoadJpegResource("TITLE")) {
    EXPECT_NE(printed.find("TITLE 580x450\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find("Q 32x32\n"), std::string::npos) << printed;
  }
}

}  // namespace
