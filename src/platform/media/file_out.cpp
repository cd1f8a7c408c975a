#include "platform/media/file_out.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include "platform/media/open_file.h"
#include "platform/media/utf8_path.h"

namespace {

// The C library's words for an error, the same in both builds of the runner:
// musl (WebAssembly) and Windows word these otherwise than glibc.
std::string Words(int error) {
    const std::pair<int, const char*> glibc[] = {
        {EIO, "Input/output error"}, {ENOMEM, "Cannot allocate memory"}, {EBUSY, "Device or resource busy"},
        {EMFILE, "Too many open files"}, {ESPIPE, "Illegal seek"}, {ENAMETOOLONG, "File name too long"},
        {ELOOP, "Too many levels of symbolic links"},
#ifdef EDQUOT  // Windows has no disk quotas
        {EDQUOT, "Disk quota exceeded"},
#endif
        {EOVERFLOW, "Value too large for defined data type"}, {EOPNOTSUPP, "Operation not supported"},
    };
    for (const auto& [number, words] : glibc) {
        if (number == error) return words;
    }
    return std::strerror(error);
}

std::runtime_error Failure(const std::filesystem::path& file, const std::string& why) {
    return std::runtime_error("cannot write " + Utf8Of(file) + ": " + why);
}

// The name taken away, as unlink does, on every system.
void Remove(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::remove(file, ec);
}

}  // namespace

FileOut::FileOut(const std::filesystem::path& file) : file_(file) {
    // Looked at first where opening would wait for a reader (the WebAssembly
    // runner's files have no non-blocking open); the open below does not wait.
    if (IsFifo(file)) throw Failure(file, "not a regular file");
    fd_ = OpenToWrite(file);
    if (fd_ < 0) {
        // A named pipe made meanwhile, with nobody reading it, refuses a non-blocking writer.
        if (errno == ENXIO && IsFifo(file)) throw Failure(file, "not a regular file");
        throw Failure(file, Words(errno));
    }
    struct stat st {};
    if (fstat(fd_, &st) != 0 || !(S_ISREG(st.st_mode) || S_ISCHR(st.st_mode))) {
        close(fd_);
        fd_ = -1;
        throw Failure(file, "not a regular file");
    }
    regular_ = S_ISREG(st.st_mode);
}

// Not closed, it was never written whole: a file of part of a picture is
// none, so it goes (a device stays).
FileOut::~FileOut() {
    if (fd_ < 0) return;
    close(fd_);
    if (regular_) Remove(file_);
}

void FileOut::Write(const void* data, std::size_t size) {
    const char* bytes = static_cast<const char*>(data);
    for (std::size_t done = 0; done < size;) {
        const ssize_t n = write(fd_, bytes + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw Failure(file_, Words(n == 0 ? EIO : errno));
        done += static_cast<std::size_t>(n);
    }
}

void FileOut::Close() {
    const int fd = fd_;
    fd_ = -1;
    if (close(fd) == 0) return;
    const int error = errno;
    if (regular_) Remove(file_);
    throw Failure(file_, Words(error));
}
