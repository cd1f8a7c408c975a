// zelpha-replay under node: the headless runner compiled to WebAssembly,
// with the same commands, output and exit status as the native one. It
// reads the web edition's data (site/data/ beside it) and the real files
// named in its script (NODERAWFS).
#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "platform/headless/run_script.h"
#include "platform/media/open_file.h"
#include "platform/web/load_web_data.h"

// The folder of the runner's own script.
EM_JS(char*, RunnerDir, (), { return allocateUTF8(__dirname); });

// Emscripten's node files differ from the native ones in three ways this
// mends. It reads and writes at the stream's offset (pread, pwrite), which a
// pipe refuses as an invalid seek (a script from /dev/stdin would read as
// empty) and /proc's files otherwise than a plain write: what is not a
// regular file, or is opened to be written, goes in order. It cuts every
// name in a path to 255 bytes, opening another file than the one named. And
// it decodes names from UTF-8 itself, leniently (an overlong \xc0\xaf became
// a real "/", \xff another name): here every name goes to node byte for
// byte, each byte a character of a latin1 string up to node's own calls, and
// a relative one stays relative, for the system to find from wherever it is.
EM_JS(void, OpenAsNative, (), {
    var node = fs;
    var bytes = function(name) { return typeof name == 'string' ? Buffer.from(name, 'latin1') : name; };
    fs = Object.create(node);
    ['openSync', 'statSync', 'lstatSync', 'mkdirSync', 'rmdirSync', 'unlinkSync', 'readdirSync', 'readlinkSync',
     'chmodSync', 'chownSync', 'truncateSync', 'utimesSync', 'writeFileSync', 'renameSync', 'symlinkSync'].forEach(function(f) {
        var two = f == 'renameSync' || f == 'symlinkSync';
        fs[f] = function() {
            var args = Array.prototype.slice.call(arguments);
            args[0] = bytes(args[0]);
            if (two) args[1] = bytes(args[1]);
            return node[f].apply(node, args);
        };
    });
    SYSCALLS.getStr = function(ptr) { return Buffer.from(HEAPU8.subarray(ptr, HEAPU8.indexOf(0, ptr))).toString('latin1'); };
    var at = SYSCALLS.calculateAt;
    SYSCALLS.calculateAt = function(dirfd, path, allowEmpty) {
        return dirfd == -100 && path && path[0] != '/' ? path : at(dirfd, path, allowEmpty);
    };
    var open = FS.open;
    FS.open = function(path, flags) {
        if (typeof path == 'string' && path.split('/').some(function(name) { return name.length > 255; })) {
            throw new FS.ErrnoError(ERRNO_CODES.ENAMETOOLONG);
        }
        var stream = open.apply(null, arguments);
        if (stream.nfd !== undefined && ((flags & 3) == 1 || !node.fstatSync(stream.nfd).isFile())) stream.seekable = false;
        return stream;
    };
});

// Node hands over its arguments decoded from UTF-8, a byte that is none
// turned into U+FFFD; the system keeps them as they were given, the
// runner's last of node's.
std::vector<std::string> GivenArguments(int argc, char** argv) {
    std::vector<std::string> given(argv, argv + argc);
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    std::vector<std::string> all;
    for (std::string a; std::getline(in, a, '\0');) all.push_back(a);
    if (all.size() < given.size()) return given;
    std::copy(all.end() - (argc - 1), all.end(), given.begin() + 1);
    return given;
}

int main(int argc, char** argv) {
    HoldStandardStreams();
    OpenAsNative();
    if (argc > 2) {
        std::cerr << "usage: zelpha-replay [FILE]\n";
        return 2;
    }
    std::vector<std::string> given = GivenArguments(argc, argv);
    std::vector<char*> args;
    for (std::string& a : given) args.push_back(a.data());
    try {
        char* dir = RunnerDir();
        const std::string dataDir = std::string(dir) + "/site/data";
        std::free(dir);
        WebData data = LoadWebData(dataDir);
        Replay replay(std::move(data.pictures), data.text, std::cout);
        return RunScript(replay, argc, args.data());
    } catch (const std::exception& e) {
        std::cerr << "zelpha-replay: " << e.what() << "\n";
        return 1;
    }
}
