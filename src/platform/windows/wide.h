/*
 * Converts text each way in two calls to Windows, the first only measuring, so the string is sized
 * exactly before it is filled.
 */
#pragma once
#include <windows.h>

#include <string>

// Windows' own strings are UTF-16; ours are UTF-8.
inline std::string Utf8FromWide(const wchar_t* wide) {
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    // 0 is a failure, 1 an empty string's zero alone.
    if (bytes <= 1) return {};
    std::string utf8(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8.data(), bytes, nullptr, nullptr);
    utf8.pop_back();  // the terminating zero
    return utf8;
}

inline std::wstring WideFromUtf8(const std::string& utf8) {
    // Counted without a terminating zero, so none is popped; empty text gives 0 units.
    const int units = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), units);
    return wide;
}
