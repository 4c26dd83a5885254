// A small program for the tests: prints the folder it believes it runs from, then the
// size of every stored picture it carries, so a copy of it anywhere can be checked.
#include <cstdio>
#include <string>

#include "assets/pictures.h"
#include "platform/executable_folder.h"

namespace {

template <typename Picture>
void Report(const char* name, const Picture& picture) {
  if (picture) {
    std::printf("%s %dx%d\n", name, picture->width, picture->height);
  } else {
    std::printf("%s none\n", name);
  }
}

}  // namespace

int main() {
  std::printf("%s\n", platform::ExecutableFolder().c_str());
  for (std::string_view face : assets::kFaceNames) {
    Report(std::string(face).c_str(), assets::LoadFacePicture(face));
  }
  Report("TARGET12", assets::LoadBitmapResource("TARGET12"));
  Report("START", assets::LoadBitmapResource("START"));
  Report("TITLE", assets::LoadJpegResource("TITLE"));
  const auto icon = assets::LoadIconResource("MAINICON");
  Report("MAINICON", icon ? std::optional<tk::Bitmap>(icon->image) : std::nullopt);
  Report("ASS", assets::LoadCursorResource("ASS"));
  return 0;
}
