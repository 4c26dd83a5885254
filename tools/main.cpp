// kavix_gen: writes every picture, sound and the version record of the game into a repo root.
// Usage: kavix_gen ROOT   (writes ROOT/assets/art, ROOT/assets/sound, ROOT/docs, the
// desktop icons in ROOT/packaging/icons, the Windows one among them, and the page's icons
// in ROOT/platform/web/page/icons)
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "assets/decoders.h"
#include "assets/pictures.h"
#include "game/credits.h"
#include "tools/badges.h"
#include "tools/faces.h"
#include "tools/sheet.h"
#include "tools/sound.h"
#include "tools/title.h"
#include "tools/writers.h"
#include "toolkit/icon_sizes.h"

using namespace gen;

namespace {

// A folder that is there already is as good as a new one.
void MakeDir(const std::string& path) {
  if (mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) {
    std::fprintf(stderr, "cannot make the folder %s: %s\n", path.c_str(), std::strerror(errno));
    std::exit(1);
  }
}

// The page's icons: a home screen's tile, square and opaque. The art is blown up by the
// largest whole factor that keeps it within the middle four fifths, where a launcher's
// mask of any shape leaves it whole, and centred on the game's black.
struct WebIcon {
  int size;
  const char* name;
};
constexpr WebIcon kWebIcons[] = {{180, "apple-touch-icon.png"}, {192, "icon-192.png"}, {512, "icon-512.png"}};

Image OnBlackTile(const Image& art, int size) {
  const int factor = std::max(1, size * 4 / 5 / std::max(art.w, art.h));
  const int left = (size - art.w * factor) / 2, top = (size - art.h * factor) / 2;
  Image tile(size, size, 0);
  for (int y = 0; y < art.h * factor; ++y)
    for (int x = 0; x < art.w * factor; ++x) tile.Set(left + x, top + y, art.At(x / factor, y / factor));
  return tile;
}

// The picture as the game decodes it.
Image Decoded(const Bytes& jpeg) {
  const auto bitmap = assets::DecodeJpeg(jpeg.data(), jpeg.size());
  if (!bitmap) {
    std::fprintf(stderr, "the title picture does not decode\n");
    std::exit(1);
  }
  Image im(bitmap->width, bitmap->height);
  im.px = bitmap->pixels;  // both 0xRRGGBB
  return im;
}

std::string VersionRecord() {
  const std::string credit = kCreditLine;
  return "FileVersion=1.0.0.0\n"
         "ProductVersion=1.0.0.0\n"
         "Language=Russian\n"
         "CodePage=1251\n"
         "CompanyName=" + credit + "\n"
         "FileDescription=\n"
         "InternalName=\n"
         "LegalCopyright=" + credit + "\n"
         "LegalTrademarks=\n"
         "OriginalFilename=\n"
         "ProductName=Kavix\n"
         "PrivateBuild=\n"
         "SpecialBuild=\n"
         "Comments=" + credit + "\n";
}

// The cursor as a picture for the contact sheet: transparent shows as sheet grey.
Image CursorPicture(const std::vector<std::vector<int>>& ink) {
  Image im(32, 32, RGB(128, 128, 128));
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const int v = ink[size_t(y)][size_t(x)];
      if (v) im.Set(x, y, v == 2 ? RGB(255, 255, 255) : RGB(0, 0, 0));
    }
  im.Set(0, 0, RGB(255, 0, 0));  // the hotspot
  return im;
}

