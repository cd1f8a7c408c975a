// zelpha-assets OUTDIR [CONTACT_SHEET]: makes every picture and sound of the
// game into OUTDIR, and with a second argument the review sheet of pictures.
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "art/draw.h"
#include "art/grid.h"
#include "platform/media/file_out.h"
#include "platform/media/fonts.h"
#include "platform/media/png.h"
#include "scenes/scenes.h"
#include "shell/pictures.h"
#include "sound/music.h"

namespace fs = std::filesystem;

namespace {

// The path comes from a macro, so the sprite and music folders are fixed when the tool is built.
const fs::path kTools = ZELPHA_TOOLS_DIR;

// Every music/*.txt score into OUT as its WAV file.
void MakeSounds(const fs::path& music, const fs::path& out) {
    std::vector<fs::path> scores;
    for (const auto& entry : fs::directory_iterator(music))
        if (entry.path().extension() == ".txt") scores.push_back(entry.path());
    std::sort(scores.begin(), scores.end());
    for (const auto& file : scores) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        const Score score = ParseScore(text.str(), file.string());
        const std::string bytes = WavBytes(Synthesise(score));
        FileOut wav(out / score.file);
        wav.Write(bytes.data(), bytes.size());
        wav.Close();
    }
}

// A small sprite sheet from its pixel grid, tools/sprites/<file>.txt.
Picture GridPicture(const SheetLayout& l) {
    // Only the extension changes: a picture file chr.png would be read from chr.txt.
    const fs::path grid = kTools / "sprites" / (fs::path(l.file).stem().string() + ".txt");
    const GridSheet g = ReadGrid(grid);
    // Checked before the sheet is put together, so that the message names the grid at fault.
    if (g.cellWidth != l.cellWidth || g.cellHeight != l.cellHeight ||
        static_cast<int>(g.cells.size()) != l.cells) {
        throw std::runtime_error(grid.string() + ": cells do not match " + l.file);
    }
    // A negative maskRow marks a picture without a mask; it uses only the first cell, with its
    // clear pixels turned blue.
    if (l.maskRow >= 0) return MaskedSheet(g.cells, l.height, l.maskRow);
    return Flatten(g.cells[0], Rgb(0, 0, 255));
}

// Chooses the drawing code by the table's name. A name without a branch falls through to a pixel
// grid, so a new drawn scene needs a branch here, or the tool looks for a grid file and fails if
// there is none. The two sprites passed in serve only the title picture.
Picture Make(const SheetLayout& l, TextRasterizer& fonts, const Picture& cap, const Picture& leaning) {
    const std::string name = l.name;
    if (name == "kaisan(5)") return Submarine(fonts);
    if (name == "hune") return Hune(fonts);
    if (name == "nami") return Nami();
    if (name == "map") return SeaBed();
    if (name == "ite") return SpeechBubble(fonts, Bubble::Ouch);
    if (name == "kuru") return SpeechBubble(fonts, Bubble::Breathless);
    if (name == "umai") return SpeechBubble(fonts, Bubble::Tasty);
    if (name == "waku") return Waku(fonts);
    if (name == "en") return En();
    if (name == "ggg") return Checkerboard();
    if (name == "OPEN_P") return OpenP(fonts, cap, leaning);
    return GridPicture(l);
}

}  // namespace

int main(int argc, char** argv) {
    // A file past the size limit (ulimit -f) is a failed write, named in one line.
    std::signal(SIGXFSZ, SIG_IGN);
    // zelpha-assets --zoom IN.png OUT.png N: a picture N times larger, for a close look.
    if (argc == 5 && std::string(argv[1]) == "--zoom") {
        try {
            SavePng(Scale(LoadPng(argv[2]), std::stoi(argv[4])), argv[3]);
            return 0;
        } catch (const std::exception& e) {
            std::cerr << "zelpha-assets: " << e.what() << "\n";
            return 1;
        }
    }
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: zelpha-assets OUTDIR [CONTACT_SHEET.png]\n";
        return 2;
    }
    try {
        const fs::path out = argv[1];
        fs::create_directories(out);
        TtfText fonts;
        // The title picture borrows the captain from his sheet; the sidekick
        // leaning over the rail has a grid of his own.
        const GridSheet cap = ReadGrid(kTools / "sprites" / "cap.txt");
        const GridSheet man = ReadGrid(kTools / "sprites" / "man_lean.txt");
        std::vector<std::pair<std::string, Picture>> made;
        for (const SheetLayout& l : PictureTable()) {
            Picture p = Make(l, fonts, cap.cells[1], man.cells[0]);
            if (std::string problem = CheckPicture(l, p); !problem.empty()) {
                throw std::runtime_error(std::string(l.file) + " " + problem);
            }
            SavePng(p, out / l.file);
            made.emplace_back(l.name, std::move(p));
        }
        const GridSheet small = ReadGrid(kTools / "sprites" / "icon_small.txt");
        const IconFigures figures{ReadGrid(kTools / "sprites" / "chr.txt").cells[5],
                                  Crop(small.cells[0], {0, 0, 16, 16}), small.cells[1]};
        for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
            Picture icon = Icon(figures, size);
            SavePng(icon, out / (size == 32 ? std::string("icon.png")
                                            : "icon" + std::to_string(size) + ".png"));
            if (size == 16 || size == 24 || size == 48) made.emplace_back("icon" + std::to_string(size), std::move(icon));
        }
        SavePng(MaskableIcon(figures, 512), out / "icon-maskable.png");
        MakeSounds(kTools / "music", out);
        if (argc == 3) SavePng(ContactSheet(fonts, made), argv[2]);
    } catch (const std::exception& e) {
        std::cerr << "zelpha-assets: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
