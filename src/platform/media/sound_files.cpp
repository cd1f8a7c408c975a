#include "platform/media/sound_files.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/media/utf8_path.h"

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The name as a path below the folder: "\Z_OPEN.wav" is "Z_OPEN.wav".
std::string Relative(std::string_view requested) {
    std::string relative(requested);
    std::replace(relative.begin(), relative.end(), '\\', '/');
    relative.erase(0, relative.find_first_not_of('/'));
    return relative;
}

// Names in the order of their lower case.
bool FoldedLess(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) < std::tolower(y);
    });
}

bool IsFile(const fs::path& file) {
    std::error_code ec;
    return fs::is_regular_file(file, ec);
}

std::optional<fs::path> FindIn(const fs::path& dir, const std::string& relative) {
    if (dir.empty()) return std::nullopt;
    const fs::path wanted = PathFromUtf8(relative);
    const fs::path exact = dir / wanted;
    if (IsFile(exact)) return exact;
    // Letter case is ignored: look for a file whose name differs only in case.
    const std::string leaf = Lower(Utf8Of(wanted.filename()));
    std::error_code ec;
    for (fs::directory_iterator it(dir / wanted.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        if (Lower(Utf8Of(it->path().filename())) == leaf && IsFile(it->path())) return it->path();
    }
    return std::nullopt;
}

// When a folder last changed: adding, removing or renaming a file changes it.
std::optional<FileStamp> Changed(const fs::path& dir) {
    const FileStamp stamp = StampOf(dir);
    if (stamp == FileStamp{}) return std::nullopt;
    return stamp;
}

bool Same(const std::optional<FileStamp>& a, const std::optional<FileStamp>& b) {
    return a && b && a->modified == b->modified && a->modifiedNs == b->modifiedNs;
}

}  // namespace

std::optional<fs::path> FindSoundFile(const fs::path& currentDir, std::string_view requested,
                                      const fs::path& assetsDir) {
    const std::string relative = Relative(requested);
    if (relative.empty()) return std::nullopt;
    if (auto found = FindIn(currentDir, relative)) return found;
    return FindIn(assetsDir, relative);
}

// The names of one folder's files, all a lookup needs: one block of
// characters and where each name starts, sorted by the names' lower case.
// The first of the folder's order comes first where two differ only in case.
struct SoundFiles::Listing {
    fs::path dir;
    std::optional<FileStamp> changed;  // as it was just before the listing was read
    std::string names;                // each name followed by a zero byte
    std::vector<std::size_t> sorted;  // where each name starts in `names`

    std::string_view NameAt(std::size_t at) const { return names.data() + at; }
    // The file whose name is `leaf` but for letter case, if any.
    std::optional<std::string_view> Find(std::string_view leaf) const {
        const auto it = std::lower_bound(sorted.begin(), sorted.end(), leaf,
                                         [&](std::size_t at, std::string_view key) { return FoldedLess(NameAt(at), key); });
        if (it == sorted.end() || FoldedLess(leaf, NameAt(*it))) return std::nullopt;
        return NameAt(*it);
    }
};

SoundFiles::SoundFiles(fs::path assetsDir) : assetsDir_(std::move(assetsDir)) {
    // The starting folder is listed while the game starts.
    std::error_code ec;
    wanted_ = fs::current_path(ec);
    if (ec) wanted_.clear();
    worker_ = std::thread([this] { Work(); });
}

SoundFiles::~SoundFiles() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

void SoundFiles::Work() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [&] { return stopping_ || !wanted_.empty(); });
        if (stopping_) return;
        auto listing = std::make_shared<Listing>();
        listing->dir = wanted_;
        lock.unlock();
        listing->changed = Changed(listing->dir);
        std::error_code ec;
        for (fs::directory_iterator it(listing->dir, ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code typeError;
            if (it->is_regular_file(typeError)) {
                listing->sorted.push_back(listing->names.size());
                listing->names += Utf8Of(it->path().filename());
                listing->names += '\0';
            }
        }
        std::stable_sort(listing->sorted.begin(), listing->sorted.end(), [&](std::size_t a, std::size_t b) {
            return FoldedLess(listing->NameAt(a), listing->NameAt(b));
        });
        listing->names.shrink_to_fit();
        listing->sorted.shrink_to_fit();
        lock.lock();
        if (wanted_ == listing->dir) wanted_.clear();
        listing_ = std::move(listing);
        changed_.notify_all();
    }
}

// The listing to use for `dir` now. A folder never listed is waited for
// (once: the listing of the starting folder begins with the game); a folder
// that has changed since is listed anew while the old listing answers.
std::shared_ptr<const SoundFiles::Listing> SoundFiles::Current(const fs::path& dir) {
    const std::optional<FileStamp> changed = Changed(dir);
    std::unique_lock lock(mutex_);
    const bool sameDir = listing_ && listing_->dir == dir;
    if (!(sameDir && Same(listing_->changed, changed)) && wanted_ != dir) {
        wanted_ = dir;
        changed_.notify_all();
    }
    if (!sameDir) {
        changed_.wait(lock, [&] { return stopping_ || (wanted_ != dir && listing_ && listing_->dir == dir); });
    }
    return listing_ && listing_->dir == dir ? listing_ : nullptr;
}

void SoundFiles::WaitForListing(const fs::path& dir) {
    Current(dir);
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return wanted_ != dir && listing_ && listing_->dir == dir; });
}

std::optional<fs::path> SoundFiles::Find(std::string_view requested, const fs::path& currentDir) {
    const std::string relative = Relative(requested);
    if (relative.empty()) return std::nullopt;
    fs::path dir = currentDir;
    if (dir.empty()) {
        std::error_code ec;
        dir = fs::current_path(ec);
    }
    if (!dir.empty()) {
        const fs::path exact = dir / PathFromUtf8(relative);
        if (IsFile(exact)) return exact;
        // Only plain names are listed; a name in a subfolder is looked for there.
        if (PathFromUtf8(relative).has_parent_path()) {
            if (auto found = FindIn(dir, relative)) return found;
        } else if (const std::shared_ptr<const Listing> listing = Current(dir)) {
            if (const std::optional<std::string_view> name = listing->Find(relative)) {
                if (const fs::path file = dir / PathFromUtf8(std::string(*name)); IsFile(file)) return file;
            }
        }
    }
    return FindInAssets(requested);
}

std::optional<fs::path> SoundFiles::FindInAssets(std::string_view requested) const {
    const std::string relative = Relative(requested);
    if (relative.empty()) return std::nullopt;
    return FindIn(assetsDir_, relative);
}
