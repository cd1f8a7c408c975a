#pragma once
#include "platform/headless/replay.h"

// The runner's command line, shared by its native and WebAssembly mains:
// the script from FILE (argv[1]) or standard input. Returns the exit status;
// every problem is one line on standard error.
int RunScript(Replay& replay, int argc, char** argv);

// A closed standard input, output or error keeps its number taken, or the
// first file opened would take it and be read as the script or written with
// the output. /dev/null opened the wrong way round fails every read or write
// there, as the closed stream would. The first thing a main does.
void HoldStandardStreams();
