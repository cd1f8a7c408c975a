#pragma once
#include <cstddef>
#include <filesystem>

// A file written from its start to its end, or one error naming it and why
// (std::runtime_error "cannot write FILE: ..."): a full disk shows at a write
// or at the close. Only files and devices are written: a named pipe would hold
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
};
