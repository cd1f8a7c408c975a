// Linux: /proc for the program's own file, fontconfig for the fonts, stat for
// a file's stamp. Windows has its own in platform/windows/system.cpp.
#include "platform/media/system.h"

#include <fontconfig/fontconfig.h>
#include <sys/stat.h>

#include <csignal>
#include <iostream>
#include <string_view>
#include <system_error>

#include "platform/media/sound_files.h"
#include "shell/pictures.h"

namespace fs = std::filesystem;

namespace {

// Whether any of the match's family names is the one asked for: under a
// Japanese language fontconfig names a font's Japanese family first
// ("IPA P明朝,IPAPMincho").
bool HasFamily(FcPattern* match, const char* family) {
    FcChar8* got = nullptr;
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &got) == FcResultMatch; ++i) {
        if (std::string_view(reinterpret_cast<const char*>(got)) == family) return true;
    }
    return false;
}

// fontconfig always answers with some font; accept it only if it is the family asked for.
std::string FindFontFile(FcConfig* config, const FontWanted& wanted) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(wanted.family));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    std::string file;
    if (match) {
        FcChar8* path = nullptr;
        if (HasFamily(match, wanted.family) &&
            FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
            file = reinterpret_cast<char*>(path);
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return file;
}

}  // namespace

fs::path ExecutablePath() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) throw StartupError("cannot tell where the game's executable lies: " + ec.message());
    return exe;
}

std::string FontFileOf(const FontWanted& wanted) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) throw StartupError("fontconfig cannot be initialised");
    const std::string file = FindFontFile(config, wanted);
    FcConfigDestroy(config);
    if (file.empty()) {
        throw StartupError(std::string("font ") + wanted.family +
                           " not found: install the Debian package " + wanted.package);
    }
    return file;
}

std::vector<std::string> Utf8Arguments(int argc, char** argv) { return {argv, argv + argc}; }

FileStamp StampOf(const fs::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return {};
    return {static_cast<std::uintmax_t>(st.st_dev), static_cast<std::uintmax_t>(st.st_ino),
            static_cast<std::uintmax_t>(st.st_size), st.st_mtim.tv_sec, st.st_mtim.tv_nsec,
            st.st_ctim.tv_sec, st.st_ctim.tv_nsec};
}

void IgnoreBrokenPipe() { std::signal(SIGPIPE, SIG_IGN); }

void IgnoreFileSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

void ReportStartupError(const std::string& line) { std::cerr << line << std::endl; }
