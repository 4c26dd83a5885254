// The sound files around the bound on a sound's length, and whether each plays: one table
// that every desktop's suite runs through its own sound out, so a file plays on all of
// them or on none.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/wav_gate.h"
#include "tests/platform/wav_bytes.h"

namespace sound_lengths {

// The whole frames at rate that last no longer than the longest sound.
inline int FramesAtBound(int rate) {
  return static_cast<int>(platform::kLongestSound.frames * rate / platform::kLongestSound.rate);
}
// The frames of a plain WAV (a 44-byte header) of frame_bytes a frame at the file bound.
inline int FramesAtFileBound(int frame_bytes) {
  return static_cast<int>((platform::kMaxSoundFileBytes - 44) / frame_bytes);
}
// IMA ADPCM blocks of 8 kHz stereo within the longest sound (257 frames each).
inline int AdpcmBlocksAtBound() { return FramesAtBound(8000) / wav_bytes::ImaAdpcmFrames(1); }

struct Case {
  const char* name;
  wav_bytes::Bytes (*bytes)();
  bool plays;  // the file itself; otherwise the default sound
};

inline std::vector<Case> Cases() {
  return {
      {"8 kHz 8-bit mono as long as the longest sound", [] { return wav_bytes::Pcm8(8000, 1, FramesAtBound(8000), 90); },
       true},
      {"8 kHz 8-bit mono one frame longer", [] { return wav_bytes::Pcm8(8000, 1, FramesAtBound(8000) + 1, 90); }, false},
      {"44.1 kHz 8-bit mono of 2^23 frames, as long as the longest sound",
       [] { return wav_bytes::Pcm8(44100, 1, 1 << 23, 90); }, true},
      {"44.1 kHz 8-bit mono one frame longer", [] { return wav_bytes::Pcm8(44100, 1, (1 << 23) + 1, 90); }, false},
      {"30 minutes of 8 kHz 8-bit mono, 14 MB", [] { return wav_bytes::Pcm8(8000, 1, 30 * 60 * 8000, 90); }, false},
      {"IMA ADPCM whose blocks end within the longest sound",
       [] { return wav_bytes::ImaAdpcm(8000, AdpcmBlocksAtBound(), 1000); }, true},
      {"IMA ADPCM one block longer", [] { return wav_bytes::ImaAdpcm(8000, AdpcmBlocksAtBound() + 1, 1000); }, false},
      {"CD quality at the file bound", [] { return wav_bytes::Pcm16(44100, 2, FramesAtFileBound(4), 1000); }, true},
      {"44.1 kHz 16-bit mono at the file bound, 3 min 10 s",
       [] { return wav_bytes::Pcm16(44100, 1, FramesAtFileBound(2), 1000); }, true},
      {"48 kHz 16-bit mono at the file bound", [] { return wav_bytes::Pcm16(48000, 1, FramesAtFileBound(2), 1000); },
       true},
  };
}

}  // namespace sound_lengths