// The icon as a picture for the contact sheet: masked pixels show as sheet grey.
Image IconPicture(const Image& icon) {
  Image im = icon;
  for (Rgb& c : im.px)
    if (c == 0) c = RGB(128, 128, 128);
  return im;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: kavix_gen ROOT\n");
    return 2;
  }
  const std::string root = argv[1];
  MakeDir(root + "/assets");
  MakeDir(root + "/assets/art");
  MakeDir(root + "/assets/sound");
  MakeDir(root + "/docs");
  const std::string art = root + "/assets/art/", sound = root + "/assets/sound/";

  std::vector<Image> faces;
  for (int i = 0; i < kFaceCount; ++i) faces.push_back(Face(i));
  const Image icon = IconFace();

  // The shared palette holds every colour the faces and the icon use.
  std::vector<Rgb> colours;
  for (const Image& f : faces)
    for (Rgb c : f.px) colours.push_back(c);
  for (Rgb c : icon.px) colours.push_back(c);
  const Palette pal = MakePalette(colours);

  for (int i = 0; i < 12; ++i) WriteFile(art + std::string(assets::kFaceNames[i]) + ".dib", Dib8(faces[size_t(i)], pal));
  for (int t = 1; t <= 12; ++t)
    WriteFile(art + "target" + std::to_string(t) + ".bmp", Bmp32(faces[size_t(t)]));

  const Image start = StartJoystick();
  WriteFile(art + "start.bmp", Bmp32(start));
  const std::vector<std::pair<std::string, Image>> badges = {
      {"balloons", Balloons()}, {"gift", Gift()}, {"bow", Bow()}, {"torch", Torch()}, {"cup", Cup()}};
  for (const auto& b : badges) WriteFile(art + b.first + ".bmp", Bmp32(b.second));

  TitleInputs inputs;
  inputs.faces = faces;
  for (const auto& b : badges) inputs.badges.push_back(b.second);
  const Bytes titleJpeg = Jpeg(Title(inputs), 90);
  WriteFile(art + "title.jpg", titleJpeg);

  WriteFile(art + "mainicon.ico", Ico8(icon, pal));
  // The desktop menu's icons, laid out as the hicolor theme is installed.
  for (const std::string dir : {"/packaging", "/packaging/icons", "/packaging/icons/hicolor"}) MakeDir(root + dir);
  // They are the window's own icon at each size, scaled by the toolkit's one rule.
  tk::IconArt window_icon{tk::Bitmap(icon.w, icon.h), {}};
  window_icon.image.pixels = icon.px;
  for (Rgb c : icon.px) window_icon.transparent.push_back(c == 0);
  std::vector<SizedIcon> sized;
  for (int size : tk::kDesktopIconSizes) {
    const std::string dir = root + "/packaging/icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size);
    MakeDir(dir);
    MakeDir(dir + "/apps");
    const tk::ArgbImage scaled = tk::IconAtSize(window_icon, size);
    sized.push_back({size, scaled.argb});
    Image picture(size, size);
    std::vector<std::uint8_t> alpha;
    for (size_t i = 0; i < scaled.argb.size(); ++i) {
      picture.px[i] = scaled.argb[i] & 0xFFFFFFu;
      alpha.push_back(std::uint8_t(scaled.argb[i] >> 24));
    }
    WriteFile(dir + "/apps/kavix.png", Png(picture, &alpha));
  }
  // The executable's icon group on Windows: the window icon is one 32x32 image, kept
  // exactly as the group's 32x32 entry; the other sides are added beside it, the same
  // pictures as the desktop menu's, so that dense screens, Explorer's large views and the
  // taskbar show it crisp instead of blowing the 32x32 one up.
  WriteFile(root + "/packaging/icons/kavix.ico", IcoSizes(icon, pal, sized));
  const std::string page = root + "/platform/web/page/icons/";
  for (const std::string dir : {"/platform", "/platform/web", "/platform/web/page", "/platform/web/page/icons"})
    MakeDir(root + dir);
  for (const WebIcon& web : kWebIcons) WriteFile(page + web.name, Png(OnBlackTile(icon, web.size)));
  const auto hand = HandCursor();
  WriteFile(art + "ass.cur", Cur1(hand, 0, 0));
  WriteFile(art + "version.txt", VersionRecord());

  WriteFile(sound + "1.wav", Wav16(StartJingle(), 1, kSampleRate));
  WriteFile(sound + "2.wav", Wav16(HitSound(), 1, kSampleRate));
  WriteFile(sound + "3.wav", Wav16(StartupChime(), 1, kSampleRate));
  WriteFile(sound + "default.wav", Wav16(DefaultDing(), 1, kSampleRate));

  // The contact sheet.
  std::vector<SheetSection> sections;
  SheetSection big{"faces Q..S and target12's own face, 4x", {}};
  SheetSection small{"faces 1x", {}};
  for (int i = 0; i < kFaceCount; ++i) {
    const std::string name = i < 12 ? std::string(assets::kFaceNames[i]) : "face13";
    big.items.push_back({name, faces[size_t(i)], 4});
    small.items.push_back({name, faces[size_t(i)], 1});
  }
  SheetSection targets{"targets 1..12 (1x)", {}};
  for (int t = 1; t <= 12; ++t) targets.items.push_back({"target" + std::to_string(t), faces[size_t(t)], 1});
  SheetSection other{"start, badges, icon, cursor (4x)", {}};
  other.items.push_back({"start", start, 4});
  for (const auto& b : badges) other.items.push_back({b.first, b.second, 4});
  other.items.push_back({"mainicon", IconPicture(icon), 4});
  other.items.push_back({"ass.cur", CursorPicture(hand), 4});
  SheetSection badges1{"start and badges 1x", {}};
  badges1.items.push_back({"start", start, 1});
  for (const auto& b : badges) badges1.items.push_back({b.first, b.second, 1});
  SheetSection title{"title.jpg (decoded)", {{"title", Decoded(titleJpeg), 1}}};
  sections = {big, small, targets, other, badges1, title};
  WriteFile(root + "/docs/contact_sheet.png", Png(ContactSheet(sections, 1100)));
  return 0;
}
