// zelpha-assets OUTDIR: writes the game's pictures and sounds.
// For now plain pictures of the right sizes and layouts, and silent sounds.
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>

#include "platform/media/png.h"
#include "shell/pictures.h"

namespace {

void WriteSilence(const std::string& file, double seconds) {
    const std::uint32_t rate = 22050;
    const std::uint32_t frames = static_cast<std::uint32_t>(seconds * rate);
    const std::uint32_t bytes = frames * 2;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4); u32(36 + bytes); out.write("WAVE", 4);
    out.write("fmt ", 4); u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
    out.write("data", 4); u32(bytes);
    for (std::uint32_t i = 0; i < frames; ++i) u16(0);
}

Picture Plain(const SheetLayout& l) {
    Picture p(l.width, l.height, Rgb(128, 128, 128));
    if (l.maskRow >= 0) {
        p.FillRect(Rect{0, 0, l.cells * l.cellWidth, l.cellHeight}, Rgb(200, 120, 60));
        p.FillRect(Rect{0, l.maskRow, l.cells * l.cellWidth, l.cellHeight}, kBlack);
    }
    if (std::string(l.name) == "ggg") {
        for (int y = 0; y < p.Height(); ++y)
            for (int x = 0; x < p.Width(); ++x) p.Set(x, y, (x + y) % 2 ? kWhite : kBlack);
    }
    return p;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: zelpha-assets OUTDIR\n";
        return 2;
    }
    const std::string dir = argv[1];
    for (const SheetLayout& l : PictureTable()) SavePng(Plain(l), dir + "/" + l.file);
    Picture icon(32, 32, kBlack);
    SavePng(icon, dir + "/icon.png");
    WriteSilence(dir + "/Z_open_s.wav", 2.0);
    WriteSilence(dir + "/Z_OPEN.wav", 4.0);
    WriteSilence(dir + "/Z_ite.wav", 0.25);
    WriteSilence(dir + "/Z_stop.wav", 0.8);
    WriteSilence(dir + "/Z_OVER.wav", 4.0);
    WriteSilence(dir + "/Z_endin.wav", 4.0);
    return 0;
}
