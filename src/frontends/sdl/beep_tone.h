// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The warning beep as a square wave through the audio device. The device is
// opened at a beep and closed once it has been quiet for a while, so that a
// program waiting for a key runs no audio thread; with no audio device the
// beep is silent.
#pragma once

#include <SDL2/SDL_audio.h>
#include <SDL2/SDL_timer.h>

#include <cstdint>
#include <vector>

class BeepTone {
 public:
  // quietEvent: the event type posted when the device may be closed;
  // the window's event loop hands it back to closeIfQuiet().
  explicit BeepTone(uint32_t quietEvent) : quietEvent_(quietEvent) {}
  ~BeepTone();
  BeepTone(const BeepTone&) = delete;
  BeepTone& operator=(const BeepTone&) = delete;

  void play();
  void closeIfQuiet();

 private:
  bool open();
  void armQuietTimer();

  uint32_t quietEvent_;
  SDL_AudioDeviceID device_ = 0;
  int rate_ = 0;
  bool audioStarted_ = false;
  bool unavailable_ = false;  // no audio device: beeps are silent
  SDL_TimerID timer_ = 0;
  uint32_t lastBeepMs_ = 0;
};

// One beep's samples at a sample rate: 16-bit signed mono.
std::vector<int16_t> beepSamples(int rate);
