#pragma once
#include <memory>

#include "shell/picture.h"
#include "shell/window_view.h"

struct SDL_Window;

// Getting the game's window picture onto the screen. The picture is in game
// pixels; the screen shows each one as an s x s block (nearest neighbour)
// from the client area's top-left corner, and black beyond it. Only what
// changed is uploaded, and nothing is presented when nothing changed.

// The ways SDL offers to put pixels in a window.
enum class PresentPath {
    Accelerated,  // SDL's default renderer (OpenGL and the like)
    Software,     // SDL's software renderer
    Surface,      // the window's own surface and SDL_UpdateWindowSurfaceRects
};
const char* NameOf(PresentPath path);

// The largest whole scale at which 650 x 480 game pixels fit in a client
// area of this many physical pixels; 1 when not even that fits.
int FitScale(int width, int height);

class Presenter {
public:
    virtual ~Presenter() = default;

    // The path on this window, or nullptr when the driver cannot give it.
    static std::unique_ptr<Presenter> Open(SDL_Window* window, PresentPath path);
    // The cheapest path that shows the same: a real graphics card's
    // renderer when there is one, else the window surface; nullptr when
    // no path opens.
    static std::unique_ptr<Presenter> OpenCheapest(SDL_Window* window);

    int Scale() const { return scale_; }
    void SetScale(int scale);  // repaints everything at the next Show

    // The window was resized or uncovered: the next Show paints the whole
    // picture and the black around it.
    void RepaintAll() { whole_ = true; }
    // Part of the picture to show again at the next Show, in game pixels.
    void Damage(Rect r) { pending_ = Union(pending_, r); }

    // Shows `changed` (game pixels) of the window and whatever is pending;
    // false when there was nothing to show.
    bool Show(const WindowView& view, Rect changed);
    bool Show(const Picture& picture, Rect changed) { return Show(WindowView(picture), changed); }

protected:
    explicit Presenter(SDL_Window* window) : window_(window) {}

    // Brings `part` of the view (game pixels, clipped to it) to the screen;
    // `whole` when the black around the picture must be painted too.
    virtual void Put(const WindowView& view, Rect part, bool whole) = 0;

    SDL_Window* window_;

private:
    int scale_ = 1;
    bool whole_ = true;
    Rect pending_{};
    int shownWidth_ = 0, shownHeight_ = 0;  // the picture's size at the last Show
};
