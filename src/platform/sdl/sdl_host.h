#pragma once
#include <SDL_events.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/media/local_date.h"
#include "platform/sdl/sdl_sound.h"
#include "shell/game.h"
#include "shell/host.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
class Pads;
class SignalEvents;

// The game in a real window: SDL2 video and events, the 20 ms deadline
// loop, SDL_mixer sound, game controllers and the in-window quit question.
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
    // True when the window must show the game's picture anew: the game was
    // told of the event, or the window was uncovered.
    bool Handle(const SDL_Event& e);
    void Show(const Picture& frame);  // upload into the streaming texture and present
    // The next event: one held during a waiting sound first, else from SDL
    // within `timeoutMs` (-1: however long it takes). False if none came.
    bool NextEvent(SDL_Event& e, int timeoutMs);
    // A waiting sound's wait: the window still repaints when uncovered; every
    // other event is held for after the tick, and a signal that ends the game
    // cuts the wait short.
    void WaitForSound(double seconds, const std::function<bool()>& playing);

    TextRasterizer& text_;
    Game* game_ = nullptr;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0, textureHeight_ = 0;
    std::unique_ptr<SdlSound> sound_;
    std::unique_ptr<Pads> pads_;
    std::unique_ptr<SignalEvents> signals_;
    std::deque<SDL_Event> held_;
};
