// The page's script and the WebAssembly host speak one protocol, written
// once on each side: page.js's block `kProtocol` must say exactly what
// page_protocol.h says.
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

TEST(PageProtocol, ThePageScriptSaysWhatTheHeaderSays) {
    const Groups expected = {
        {"event",
         {{"keyDown", page::kKeyDown}, {"keyUp", page::kKeyUp}, {"pointerDown", page::kPointerDown},
          {"pointerUp", page::kPointerUp}, {"pause", page::kPause}}},
        {"pauseWhy", {{"lookedAway", page::kLookedAway}, {"toggle", page::kToggle}, {"resume", page::kResume}}},
        {"key",
         {{"Space", page::kSpace}, {"Enter", page::kReturn}, {"Escape", page::kEscape}, {"Tab", page::kTab},
          {"ArrowLeft", page::kLeft}, {"ArrowRight", page::kRight}, {"y", page::kY}, {"n", page::kN},
          {"other", page::kOtherKey}}},
    };
    std::ifstream in(ZELPHA_SOURCE_DIR "/web/page/page.js");
    const std::string script{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const Groups read = ReadProtocolBlock(script);
    // Whole maps are compared, so an entry missing on either side fails just as a different number
    // does.
    EXPECT_EQ(read, expected);
}

}  // namespace
