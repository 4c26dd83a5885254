// The harness's child processes, which every end-to-end test starts its servers and the
// game with: each gets the test's environment with its own changes, is found on its own
// PATH, and inherits no descriptor of the test's but the ones it is told to keep, however
// high their numbers (an X connection left open in a child keeps a server alive).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "harness/process.h"
#include "harness/temp_dir.h"
#include "harness/wait.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// A descriptor of /dev/null at the number asked for; -1 if it cannot be had.
int OpenAt(int number) {
  const int fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  const int moved = dup2(fd, number);  // dup2 leaves close-on-exec off on the copy
  close(fd);
  return moved;
}

TEST(ChildProcess, HasTheTestsEnvironmentWithItsChangesIsFoundOnItsOwnPathAndKeepsOnlyTheDescriptorsGiven) {
  // Numbers past 1023 too, where a loop up to FD_SETSIZE stops.
  rlimit files{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &files), 0);
  ASSERT_GT(files.rlim_max, 2100u) << "this machine allows too few descriptors to hold one past 2048";
  if (files.rlim_cur <= 2100) {
    files.rlim_cur = files.rlim_max;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &files), 0);
  }
  const int low = OpenAt(40), kept = OpenAt(41), high = OpenAt(2048);
  ASSERT_GE(low, 0);
  ASSERT_GE(kept, 0);
  ASSERT_GE(high, 0);

  TempDir temp;
  const fs::path bin = temp / "bin";
  fs::create_directories(bin);
  // The probe prints what it was given, and which of the test's descriptors it holds.
  WriteFile(bin / "kavix-probe",
            "#!/bin/sh\n"
            "echo \"inherited=$KAVIX_PROBE_INHERITED set=$KAVIX_PROBE_SET gone=${KAVIX_PROBE_GONE-none}\"\n"
            "for fd in " + std::to_string(low) + " " + std::to_string(kept) + " " + std::to_string(high) +
                "; do [ -e /proc/$$/fd/$fd ] && echo \"fd $fd\"; done; exit 0\n");
  fs::permissions(bin / "kavix-probe", fs::perms::owner_all);

  ScopedEnv test_env({{"KAVIX_PROBE_INHERITED", "yes"}, {"KAVIX_PROBE_GONE", "still here"}});
  SpawnOptions options;
  options.argv = {"kavix-probe"};
  options.env = {{"KAVIX_PROBE_SET", "also"}, {"PATH", bin.string() + ":" + std::getenv("PATH")}};
  options.unset = {"KAVIX_PROBE_GONE"};
  options.keep_fds = {kept};
  options.output_file = (temp / "said.txt").string();
  int status = -1;
  ASSERT_TRUE(WaitForExit(Spawn(options), seconds(10), &status));
  close(low);
  close(kept);
  close(high);
  EXPECT_EQ(status, 0);

  std::istringstream said(ReadFile(temp / "said.txt"));
  std::string first;
  std::getline(said, first);
  EXPECT_EQ(first, "inherited=yes set=also gone=none");
  std::set<int> fds;
  for (std::string line; std::getline(said, line);) {
    if (line.rfind("fd ", 0) == 0) fds.insert(std::stoi(line.substr(3)));
  }
  EXPECT_EQ(fds, (std::set<int>{kept}));
}

TEST(ChildProcess, AProgramOnNoPathEndsWithStatus127) {
  SpawnOptions options;
  options.argv = {"kavix-no-such-program"};
  options.env = {{"PATH", "/nonexistent"}};
  int status = -1;
  ASSERT_TRUE(WaitForExit(Spawn(options), seconds(10), &status));
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 127);
}

}  // namespace
}  // namespace e2e
