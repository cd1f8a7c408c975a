#pragma once
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

// Where a requested sound lives: the current directory followed by the name
// as requested (its leading backslash is the directory separator), letter
// case ignored. A player who starts the game from elsewhere still hears it:
// when the current directory has no such file the game's own assets folder
// is searched the same way. This one reads the folders as it goes.
std::optional<std::filesystem::path> FindSoundFile(const std::filesystem::path& currentDir,
                                                   std::string_view requested,
                                                   const std::filesystem::path& assetsDir);

// What tells one version of a file from the next: a file replaced, rewritten
// or still being copied shows another stamp (all zero when it is gone), so a
// sound read once is read again when it changed. Each system fills in what
// it knows (system.cpp; Windows has no device and inode numbers).
struct FileStamp {
    std::uintmax_t device = 0, inode = 0, size = 0;
    std::int64_t modified = 0, modifiedNs = 0, changed = 0, changedNs = 0;
    bool operator==(const FileStamp&) const = default;
};
FileStamp StampOf(const std::filesystem::path& file);

// The same lookup for the game thread, at a cost that does not grow with the
// current directory: a file under its exact name is one look, and names
// that differ in case come from a listing of the directory, made on a thread
// of its own when the game starts and again whenever the directory changes
// (it keeps the names alone: some twenty bytes a file).
// Only the first request in a folder waits for its listing (begun with the
// game); later ones answer from the last listing while a new one is made.
class SoundFiles {
public:
    explicit SoundFiles(std::filesystem::path assetsDir);
    ~SoundFiles();
    SoundFiles(const SoundFiles&) = delete;
    SoundFiles& operator=(const SoundFiles&) = delete;

    // Looks in currentDir (the process's own when empty), then in the assets.
    std::optional<std::filesystem::path> Find(std::string_view requested,
                                              const std::filesystem::path& currentDir);
    // Only in the assets folder.
    std::optional<std::filesystem::path> FindInAssets(std::string_view requested) const;

    // Blocks until the listing of `dir` as it is now is ready (for tests).
    void WaitForListing(const std::filesystem::path& dir);

private:
    struct Listing;
    std::shared_ptr<const Listing> Current(const std::filesystem::path& dir);
    void Work();

    const std::filesystem::path assetsDir_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::shared_ptr<const Listing> listing_;  // the latest finished listing
    std::filesystem::path wanted_;            // a folder to list, or empty
    bool stopping_ = false;
    std::thread worker_;
};
