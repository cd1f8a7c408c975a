#pragma once
#include <SDL_events.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/media/local_date.h"
#include "platform/sdl/events.h"
#include "platform/sdl/fullscreen.h"
#include "platform/sdl/present.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/sdl_sound.h"
#include "shell/game.h"
#include "shell/host.h"

struct SDL_Window;
class Pads;
class SignalEvents;

// The game in a real window: SDL2 video and events, the 20 ms deadline
// loop, SDL_mixer sound, game controllers and the in-window quit question;
// and the host's own pause (P, the pad's Back, the window losing the focus
// or minimised) and mute (M), which the game never sees.
// The game sees the window in its own pixels; the host shows each as an
// s x s block, s the largest whole scale that fits, and converts every
// figure on the way.
class SdlHost : public Host {
public:
    // Opens the display and makes the window, hidden until the game places
    // it. Throws StartupError without a display or without the icon.
    SdlHost(TextRasterizer& text, const std::filesystem::path& assetsDir);
    ~SdlHost() override;
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    // Runs a started game until it ends; returns the exit status. The last
    // frame a tick presented is on the window when it returns.
    int Run(Game& game);

    WindowMetrics Window() override;
    void PlaceWindow(int outerWidth, int outerHeight, int left, int top) override;
    void Play(std::string_view name, PlayMode mode) override;
    bool AskQuit() override;
    Date Today() override { return LocalDate(); }
    TextRasterizer& Text() override { return text_; }

private:
    // Every event of every loop comes through here: the host does its own
    // part with it and queues what it says for whoever listens (Input).
    void Dispatch(const SDL_Event& e);
    // The next input: one still queued first, else from SDL's events within
    // `timeoutMs` (-1: however long it takes). False if none came.
    bool NextInput(Input& in, int timeoutMs);
    // A waiting sound's wait: the window still repaints when uncovered; what
    // the events say waits for after the tick, and a signal that ends the
    // game cuts the wait short.
    void WaitForSound(double seconds, const std::function<bool()>& playing);
    void ShowGame();  // what changed of the game's window picture
    void ShowPauseCard();  // a paused game's dimmed frame, with how to go on

    TextRasterizer& text_;
    Game* game_ = nullptr;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<Presenter> presenter_;
    std::unique_ptr<Fullscreen> fullscreen_;
    HostKeys keys_;
    std::unique_ptr<SdlSound> sound_;
    std::unique_ptr<Pads> pads_;
    std::unique_ptr<SignalEvents> signals_;
    std::deque<Input> pending_;  // said by events, not listened to yet
    bool waited_ = false;  // the question or a waiting sound held the game: no tick is owed for it
};
