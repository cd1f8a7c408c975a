/*
 * Opens the path without waiting for a pipe's writer, judges the open descriptor with fstat, and
 * only then reads, so the file that was checked is the one read. What goes wrong becomes words in
 * `problem`, phrased to follow the file's name in a caller's message.
 */
#include "platform/media/bounded_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/media/open_file.h"

FileRead ReadBoundedFile(const std::filesystem::path& file, std::uintmax_t maxBytes,
                         std::size_t count) {
    FileRead r;
    const int fd = OpenToRead(file);
    if (fd < 0) {
        r.problem = errno == ENOENT   ? "missing"
                    : errno == EISDIR ? "is a directory"
                                      : std::string("cannot be opened (") + std::strerror(errno) + ")";
        return r;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        r.problem = S_ISDIR(st.st_mode) ? "is a directory" : "is not a regular file";
    } else if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        r.problem = "is " + std::to_string(st.st_size) + " bytes, more than the " +
                    std::to_string(maxBytes) + " allowed";
    } else {
        r.size = static_cast<std::uintmax_t>(st.st_size);
        // `count` limits the bytes, not `size`: a file of 100 bytes asked for 24 gives 24 bytes
        // and size 100.
        r.bytes.resize(static_cast<std::size_t>(std::min<std::uintmax_t>(r.size, count)));
        std::size_t got = 0;
        // One read may bring less than asked, so the loop goes on from `got` until the buffer is
        // full.
        while (got < r.bytes.size()) {
            const ssize_t n = read(fd, r.bytes.data() + got, r.bytes.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                r.problem = std::string("cannot be read (") + std::strerror(errno) + ")";
                break;
            }
            if (n == 0) break;  // shrank while we read: what is there is what we have
            got += static_cast<std::size_t>(n);
        }
        // Drops the zeros that resize put beyond the last byte read.
        r.bytes.resize(got);
    }
    close(fd);
    return r;
}
