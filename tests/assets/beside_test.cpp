// Files beside the executable: a path in the game's own spelling made into one in the
// folder's.
#include <gtest/gtest.h>

#include "assets/beside.h"

namespace {

TEST(FileBeside, KeepsFolderAndNamesWithTheFoldersOwnSeparator) {
  struct Case {
    const char* folder;
    const char* relative;
    const char* path;
  };
  const Case cases[] = {
      {"/opt/kavix/", "Sound\\2.wav", "/opt/kavix/Sound/2.wav"},
      {"/opt/kavix/", "Sound/2.wav", "/opt/kavix/Sound/2.wav"},
      {"/opt/kavix/", "im.res", "/opt/kavix/im.res"},
      {"/opt/kavix/", "Sound\\Deeper\\1.wav", "/opt/kavix/Sound/Deeper/1.wav"},
      {"C:\\Games\\Kavix\\", "Sound\\2.wav", "C:\\Games\\Kavix\\Sound\\2.wav"},
      {"C:\\Games\\Kavix\\", "Sound/Deeper/1.wav", "C:\\Games\\Kavix\\Sound\\Deeper\\1.wav"},
      // No folder known: no file, never the name alone in the working directory.
      {"", "Sound\\3.wav", ""},
      {"", "im.res", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(assets::FileBeside(c.folder, c.relative), c.path);
}

}  // namespace
