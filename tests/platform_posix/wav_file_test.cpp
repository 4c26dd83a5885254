// Reading sound files on Linux: only a whole, well-formed WAV in a regular file gives
// bytes; missing names, folders, FIFOs, empty, cut-short and oversized files give none,
// and a file written anew is another file to the sound cache.
#include "platform/posix/wav_file.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "harness/temp_folder.h"
#include "tests/platform/wav_bytes.h"

namespace {

// A fixture that cannot be written fails where it is written, not later at the read.
void Write(const std::filesystem::path& path, const wav_bytes::Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  EXPECT_FALSE(out.fail()) << "cannot write " << path;
}

TEST(PosixWavFile, AWholeWavGivesAllItsBytesAndItsIdentity) {
  kavix_test::TempFolder folder;
  const wav_bytes::Bytes wav = wav_bytes::Pcm16(22050, 1, 500, 1000);
  Write(folder / "1.wav", wav);
  const platform::SoundFile read = platform::ReadSoundFile((folder / "1.wav").string());
  EXPECT_EQ(read.bytes, wav);
  ASSERT_TRUE(read.identity);
  EXPECT_EQ(read.identity->size, wav.size());
  EXPECT_EQ(platform::IdentityOf((folder / "1.wav").string()), read.identity);
}

TEST(PosixWavFile, WhatIsNoWholeWavInARegularFileGivesNothing) {
  kavix_test::TempFolder folder;
  const wav_bytes::Bytes wav = wav_bytes::Pcm16(22050, 1, 500, 1000);
  Write(folder / "empty.wav", {});
  Write(folder / "cut.wav", wav_bytes::Bytes(wav.begin(), wav.end() - 7));
  Write(folder / "text.wav", wav_bytes::Bytes{'h', 'e', 'l', 'l', 'o'});
  std::filesystem::create_directory(folder / "folder.wav");
  // A FIFO with no writer would block an open for reading: it must never be opened.
  ASSERT_EQ(mkfifo((folder / "fifo.wav").c_str(), 0600), 0);
  {
    // Past the bound, with a valid header at its start.
    wav_bytes::Bytes big = wav;
    big.resize(platform::kMaxSoundFileBytes + 1, 0);
    Write(folder / "big.wav", big);
  }
  for (const char* name : {"missing.wav", "empty.wav", "cut.wav", "text.wav", "folder.wav", "fifo.wav", "big.wav"}) {
    EXPECT_TRUE(platform::ReadSoundFile((folder / name).string()).bytes.empty()) << name;
  }
  // A regular file that is no WAV still has an identity: the cache need not read it again.
  EXPECT_TRUE(platform::IdentityOf((folder / "text.wav").string()));
  for (const char* name : {"missing.wav", "empty.wav", "folder.wav", "fifo.wav", "big.wav"}) {
    EXPECT_FALSE(platform::IdentityOf((folder / name).string())) << name;
  }
}

TEST(PosixWavFile, AFileWrittenAnewIsAnotherIdentity) {
  kavix_test::TempFolder folder;
  const std::string path = (folder / "2.wav").string();
  Write(path, wav_bytes::Pcm16(22050, 1, 500, 1000));
  const auto before = platform::IdentityOf(path);
  std::filesystem::remove(path);
  Write(path, wav_bytes::Pcm16(22050, 1, 600, 1000));
  const auto after = platform::IdentityOf(path);
  ASSERT_TRUE(before && after);
  EXPECT_FALSE(*before == *after);
}

}  // namespace
