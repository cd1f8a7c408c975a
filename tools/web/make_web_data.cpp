// make-web-data: the web edition's data, made by the native build.
//   make-web-data OUT_DIR ASSETS_DIR MUSIC_DIR SOURCE...
// Writes OUT_DIR/text.bin, every line the game can draw rasterised by the
// desktop's own fonts, OUT_DIR/trig.bin, the C library's sin and cos for
// every angle the game used, OUT_DIR/NAME.zpic for every picture, the
// sounds' note scores as NAME.score (the page synthesises them) and
// files.txt, the list of them all. It plays whole games with the
// desktop's rasteriser first: the table holds each string literal of the
// given sources at the sizes those games drew it at (one they never drew at
// both sizes play text has; the hosts' own lines at their one size), and
// the pieces that distances and dates are composed of. It fails, naming
// the line, when the games drew one that the table cannot give.
#include <dlfcn.h>

#include <map>
#include <optional>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "display/display.h"
#include "platform/headless/mashing_player.h"
#include "platform/headless/replay.h"
#include "platform/media/files.h"
#include "platform/media/fonts.h"
#include "platform/media/png.h"
#include "platform/web/data/bit_cast.h"
#include "platform/web/data/compose_line.h"
#include "platform/web/data/files.h"
#include "platform/web/data/formats.h"
#include "shell/date_text.h"

namespace fs = std::filesystem;

// Every sin and cos the game asks while whole games are played, with the C
// library's answer: the web builds answer from this table, bit for bit.
namespace {
bool recordingTrig = false;
std::map<std::pair<bool, std::uint64_t>, TrigValue> trig;

double Noted(bool sine, double x, double result) {
    if (recordingTrig) trig[{sine, BitCast<std::uint64_t>(x)}] = TrigValue{sine, x, result};
    return result;
}

using Fn = double (*)(double);
Fn Real(const char* name) { return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name)); }
}  // namespace

// They stand in for the C library's in this program, passing its answers on.
extern "C" double cos(double x) {
    static const Fn real = Real("cos");
    return Noted(false, x, real(x));
}
extern "C" double sin(double x) {
    static const Fn real = Real("sin");
    return Noted(true, x, real(x));
}

namespace {

// The sizes the game writes in: the scenes' 13.5 points, the play
// picture's 18, the game over's 64 (all Mincho) and the window's own 9
// points (Gothic).
const std::pair<Face, double> kSizes[] = {
    {Face::Mincho, 13.5}, {Face::Mincho, 18}, {Face::Mincho, 64}, {Face::Gothic, 9}};
const double kPlaySizes[] = {13.5, 18};

// The hosts draw their own lines at one size each: the quit question in the
// window's font, the page's start card and the pause card at the play
// picture's 18 points.
// Nothing of the game's runs through them, so whole games cannot show it.
std::optional<std::pair<Face, double>> HostSize(const std::string& path) {
    if (path.find("platform/dialog/") != std::string::npos) return std::pair{Face::Gothic, 9.0};
    if (path.find("platform/web/") != std::string::npos || path.find("platform/loop/") != std::string::npos) {
        return std::pair{Face::Mincho, 18.0};
    }
    return std::nullopt;
}

// The string literals of a C++ source, adjacent ones joined, comments and
// #include lines skipped.
std::vector<std::string> Literals(const std::string& src) {
    std::vector<std::string> out;
    std::string current;
    bool joining = false;
    for (std::size_t i = 0; i < src.size(); ++i) {
        const char c = src[i];
        if (c == '/' && i + 1 < src.size() && src[i + 1] == '/') {
            i = src.find('\n', i);
            if (i == std::string::npos) break;
            continue;
        }
        if (c == '/' && i + 1 < src.size() && src[i + 1] == '*') {
            i = src.find("*/", i + 2);
            if (i == std::string::npos) break;
            ++i;
            continue;
        }
        if (c == '#' && src.compare(i, 8, "#include") == 0) {
            i = src.find('\n', i);
            if (i == std::string::npos) break;
            continue;
        }
        if (c == '\'') {  // a character literal, perhaps '"'
            for (++i; i < src.size() && src[i] != '\''; ++i) {
                if (src[i] == '\\') ++i;
            }
            continue;
        }
        if (c == '"') {
            if (!joining) current.clear();
            for (++i; i < src.size() && src[i] != '"'; ++i) {
                if (src[i] == '\\' && i + 1 < src.size()) {
                    ++i;
                    current += src[i] == 'n' ? '\n' : src[i] == 't' ? '\t' : src[i];
                } else {
                    current += src[i];
                }
            }
            // Joined with the next literal when only blanks lie between.
            std::size_t next = src.find_first_not_of(" \t\r\n", i + 1);
            joining = next != std::string::npos && src[next] == '"';
            if (!joining) out.push_back(current);
            continue;
        }
    }
    return out;
}

// A line worth drawing: some text, no control character.
bool Drawable(const std::string& s) {
    if (s.empty()) return false;
    for (unsigned char c : s) {
        if (c < 0x20) return false;
    }
    return true;
}

// The desktop's rasteriser, noting every line asked of it.
class Recording : public TextRasterizer {
public:
    explicit Recording(TextRasterizer& real) : real_(real) {}
    TextBitmap Render(Face face, int pixelSize, const std::string& utf8) override {
        asked.insert({face, pixelSize, utf8});
        return real_.Render(face, pixelSize, utf8);
    }
    int LineSkip(Face face, int pixelSize) override {
        skips.insert({face, pixelSize});
        return real_.LineSkip(face, pixelSize);
    }
    std::set<TextTable::Key> asked;
    std::set<std::pair<Face, int>> skips;

private:
    TextRasterizer& real_;
};

void Play(Replay& replay, const std::string& script) {
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        const std::string problem = replay.Execute(line);
        if (!problem.empty()) throw std::runtime_error("checking game: " + problem);
    }
}

