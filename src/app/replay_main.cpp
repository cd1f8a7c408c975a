// zelpha-replay: the game without a window, driven by a script of commands.
#include <csignal>
#include <iostream>

#include "platform/headless/run_script.h"
#include "platform/media/files.h"
#include "platform/media/fonts.h"

int main(int argc, char** argv) {
    HoldStandardStreams();
    // An output nobody reads, or a file past the size limit (ulimit -f), is
    // a failed write, reported like any other.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    if (argc > 2) {
        std::cerr << "usage: zelpha-replay [FILE]\n";
        return 2;
    }
    try {
        TtfText text;
        Replay replay(LoadGamePictures(FindAssetsDir()), text, std::cout);
        return RunScript(replay, argc, argv);
    } catch (const std::exception& e) {  // a StartupError above all
        std::cerr << "zelpha-replay: " << e.what() << "\n";
        return 1;
    }
}
