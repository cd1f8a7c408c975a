// The SDL host: window, events, sound, and the one loop driven by them.
#include "platform/sdl/sdl_host.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "flow/flow.h"
#include "platform/media/local_date.h"
#include "platform/loop/help_marks.h"
#include "platform/loop/pause_card.h"
#include "platform/loop/tick_clock.h"
#include "platform/media/png.h"
#include "platform/sdl/desktop.h"
#include "platform/sdl/events.h"
#include "platform/sdl/pad.h"
#include "platform/sdl/signals.h"
#include "platform/sdl/sdl_keys.h"
#include "shell/picture.h"
#include "shell/pictures.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kCaption = "ZELPHAゲーム";
constexpr int kIconSize = 32;

std::int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Borders {
    int top = 0, left = 0, bottom = 0, right = 0;
};

// The frame around the client area, as far as the window manager has told;
// nothing (no window manager, or not yet known) counts as no frame.
Borders BordersOf(SDL_Window* window) {
    Borders b;
    if (SDL_GetWindowBordersSize(window, &b.top, &b.left, &b.bottom, &b.right) != 0) return Borders{};
    return b;
}

// With no display SDL falls back on a driver that shows nothing; a player
// would wait for a window that never comes. Only asking for it by name
// (SDL_VIDEODRIVER) gets it.
bool DrawsIntoNothing() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return true;
    const std::string used = driver;
    if (used != "offscreen" && used != "dummy" && used != "evdev") return false;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return !(asked && SDL_strcasecmp(asked, driver) == 0);
}

// The largest whole scale at which the window fits in the display's usable
// area (what panels and docks leave), its frame as far as known included.
int StartScale(SDL_Window* window) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &usable) != 0) {
        return 1;
    }
    const Borders b = BordersOf(window);
    return FitScale(usable.w - b.left - b.right, usable.h - b.top - b.bottom);
}

SDL_Surface* LoadIcon(const fs::path& file) {
    const Picture picture = LoadPng(file, kIconSize, kIconSize);
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, kIconSize, kIconSize, 32, SDL_PIXELFORMAT_RGB888);
    if (!icon) throw StartupError(std::string("cannot make the window icon: ") + SDL_GetError());
    for (int y = 0; y < kIconSize; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(icon->pixels) + y * icon->pitch);
        for (int x = 0; x < kIconSize; ++x) row[x] = picture.At(x, y);
    }
    return icon;
}

}  // namespace

SdlHost::SdlHost(TextRasterizer& text, const fs::path& assetsDir) : text_(text) {
    SDL_Surface* icon = LoadIcon(assetsDir / "icon.png");
    SetVideoHints();
    // SDL would turn SIGTERM and SIGINT into a close request alike; ours tell them apart.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    ReportLostDisplay();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        SDL_FreeSurface(icon);
        throw StartupError(std::string("cannot open a window: no display (") + SDL_GetError() + ")");
    }
    if (DrawsIntoNothing()) {
        SDL_FreeSurface(icon);
        SDL_Quit();
        throw StartupError("cannot open a window: no display (neither DISPLAY nor WAYLAND_DISPLAY is usable)");
    }
    window_ = SDL_CreateWindow(kCaption, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 650, 480,
                               SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
    int scale = 1;
    if (window_) {
        SDL_SetWindowIcon(window_, icon);
        scale = StartScale(window_);
        SDL_SetWindowSize(window_, 650 * scale, 480 * scale);
        presenter_ = Presenter::OpenCheapest(window_);
    }
    SDL_FreeSurface(icon);
    if (!presenter_) {
        const std::string why = SDL_GetError();
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
        throw StartupError("cannot open a window: " + why);
    }
    presenter_->SetScale(scale);
    fullscreen_ = std::make_unique<Fullscreen>(window_);
    // Keys come as presses only; no text input or input method is wanted.
    SDL_StopTextInput();
    sound_ = std::make_unique<SdlSound>(assetsDir);
    pads_ = std::make_unique<Pads>();
    signals_ = std::make_unique<SignalEvents>();
}

