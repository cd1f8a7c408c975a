// Windows: wide-character opens, always binary. Its files are never pipes
// that would make an open wait.
#include "platform/media/open_file.h"

#include <windows.h>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <cerrno>
#include <system_error>

namespace {

bool IsFolder(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::is_directory(file, ec);
}

// Ends the runner as SIGINT (Ctrl+C, Ctrl+Break) and SIGTERM (the console
// closed, the session ending) end it on Linux, with a shell's status for them.
BOOL WINAPI OnConsoleEvent(DWORD event) {
    ExitProcess(event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT ? 128 + 2 : 128 + 15);
}

// Windows says only "not found" where POSIX tells why: a name longer than a
// file system takes, or a file where a folder should be.
int Refined(int fd, const std::filesystem::path& file) {
    if (fd >= 0 || (errno != ENOENT && errno != EINVAL)) return fd;
    for (const std::filesystem::path& part : file) {
        if (part.native().size() > 255) {
            errno = ENAMETOOLONG;
            return fd;
        }
    }
    std::error_code ec;
    for (std::filesystem::path up = file.parent_path(); !up.empty() && up != up.root_path(); up = up.parent_path()) {
        if (std::filesystem::is_regular_file(up, ec)) {
            errno = ENOTDIR;
            return fd;
        }
    }
    return fd;
}

}  // namespace

int OpenToRead(const std::filesystem::path& file, bool) {
    if (IsFolder(file)) {
        errno = EISDIR;
        return -1;
    }
    return Refined(_wopen(file.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT), file);
}

int OpenToWrite(const std::filesystem::path& file) {
    if (IsFolder(file)) {
        errno = EISDIR;
        return -1;
    }
    return Refined(_wopen(file.c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY | _O_NOINHERIT,
                          _S_IREAD | _S_IWRITE),
                   file);
}

bool IsFifo(const std::filesystem::path&) { return false; }

void HoldStandardStreams() {
    const int wrongWay[3] = {_O_WRONLY, _O_RDONLY, _O_RDONLY};
    for (int fd = 0; fd < 3; ++fd) {
        // Each in turn: an open takes the lowest free number, this one.
        if (_get_osfhandle(fd) == -1) _wopen(L"NUL", wrongWay[fd]);
        _setmode(fd, _O_BINARY);
    }
    SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
}
