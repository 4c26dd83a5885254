// The tests' temporary folders, and reading and writing whole files in them.
#pragma once

#include <filesystem>
#include <string>

#include "harness/temp_folder.h"

namespace e2e {

using TempDir = kavix_test::TempFolder;

// Writes text to a file, replacing it.
void WriteFile(const std::filesystem::path& file, const std::string& text);
std::string ReadFile(const std::filesystem::path& file);

}  // namespace e2e
