#include "platform/web/page/web_host.h"

#include <emscripten.h>

#include <algorithm>
#include <string>

#include "flow/flow.h"
#include "platform/dialog/quit_dialog.h"
#include "platform/loop/pause_card.h"
#include "platform/loop/tick_clock.h"
#include "platform/media/local_date.h"
#include "platform/web/page/page_protocol.h"
#include "shell/date_text.h"
#include "shell/sound.h"

namespace {

std::int64_t NowNs() { return static_cast<std::int64_t>(emscripten_get_now() * 1e6); }

// 0xRRGGBB to the canvas's bytes R, G, B, A in memory.
void ToCanvas(const Colour* from, std::uint32_t* to, int w) {
    for (int x = 0; x < w; ++x) {
        const Colour c = from[x];
        to[x] = 0xFF000000u | (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF);
    }
}

static_assert(page::kSpace == kKeySpace && page::kReturn == kKeyReturn && page::kEscape == kKeyEscape);

DialogKey DialogKeyOf(int code) {
    switch (code) {
    case page::kReturn: return DialogKey::Return;
    case page::kEscape: return DialogKey::Escape;
    case page::kLeft: return DialogKey::Left;
    case page::kRight: return DialogKey::Right;
    case page::kTab: return DialogKey::Tab;
    case page::kY: return DialogKey::Y;
    case page::kN: return DialogKey::N;
    default: return DialogKey::Other;
    }
}

}  // namespace

// Resolves at the browser's next frame.
EM_ASYNC_JS(void, WaitFrame, (), { await ZelphaPage.nextFrame(); });
// Resolves when the sound playing now ends, or after `seconds` at most.
EM_ASYNC_JS(void, WaitSound, (double seconds), { await ZelphaPage.soundEnded(seconds); });
// The start card's events wait until the page's sounds are ready.
EM_JS(int, TakeEvent, (int* out, int starting), { return ZelphaPage.takeEvent(out, starting); });
EM_JS(void, PutPixels, (const void* rgba, int width, int height, int x, int y, int w, int h), {
    ZelphaPage.putPixels(rgba, width, height, x, y, w, h);
});
// Pads answer the question with other keys than they play with.
EM_JS(void, SetAsking, (int asking), { ZelphaPage.asking = asking !== 0; });
// The page's pause button and sound follow the host's pause.
EM_JS(void, SetPaused, (int paused), { ZelphaPage.setPaused(paused !== 0); });
EM_JS(int, PlaysByTouch, (), { return ZelphaPage.touch ? 1 : 0; });
// A short buzz of the phone, where it has one.
EM_JS(void, Buzz, (), { ZelphaPage.buzz(); });
EM_JS(double, PlaySound, (const char* name, int loop), {
    return ZelphaPage.play(UTF8ToString(name), loop != 0);
});

WindowMetrics WebHost::Window() {
    // The canvas is the window and its client area; the page is the screen.
    return WindowMetrics{kClientWidth, kClientHeight, kClientWidth, kClientHeight, kClientWidth, kClientHeight};
}

Date WebHost::Today() { return LocalDate(); }

void WebHost::Show(const Picture& picture, Rect part) {
    part = Intersect(part, Rect{0, 0, std::min(picture.Width(), kClientWidth), std::min(picture.Height(), kClientHeight)});
    if (part.w <= 0 || part.h <= 0) return;
    for (int y = part.y; y < part.y + part.h; ++y) {
        ToCanvas(picture.Row(y) + part.x, rgba_.data() + y * kClientWidth + part.x, part.w);
    }
    PutPixels(rgba_.data(), kClientWidth, kClientHeight, part.x, part.y, part.w, part.h);
}

void WebHost::ShowGame() {
    Game& g = *game_;
    const Rect damage = g.TakeDamage();
    const WindowView view = g.View();
    for (const WindowView::Piece& p : view.Split(damage)) {
        for (int y = p.area.y; y < p.area.y + p.area.h; ++y) {
            ToCanvas(p.from->Row(y - p.dy) + (p.area.x - p.dx), rgba_.data() + y * kClientWidth + p.area.x,
                     p.area.w);
        }
    }
    const Rect part = Intersect(damage, Rect{0, 0, kClientWidth, kClientHeight});
    if (part.w > 0 && part.h > 0) PutPixels(rgba_.data(), kClientWidth, kClientHeight, part.x, part.y, part.w, part.h);
}

