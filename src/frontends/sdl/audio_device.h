// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Whether the host has a sound output worth opening. Probing for one that
// is not there costs nothing but fills standard error with the audio
// library's complaints, so the beep looks first: a driver named by
// SDL_AUDIODRIVER, a PipeWire or PulseAudio server, or an ALSA playback
// device.
#pragma once

bool audioDevicePresent();
