// Plays the game's sounds with SDL_mixer on a single channel.
#include "platform/sdl/mixer_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/sdl/wav_file.h"

namespace platform {
namespace {

constexpr int kChannel = 0;
constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;  // about 23 ms: short enough for a hit to sound at once

// Decodes a WAV held in memory; SDL_mixer keeps its own converted copy of the samples.
Mix_Chunk* DecodeWav(const std::uint8_t* data, std::size_t size) {
  if (data == nullptr || !IsWellFormedWav(data, size) || size > kMaxSoundFileBytes) {
    return nullptr;
  }
  SDL_RWops* source = SDL_RWFromConstMem(data, static_cast<int>(size));
  return source == nullptr ? nullptr : Mix_LoadWAV_RW(source, 1);
}

}  // namespace

MixerSound::MixerSound() : MixerSound(assets::FindResource("DEFAULT").value_or(assets::Resource{})) {}

MixerSound::MixerSound(assets::Resource default_sound) {
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    owns_audio_subsystem_ = true;
  }
  if (Mix_OpenAudio(kRate, AUDIO_S16SYS, kChannels, kBufferFrames) != 0) return;
  if (Mix_AllocateChannels(1) != 1) {
    Mix_CloseAudio();
    return;
  }
  open_ = true;
  default_chunk_ = DecodeWav(default_sound.data, default_sound.size);
}

MixerSound::~MixerSound() {
  if (open_) {
    Mix_HaltChannel(-1);
    if (file_chunk_ != nullptr) Mix_FreeChunk(file_chunk_);
    if (default_chunk_ != nullptr) Mix_FreeChunk(default_chunk_);
    Mix_CloseAudio();
  }
  if (owns_audio_subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerSound::Play(const std::string& path) {
  if (!open_) return;
  Mix_Chunk* chunk = nullptr;
  if (const std::optional<std::vector<std::uint8_t>> bytes = ReadWavFile(path)) {
    chunk = DecodeWav(bytes->data(), bytes->size());
  }
  last_played_ = chunk != nullptr ? Played::kFile : Played::kDefault;

  // Halting waits for the mixer to let go of the old samples; only then may they be freed.
  Mix_HaltChannel(kChannel);
  if (file_chunk_ != nullptr) Mix_FreeChunk(file_chunk_);
  file_chunk_ = chunk;
  Mix_Chunk* sound = chunk != nullptr ? chunk : default_chunk_;
  if (sound != nullptr) Mix_PlayChannel(kChannel, sound, 0);
}

}  // namespace platform
