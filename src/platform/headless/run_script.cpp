#include "platform/headless/run_script.h"

#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <stdexcept>
#include <streambuf>
#include <string>

#include "platform/media/open_file.h"
#include "platform/media/utf8_path.h"

namespace {

// Reads a file descriptor as it comes, a pipe's as well as a file's. A read
// that fails throws, so the stream over it goes bad instead of ending:
// std::filebuf takes a failed read for the end of the input.
class FdReader : public std::streambuf {
public:
    explicit FdReader(int fd) : fd_(fd) {}
    int error() const { return error_; }

protected:
    int_type underflow() override {
        for (;;) {
            const ssize_t n = read(fd_, buffer_, sizeof buffer_);
            if (n > 0) {
                setg(buffer_, buffer_, buffer_ + n);
                return traits_type::to_int_type(buffer_[0]);
            }
            if (n == 0) return traits_type::eof();
            if (errno != EINTR) {
                error_ = errno;
                throw std::runtime_error("cannot read");
            }
        }
    }

private:
    int fd_;
    int error_ = 0;
    char buffer_[1 << 16];
};

int Play(Replay& replay, int fd, const std::string& name) {
    FdReader reader(fd);
    // The first read tells a script that cannot be read at all, a folder
    // above all, from one that breaks off later (a numbered line).
    try {
        reader.sgetc();
    } catch (const std::runtime_error&) {
        std::cerr << "zelpha-replay: cannot read " << name << (reader.error() == EISDIR ? ": it is a directory" : "")
                  << "\n";
        return 2;
    }
    std::istream in(&reader);
    return replay.Run(in, std::cerr);
}

}  // namespace

int RunScript(Replay& replay, int argc, char** argv) {
    if (argc < 2) return Play(replay, STDIN_FILENO, "standard input");
    const int fd = OpenToRead(PathFromUtf8(argv[1]), true);
    if (fd < 0) {
        // Only Windows refuses to open a folder; elsewhere its first read does.
        std::cerr << "zelpha-replay: cannot read " << argv[1] << (errno == EISDIR ? ": it is a directory" : "")
                  << "\n";
        return 2;
    }
    const int status = Play(replay, fd, argv[1]);
    close(fd);
    return status;
}
