#pragma once
#include <map>
#include <string>
#include <utility>

#include "shell/text.h"

typedef struct _TTF_Font TTF_Font;

// Text through SDL_ttf, the typefaces found through fontconfig:
// IPAPMincho for the play picture and IPAPGothic for the window.
class TtfText : public TextRasterizer {
public:
    TtfText();  // throws StartupError naming the package to install
    ~TtfText() override;
    TtfText(const TtfText&) = delete;
    TtfText& operator=(const TtfText&) = delete;

    TextBitmap Render(Face face, int pixelSize, const std::string& utf8) override;
    int LineSkip(Face face, int pixelSize) override;
    std::size_t Renders() const { return renders_; }

private:
    TTF_Font* Font(Face face, int pixelSize);

    std::string minchoFile_, gothicFile_;
    std::map<std::pair<Face, int>, TTF_Font*> fonts_;
    std::size_t renders_ = 0;
};
