// The compiled-in files: each asset file is found under its name, byte for byte, and
// every stored picture of the game decodes to its size.
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/pictures.h"
#include "assets/resources.h"

namespace {

namespace fs = std::filesystem;

// The build defines KAVIX_SOURCE_DIR, so these tests read the source tree while they run, and it
// must still be there then.
const fs::path kAssets = fs::path(KAVIX_SOURCE_DIR) / "assets";

// A file that cannot be opened gives an empty vector, not an error, so callers check that a file
// exists wherever a missing one could pass for an empty one.
std::vector<std::uint8_t> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  // This iterator takes raw bytes without skipping white space, and the empty braces are its
  // end-of-stream mark.
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Drops the last extension and raises the rest, so "target1.bmp" becomes "TARGET1". Two files that
// differ only in extension or case would claim the same name.
std::string ResourceName(const fs::path& file) {
  std::string name = file.stem().string();
  // toupper is undefined for negative values other than EOF, which a plain char can hold, hence
  // the detour through unsigned char.
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

// What is absent is left out, not reported; the StoredPictures tests are the ones that fail on
// missing art. The order is whatever the directory gives.
std::vector<fs::path> CompiledInFiles() {
  std::vector<fs::path> files;
  if (fs::is_directory(kAssets / "art")) {
    for (const auto& entry : fs::directory_iterator(kAssets / "art")) {
      // Hidden files, such as those a desktop drops into folders, are not assets.
      if (entry.is_regular_file() && entry.path().filename().string()[0] != '.') files.push_back(entry.path());
    }
  }
  if (fs::exists(kAssets / "sound" / "default.wav")) files.push_back(kAssets / "sound" / "default.wav");
  return files;
}

TEST(Resources, EveryAssetFileIsCompiledInUnderItsCapitalName) {
  for (const fs::path& file : CompiledInFiles()) {
    const auto resource = assets::FindResource(ResourceName(file));
    ASSERT_TRUE(resource) << file.filename() << " as " << ResourceName(file);
    const std::vector<std::uint8_t> bytes = ReadFile(file);
    // The sizes must agree before the bytes are compared: std::equal reads as many bytes from the
    // resource as the file has, and would run past a shorter one.
    ASSERT_EQ(resource->size, bytes.size()) << file.filename();
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), resource->data)) << file.filename();
  }
}

TEST(Resources, UnknownAndLowerCaseNamesAreNotFound) {
  EXPECT_FALSE(assets::FindResource(""));
  EXPECT_FALSE(assets::FindResource("NOSUCH"));
  // The face is stored as "Q", so this shows that lookup minds the case; the next line shows that
  // the extension is no part of the name.
  EXPECT_FALSE(assets::FindResource("q"));
  EXPECT_FALSE(assets::FindResource("Q.dib"));
  EXPECT_FALSE(assets::LoadFacePicture("TARGET1"));  // a bitmap file, but not a face
}

TEST(Resources, TheSoundFilesLieInSoundBesideTheExecutable) {
  for (const char* name : {"1.wav", "2.wav", "3.wav"}) {
    const fs::path source = kAssets / "sound" / name;
    if (!fs::exists(source)) continue;
    const fs::path copy = fs::path(KAVIX_BINARY_DIR) / "Sound" / name;
    // Checked first because ReadFile would turn a missing copy into an empty one and hide the real
    // reason.
    ASSERT_TRUE(fs::exists(copy)) << copy;
    EXPECT_EQ(ReadFile(copy), ReadFile(source)) << name;
  }
}

// The game's stored pictures, their names and sizes.
struct Stored {
  // The name on disk under assets/art, in its own case; the resource name beside it is what
  // ResourceName makes of it.
  const char* file;
  const char* name;
  int width;
  int height;
};

// The order matters here: entry i is held against assets::kFaceNames[i].
const Stored kFaces[] = {
    {"Q.dib", "Q", 32, 32}, {"W.dib", "W", 32, 32}, {"E.dib", "E", 32, 32}, {"R.dib", "R", 32, 32},
    {"T.dib", "T", 32, 32}, {"Y.dib", "Y", 32, 32}, {"U.dib", "U", 32, 32}, {"I.dib", "I", 32, 32},
    {"O.dib", "O", 32, 32}, {"P.dib", "P", 32, 32}, {"A.dib", "A", 32, 32}, {"S.dib", "S", 32, 32},
};

