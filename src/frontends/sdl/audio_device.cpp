// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "frontends/sdl/audio_device.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

// Decides from traces on the host, without starting an audio library. The environment is asked
// first, then the sound servers' sockets in the runtime directory, and last the ALSA device nodes;
// the first trace found settles it.
bool present(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

// An ALSA playback device: /dev/snd/pcmC<card>D<device>p.
bool alsaPlayback() {
  std::error_code ec;
  // A directory that cannot be opened gives an empty loop, not an exception.
  for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", ec)) {
    std::string name = entry.path().filename().string();
    if (name.rfind("pcmC", 0) == 0 && !name.empty() && name.back() == 'p') return true;
  }
  return false;
}

}  // namespace

bool audioDevicePresent() {
  // An empty value counts too.
  if (std::getenv("SDL_AUDIODRIVER") || std::getenv("PULSE_SERVER")) return true;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
    std::filesystem::path dir = runtime;
    if (present(dir / "pipewire-0") || present(dir / "pulse" / "native")) return true;
  }
  return alsaPlayback();
}