SdlHost::~SdlHost() {
    signals_.reset();
    sound_.reset();
    pads_.reset();
    presenter_.reset();
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

// Every figure in game pixels: the scale divides on the way in ...
WindowMetrics SdlHost::Window() {
    const int scale = presenter_->Scale();
    WindowMetrics m;
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    m.clientWidth = std::max(1, width / scale);
    m.clientHeight = std::max(1, height / scale);
    const Borders b = BordersOf(window_);
    m.outerWidth = m.clientWidth + (b.left + b.right) / scale;
    m.outerHeight = m.clientHeight + (b.top + b.bottom) / scale;
    SDL_DisplayMode mode;
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    if (SDL_GetDesktopDisplayMode(display, &mode) == 0) {
        m.screenWidth = mode.w / scale;
        m.screenHeight = mode.h / scale;
    }
    return m;
}

// ... and multiplies on the way out.
void SdlHost::PlaceWindow(int outerWidth, int outerHeight, int left, int top) {
    const int scale = presenter_->Scale();
    const Borders b = BordersOf(window_);
    const int clientWidth = std::max(1, outerWidth - (b.left + b.right) / scale);
    const int clientHeight = std::max(1, outerHeight - (b.top + b.bottom) / scale);
    SDL_SetWindowSize(window_, clientWidth * scale, clientHeight * scale);
    // SDL places the client area; the frame lies around it.
    SDL_SetWindowPosition(window_, left * scale + b.left, top * scale + b.top);
    SDL_ShowWindow(window_);
    // A window manager may tell the frame only once the window shows:
    // keep the whole window centred where the frame turned out larger.
    const Borders shown = BordersOf(window_);
    const bool grew = shown.left + shown.right != b.left + b.right ||
                      shown.top + shown.bottom != b.top + b.bottom;
    if (grew) {
        const WindowMetrics m = Window();
        SDL_SetWindowPosition(window_,
                              RoundPixel((m.screenWidth - m.outerWidth) / 2.0) * scale + shown.left,
                              RoundPixel((m.screenHeight - m.outerHeight) / 2.0) * scale + shown.top);
    }
}

// With a help on, the marks lie over the window picture where the game's
// view would hold its handed-over frame: that frame goes in first.
void SdlHost::ShowGame() {
    Rect changed = game_->TakeDamage();
    if (!turbo_ && !slow_ && marked_.Empty()) {
        presenter_->Show(game_->View(), changed);
        return;
    }
    const Picture& shown = game_->Shown();
    const help_marks::Marks marks = help_marks::Draw(turbo_, slow_, shown.Width(), shown.Height(), game_->text);
    const Rect area = Intersect(marks.area, Rect{0, 0, shown.Width(), shown.Height()});
    changed = Union(Union(changed, marked_), area);
    marked_ = area;
    if (area.Empty()) presenter_->Show(shown, changed);
    else presenter_->Show(WindowView(shown, marks.picture, area, marks.area.x, marks.area.y), changed);
}

// Over the whole window in its own pixels, so the words are as sharp as the
// window's scale allows; the game's next frame is shown whole again.
void SdlHost::ShowPauseCard() {
    const int scale = presenter_->Scale();
    const Picture card = pause_card::Draw(game_->Shown(), scale, false, game_->text);
    presenter_->SetScale(1);
    presenter_->Show(card, Rect{0, 0, card.Width(), card.Height()});
    presenter_->SetScale(scale);
}

void SdlHost::Dispatch(const SDL_Event& e) {
    auto say = [this](Input in) { pending_.push_back(in); };
    if (signals_->Is(e)) {
        say({.kind = Input::Signal, .endsAtOnce = EndsAtOnce(e)});
        return;
    }
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const KeyRoute route = keys_.Route(e.key);
        if (route.toggleFullscreen) fullscreen_->Toggle();
        if (route.mute) sound_->SetMuted(!sound_->Muted());
        if (route.pause) say({.kind = Input::Pause});
        if (route.turbo) say({.kind = Input::Turbo});
        if (route.slow) say({.kind = Input::Slow});
        // Whatever holds an Alt press back passes the key on too.
        if (!route.pass) return;
        // a held key's repeats are presses too
        say({.kind = e.type == SDL_KEYDOWN ? Input::KeyDown : Input::KeyUp,
             .key = e.key.keysym.sym,
             .repeat = e.key.repeat != 0,
             .heldBack = route.heldBack});
        return;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const int scale = presenter_->Scale();
        say({.kind = e.type == SDL_MOUSEBUTTONDOWN ? Input::MouseDown : Input::MouseUp,
             .button = e.button.button,
             .x = e.button.x / scale,
             .y = e.button.y / scale});
        return;
    }
    case SDL_QUIT: say({.kind = Input::Close}); return;
    case SDL_WINDOWEVENT: {
        const Uint8 what = e.window.event;
        if (what == SDL_WINDOWEVENT_FOCUS_LOST || what == SDL_WINDOWEVENT_MINIMIZED ||
            what == SDL_WINDOWEVENT_HIDDEN) {
            say({.kind = Input::LookedAway});
            return;
        }
        if (what != SDL_WINDOWEVENT_SIZE_CHANGED && what != SDL_WINDOWEVENT_EXPOSED) return;
        // A new scale, and everything painted anew.
        int width = 0, height = 0;
        SDL_GetWindowSize(window_, &width, &height);
        presenter_->SetScale(FitScale(width, height));
        presenter_->RepaintAll();
        say({.kind = what == SDL_WINDOWEVENT_SIZE_CHANGED ? Input::Resized : Input::Exposed});
        return;
    }
    default:
        if (const std::optional<Input> in = pads_->Read(e)) say(*in);
        return;
    }
}

void SdlHost::Play(std::string_view name, PlayMode mode) { sound_->Play(name, mode); }

void SdlHost::TakeEvents(GameLoop& loop) {
    for (SDL_Event e; SDL_PollEvent(&e);) Dispatch(e);
    while (!pending_.empty()) {
        const Input in = pending_.front();
        pending_.pop_front();
        loop.Take(LoopInputOf(in), [this, in] { TellGame(in, *game_); });
    }
}

int SdlHost::Run(Game& game) {
    game_ = &game;
    GameLoop loop(game, {
        .now = NowNs,
        .takeEvents = [this](GameLoop& l) { TakeEvents(l); },
        .showGame = [this](bool all) {
            if (all) presenter_->RepaintAll();
            ShowGame();
        },
        .showPauseCard = [this] { ShowPauseCard(); },
        .show = [this](const Picture& picture, Rect part) { presenter_->Show(picture, part); },
        .paused = [this](bool on) { sound_->SetPaused(on); },
        .soundSeconds = [this] { return sound_->HoldSeconds(); },
        .soundPlays = [this] { return sound_->StillPlays(); },
        .asking = nullptr,
        .answered = nullptr,
        .mash = nullptr,
        .helps = [this](bool turbo, bool slow) { turbo_ = turbo, slow_ = slow; },
    });
    for (;;) {
        loop.Pass();
        if (loop.Ended()) return 0;
        // Sleep until the next event or whatever the loop waits for;
        // waiting for an event alone (paused, asked), wake now and then:
        // SDL sees pads plugged in only as it wakes.
        const int ms = TickClock::MsUntil(NowNs(), loop.Wake());
        SDL_WaitEventTimeout(nullptr, ms < 0 ? Pads::kLookMs : ms);
    }
}
