// Puts the terminal back as it was found when the program dies of a crash
// signal (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT): the handler writes
// the reset strings prepared beforehand and restores the saved terminal
// modes, with async-signal-safe calls only, then lets the signal take its
// course.
#pragma once

#include <termios.h>

#include <string>

void armCrashRestore(const termios& original, const std::string& resetSequence);
void disarmCrashRestore();