bool WebHost::NextEvent(Event& e) {
    for (;;) {
        int out[3] = {0, 0, 0};
        e.type = TakeEvent(out, game_ == nullptr);
        e.a = out[0];
        e.b = out[1];
        // The release of a press that resumed: neither the game nor the
        // question sees it, wherever it comes.
        if (e.type != page::kKeyUp || !keptReleases_.erase(e.a)) return e.type != page::kNone;
    }
}

void WebHost::Play(std::string_view name, PlayMode mode) {
    // "\Z_stop.wav": the game names its sounds by a path; the page keeps them by file name.
    const std::size_t slash = name.find_last_of("\\/");
    const std::string file(slash == std::string_view::npos ? name : name.substr(slash + 1));
    const double seconds = PlaySound(file.c_str(), mode == PlayMode::Loop);
    if (name == kOuchSound) Buzz();
    if (mode != PlayMode::Wait) return;
    // The frame presented last stays on the canvas while the sound plays.
    if (game_) ShowGame();
    WaitSound(std::min(seconds, 2.0));
    waited_ = true;
}

void WebHost::StartCard(TextCache& text) {
    Picture card(kClientWidth, kClientHeight, kBlack);
    const int px = PointsToPixels(18);
    auto centred = [&](const std::string& line, int y, Colour colour) {
        const TextBitmap& b = text.Get(Face::Mincho, px, line);
        BlendCoverage(card, (kClientWidth - b.width) / 2, y, b, colour);
    };
    centred("ZELPHAゲーム", 150, kWhite);
    if (PlaysByTouch()) {
        centred("左の「泳ぐ」で泳ぎ、右の「浮上」で浮上。", 230, kWhite);
        centred("タップしてください。", 300, kRed);
    } else {
        centred("スペースキーで泳ぎ、リターンキーで浮上。", 230, kWhite);
        centred("キーを押すか、クリックしてください。", 300, kRed);
    }
    Show(card, Rect{0, 0, kClientWidth, kClientHeight});
    for (;;) {
        WaitFrame();
        Event e;
        while (NextEvent(e)) {
            if (e.type == page::kKeyDown || e.type == page::kPointerDown) {
                skipRelease_ = e.type == page::kKeyDown;
                while (NextEvent(e)) {}
                return;
            }
        }
    }
}

// A long session stops adding to the journal rather than growing without end.
constexpr std::size_t kMaxJournalBytes = 4u << 20;

void WebHost::Note(const std::string& line) {
    if (journal_.size() > kMaxJournalBytes) return;
    if (game_->ticks > journalTicks_) journal_ += "tick " + std::to_string(game_->ticks - journalTicks_) + "\n";
    journalTicks_ = game_->ticks;
    questionAt_ = journal_.size();
    journal_ += line + "\n";
}

std::string WebHost::Journal() const {
    std::string j = journal_;
    if (game_ && game_->ticks > journalTicks_) j += "tick " + std::to_string(game_->ticks - journalTicks_) + "\n";
    return j;
}

void WebHost::Handle(const Event& e) {
    Game& g = *game_;
    switch (e.type) {
    case page::kKeyDown:
        skipRelease_ = false;
        Note("down " + std::to_string(e.a));
        flow::KeyDown(g, e.a);  // a held key's repeats are presses too
        break;
    case page::kKeyUp:
        if (skipRelease_) {
            skipRelease_ = false;
            break;
        }
        Note("up " + std::to_string(e.a));
        flow::KeyUp(g);
        break;
    case page::kPointerDown:
        Note("click");
        flow::MouseDown(g);
        break;
    default: break;
    }
}

