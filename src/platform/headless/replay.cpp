#include "flow/flow.h"
#include "platform/headless/replay.h"

#include <algorithm>
#include <charconv>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <istream>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/headless/state_fields.h"
#include "platform/media/png.h"
#include "platform/media/utf8_path.h"

namespace {

std::vector<std::string> Words(const std::string& line) {
    // Without a '#', find gives npos and substr keeps the whole line. The cut is made inside a
    // word too: `frame a#b` names the file `a`. A blank or comment-only line yields no words,
    // which Execute takes as done.
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// 64 bits in both builds: WebAssembly's long has 32, and the runners must read the same numbers.
bool ParseInt(const std::string& text, std::int64_t& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so "12x" gives 12 without an error;
    // only the end test refuses it.
    return ec == std::errc() && ptr == end;
}

// A finite real: nan and inf are no value of the game's, and no JSON either.
// The nearest double, one below the normal range (4.9e-324) or rounded to 0
// as well: glibc and musl each flag a different few of those as out of
// range, and the runners must read the same numbers.
bool ParseReal(const std::string& text, double& value) {
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0]))) return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && std::isfinite(value);
}

bool ParseKey(const std::string& text, int& code) {
    if (text == "space") code = kKeySpace;
    else if (text == "return") code = kKeyReturn;
    else if (text == "escape") code = kKeyEscape;
    else {
        std::int64_t value = 0;
        if (!ParseInt(text, value) || value < 0 || value > 0x7FFFFFFF) return false;
        code = static_cast<int>(value);
    }
    return true;
}

bool Digits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int DaysIn(int month, int year) {
    constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 1900 divides by 100 but not by 400, so its February has 28 days; 2000 divides by 400 and has
    // 29.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// MM-DD-YYYY, a day that exists in the Gregorian calendar, years 1 to 9999.
bool ParseDate(const std::string& text, Date& date) {
    if (text.size() != 10 || text[2] != '-' || text[5] != '-') return false;
    const std::string_view all(text);
    const std::string_view mm = all.substr(0, 2), dd = all.substr(3, 2), yyyy = all.substr(6, 4);
    // Checked before stoi, which would accept a sign or leading blanks and throw on letters. At
    // most four digits remain, so no number overflows.
    if (!Digits(mm) || !Digits(dd) || !Digits(yyyy)) return false;
    const int m = std::stoi(std::string(mm)), d = std::stoi(std::string(dd)), y = std::stoi(std::string(yyyy));
    // The month must be tested before DaysIn, which uses it as a table index without a check of
    // its own.
    if (y < 1 || m < 1 || m > 12 || d < 1 || d > DaysIn(m, y)) return false;
    date = Date{m, d, y};
    return true;
}

// A line as it may be shown on a terminal: control bytes, and bytes that are
// no UTF-8, as \xHH, so a hostile script cannot retitle or clear the screen.
std::string Printable(std::string_view text) {
    std::string out;
    auto hex = [&](unsigned char c) {
        static constexpr char kDigits[] = "0123456789abcdef";
        out += "\\x";
        out += kDigits[c >> 4];
        out += kDigits[c & 15];
    };
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7f) {
            hex(c);
            ++i;
            continue;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        // A whole UTF-8 sequence of a printable character, or its bytes escaped one by one.
        const std::size_t length = c < 0xc2 ? 0 : c < 0xe0 ? 2 : c < 0xf0 ? 3 : c < 0xf5 ? 4 : 0;
        // Length 0 marks a byte that cannot begin a sequence. The size test keeps one cut off by
        // the end of the text from being read past it.
        bool whole = length != 0 && i + length <= text.size();
        for (std::size_t k = 1; whole && k < length; ++k) {
            whole = (static_cast<unsigned char>(text[i + k]) & 0xc0) == 0x80;
        }
        if (whole) {
            // The mask strips the length bits from the lead byte. For c3 a9 it is 0x1f, leaving 3;
            // the second byte adds six bits, 0x29, and 3 << 6 | 0x29 is 0xe9.
            char32_t cp = c & (0x7f >> length);
            for (std::size_t k = 1; k < length; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3f);
            const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
            // Overlong forms, surrogates, beyond Unicode, and the C1 controls stay escaped.
            whole = cp >= least[length] && !(cp >= 0xd800 && cp < 0xe000) && cp <= 0x10ffff &&
                    !(cp >= 0x80 && cp < 0xa0);
        }
        // Just one byte is consumed, so what follows a broken sequence is examined afresh: e3
        // followed by 'A' becomes \xe3A.
        if (!whole) {
            hex(c);
            ++i;
            continue;
        }
        out.append(text.substr(i, length));
        i += length;
    }
    return out;
}

