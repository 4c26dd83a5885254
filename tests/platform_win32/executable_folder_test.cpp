// The executable's folder on Windows, and UTF-8 to and from the UTF-16 of the API.
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/executable_folder.h"
#include "platform/win32/wide.h"

namespace {

// Checks the folder path the program builds its file names on, and the UTF-8 and UTF-16
// conversions. The folder must keep its trailing backslash, since names are appended to it
// directly.
TEST(Win32ExecutableFolder, IsTheFolderOfThisTestProgramWithItsBackslash) {
  const std::string folder = platform::ExecutableFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '\\');
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::u8path(folder + "platform_tests.exe"))) << folder;
}

TEST(Wide, TextOutsideAsciiGoesThereAndBackAndBrokenBytesAreReplaced) {
  const std::string russian = "\xD0\xA1\xD1\x82\xD0\xB0\xD1\x80\xD1\x82";  // "Старт"
  const std::wstring wide = platform::Widen(russian);
  EXPECT_EQ(wide, L"\u0421\u0442\u0430\u0440\u0442");
  EXPECT_EQ(platform::Narrow(wide), russian);
  // 0xFF never occurs in UTF-8. The literal is split because \xFFb would be read as one hex
  // escape.
  EXPECT_EQ(platform::Widen("a\xFF" "b"), L"a\uFFFDb");
  EXPECT_TRUE(platform::Widen("").empty());
  EXPECT_TRUE(platform::Narrow(L"").empty());
}

}  // namespace
