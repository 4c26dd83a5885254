// The game on a desktop's sound server: its sounds reach the server's sink, and when the
// server dies mid-game and comes back while the player keeps clicking, the next hit's
// sound is heard again; the game never stops or stalls meanwhile.
#include <gtest/gtest.h>

#include <vector>

#include "harness/game_fixture.h"
#include "harness/hunter.h"
#include "harness/playfield.h"
#include "harness/pulse_server.h"
#include "harness/wait.h"

namespace e2e {
namespace {

namespace pf = playfield;

class SoundServer : public GameFixture {
 protected:
  RunningGame& LaunchOnServer() {
    GameSetup setup;
    for (const auto& [name, value] : pulse_.ClientEnv()) setup.env[name] = value;
    return Launch(setup);
  }

  // Clicks faces until one counts, for at most `within`; the moment just before the
  // click that counted, if one did.
  std::optional<Clock::time_point> HitOnce(Hunter& hunter, Clock::duration within) {
    std::optional<Clock::time_point> hit;
    WaitUntil(
        [&] {
          const Clock::time_point before = Clock::now();
          const std::optional<HitResult> result = hunter.TryOne();
          if (result && result->counted) hit = before;
          return hit.has_value();
        },
        std::chrono::duration_cast<milliseconds>(within), milliseconds(10));
    return hit;
  }

  PrivatePulse pulse_;
};

TEST_F(SoundServer, AfterTheServerDiesAndComesBackTheNextHitIsHeardWhileThePlayerKeepsClicking) {
  const Clock::time_point launched = Clock::now();
  RunningGame& game = LaunchOnServer();
  ASSERT_TRUE(WaitUntil([&] { return pulse_.Onsets().After(launched).has_value(); }, seconds(10)))
      << "the start-up sound never reached the sink";
  ASSERT_TRUE(WaitUntil([&] { return pulse_.Onsets().SilentFor(milliseconds(100)); }, seconds(5)));
  const Clock::time_point started = Clock::now();
  x_.Click(game.Window(), pf::kStartX, pf::kStartY);
  ASSERT_TRUE(WaitUntil([&] { return pulse_.Onsets().After(started).has_value(); }, seconds(10)))
      << "Start's sound never reached the sink";
  // A sound sets in at the sink only after silence: each dies away before the next.
  ASSERT_TRUE(WaitUntil([&] { return pulse_.Onsets().SilentFor(milliseconds(100)); }, seconds(5)));
  Hunter hunter(x_, game, [](const Image&, Clock::time_point) {});
  const std::optional<Clock::time_point> first = HitOnce(hunter, seconds(20));
  ASSERT_TRUE(first) << "no hit in 20 s";
  ASSERT_TRUE(WaitUntil([&] { return pulse_.Onsets().After(*first).has_value(); }, seconds(5)))
      << "a hit before the server died was not heard";

  const Clock::time_point killed = Clock::now();
  pulse_.Kill();
  // The player goes on while the server is gone: the hits count, the game runs on.
  ASSERT_TRUE(HitOnce(hunter, seconds(10))) << "no hit counted with the server gone";
  ASSERT_TRUE(HitOnce(hunter, seconds(10))) << "no hit counted with the server gone";
  ASSERT_TRUE(game.Running());

  pulse_.Start();
  const Clock::time_point back = Clock::now();
  const std::optional<Clock::time_point> next = HitOnce(hunter, seconds(10));
  ASSERT_TRUE(next) << "no hit in 10 s after the server came back";
  // Clicking on, as a player would: each hit asks for its sound anew, and the newest cuts
  // off the one before, so the sound heard is the latest hit's before it.
  std::vector<Clock::time_point> hits = {*next};
  const Clock::time_point give_up = *next + seconds(3);
  while (!pulse_.Onsets().After(*next) && Clock::now() < give_up) {
    if (const std::optional<Clock::time_point> hit = HitOnce(hunter, milliseconds(300))) hits.push_back(*hit);
  }
  const std::optional<Clock::time_point> onset = pulse_.Onsets().After(*next);
  ASSERT_TRUE(onset) << "no sound at the sink in 3 s of clicking since the server came back";
  std::size_t heard = 0;
  while (heard + 1 < hits.size() && hits[heard + 1] < *onset) ++heard;
  std::cout << "the server was gone " << std::chrono::duration<double, std::milli>(back - killed).count()
            << " ms, two hits counted meanwhile; since it is back, hit " << heard + 1 << " of " << hits.size()
            << " sounded at the sink " << std::chrono::duration<double, std::milli>(*onset - hits[heard]).count()
            << " ms after its click\n";
  EXPECT_TRUE(pulse_.HasStream(game.Pid())) << "the game has no stream on the server that came back";
}

}  // namespace
}  // namespace e2e
