#pragma once
#include <cstddef>
#include <filesystem>

// A file written from its start to its end, or one error naming it and why
// (std::runtime_error "cannot write FILE: ..."): a full disk or a size limit
// shows at a write or at the close, and the file written in part is removed
// (as is one left unclosed). Only files and devices are written: a named pipe would hold
// the writer until somebody reads it, and one with no reader forever, so it
// is refused at once.
class FileOut {
public:
    explicit FileOut(const std::filesystem::path& file);
    ~FileOut();
    FileOut(const FileOut&) = delete;
    FileOut& operator=(const FileOut&) = delete;

    void Write(const void* data, std::size_t size);
    void Close();

private:
    std::filesystem::path file_;
    int fd_ = -1;
    bool regular_ = false;  // a file, not a device: removed when not written whole
};
