// The page's script and the WebAssembly host speak one protocol, written
// once on each side: page.js's block `kProtocol` (web/page/page/core.js)
// must say exactly what page_protocol.h says.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "platform/web/page/page_protocol.h"

namespace {

using Groups = std::map<std::string, std::map<std::string, long>>;

// `const kProtocol = { group: { name: number, ... }, ... };` read from the
// script: names bare or quoted, numbers decimal or hex, comments skipped.
Groups ReadProtocolBlock(const std::string& script) {
    // Reading begins behind the opening brace, hence the depth of 1. A script without this text
    // gives empty groups, which the comparison in the test reports.
    const std::string start = "const kProtocol = {";
    std::size_t at = script.find(start);
    if (at == std::string::npos) return {};
    at += start.size();
    Groups groups;
    // What a name means is known only from what follows it: before a brace it becomes the group,
    // before a number it is the key for that value.
    std::string group, name;
    int depth = 1;
    while (at < script.size() && depth > 0) {
        const char c = script[at];
        if (std::isspace(static_cast<unsigned char>(c)) || c == ',' || c == ':') {
            ++at;
        } else if (script.compare(at, 2, "//") == 0) {
            // A comment on the last line without a newline sets the position to npos, which ends
            // the loop.
            at = script.find('\n', at);
        } else if (c == '{') {
            ++depth;
            group = name;
            name.clear();
            ++at;
        } else if (c == '}') {
            // Depth 0 is reached at the block's own closing brace, so the rest of the script is
            // not read.
            --depth;
            ++at;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            std::size_t used = 0;
            // Base 0 lets the prefix decide: "0x1B" gives 27 and "27" gives 27. The count of
            // characters used moves the position past the number.
            const long value = std::stol(script.substr(at), &used, 0);
            groups[group][name] = value;
            name.clear();
            at += used;
        } else {
            // For a quoted name the end lies behind the closing quote, so 'y' is cut out as three
            // characters and then stripped to one. A bare name stops before its separator.
            const std::size_t end = c == '\'' ? script.find('\'', at + 1) + 1
                                              : script.find_first_of(" :,{}\n", at);
            name = script.substr(at, end - at);
            if (c == '\'') name = name.substr(1, name.size() - 2);
            at = end;
        }
    }
    return groups;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

template <std::size_t N>
std::map<std::string, long> Group(const page::Name (&names)[N]) {
    std::map<std::string, long> group;
    for (const page::Name& n : names) group[n.name] = n.value;
    return group;
}

// The arguments between the parenthesis at `open` and its match: none, or
// one more than the commas outside any inner parentheses.
long Arguments(const std::string& source, std::size_t open) {
    int depth = 0;
    long commas = 0;
    bool any = false;
    for (std::size_t at = open; at < source.size(); ++at) {
        const char c = source[at];
        if (c == '(') ++depth;
        else if (c == ')' && --depth == 0) break;
        else if (c == ',' && depth == 1) ++commas;
        else if (!std::isspace(static_cast<unsigned char>(c)) && depth >= 1) any = true;
    }
    return any ? commas + 1 : 0;
}

TEST(PageProtocol, ThePageScriptSaysWhatTheHeaderSays) {
    const Groups expected = {
        {"event",
         {{"keyDown", page::kKeyDown}, {"keyUp", page::kKeyUp}, {"pointerDown", page::kPointerDown},
          {"pointerUp", page::kPointerUp}, {"pause", page::kPause}, {"help", page::kHelp}}},
        {"help", {{"turbo", page::kTurbo}, {"slow", page::kSlow}}},
        {"pauseWhy", {{"lookedAway", page::kLookedAway}, {"toggle", page::kToggle}, {"resume", page::kResume}}},
        {"key",
         {{"Space", page::kSpace}, {"Enter", page::kReturn}, {"Escape", page::kEscape}, {"Tab", page::kTab},
          {"ArrowLeft", page::kLeft}, {"ArrowRight", page::kRight}, {"y", page::kY}, {"n", page::kN},
          {"other", page::kOtherKey}}},
        {"calls", Group(page::kCalls)},
        {"fields", Group(page::kFields)},
        {"exports", Group(page::kExports)},
        {"eventBuffer", {{"a", page::kBufferA}, {"b", page::kBufferB}, {"ints", page::kBufferInts}}},
    };
    const Groups read = ReadProtocolBlock(ReadFile(ZELPHA_SOURCE_DIR "/web/page/page/core.js"));
    EXPECT_EQ(read, expected);
}

// The program's side of the seam says no more and no less than the header:
// every ZelphaPage call its EM_JS functions make, with its arguments, every
// field they read or set, and every function it exports.
TEST(PageProtocol, TheHostsSourcesUseWhatTheHeaderNames) {
    std::map<std::string, long> calls, fields, exports;
    for (const char* file : {"web_host.cpp", "page_main.cpp"}) {
        const std::string source = ReadFile(std::string(ZELPHA_SOURCE_DIR "/src/platform/web/page/") + file);
        const std::string page = "ZelphaPage.";
        for (std::size_t at = source.find(page); at != std::string::npos; at = source.find(page, at + 1)) {
            std::size_t end = at + page.size();
            while (end < source.size() && std::isalnum(static_cast<unsigned char>(source[end]))) ++end;
            const std::string name = source.substr(at + page.size(), end - at - page.size());
            if (source[end] == '(') calls[name] = Arguments(source, end);
            else fields[name] = fields.count(name) ? fields[name] : 0;
            // A field the program sets is assigned to.
            if (source.compare(end, 3, " = ") == 0) fields[name] = 1;
        }
        const std::string keep = "EMSCRIPTEN_KEEPALIVE";
        for (std::size_t at = source.find(keep); at != std::string::npos; at = source.find(keep, at + 1)) {
            const std::size_t open = source.find('(', at);
            std::size_t start = open;
            while (start > at && (std::isalnum(static_cast<unsigned char>(source[start - 1])) || source[start - 1] == '_')) {
                --start;
            }
            exports[source.substr(start, open - start)] = Arguments(source, open);
        }
    }
    EXPECT_EQ(calls, Group(page::kCalls));
    EXPECT_EQ(fields, Group(page::kFields));
    EXPECT_EQ(exports, Group(page::kExports));
}

}  // namespace
