// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "frontends/sdl/beep_tone.h"

#include <SDL2/SDL.h>

#include "frontends/host/real_time.h"
#include "frontends/sdl/audio_device.h"

namespace {
constexpr uint32_t kQuietMs = 2000;  // how long the device stays open after a beep
constexpr int16_t kLevel = 6000;
}  // namespace

std::vector<int16_t> beepSamples(int rate) {
  std::vector<int16_t> samples(size_t(int64_t(rate) * kBeepLength.count() / 1000));
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = (int64_t(i) * 2 * kBeepHz / rate) % 2 ? int16_t(-kLevel) : kLevel;
  return samples;
}

BeepTone::~BeepTone() {
  if (timer_) SDL_RemoveTimer(timer_);
  if (device_) SDL_CloseAudioDevice(device_);
  if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool BeepTone::open() {
  if (device_) return true;
  if (unavailable_) return false;
  if (!audioStarted_) {
    if (!audioDevicePresent()) {
      unavailable_ = true;
      return false;
    }
    audioStarted_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    unavailable_ = !audioStarted_;
    if (unavailable_) return false;
  }
  SDL_AudioSpec want{}, have{};
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 512;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (!device_) {
    unavailable_ = true;
    return false;
  }
  rate_ = have.freq;
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void BeepTone::play() {
  if (!open()) return;
  std::vector<int16_t> samples = beepSamples(rate_);
  uint32_t bytes = uint32_t(samples.size() * sizeof(int16_t));
  // A run of warnings (every refused byte of a long insertion beeps) must
  // not pile up minutes of tone: while one beep still waits to be played,
  // the next ones merge into it.
  if (SDL_GetQueuedAudioSize(device_) >= bytes) return;
  SDL_QueueAudio(device_, samples.data(), bytes);
  lastBeepMs_ = SDL_GetTicks();
  armQuietTimer();
}

void BeepTone::armQuietTimer() {
  if (timer_) return;
  timer_ = SDL_AddTimer(
      kQuietMs,
      [](uint32_t, void* param) -> uint32_t {
        SDL_Event e{};
        e.type = *static_cast<uint32_t*>(param);
        SDL_PushEvent(&e);
        return 0;
      },
      &quietEvent_);
}

void BeepTone::closeIfQuiet() {
  timer_ = 0;
  if (!device_) return;
  if (SDL_GetTicks() - lastBeepMs_ < kQuietMs || SDL_GetQueuedAudioSize(device_) > 0) {
    armQuietTimer();
    return;
  }
  SDL_CloseAudioDevice(device_);
  device_ = 0;
}
