#pragma once
#include <filesystem>

// File descriptors opened the way each system needs: open_file.cpp on POSIX
// systems (Linux, WebAssembly's emulation), platform/windows/open_file.cpp on
// Windows. Both return -1 and set errno when they fail.

// For reading; a pipe's writer is waited for only when asked (a script is
// read as it comes, a picture never from a pipe). Where the system will not
// open a folder at all (Windows) errno is EISDIR.
int OpenToRead(const std::filesystem::path& file, bool waitForWriter = false);

// For writing, created or emptied; never waits for a pipe's reader (a named
// pipe with none fails with ENXIO). What it returns blocks as usual.
int OpenToWrite(const std::filesystem::path& file);

bool IsFifo(const std::filesystem::path& file);

// A closed standard input, output or error keeps its number taken, or the
// first file opened would take it and be read as the script or written with
// the output. The null device opened the wrong way round fails every read or
// write there, as the closed stream would. On Windows the streams also become
// binary, so the output is the same bytes, and Ctrl+C, Ctrl+Break and closing
// the console end the program as SIGINT and SIGTERM do. The first thing a
// runner's main does.
void HoldStandardStreams();
