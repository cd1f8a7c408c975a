// zelpha-replay: the game without a window, driven by a script of commands.
#include <iostream>
#include <string>
#include <vector>

#include "platform/headless/run_script.h"
#include "platform/media/files.h"
#include "platform/media/fonts.h"
#include "platform/media/open_file.h"
#include "platform/media/system.h"

int main(int argc, char** argv) {
    HoldStandardStreams();
    // An output nobody reads, or a file past the size limit (ulimit -f), is
    // a failed write, reported like any other.
    IgnoreBrokenPipe();
    IgnoreFileSizeLimit();
    std::vector<std::string> args = Utf8Arguments(argc, argv);
    std::vector<char*> utf8Argv;
    for (std::string& arg : args) utf8Argv.push_back(arg.data());
    utf8Argv.push_back(nullptr);
    if (argc > 2) {
        std::cerr << "usage: zelpha-replay [FILE]\n";
        return 2;
    }
    try {
        TtfText text;
        Replay replay(LoadGamePictures(FindAssetsDir()), text, std::cout);
        return RunScript(replay, argc, utf8Argv.data());
    } catch (const std::exception& e) {  // a StartupError above all
        std::cerr << "zelpha-replay: " << e.what() << "\n";
        return 1;
    }
}
