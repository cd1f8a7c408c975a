#include "platform/media/open_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

int OpenToRead(const std::filesystem::path& file, bool waitForWriter) {
    return open(file.c_str(), O_RDONLY | O_CLOEXEC | (waitForWriter ? 0 : O_NONBLOCK));
}

int OpenToWrite(const std::filesystem::path& file) {
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0666);
    // Files and devices are written as usual from here on.
    if (fd >= 0) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool IsFifo(const std::filesystem::path& file) {
    struct stat st {};
    return stat(file.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

void HoldStandardStreams() {
    // Each in turn: open takes the lowest free number, this one.
    const int wrongWay[3] = {O_WRONLY, O_RDONLY, O_RDONLY};
    for (int fd = 0; fd < 3; ++fd) {
        if (fcntl(fd, F_GETFD) < 0 && errno == EBADF) open("/dev/null", wrongWay[fd]);
    }
}
