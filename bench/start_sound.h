// Start pressed through XTEST, and how long until its sound reached the device as a
// recorder of the device's output saw it: the sound benchmarks' latency.
#pragma once

#include <vector>

#include "harness/game.h"
#include "harness/sound_onsets.h"
#include "harness/x_client.h"

namespace bench {

// Clicks Start now; milliseconds until the first onset after the click (-1: none in 10 s).
double StartSoundLatency(e2e::XClient& x, e2e::RunningGame& game, e2e::SoundOnsets& onsets);

// The middle value (the upper of the two middle ones), -1 for none.
double Median(std::vector<double> values);

}  // namespace bench
