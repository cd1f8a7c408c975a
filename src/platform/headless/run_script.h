#pragma once
#include "platform/headless/replay.h"

// The runner's command line, shared by its native and WebAssembly mains:
// the script from FILE (argv[1]) or standard input. Returns the exit status;
// every problem is one line on standard error.
int RunScript(Replay& replay, int argc, char** argv);
