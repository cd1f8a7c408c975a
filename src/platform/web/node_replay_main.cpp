// zelpha-replay under node: the headless runner compiled to WebAssembly,
// with the same commands, output and exit status as the native one. It
// reads the web edition's data (site/data/ beside it) and the real files
// named in its script (NODERAWFS).
#include <emscripten.h>

#include <cstdlib>
#include <iostream>

#include "platform/headless/run_script.h"
#include "platform/web/same_trig.h"
#include "platform/web/table_text.h"

// The folder of the runner's own script.
EM_JS(char*, RunnerDir, (), { return allocateUTF8(__dirname); });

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
        return RunScript(replay, argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "zelpha-replay: " << e.what() << "\n";
        return 1;
    }
}
