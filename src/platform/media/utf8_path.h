#pragma once
#include <filesystem>
#include <string>

// Paths travel as UTF-8 strings on every system: a std::string turned into a
// path (or back) would go through the C library's code page on Windows.
inline std::filesystem::path PathFromUtf8(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string Utf8Of(const std::filesystem::path& path) {
    const std::u8string utf8 = path.u8string();
    return std::string(utf8.begin(), utf8.end());
}
