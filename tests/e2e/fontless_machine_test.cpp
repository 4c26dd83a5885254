// The game on machines whose fonts cannot write the displays' Russian: one with no face
// that has Cyrillic, one with no fonts at all, each a fontconfig of its own
// (FONTCONFIG_FILE) over a folder of the test's. The displays still show their whole
// text, in the game's own compiled-in face, pixel for pixel as the toolkit draws it.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/kavix_form.h"
#include "harness/game_fixture.h"
#include "harness/hunter.h"
#include "harness/playfield.h"
#include "harness/private_fonts.h"
#include "harness/reading.h"
#include "harness/wait.h"
#include "platform/sdl/ttf_font_engine.h"
#include "tests/game/game_fixture.h"
#include "harness/null_ports.h"
#include "toolkit/pixel_view.h"

namespace e2e {
namespace {

namespace pf = playfield;

struct Machine {
  const char* name;
  std::vector<FontLink> fonts;
};

const Machine kMachines[] = {
    // The Comic stand-in alone: Latin, digits and the colon, no Cyrillic.
    {"NoCyrillicFace", {{"Comic Neue"}}},
    {"NoFonts", {}},
};

void PrintTo(const Machine& m, std::ostream* out) { *out << m.name; }

// The game's form drawn headless by the real font engine under the machine's fonts: what a
// display shows with a given text, and the face that text comes in.
class HeadlessGame {
 public:
  explicit HeadlessGame(const std::filesystem::path& fonts_conf)
      : env_({{"FONTCONFIG_FILE", fonts_conf.string()}}),
        reinitialized_(FcInitReinitialize()),
        form_(ports_.WithFonts(fonts_), "/", 1) {}

  bool Ready() const { return reinitialized_; }
  std::optional<platform::TtfFontEngine::Choice> Choice(tk::Edit* display, const std::string& text) {
    return fonts_.ChoiceFor(display->Font(), text, display->Room());
  }
  // The frame with text in display.
  Image With(tk::Edit* display, const std::string& text) {
    display->SetText(text);
    form_.InvalidateAll();
    form_.Paint();
    const tk::Bitmap frame = tk::ToBitmap(form_.Framebuffer());
    Image image(frame.width, frame.height);
    for (int y = 0; y < frame.height; ++y)
      for (int x = 0; x < frame.width; ++x) {
        const tk::Color c = frame.pixels[static_cast<std::size_t>(y) * frame.width + x];
        image.Set(x, y, Rgb{static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8),
                            static_cast<std::uint8_t>(c)});
      }
    return image;
  }
  KavixForm& Form() { return form_; }

 private:
  ScopedEnv env_;
  bool reinitialized_;
  platform::TtfFontEngine fonts_;
  kavix_test::NullPorts ports_;
  KavixForm form_;
};

class FontlessMachine : public GameFixture, public ::testing::WithParamInterface<Machine> {};

TEST_P(FontlessMachine, DisplaysShowTheirWholeRussianTextInTheGamesOwnFace) {
  const PrivateFonts fonts(temp_ / "machine", GetParam().fonts);
  ASSERT_TRUE(fonts.Missing().empty()) << fonts.Missing().front() << " is not installed (packages.txt has it)";
  GameSetup setup;
  setup.env["FONTCONFIG_FILE"] = fonts.ConfigFile().string();
  RunningGame& game = Launch(setup);

  const auto headless = std::make_unique<HeadlessGame>(fonts.ConfigFile());
  ASSERT_TRUE(headless->Ready());
  tk::Edit* time_display = headless->Form().time_display;
  tk::Edit* hits_display = headless->Form().hits_display;
  const auto ExpectShownInOwnFace = [&](const Image& shot, tk::Edit* display, const Rect& where,
                                        const std::string& text) {
    const auto choice = headless->Choice(display, text);
    ASSERT_TRUE(choice) << text;
    EXPECT_TRUE(choice->face.built_in) << text << " comes in " << choice->face.file;
    const Image drawn = headless->With(display, text);
    // The letters leave ink, far wider than the count's digits alone.
    EXPECT_GT(DisplayInk(drawn, where).w, 40) << text;
    EXPECT_TRUE(shot.SameIn(drawn, DisplayTextArea(where))) << text << " is not what the game's own face draws";
  };

  // The countdown's first step, a second after Start.
  x_.Click(game.Window(), pf::kStartX, pf::kStartY);
  Image shot;
  ASSERT_TRUE(WaitUntil([&] { return !DisplayEmpty(shot = game.DesignShot(), pf::kTimeDisplay); }, seconds(5)))
      << "the time display stayed blank";
  // On a busy machine the shot may come a step or two later.
  int left = 49;
  while (left > 44 && !shot.SameIn(headless->With(time_display, kavix_test::kTimeText + std::to_string(left)),
                                   DisplayTextArea(pf::kTimeDisplay))) {
    --left;
  }
  ExpectShownInOwnFace(shot, time_display, pf::kTimeDisplay, kavix_test::kTimeText + std::to_string(left));

  // A hit: the hits display's first count.
  Hunter hunter(x_, game, [](const Image&, Clock::time_point) {});
  std::optional<Image> counted;
  for (int attempt = 0; attempt < 60 && !counted; ++attempt) {
    if (const std::optional<HitResult> hit = hunter.TryOne(); hit && hit->counted) counted = hit->after;
  }
  ASSERT_TRUE(counted) << "no hit counted";
  ExpectShownInOwnFace(*counted, hits_display, pf::kHitsDisplay, kavix_test::kHitsText + std::string("1"));
}

INSTANTIATE_TEST_SUITE_P(Machines, FontlessMachine, ::testing::ValuesIn(kMachines),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
