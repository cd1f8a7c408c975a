// zelpha-replay: the game without a window, driven by a script of commands.
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "platform/headless/replay.h"
#include "platform/media/files.h"
#include "platform/media/fonts.h"

int main(int argc, char** argv) {
    // An output nobody reads is a failed write, reported like any other.
    std::signal(SIGPIPE, SIG_IGN);
    if (argc > 2) {
        std::cerr << "usage: zelpha-replay [FILE]\n";
        return 2;
    }
    try {
        TtfText text;
        Replay replay(LoadGamePictures(FindAssetsDir()), text, std::cout);
        if (argc == 2) {
            std::error_code ec;
            std::ifstream file(argv[1]);
            if (!file || std::filesystem::is_directory(argv[1], ec)) {
                std::cerr << "zelpha-replay: cannot read " << argv[1]
                          << (file ? ": it is a directory" : "") << "\n";
                return 2;
            }
            return replay.Run(file, std::cerr);
        }
        struct stat input {};
        if (fstat(STDIN_FILENO, &input) == 0 && S_ISDIR(input.st_mode)) {
            std::cerr << "zelpha-replay: cannot read standard input: it is a directory\n";
            return 2;
        }
        const int status = replay.Run(std::cin, std::cerr);
        // std::cin shares stdin's buffer, which tells a read error from the end only here.
        if (status == 0 && std::ferror(stdin)) {
            std::cerr << "zelpha-replay: cannot read standard input\n";
            return 2;
        }
        return status;
    } catch (const std::exception& e) {  // a StartupError above all
        std::cerr << "zelpha-replay: " << e.what() << "\n";
        return 1;
    }
}
