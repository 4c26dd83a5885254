// Writes the sound files around the bound on a sound's length (the table every desktop's
// suite plays) into a folder, with a list for the browser suite, one line a file: its
// name, "plays" or "default", and what it is.
//   web_sound_length_files FOLDER
#include <cstdio>
#include <string>

#include "tests/support/sound_lengths.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: web_sound_length_files FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  std::FILE* list = std::fopen((folder + "/cases.txt").c_str(), "w");
  if (list == nullptr) return 1;
  int n = 0;
  for (const sound_lengths::Case& c : sound_lengths::Cases()) {
    const std::string name = std::to_string(n++) + ".wav";
    const wav_bytes::Bytes bytes = c.bytes();
    std::FILE* out = std::fopen((folder + "/" + name).c_str(), "wb");
    if (out == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size() || std::fclose(out) != 0) {
      return 1;
    }
    std::fprintf(list, "%s\t%s\t%s\n", name.c_str(), c.plays ? "plays" : "default", c.name);
  }
  return std::fclose(list) == 0 ? 0 : 1;
}
