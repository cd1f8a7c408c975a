#pragma once
#include <SDL_events.h>

#include <deque>
#include <filesystem>
#include <memory>

#include "platform/loop/game_loop.h"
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

// The game in a real window: SDL2 video and events driving the one loop
// (platform/loop/game_loop.h: the ticks, the pause, the quit question in
// the window, the stop sting's hold, 連射 and ゆっくり), SDL_mixer sound,
// game controllers, and the host's own mute (M), which the game never sees.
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
    Date Today() override { return LocalDate(); }
    TextRasterizer& Text() override { return text_; }

private:
    // Every event comes through here: the host does its own part with it
    // and queues what it says for the loop (Input).
    void Dispatch(const SDL_Event& e);
    // Every event come so far, to the loop.
    void TakeEvents(GameLoop& loop);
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
    std::deque<Input> pending_;  // said by events, not taken by the loop yet
    bool turbo_ = false, slow_ = false;  // the helps on, whose marks show
    Rect marked_{};  // where the marks showed last
};
