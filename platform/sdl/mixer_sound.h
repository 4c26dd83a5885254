// Sound out through SDL_mixer: one channel, so a new sound halts the one playing; a path
// that holds no playable WAV plays the built-in default sound; no device, no sound.
#pragma once

#include <string>

#include "assets/resources.h"
#include "toolkit/ports.h"

struct Mix_Chunk;

namespace platform {

class MixerSound : public tk::SoundOut {
 public:
  // What Play last started, so tests can tell the default sound from the file's.
  enum class Played { kNothing, kFile, kDefault };

  // Opens the audio device, with the compiled-in resource "DEFAULT" as the default sound.
  MixerSound();
  // The same with another default sound (a WAV file's bytes, decoded at once).
  explicit MixerSound(assets::Resource default_sound);
  ~MixerSound() override;
  MixerSound(const MixerSound&) = delete;
  MixerSound& operator=(const MixerSound&) = delete;

  // Starts the WAV file at path and returns at once; never blocks on the file.
  void Play(const std::string& path) override;
  bool HasDevice() const { return open_; }
  Played LastPlayed() const { return last_played_; }

 private:
  bool owns_audio_subsystem_ = false;
  bool open_ = false;
  Mix_Chunk* default_chunk_ = nullptr;
  Mix_Chunk* file_chunk_ = nullptr;  // the file's sound on the channel, freed once halted
  Played last_played_ = Played::kNothing;
};

}  // namespace platform