// Reading does not empty the log, so a second `sounds` repeats the earlier entries before the new
// ones.
std::string SoundsJson(const HeadlessHost& host) {
    std::string out = "[";
    for (std::size_t i = 0; i < host.sounds.size(); ++i) {
        const auto& s = host.sounds[i];
        std::string name;
        for (char c : s.name) {
            if (c == '\\' || c == '"') name += '\\';
            name += c;
        }
        out += (i ? "," : "");
        out += "{\"tick\":" + std::to_string(s.tick) + ",\"name\":\"" + name + "\",\"mode\":\"" +
               PlayModeName(s.mode) + "\"}";
    }
    return out + "]";
}

// A frame's file named as the script names it. Windows names files in
// UTF-16, which bytes that are no UTF-8 cannot become.
void SaveFrame(const Picture& picture, const std::string& file) {
    std::filesystem::path path;
    try {
        path = PathFromUtf8(file);
    } catch (const std::exception&) {
        throw std::runtime_error("cannot write " + file + ": not a file name here (no UTF-8)");
    }
    SavePng(picture, path);
}

}  // namespace

Replay::Replay(Pictures pictures, TextRasterizer& text, std::ostream& out)
    : savePicture(SaveFrame),
      out_(out),
      host_(text),
      game_(std::make_unique<Game>(host_, std::move(pictures))) {
    host_.clock = [this] { return game_->ticks; };
    flow::Start(*game_);
}