// Whole games: one won by mashing to the cast roll's end; one lost, through
// the failure scene and the game over, restarted, quit.
void PlayEverything(const fs::path& assets, Recording& text) {
    {
        std::ostringstream out;
        Replay won(LoadGamePictures(assets), text, out);
        MashingPlayer player;
        Game& g = won.game();
        for (int t = 0; t < 20000 && !g.Ended(); ++t) {
            if (g.Runs(Timer1)) Play(won, player.Act(g.state));
            Play(won, "tick");
        }
        if (!g.Ended()) throw std::runtime_error("checking game: the won game did not end");
    }
    std::ostringstream out;
    Replay lost(LoadGamePictures(assets), text, out);
    Play(lost, "tick 400\nclick\ntick 400\nset Stamina 0\ntick 2000\nclose\ntick 5\n"
               "down return\nup return\ntick 400\nclick\ntick 100\n");
    Play(lost, "set Stamina 0\ntick 2000\ndown escape\nup escape\ntick\n");
}

// Lines outside the table are composed of pieces; these are the lines where
// that could matter: the cast roll's date for every day of a few decades and
// every distance from the boat to far beyond the chest. One that differs from the rasteriser's
// own by a pixel fails the build.
void ProveComposition(const TextTable& table, TextRasterizer& ttf) {
    std::vector<std::pair<int, std::string>> lines;
    const std::string indent = "　　　　　　　　　　　　　";  // the cast roll's, before the date
    for (int y = 2020; y <= 2060; ++y) {
        for (int m = 1; m <= 12; ++m) {
            for (int d = 1; d <= 31; ++d) {
                lines.push_back({PointsToPixels(18), indent + DateText(Date{m, d, y})});
            }
        }
    }
    for (int metres = 0; metres <= 100000; metres += metres < 2000 ? 1 : 97) {
        for (double points : {13.5, 18.0}) lines.push_back({PointsToPixels(points), DistanceText(metres)});
    }
    for (const auto& [px, line] : lines) {
        TextBitmap composed;
        if (!ComposeLine(table, Face::Mincho, px, line, composed)) {
            throw std::runtime_error("cannot compose \"" + line + "\" from the table's pieces");
        }
        const TextBitmap real = ttf.Render(Face::Mincho, px, line);
        if (real.width != composed.width || real.height != composed.height || real.coverage != composed.coverage) {
            throw std::runtime_error("\"" + line + "\" composed of pieces differs from the rasteriser's (" +
                                     std::to_string(composed.width) + " x " + std::to_string(composed.height) +
                                     " against " + std::to_string(real.width) + " x " +
                                     std::to_string(real.height) + ")");
        }
    }
}

