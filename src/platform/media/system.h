#pragma once
#include <filesystem>
#include <string>
#include <vector>

// What the game's services do differently per system: system.cpp on Linux,
// platform/windows/system.cpp on Windows. Paths are UTF-8 on both.

// The running program's own file; throws StartupError when it cannot be told.
std::filesystem::path ExecutablePath();

// The font file of one of the game's typefaces, as a UTF-8 path: fontconfig's
// on Linux, fonts/ beside the program on Windows. Throws StartupError saying
// what to install when there is none.
struct FontWanted {
    const char* family;   // "IPAPMincho"
    const char* package;  // the Debian package that brings it
    const char* file;     // its file, as shipped in the Windows edition
};
std::string FontFileOf(const FontWanted& wanted);

// The program's arguments as UTF-8 (Windows hands a main them in its code page).
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// An output nobody reads is a failed write, reported like any other, not a
// signal that ends the program; so is a file past the size limit (ulimit -f).
// Windows sends neither signal.
void IgnoreBrokenPipe();
void IgnoreFileSizeLimit();

// A start that fails says why in one line on standard error. A Windows game
// started from Explorer has no standard error to show it: there the line
// comes in a message box as well.
void ReportStartupError(const std::string& line);
