// zelpha-replay under node: the headless runner compiled to WebAssembly,
// with the same commands, output and exit status as the native one. It
// reads the web edition's data (site/data/ beside it) and the real files
// named in its script (NODERAWFS).
#include <emscripten.h>

#include <cstdlib>
#include <iostream>

#include "platform/headless/run_script.h"
#include "platform/media/open_file.h"
#include "platform/web/load_web_data.h"

// The folder of the runner's own script.
EM_JS(char*, RunnerDir, (), { return allocateUTF8(__dirname); });

// Emscripten's node files differ from the native ones in two ways this
// mends. It reads and writes at the stream's offset (pread, pwrite), which a
// pipe refuses as an invalid seek (a script from /dev/stdin would read as
// empty) and /proc's files otherwise than a plain write: what is not a
// regular file, or is opened to be written, goes in order. And it cuts every
// name in a path to 255 bytes, opening another file than the one named.
EM_JS(void, OpenAsNative, (), {
    var fs = require('fs');
    var open = FS.open;
    FS.open = function(path, flags) {
        if (typeof path == 'string' && path.split('/').some(function(name) { return Buffer.byteLength(name) > 255; })) {
            throw new FS.ErrnoError(ERRNO_CODES.ENAMETOOLONG);
        }
        var stream = open.apply(null, arguments);
        if (stream.nfd !== undefined && ((flags & 3) == 1 || !fs.fstatSync(stream.nfd).isFile())) stream.seekable = false;
        return stream;
    };
});

int main(int argc, char** argv) {
    HoldStandardStreams();
    OpenAsNative();
    if (argc > 2) {
        std::cerr << "usage: zelpha-replay [FILE]\n";
        return 2;
    }
    try {
        char* dir = RunnerDir();
        const std::string dataDir = std::string(dir) + "/site/data";
        std::free(dir);
        WebData data = LoadWebData(dataDir);
        Replay replay(std::move(data.pictures), data.text, std::cout);
        return RunScript(replay, argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "zelpha-replay: " << e.what() << "\n";
        return 1;
    }
}
