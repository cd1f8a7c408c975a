#pragma once
#include <string>

#include "shell/picture.h"
#include "shell/pictures.h"
#include "shell/text.h"

// `off`: the picture every frame is composed in before it is presented,
// with its drawing state (background, text colour and size, text position).
class OffScreen {
public:
    static constexpr int kWidth = 657, kHeight = 457;

    explicit OffScreen(TextCache& text) : text_(text) {}

    Picture pic{kWidth, kHeight, kBlue};

    // Setting the background colour clears `off` at once.
    void SetBackColour(Colour c);
    Colour BackColour() const { return back_; }
    // Every later clear shows this picture at (0, 0); an empty picture removes it.
    void SetBackPicture(const Picture& p) { backPicture_ = p.Empty() ? nullptr : &p; }
    bool HasBackPicture() const { return backPicture_ != nullptr; }

    void SetTextColour(Colour c) { textColour_ = c; }
    Colour TextColour() const { return textColour_; }
    void SetFontSize(double points) { points_ = points; }
    double FontSize() const { return points_; }
    int LineHeight() const;

    // Fills with the background colour, draws the background picture and
    // moves the text position to (0, 0).
    void Clear();

    void MoveTo(int x, int y) { textX_ = x; textY_ = y; }
    int TextX() const { return textX_; }
    int TextY() const { return textY_; }
    // Draws a line at the text position, then moves to the start of the next line.
    void Print(const std::string& utf8);
    void PrintAt(int x, int y, const std::string& utf8) { MoveTo(x, y); Print(utf8); }

    // A mask-erase from the part's mask, then an invert from its image.
    // `part` is a rectangle of the sheet's image row (a whole cell or less).
    void MaskedDraw(const Sheet& sheet, Rect part, int x, int y);
    void MaskedDrawCell(const Sheet& sheet, int cell, int x, int y) {
        MaskedDraw(sheet, sheet.Cell(cell), x, y);
    }
    // A plain copy; the source may be `pic` itself.
    void Copy(const Picture& src, Rect from, int x, int y) { Blit(pic, x, y, src, from, RasterOp::Copy); }
    void CopyAll(const Picture& src, int x, int y) {
        Copy(src, Rect{0, 0, src.Width(), src.Height()}, x, y);
    }

    void Line(int x1, int y1, int x2, int y2, Colour c) { DrawLine(pic, x1, y1, x2, y2, c); }
    // Circles on `off` are always filled with its fill colour, red.
    void Circle(int cx, int cy, int radius, Colour outline) {
        DrawCircle(pic, cx, cy, radius, outline, kFill);
    }

private:
    static constexpr Colour kFill = kRed;

    TextCache& text_;
    Colour back_ = kBlue;
    const Picture* backPicture_ = nullptr;
    Colour textColour_ = kWhite;
    double points_ = 18;
    int textX_ = 0, textY_ = 0;
};
