#pragma once
#include <array>
#include <string>

#include "shell/text.h"

typedef struct _TTF_Font TTF_Font;

// Text through SDL_ttf, the typefaces found as each system finds fonts (system.h):
// IPAPMincho for the play picture and IPAPGothic for the window.
class TtfText : public TextRasterizer {
public:
    TtfText();  // throws StartupError naming the package to install
    ~TtfText() override;
    TtfText(const TtfText&) = delete;
    TtfText& operator=(const TtfText&) = delete;

    TextBitmap Render(Face face, int pixelSize, const std::string& utf8) override;
    int LineSkip(Face face, int pixelSize) override;

private:
    // Each typeface is opened once, at the start, and set to the size asked
    // for: no file is opened during play, so none can fail then.
    struct Typeface {
        TTF_Font* font = nullptr;
        int pixelSize = 0;
    };
    TTF_Font* Sized(Face face, int pixelSize);

    std::array<Typeface, 2> faces_;  // by Face
};
