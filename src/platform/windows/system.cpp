// Windows: the program's file from the loader, the fonts from fonts/ beside
// it, the arguments from the wide command line.
#include "platform/media/system.h"

#include <windows.h>
#include <shellapi.h>

#include <iostream>
#include <system_error>

#include "platform/media/sound_files.h"
#include "platform/media/utf8_path.h"
#include "platform/windows/wide.h"
#include "shell/pictures.h"

namespace fs = std::filesystem;

fs::path ExecutablePath() {
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (n == 0) {
            throw StartupError("cannot tell where the game's executable lies: " +
                               std::system_category().message(static_cast<int>(GetLastError())));
        }
        if (n < name.size()) {
            name.resize(n);
            return fs::path(name);
        }
        name.resize(name.size() * 2);  // cut short: a longer path than MAX_PATH
    }
}

std::string FontFileOf(const FontWanted& wanted) {
    const fs::path file = ExecutablePath().parent_path() / "fonts" / wanted.file;
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        throw StartupError(std::string("font ") + wanted.family + " not found: " + Utf8Of(file) +
                           " is missing (it comes with the game)");
    }
    return Utf8Of(file);
}

std::vector<std::string> Utf8Arguments(int, char**) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> args;
    for (int i = 0; wide && i < count; ++i) args.push_back(Utf8FromWide(wide[i]));
    LocalFree(wide);
    return args;
}

// A write to a closed pipe or past a limit simply fails there; no signal comes.
void IgnoreBrokenPipe() {}

void IgnoreFileSizeLimit() {}

namespace {

// Windows counts in 100 ns steps since 1601.
void Split(const FILETIME& t, std::int64_t& seconds, std::int64_t& nanoseconds) {
    const std::int64_t steps = (static_cast<std::int64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
    seconds = steps / 10'000'000;
    nanoseconds = steps % 10'000'000 * 100;
}

}  // namespace

FileStamp StampOf(const fs::path& file) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(file.c_str(), GetFileExInfoStandard, &data)) return {};
    FileStamp stamp;
    stamp.size = (static_cast<std::uintmax_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    Split(data.ftLastWriteTime, stamp.modified, stamp.modifiedNs);
    Split(data.ftCreationTime, stamp.changed, stamp.changedNs);
    return stamp;
}

void ReportStartupError(const std::string& line) {
    std::cerr << line << std::endl;
    // Nothing behind standard error: started from Explorer, not a console.
    const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    if (error == nullptr || error == INVALID_HANDLE_VALUE || GetFileType(error) == FILE_TYPE_UNKNOWN) {
        MessageBoxW(nullptr, WideFromUtf8(line).c_str(), L"ZELPHA\u30B2\u30FC\u30E0", MB_OK | MB_ICONERROR);
    }
}
