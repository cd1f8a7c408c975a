// zelpha-replay under node: the headless runner compiled to WebAssembly,
// with the same commands, output and exit status as the native one. It
// reads the web edition's data (site/data/ beside it) and the real files
// named in its script (NODERAWFS).
#include <emscripten.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "platform/headless/replay.h"
#include "platform/web/same_trig.h"
#include "platform/web/table_text.h"

// The folder of the runner's own script.
EM_JS(char*, RunnerDir, (), {
    return allocateUTF8(__dirname);
});

int main(int argc, char** argv) {
    if (argc > 2) {
        std::cerr << "usage: zelpha-replay [FILE]\n";
        return 2;
    }
    try {
        char* dir = RunnerDir();
        const std::string data = std::string(dir) + "/site/data";
        std::free(dir);
        LoadSameTrig(ReadDataFile(data + "/trig.bin"), data + "/trig.bin");
        TableText text(DecodeTextTable(ReadDataFile(data + "/text.bin"), data + "/text.bin"));
        Replay replay(LoadWebPictures(data), text, std::cout);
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
        if (status == 0 && std::ferror(stdin)) {
            std::cerr << "zelpha-replay: cannot read standard input\n";
            return 2;
        }
        return status;
    } catch (const std::exception& e) {
        std::cerr << "zelpha-replay: " << e.what() << "\n";
        return 1;
    }
}