const Stored kBitmapFiles[] = {
    {"target1.bmp", "TARGET1", 32, 32},   {"target2.bmp", "TARGET2", 32, 32},
    {"target3.bmp", "TARGET3", 32, 32},   {"target4.bmp", "TARGET4", 32, 32},
    {"target5.bmp", "TARGET5", 32, 32},   {"target6.bmp", "TARGET6", 32, 32},
    {"target7.bmp", "TARGET7", 32, 32},   {"target8.bmp", "TARGET8", 32, 32},
    {"target9.bmp", "TARGET9", 32, 32},   {"target10.bmp", "TARGET10", 32, 32},
    {"target11.bmp", "TARGET11", 32, 32}, {"target12.bmp", "TARGET12", 32, 32},
    {"start.bmp", "START", 48, 48},       {"balloons.bmp", "BALLOONS", 32, 32},
    {"gift.bmp", "GIFT", 32, 32},         {"bow.bmp", "BOW", 32, 32},
    {"torch.bmp", "TORCH", 32, 32},       {"cup.bmp", "CUP", 32, 32},
};

bool ArtIsThere(const char* file) { return fs::exists(kAssets / "art" / file); }

TEST(StoredPictures, FacesDecodeTo32x32InTheirDrawOrder) {
  for (std::size_t i = 0; i < std::size(kFaces); ++i) {
    // Checked before loading, so that a missing source file is told apart from a picture that
    // fails to decode.
    ASSERT_TRUE(ArtIsThere(kFaces[i].file)) << kFaces[i].file;
    EXPECT_EQ(assets::kFaceNames[i], kFaces[i].name);
    const auto face = assets::LoadFacePicture(kFaces[i].name);
    ASSERT_TRUE(face) << kFaces[i].name;
    EXPECT_EQ(face->width, 32);
    EXPECT_EQ(face->height, 32);
    // Rows count from the top, so y = 31 is the last one.
    EXPECT_EQ(face->At(0, 31), 0u) << kFaces[i].name << ": the bottom-left pixel is black";
  }
}

TEST(StoredPictures, BitmapFilesDecodeToTheirSize) {
  for (const Stored& s : kBitmapFiles) {
    ASSERT_TRUE(ArtIsThere(s.file)) << s.file;
    const auto bitmap = assets::LoadBitmapResource(s.name);
    ASSERT_TRUE(bitmap) << s.name;
    EXPECT_EQ(bitmap->width, s.width) << s.name;
    EXPECT_EQ(bitmap->height, s.height) << s.name;
    // This is row 47 for START and row 31 for the others.
    EXPECT_EQ(bitmap->At(0, s.height - 1), 0u) << s.name << ": the bottom-left pixel is black";
  }
}

TEST(StoredPictures, TitleIconAndCursorDecode) {
  ASSERT_TRUE(ArtIsThere("title.jpg"));
  const auto title = assets::LoadJpegResource("TITLE");
  ASSERT_TRUE(title);
  EXPECT_EQ(title->width, 580);
  EXPECT_EQ(title->height, 450);

  const auto icon = assets::LoadIconResource("MAINICON");
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->image.width, 32);
  EXPECT_EQ(icon->image.height, 32);
  // One entry per pixel, 1024 in all, unlike a cursor's mask, which packs eight pixels into a
  // byte.
  EXPECT_EQ(icon->transparent.size(), 32u * 32);

  const auto cursor = assets::LoadCursorResource("ASS");
  ASSERT_TRUE(cursor);
  EXPECT_EQ(cursor->width, 32);
  EXPECT_EQ(cursor->height, 32);
  EXPECT_EQ(cursor->hot_x, 0);
  EXPECT_EQ(cursor->hot_y, 0);

  const auto version = assets::FindResource("VERSION");
  ASSERT_TRUE(version);
  // Only its presence is checked, not what it says.
  EXPECT_GT(version->size, 0u);
}

}  // namespace