void WebHost::Run(Game& game) {
    game_ = &game;
    Game& g = game;
    Note("date " + DateText(Today()));
    ShowGame();
    TickClock clock(static_cast<std::int64_t>(kTickMs) * 1'000'000);
    int timer = 0;
    bool paused = false;
    // The beat starts afresh: the running timer's first tick one period from now.
    auto restart = [&] {
        timer = g.RunningTimer();
        waited_ = false;
        if (timer != 0 && !paused) clock.Start(NowNs());
        else clock.Stop();
    };
    auto pause = [&](bool on) {
        paused = on;
        SetPaused(on);
        restart();
        const Rect whole{0, 0, kClientWidth, kClientHeight};
        if (on) Show(pause_card::Draw(g.Shown(), 1, PlaysByTouch() != 0, g.text), whole);
        else Show(g.Shown(), whole);
    };
    restart();
    while (!g.Ended()) {
        WaitFrame();
        Event e;
        while (!g.Ended() && NextEvent(e)) {
            if (paused) {
                switch (WhenPaused(e)) {
                case Paused::Resume: pause(false); break;
                case Paused::Tell:
                    Handle(e);
                    // Whatever the game began meanwhile waits for the resume too.
                    if (!g.Ended()) pause(true);
                    break;
                case Paused::Nothing: break;
                }
                continue;
            }
            if (e.type == page::kPause) {
                if (e.a != page::kResume) pause(true);
                continue;
            }
            Handle(e);
            // A timer started from an event fires one period after it
            // started; the question's wait is owed nothing.
            if (g.RunningTimer() != timer || waited_) restart();
        }
        while (!g.Ended() && clock.Due(NowNs())) {
            flow::Tick(g);
            clock.Ticked(NowNs());
            // A hand-over keeps the beat; the stop sting's wait is owed nothing.
            if (waited_) restart();
            else if ((timer = g.RunningTimer()) == 0) clock.Stop();
        }
        if (!paused) ShowGame();
    }
}

// As on the desktop: a press resumes (P, the pause button, a key, a click,
// a tap) and reaches the game no more than its release; Escape still asks
// the question; releases of keys held from before reach the game; looking
// away again does nothing.
WebHost::Paused WebHost::WhenPaused(const Event& e) {
    switch (e.type) {
    case page::kPause: return e.a == page::kLookedAway ? Paused::Nothing : Paused::Resume;
    case page::kKeyDown:
        if (e.b != 0) return Paused::Nothing;  // a key held from before
        if (e.a == page::kEscape) return Paused::Tell;
        keptReleases_.insert(e.a);
        return Paused::Resume;
    case page::kKeyUp: return Paused::Tell;
    case page::kPointerDown: return Paused::Resume;
    default: return Paused::Nothing;
    }
}

bool WebHost::AskQuit() {
    if (!game_) return false;
    Game& g = *game_;
    QuitDialog dialog;
    dialog.Layout(kClientWidth, kClientHeight);
    auto draw = [&] {
        Picture frame = g.Shown();
        dialog.Draw(frame, g.text);
        Show(frame, dialog.Box());
    };
    ShowGame();
    draw();
    SetAsking(1);
    DialogAnswer answer = DialogAnswer::None;
    while (answer == DialogAnswer::None) {
        WaitFrame();
        Event e;
        while (answer == DialogAnswer::None && NextEvent(e)) {
            const DialogButton focus = dialog.Focus();
            switch (e.type) {
            case page::kKeyDown: answer = dialog.Press(DialogKeyOf(e.a), e.b != 0); break;
            case page::kPointerDown: dialog.MouseDown(e.a, e.b); break;
            case page::kPointerUp: answer = dialog.MouseUp(e.a, e.b); break;
            default: break;
            }
            if (answer == DialogAnswer::None && dialog.Focus() != focus) draw();
        }
    }
    SetAsking(0);
    // The game's picture again, without the box.
    Show(g.Shown(), dialog.Box());
    waited_ = true;
    if (journal_.size() <= kMaxJournalBytes) {
        journal_.insert(questionAt_, answer == DialogAnswer::Yes ? "answer yes\n" : "answer no\n");
    }
    return answer == DialogAnswer::Yes;
}
