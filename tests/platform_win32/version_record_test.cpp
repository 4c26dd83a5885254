// The built game's version record as Explorer's properties and the task manager read it:
// every field of the record the game carries (assets/art/version.txt), and where that
// leaves a name empty, the application title as the file's description and the program's
// own file name.
#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/credits.h"
#include "platform/win32/wide.h"

namespace {

// The record's fields, from version.txt.
std::map<std::string, std::string> CarriedRecord() {
  std::ifstream in(std::filesystem::path(KAVIX_SOURCE_DIR) / "assets/art/version.txt");
  std::map<std::string, std::string> fields;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t equals = line.find('=');
    if (equals != std::string::npos) fields[line.substr(0, equals)] = line.substr(equals + 1);
  }
  return fields;
}

TEST(VersionRecord, ExplorerReadsTheCarriedRecordWithTheGamesNameAndFileNameFilledIn) {
  const std::wstring exe = std::filesystem::path(KAVIX_GAME_EXE).wstring();
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(exe.c_str(), &ignored);
  ASSERT_GT(size, 0u) << "no version record: error " << GetLastError();
  std::vector<char> record(size);
  ASSERT_TRUE(GetFileVersionInfoW(exe.c_str(), 0, size, record.data()));
  // The one text block, as the Translation value names it.
  const auto Text = [&](const std::string& key) -> std::optional<std::string> {
    void* value = nullptr;
    UINT length = 0;
    const std::wstring path = L"\\StringFileInfo\\041904E3\\" + platform::Widen(key);
    if (!VerQueryValueW(record.data(), path.c_str(), &value, &length)) return std::nullopt;
    return platform::Narrow(static_cast<const wchar_t*>(value));
  };

  std::map<std::string, std::string> expected = CarriedRecord();
  ASSERT_EQ(expected["ProductName"], "Kavix") << "version.txt not read";
  expected.erase("Language");
  expected.erase("CodePage");
  for (const auto& [key, filled] : std::map<std::string, std::string>{
           {"FileDescription", kApplicationTitle}, {"InternalName", "kavix"}, {"OriginalFilename", "kavix.exe"}}) {
    EXPECT_EQ(expected[key], "") << "version.txt now names " << key << " itself";
    expected[key] = filled;
  }
  for (const auto& [key, value] : expected) EXPECT_EQ(Text(key), value) << key;
}

}  // namespace
