// zelpha-replay: the game without a window, driven by a script of commands.
#include <fstream>
#include <iostream>

#include "platform/headless/replay.h"
#include "platform/media/files.h"
#include "platform/media/fonts.h"

int main(int argc, char** argv) {
    if (argc > 2) {
        std::cerr << "usage: zelpha-replay [FILE]\n";
        return 2;
    }
    try {
        TtfText text;
        Replay replay(LoadGamePictures(FindAssetsDir()), text, std::cout);
        if (argc == 2) {
            std::ifstream file(argv[1]);
            if (!file) {
                std::cerr << "zelpha-replay: cannot read " << argv[1] << "\n";
                return 2;
            }
            return replay.Run(file, std::cerr);
        }
        return replay.Run(std::cin, std::cerr);
    } catch (const std::exception& e) {  // a StartupError above all
        std::cerr << "zelpha-replay: " << e.what() << "\n";
        return 1;
    }
}
