#include "platform/headless/run_script.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

int RunScript(Replay& replay, int argc, char** argv) {
    if (argc == 2) {
        std::error_code ec;
        std::ifstream file(argv[1]);
        if (!file || std::filesystem::is_directory(argv[1], ec)) {
            std::cerr << "zelpha-replay: cannot read " << argv[1] << (file ? ": it is a directory" : "") << "\n";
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
}
