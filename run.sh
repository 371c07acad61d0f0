#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
# Installs, builds and starts editeur: in a window when a display can be
# opened, otherwise in the terminal. Options are passed on (see --help).
set -eu
here="$(cd "$(dirname "$0")" && pwd)"
"$here/tools/setup.sh" "$here/build" >/dev/null
exec "$here/build/bin/editeur" "$@"
