// Started from a terminal, the game prints nothing on a normal start and a normal end,
// whatever sound the machine has: a sound server, or no sound card at all.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <memory>

#include "harness/game_fixture.h"
#include "harness/playfield.h"
#include "harness/pulse_server.h"
#include "harness/read_watch.h"
#include "harness/wait.h"

namespace e2e {
namespace {

namespace pf = playfield;

enum class Sound { kServer, kNoCard };
struct QuietCase {
  const char* name;
  Sound sound;
};

class QuietStart : public GameFixture, public ::testing::WithParamInterface<QuietCase> {};

TEST_P(QuietStart, PrintsNothingThroughTheStartUpSoundStartAndTheEnd) {
  GameSetup setup;
  std::unique_ptr<PrivatePulse> pulse;
  std::unique_ptr<ReadWatch> alsa_read;
  switch (GetParam().sound) {
    case Sound::kServer:
      pulse = std::make_unique<PrivatePulse>();
      for (const auto& [name, value] : pulse->ClientEnv()) setup.env[name] = value;
      break;
    case Sound::kNoCard:
      // ALSA with a configuration that knows no card, as on a machine without one: its
      // library reports each step of the failed open unless told otherwise.
      WriteFile(temp_ / "alsa.conf", "");
      setup.env = {{"SDL_AUDIODRIVER", "alsa"}, {"ALSA_CONFIG_PATH", (temp_ / "alsa.conf").string()}};
      alsa_read = std::make_unique<ReadWatch>(temp_ / "alsa.conf");
      break;
  }
  const Clock::time_point launched = Clock::now();
  RunningGame& game = Launch(setup);
  // The start-up sound has gone out, or the device was looked for and none found (ALSA
  // read its configuration): whatever that printed is out before the game ends.
  if (pulse) {
    ASSERT_TRUE(WaitUntil([&] { return pulse->Onsets().After(launched).has_value(); }, seconds(10)))
        << "the start-up sound never reached the sink";
  }
  if (alsa_read) {
    ASSERT_TRUE(WaitUntil([&] { return alsa_read->Read(); }, seconds(10))) << "ALSA was never asked";
  }
  x_.Click(game.Window(), pf::kStartX, pf::kStartY);
  if (alsa_read) {
    ASSERT_TRUE(WaitUntil([&] { return alsa_read->Read(); }, seconds(10))) << "ALSA was not asked again";
  }
  x_.RequestClose(game.Window());
  int status = -1;
  ASSERT_TRUE(game.WaitForEnd(seconds(10), &status)) << "the game did not end when its window was closed";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(game.Log(), "");
}

std::string CaseName(const ::testing::TestParamInfo<QuietCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(EveryKindOfSound, QuietStart,
                         ::testing::Values(QuietCase{"OnASoundServer", Sound::kServer},
                                           QuietCase{"WithNoSoundCard", Sound::kNoCard}),
                         CaseName);

}  // namespace
}  // namespace e2e
