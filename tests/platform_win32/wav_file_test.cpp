// Reading sound files on Windows: only a whole, well-formed WAV in a file on a disk
// gives bytes; missing names, folders, devices, empty, cut-short and oversized files
// give none, and so never reach the player.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/win32/wav_file.h"
#include "tests/platform/wav_bytes.h"
#include "harness/temp_folder.h"

namespace {

// A fixture that cannot be written fails where it is written, not later at the read.
void Write(const std::filesystem::path& path, const wav_bytes::Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  EXPECT_FALSE(out.fail()) << "cannot write " << path.u8string();
}

TEST(Win32WavFile, AWholeWavGivesAllItsBytes) {
  kavix_test::TempFolder folder;
  const wav_bytes::Bytes wav = wav_bytes::Pcm16(22050, 1, 500, 1000);
  Write(folder / "1.wav", wav);
  const auto read = platform::ReadWavFile((folder / "1.wav").string());
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, wav);
}

TEST(Win32WavFile, ANameOutsideAsciiIsFound) {
  kavix_test::TempFolder folder;
  const std::string name = "\xD0\x97\xD0\xB2\xD1\x83\xD0\xBA.wav";  // "Звук.wav" in UTF-8
  Write(folder.Path() / std::filesystem::u8path(name), wav_bytes::Pcm16(22050, 1, 100, 5));
  EXPECT_TRUE(platform::ReadWavFile(folder.Path().string() + "\\" + name));
}

TEST(Win32WavFile, WhatIsNoWholeWavGivesNothing) {
  kavix_test::TempFolder folder;
  const wav_bytes::Bytes wav = wav_bytes::Pcm16(22050, 1, 500, 1000);
  Write(folder / "empty.wav", {});
  Write(folder / "cut.wav", wav_bytes::Bytes(wav.begin(), wav.end() - 7));
  Write(folder / "text.wav", wav_bytes::Bytes{'h', 'e', 'l', 'l', 'o'});
  std::filesystem::create_directory(folder / "folder.wav");
  {
    // Past the bound, with a valid header at its start.
    wav_bytes::Bytes big = wav;
    big.resize(platform::kMaxSoundFileBytes + 1, 0);
    Write(folder / "big.wav", big);
  }
  for (const char* name : {"missing.wav", "empty.wav", "cut.wav", "text.wav", "folder.wav", "big.wav"}) {
    EXPECT_FALSE(platform::ReadWavFile((folder / name).string())) << name;
  }
  // A device name is never opened as a sound.
  EXPECT_FALSE(platform::ReadWavFile("NUL"));
  EXPECT_FALSE(platform::ReadWavFile("\\\\.\\pipe\\kavix-no-such-pipe"));
}

}  // namespace
