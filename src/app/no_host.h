// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Included last by every engine source: the engine reaches the host only
// through the platform layer, so the host's own services are poisoned here.
// A file that must keep one of the groups below says so before including
// this header, with its reason: e.g.
//   // Why this file needs the host's clock.
//   #define NO_HOST_KEEPS_CLOCKS
// No engine file keeps one today.
#pragma once

// Files, the process and memory.
#pragma GCC poison fopen fclose fread fwrite printf fprintf puts getenv system exit abort
#pragma GCC poison malloc free new_handler

// Time and clocks: the engine reads no host time, so that a run depends on
// its keys alone.
#ifndef NO_HOST_KEEPS_CLOCKS
#pragma GCC poison time clock clock_gettime gettimeofday localtime localtime_r gmtime gmtime_r mktime strftime
#pragma GCC poison difftime chrono
#endif

// Random numbers, for the same reason.
#ifndef NO_HOST_KEEPS_RANDOM
#pragma GCC poison rand srand random srandom drand48 random_device mt19937 mt19937_64 default_random_engine
#endif

// Sleeps: the engine waits in the machine's delay loops.
#ifndef NO_HOST_KEEPS_SLEEPS
#pragma GCC poison sleep usleep nanosleep sleep_for sleep_until this_thread
#endif

// The standard streams: the engine speaks through the screen.
#ifndef NO_HOST_KEEPS_STANDARD_STREAMS
#pragma GCC poison cin cout cerr clog wcin wcout wcerr wclog
#pragma GCC poison getchar putchar perror scanf vprintf vfprintf fputs fputc fgets fgetc getc putc
#endif

// File streams and the file system: the engine's files are DOS's.
#ifndef NO_HOST_KEEPS_FILE_STREAMS
#pragma GCC poison ifstream ofstream fstream filebuf basic_ifstream basic_ofstream basic_fstream basic_filebuf
#pragma GCC poison wifstream wofstream wfstream freopen fdopen tmpfile filesystem
#endif