// Most lines are exactly their characters side by side: those are stored
// by name, with each character once. The table read back must equal the
// one made.
void SpellWherePossible(TextTable& table, TextRasterizer& ttf) {
    TextTable characters;
    std::vector<TextTable::Key> spelt;
    for (const auto& [key, bitmap] : table.lines) {
        const auto& [face, px, line] = key;
        for (std::size_t at = 0; at < line.size();) {
            std::size_t n = 1;
            while (at + n < line.size() && (static_cast<unsigned char>(line[at + n]) & 0xC0) == 0x80) ++n;
            const std::string c = line.substr(at, n);
            if (!characters.lines.count({face, px, c})) characters.lines[{face, px, c}] = ttf.Render(face, px, c);
            at += n;
        }
        TextBitmap made;
        if (SpellLine(characters, face, px, line, made) && made.width == bitmap.width &&
            made.height == bitmap.height && made.coverage == bitmap.coverage) {
            spelt.push_back(key);
        }
    }
    for (const auto& key : spelt) {
        const auto& [face, px, line] = key;
        for (const auto& [ckey, cbitmap] : characters.lines) {
            if (std::get<0>(ckey) == face && std::get<1>(ckey) == px && line.find(std::get<2>(ckey)) != std::string::npos) {
                table.lines.emplace(ckey, cbitmap);
            }
        }
        table.spelt.insert(key);
    }
    const TextTable back = DecodeTextTable(EncodeTextTable(table), "text.bin");
    if (back.lines.size() != table.lines.size()) throw std::runtime_error("the text table read back has other lines");
    for (const auto& [key, bitmap] : table.lines) {
        auto it = back.lines.find(key);
        if (it == back.lines.end() || it->second.width != bitmap.width || it->second.height != bitmap.height ||
            it->second.coverage != bitmap.coverage) {
            throw std::runtime_error("the text table read back differs at \"" + std::get<2>(key) + "\"");
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::cerr << "usage: make-web-data OUT_DIR ASSETS_DIR MUSIC_DIR SOURCE...\n";
        return 2;
    }
    try {
        const fs::path outDir = argv[1], assets = argv[2], music = argv[3];
        fs::create_directories(outDir);
        TtfText ttf;

        TextTable table;
        for (const auto& [face, points] : kSizes) {
            const int px = PointsToPixels(points);
            table.skips[{face, px}] = ttf.LineSkip(face, px);
            for (const char* piece : kComposablePieces) table.lines[{face, px, piece}] = ttf.Render(face, px, piece);
        }

        // Whole games show at which sizes the game draws each line.
        Recording recording(ttf);
        recordingTrig = true;
        PlayEverything(assets, recording);
        recordingTrig = false;
        if (trig.empty()) throw std::runtime_error("whole games played and no sin or cos seen: is the table still needed?");
        std::map<std::string, std::set<std::pair<Face, int>>> drawnAt;
        for (const auto& [face, px, line] : recording.asked) drawnAt[line].insert({face, px});

        // Each literal at the sizes whole games drew it at; one they never
        // drew (a path they do not take, a prefix of composed lines) at
        // both sizes play text can have.
        for (int i = 4; i < argc; ++i) {
            const std::string source = ReadDataFile(argv[i]);
            const auto host = HostSize(argv[i]);
            for (const std::string& s : Literals(source)) {
                if (!Drawable(s)) continue;
                std::set<std::pair<Face, int>> sizes;
                if (host) {
                    sizes.insert({host->first, PointsToPixels(host->second)});
                } else if (drawnAt.count(s)) {
                    sizes = drawnAt[s];
                } else {
                    for (double points : kPlaySizes) sizes.insert({Face::Mincho, PointsToPixels(points)});
                }
                for (const auto& [face, px] : sizes) table.lines[{face, px, s}] = ttf.Render(face, px, s);
            }
        }
        ProveComposition(table, ttf);
        SpellWherePossible(table, ttf);

        int missing = 0;
        for (const auto& key : recording.asked) {
            TextBitmap composed;
            if (!table.lines.count(key) &&
                !ComposeLine(table, std::get<0>(key), std::get<1>(key), std::get<2>(key), composed)) {
                std::cerr << "make-web-data: the game drew \"" << std::get<2>(key) << "\" at "
                          << std::get<1>(key) << " px, which no source text gives\n";
                ++missing;
            }
        }
        for (const auto& key : recording.skips) {
            if (!table.skips.count(key)) {
                std::cerr << "make-web-data: the game asked the line skip at " << key.second
                          << " px, a size not in the table\n";
                ++missing;
            }
        }
        if (missing) return 1;

        // files.txt lists what the page fetches: the pictures, the scores, the tables.
        std::ofstream list(outDir / "files.txt");
        for (const SheetLayout& l : PictureTable()) {
            const Picture p = LoadPng(assets / l.file, l.width, l.height);
            std::ofstream(outDir / WebPictureFile(l.file), std::ios::binary) << EncodePicture(p);
            list << WebPictureFile(l.file) << "\n";
        }
        for (const auto& entry : fs::directory_iterator(outDir)) {
            if (entry.path().extension() == ".wav" || entry.path().extension() == ".score") fs::remove(entry.path());
        }
        for (const auto& entry : fs::directory_iterator(music)) {
            if (entry.path().extension() != ".txt") continue;
            const std::string name = entry.path().stem().string() + ".score";
            fs::copy_file(entry.path(), outDir / name, fs::copy_options::overwrite_existing);
            list << name << "\n";
        }
        list << "trig.bin\ntext.bin\n";
        // The page's icons for home screens, the game's own at sizes browsers
        // ask for, every pixel a sharp square; the page itself does not read them.
        const Picture icon = LoadPng(assets / "icon.png");
        for (int side : {192, 512}) {
            Picture big(side, side);
            for (int y = 0; y < side; ++y) {
                for (int x = 0; x < side; ++x) big.Row(y)[x] = icon.Row(y * icon.Height() / side)[x * icon.Width() / side];
            }
            SavePng(big, outDir / ("icon-" + std::to_string(side) + ".png"));
        }
        fs::copy_file(assets / "icon-maskable.png", outDir / "icon-maskable-512.png", fs::copy_options::overwrite_existing);
        if (!list.flush()) throw std::runtime_error("cannot write " + (outDir / "files.txt").string());
        std::vector<TrigValue> trigValues;
        for (const auto& [key, value] : trig) trigValues.push_back(value);
        std::ofstream(outDir / "trig.bin", std::ios::binary) << EncodeTrigTable(trigValues);
        std::ofstream text(outDir / "text.bin", std::ios::binary);
        text << EncodeTextTable(table);
        if (!text.flush()) throw std::runtime_error("cannot write " + (outDir / "text.bin").string());
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "make-web-data: " << e.what() << "\n";
        return 1;
    }
}
