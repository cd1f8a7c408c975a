#pragma once
#include <string>

#include "shell/host.h"
#include "shell/off_screen.h"
#include "shell/picture.h"
#include "shell/text.h"
#include "shell/window_view.h"

// The window's content, a picture of the client size that every host
// shows as it is: frames presented from off, the opening picture, the
// line written straight on it. It keeps track of what changed since the
// host last looked.
class Screen {
public:
    Screen(Host& host, TextCache& text, OffScreen& off) : host_(host), text_(text), off_(off) {}
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // The window's sizes and place as the host has them now.
    WindowMetrics Metrics() { return host_.Window(); }

    // The window's client area, exactly as the player sees it.
    const Picture& Shown();
    // The same without taking in a handed-over frame: for a host that
    // shows it piece by piece. Valid until the game next changes.
    WindowView View() const;
    // off's 650 x 450 frame into the window at (client width / 2 - 325,
    // outer height / 2 - 240)
    void Present();
    // Present, then off cleared for the next frame. The frame changes hands
    // rather than being copied: the window takes it in only when somebody
    // looks at it, so a tick nobody watches copies nothing.
    void PresentAndClear();
    void CopyToWindow(const Picture& src, int x, int y);
    void WriteOnWindow(int x, int y, const std::string& utf8);  // red, the window's font
    void SizeToHost();  // the window picture follows the host's client size, all black
    // The part of the window written since the host last took it, which is all
    // the host needs to show again; taking it starts the next one empty.
    Rect TakeDamage();

private:
    void Damage(Rect written) { damage_ = Union(damage_, written); }
    Rect Client() const { return Rect{0, 0, window_.Width(), window_.Height()}; }
    // Where a frame presented now goes in the window, unclipped; a frame
    // handed over elsewhere goes in first.
    Rect PlaceFrame();
    void SettleFrame();  // a frame handed over and not yet in window_ goes in

    Host& host_;
    TextCache& text_;
    OffScreen& off_;
    Picture window_;
    // The last frame presented by PresentAndClear, at framePlace_; it shows
    // over window_ until SettleFrame copies it in.
    Picture frame_;
    bool framePending_ = false;
    Rect framePlace_;
    Rect damage_;
};

// The window's own font: IPAPGothic (standing in for the platform's
// default) at 9 points.
constexpr double kWindowFontPoints = 9;
constexpr Colour kWindowTextColour = kRed;