int Replay::Run(std::istream& in, std::ostream& err) {
    auto fail = [&](long number, const std::string& problem) {
        err << "zelpha-replay: line " << number << ": " << Printable(problem) << std::endl;
        return 2;
    };
    // Room for the longest line and getline's terminating zero: a longer line
    // fills it without reaching its newline, which getline reports as a failure.
    std::vector<char> buffer(kMaxLineBytes + 1);
    for (long number = 1;; ++number) {
        in.getline(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        if (in.bad()) return fail(number, "the input cannot be read");
        const std::streamsize got = in.gcount();
        // Both a finished input and an overlong line set failbit; reaching the end with nothing
        // extracted tells the first from the second.
        if (in.fail()) {
            if (in.eof() && got == 0) break;  // the end of the input
            return fail(number, "longer than " + std::to_string(kMaxLineBytes) + " bytes");
        }
        // gcount counts the newline too, when there was one.
        const std::string line(buffer.data(), static_cast<std::size_t>(got - (in.eof() ? 0 : 1)));
        if (line.find('\0') != std::string::npos) return fail(number, "not text (a zero byte)");
        const std::string problem = Execute(line);
        if (!problem.empty()) return fail(number, problem);
        // Flushed after each command, so a program driving this through a pipe can read the reply
        // before it sends the next line, and a failed write shows up at once.
        out_.flush();
        if (!out_) {
            err << "zelpha-replay: cannot write the output" << std::endl;
            return 2;
        }
        if (in.eof()) break;
    }
    return 0;
}

void Replay::Settle() {
    Game& g = *game_;
    if (g.hold() == Hold::Question) {
        flow::Answer(g, host_.nextAnswer);
        host_.nextAnswer = false;
    }
    if (g.hold() == Hold::Sting) flow::StingEnded(g);
}

std::string Replay::Execute(const std::string& line) {
    const std::vector<std::string> w = Words(line);
    if (w.empty()) return "";
    const std::string& cmd = w[0];
    const std::size_t args = w.size() - 1;
    auto bad = [&] { return "bad arguments to '" + cmd + "': " + line; };
    Game& g = *game_;

    if (cmd == "tick") {
        std::int64_t n = 1;
        if (args > 1 || (args == 1 && (!ParseInt(w[1], n) || n < 0 || n > kMaxTicks))) return bad();
        for (std::int64_t i = 0; i < n && !g.Ended() && ticksLeft > 0; ++i, --ticksLeft) {
            // 連射 as the windowed hosts mash: a release and a press before each dive tick.
            if (const int key = turbo_.Pulse(); key != 0 && g.stage() == Stage::Dive) {
                flow::KeyUp(g);
                flow::KeyDown(g, key);
                Settle();
            }
            flow::Tick(g);
            Settle();
        }
    } else if (cmd == "down" || cmd == "up") {
        int code = 0;
        if (args != 1 || !ParseKey(w[1], code)) return bad();
        if (cmd == "down") flow::KeyDown(g, code), turbo_.Down(code);
        else flow::KeyUp(g), turbo_.Up(code);
        Settle();
    } else if (cmd == "turbo") {
        if (args != 1 || (w[1] != "on" && w[1] != "off")) return bad();
        if (turbo_.On() != (w[1] == "on")) turbo_.Toggle();
    } else if (cmd == "click" || cmd == "close") {
        if (args != 0) return bad();
        if (cmd == "click") flow::MouseDown(g);
        else flow::CloseRequested(g);
        Settle();
    } else if (cmd == "resize") {
        std::int64_t width = 0, height = 0;
        if (args != 2 || !ParseInt(w[1], width) || !ParseInt(w[2], height) || width < 1 ||
            height < 1 || width > 10000 || height > 10000) {
            return bad();
        }
        host_.ResizeClient(static_cast<int>(width), static_cast<int>(height));
        flow::Resize(g);
    } else if (cmd == "answer") {
        if (args != 1 || (w[1] != "yes" && w[1] != "no")) return bad();
        host_.nextAnswer = w[1] == "yes";
    } else if (cmd == "timer") {
        std::int64_t t = 0;
        if (args != 1 || !ParseInt(w[1], t) || t < Timer1 || t > Timer5) return bad();
        flow::RunTimer(g, static_cast<int>(t));
    } else if (cmd == "set") {
        double value = 0;
        if (args != 2 || !ParseReal(w[2], value)) return bad();
        std::string name = w[1];
        std::int64_t index = 0;
        const bool indexed = name.find('[') != std::string::npos;
        if (indexed) {
            const std::size_t open = name.find('[');
            if (name.back() != ']' || !ParseInt(name.substr(open + 1, name.size() - open - 2), index)) {
                return bad();
            }
            name = name.substr(0, open);
        }
        return SetField(g, name, index, indexed, value);
    } else if (cmd == "date") {
        Date date;
        if (args != 1 || !ParseDate(w[1], date)) return bad();
        host_.date = date;
    } else if (cmd == "state") {
        if (args != 0) return bad();
        out_ << StateJson(g) << "\n";
    } else if (cmd == "sounds") {
        if (args != 0) return bad();
        out_ << SoundsJson(host_) << "\n";
    } else if (cmd == "frame" || cmd == "off") {
        if (args != 1) return bad();
        try {
            savePicture(cmd == "frame" ? g.Shown() : g.off.pic, w[1]);
        } catch (const std::exception& e) {
            return e.what();
        }
    } else {
        return "unknown command '" + cmd + "'";
    }
    return "";
}
