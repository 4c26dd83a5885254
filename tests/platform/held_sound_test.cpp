// The sound held back until the window shows: only the newest request waits, it plays
// once on release, and nothing at all reaches the device if the window never shows.
#include "platform/held_sound.h"

#include <gtest/gtest.h>

#include "tests/support/recording_ports.h"

namespace {

using kavix_test::RecordingSound;

TEST(HeldSound, TheNewestRequestWaitsForTheWindowAndPlaysOnce) {
  RecordingSound device;
  platform::HeldSound sound(device);
  sound.Play("Sound/3.wav");
  sound.Play("Sound/1.wav");
  EXPECT_TRUE(device.played.empty());
  sound.Release();
  EXPECT_EQ(device.played, (std::vector<std::string>{"Sound/1.wav"}));
  sound.Play("Sound/2.wav");
  EXPECT_EQ(device.played, (std::vector<std::string>{"Sound/1.wav", "Sound/2.wav"}));
}

TEST(HeldSound, AReleaseWithNothingWaitingPlaysNothing) {
  RecordingSound device;
  platform::HeldSound sound(device);
  sound.Release();
  EXPECT_TRUE(device.played.empty());
}

TEST(HeldSound, AWindowThatNeverShowsLetsNothingThrough) {
  RecordingSound device;
  {
    platform::HeldSound sound(device);
    sound.Play("Sound/3.wav");
  }
  EXPECT_TRUE(device.played.empty());
}

}  // namespace
