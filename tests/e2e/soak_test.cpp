// A minute of random real input on the real game: moves, clicks, double clicks, drags,
// keys and Start, in every state of the game. It stays alive, still answers, and its
// memory levels off.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <random>
#include <string>
#include <thread>

#include "harness/game_fixture.h"
#include "harness/playfield.h"
#include "harness/wait.h"

namespace e2e {
namespace {

namespace pf = playfield;

class Soak : public GameFixture {};

TEST_F(Soak, AMinuteOfRandomInputLeavesTheGameAliveAnsweringAndLevel) {
  // A click on the credit strip opens the mail link: the desktop's opener here is ours.
  std::filesystem::create_directory(temp_ / "bin");
  WriteFile(temp_ / "bin" / "xdg-open", "#!/bin/sh\nexit 0\n");
  std::filesystem::permissions(temp_ / "bin" / "xdg-open", std::filesystem::perms::owner_all);
  GameSetup setup;
  setup.path_prefix = (temp_ / "bin").string();
  RunningGame& game = Launch(setup);
  const XWindow w = game.Window();

  std::mt19937 rng(20261222);
  const auto draw = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  const auto anywhere = [&] { return std::pair<int, int>{draw(pf::kWidth), draw(pf::kHeight)}; };
  const char* const keys[] = {"Tab", "space", "Return", "a", "Escape", "Left"};

  std::vector<long> memory;  // every ten seconds
  const auto start = Clock::now();
  for (auto next_sample = start; Clock::now() - start < seconds(60);) {
    ASSERT_TRUE(game.Running()) << "the game died after " << SecondsSince(start) << " s";
    if (Clock::now() >= next_sample) {
      memory.push_back(MemoryKb(game.Pid(), "VmRSS"));
      next_sample += seconds(10);
    }
    const auto [x, y] = anywhere();
    switch (draw(10)) {
      case 0: case 1: case 2:
        x_.Click(w, x, y);
        break;
      case 3:
        x_.Click(w, x, y);
        x_.Click(w, x, y);
        break;
      case 4: {  // a drag
        x_.MoveTo(w, x, y);
        x_.Press();
        const auto [to_x, to_y] = anywhere();
        x_.MoveTo(w, (x + to_x) / 2, (y + to_y) / 2);
        x_.MoveTo(w, to_x, to_y);
        x_.Release();
        break;
      }
      case 5:
        x_.Key(keys[draw(6)]);
        break;
      case 6:
        x_.Click(w, pf::kStartX, pf::kStartY);
        break;
      default:
        x_.MoveTo(w, x, y);
        break;
    }
    std::this_thread::sleep_for(milliseconds(5 + draw(40)));
  }
  ASSERT_TRUE(game.Running());

  // Still answering: Start begins a game, and the time display counts down from 50.
  x_.Click(w, pf::kStartX, pf::kStartY);
  const Image before = game.Shot();
  EXPECT_TRUE(WaitUntil([&] { return !game.Shot().SameIn(before, pf::kTimeDisplay); }, seconds(5)))
      << "the time display did not move after Start";

  // Level: the last 20 s add next to nothing to the highest the game reached before them.
  // (A build with the address checker fills its quarantine for most of the first half
  // minute, so the level comes later there than in the plain build.)
  ASSERT_GE(memory.size(), 6u);
  const long before_end = *std::max_element(memory.begin(), memory.end() - 2);
  const long at_end = *std::max_element(memory.end() - 2, memory.end());
  std::cout << "resident memory every 10 s (kB):";
  for (long kb : memory) std::cout << " " << kb;
  std::cout << "\n";
  EXPECT_LE(at_end, before_end + 2048) << "memory still growing";
}

}  // namespace
}  // namespace e2e
