// The sea's strips: both tile every 320 pixels, so every wave and speck is a
// function of x that repeats with that period.
#include <cmath>
#include <cstdint>

#include "art/draw.h"
#include "scenes/scenes.h"

namespace {

constexpr double kTau = 6.283185307179586;
constexpr Colour kSea = Rgb(0, 0, 255);  // the dive's water and the scenes' sea band
constexpr Colour kSeaLit = Rgb(40, 90, 255);
constexpr Colour kSeaPale = Rgb(110, 170, 255);
constexpr Colour kFoam = Rgb(225, 245, 255);

// A stable pseudo-random number in [0, 1) for a pixel.
double Hash(int x, int y, int salt) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(salt) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<double>((h ^ (h >> 16)) & 0xFFFFFF) / 16777216.0;
}

// Height of the wave crest at x, in rows from the strip's top.
double Crest(int x, double base) {
    return base + 3.0 * std::sin(kTau * x / 64.0) + 1.5 * std::sin(kTau * x / 40.0 + 1.3) +
           0.8 * std::sin(kTau * x / 32.0 + 0.4);
}

// The light tones of a wave band: its foam and its glints.
struct WaveLight {
    Colour foam, pale;
};
constexpr WaveLight kSceneWaves{kFoam, kSeaPale};
// The dive's surface carries the white status texts: every tone of it is dark
// enough for white to keep a contrast of 3 : 1 or more.
constexpr WaveLight kDiveWaves{Rgb(90, 140, 240), Rgb(60, 110, 255)};

// The wave band: foam on the crest, lit water under it, then the plain sea.
// Where `above` is kClear the air is left out; otherwise `sky` shades it.
void WaveBand(Picture& p, int top, double base, Colour above, WaveLight light = kSceneWaves,
              Colour sky = kClear) {
    for (int x = 0; x < 320; ++x) {
        const int crest = static_cast<int>(std::lround(Crest(x, base)));
        for (int y = 0; y < 32; ++y) {
            Colour c = above == kClear || sky == kClear ? above : Dither(above, sky, y / 16.0, x, y);
            if (y >= crest) {
                const int depth = y - crest;
                if (depth == 0) c = light.foam;
                else if (depth == 1) c = light.pale;
                else if (depth < 5) c = kSeaLit;
                else if (depth < 8) c = Dither(kSeaLit, kSea, (depth - 4) / 4.0, x, y);
                else c = kSea;
                // Glints riding the slope of each swell.
                const double slope = std::cos(kTau * x / 64.0);
                if (depth >= 3 && depth <= 10 && slope > 0.6 && (x + 2 * y) % 16 < 5 && depth % 4 == 3)
                    c = light.pale;
            }
            p.Set(x, top + y, c);
        }
    }
}

}  // namespace

Picture Nami() {
    Picture p(320, 96, kWhite);
    Picture band(320, 32, kClear);
    WaveBand(band, 0, 9.0, kClear);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 320; ++x) {
            const Colour c = band.At(x, y);
            p.Set(x, y, c == kClear ? kWhite : c);
            p.Set(x, 32 + y, c == kClear ? kWhite : kBlack);
        }
    // The dive's surface: a deep cyan sky over the same kind of waves.
    WaveBand(p, 64, 11.0, Rgb(0, 112, 160), kDiveWaves, Rgb(0, 148, 192));
    return p;
}

Picture SeaBed() {
    constexpr Colour kSand = Rgb(216, 176, 96), kSandDark = Rgb(168, 128, 64),
                     kSandDeep = Rgb(112, 80, 40), kSandDeepest = Rgb(64, 44, 24);
    constexpr Colour kYellow = Rgb(248, 216, 72), kOlive = Rgb(128, 128, 0), kDarkRed = Rgb(128, 24, 16);
    Picture p(320, 32, kSea);
    for (int x = 0; x < 320; ++x) {
        // The top of the sand rolls gently; above it is the water.
        const int top = static_cast<int>(std::lround(3 + 1.6 * std::sin(kTau * x / 80.0) +
                                                     0.9 * std::sin(kTau * x / 32.0 + 2.0)));
        for (int y = top; y < 32; ++y) {
            const double depth = static_cast<double>(y - top) / (31 - top);
            Colour c = depth < 0.35 ? Dither(kSand, kSandDark, depth / 0.35, x, y)
                     : depth < 0.7  ? Dither(kSandDark, kSandDeep, (depth - 0.35) / 0.35, x, y)
                                    : Dither(kSandDeep, kSandDeepest, (depth - 0.7) / 0.3, x, y);
            if (y == top) c = Rgb(236, 208, 136);  // the lit crest of the sand
            const double speck = Hash(x, y, 7);
            if (y > top && speck < 0.045) c = kYellow;
            else if (y > top && speck < 0.085) c = kOlive;
            else if (y > top + 1 && speck < 0.115) c = kDarkRed;
            p.Set(x, y, c);
        }
    }
    // A few pebbles, each a lit top and a shaded bottom.
    for (int x : {23, 97, 151, 214, 286}) {
        const int y = 12 + static_cast<int>(Hash(x, 0, 3) * 12);
        FillEllipse(p, x, y, 3, 2, Rgb(150, 140, 120));
        p.Plot(x - 1, y - 1, Rgb(210, 200, 180));
        p.Plot(x + 1, y + 1, Rgb(90, 80, 70));
    }
    return p;
}

Picture Checkerboard() {
    Picture p(650, 450, kWhite);
    for (int y = 0; y < 450; ++y)
        for (int x = 0; x < 650; ++x)
            if ((x + y) % 2 == 0) p.Set(x, y, kBlack);
    return p;
}
