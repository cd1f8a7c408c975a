#include "platform/web/page/web_host.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "flow/flow.h"
#include "platform/dialog/quit_dialog.h"
#include "platform/media/local_date.h"

namespace {

// The events host.js queues, as (type, a, b).
enum EventType { kNone, kKeyDown, kKeyUp, kMouseDown, kMouseUp };
// host.js gives Space, Return and Escape the game's codes and every other
// key 0x10000 plus the browser's key code.
constexpr int kOtherKey = 0x10000;

// At most this many ticks catch up in one frame; a longer gap (a hidden
// tab, a stall) resumes the game instead of racing it.
constexpr int kMaxCatchUpTicks = 4;

// 0xRRGGBB to the canvas's bytes R, G, B, A in memory.
void ToCanvas(const Colour* from, std::uint32_t* to, int w) {
    for (int x = 0; x < w; ++x) {
        const Colour c = from[x];
        to[x] = 0xFF000000u | (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF);
    }
}

DialogKey DialogKeyOf(int code) {
    switch (code) {
    case kKeyReturn: return DialogKey::Return;
    case kKeyEscape: return DialogKey::Escape;
    case kOtherKey + 37: return DialogKey::Left;
    case kOtherKey + 39: return DialogKey::Right;
    case kOtherKey + 9: return DialogKey::Tab;
    case kOtherKey + 89: return DialogKey::Y;
    case kOtherKey + 78: return DialogKey::N;
    default: return DialogKey::Other;
    }
}

}  // namespace

// Each resolves at the browser's next frame, with its time in milliseconds.
EM_ASYNC_JS(double, WaitFrame, (), { return await ZelphaPage.nextFrame(); });
// Resolves when the sound playing now ends, or after `seconds` at most.
EM_ASYNC_JS(void, WaitSound, (double seconds), { await ZelphaPage.soundEnded(seconds); });
// The start card's events wait until the page's sounds are ready.
EM_JS(int, TakeEvent, (int* out, int starting), { return ZelphaPage.takeEvent(out, starting); });
EM_JS(void, PutPixels, (const void* rgba, int width, int height, int x, int y, int w, int h), {
    ZelphaPage.putPixels(rgba, width, height, x, y, w, h);
});
// Pads answer the question with other keys than they play with.
EM_JS(void, SetAsking, (int asking), { ZelphaPage.asking = asking !== 0; });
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
    int out[3] = {0, 0, 0};
    e.type = TakeEvent(out, game_ == nullptr);
    e.a = out[0];
    e.b = out[1];
    return e.type != kNone;
}

void WebHost::Play(std::string_view name, PlayMode mode) {
    // "\Z_stop.wav": the game names its sounds by a path; the page keeps them by file name.
    const std::size_t slash = name.find_last_of("\\/");
    const std::string file(slash == std::string_view::npos ? name : name.substr(slash + 1));
    const double seconds = PlaySound(file.c_str(), mode == PlayMode::Loop);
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
    centred("スペースキーで泳ぎ、リターンキーで浮上。", 230, kWhite);
    centred("キーを押すか、クリックしてください。", 300, kRed);
    Show(card, Rect{0, 0, kClientWidth, kClientHeight});
    for (;;) {
        WaitFrame();
        Event e;
        while (NextEvent(e)) {
            if (e.type == kKeyDown || e.type == kMouseDown) {
                skipRelease_ = e.type == kKeyDown;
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
    case kKeyDown:
        skipRelease_ = false;
        Note("down " + std::to_string(e.a));
        flow::KeyDown(g, e.a);  // a held key's repeats are presses too
        break;
    case kKeyUp:
        if (skipRelease_) {
            skipRelease_ = false;
            break;
        }
        Note("up " + std::to_string(e.a));
        flow::KeyUp(g);
        break;
    case kMouseDown:
        Note("click");
        flow::MouseDown(g);
        break;
    default: break;
    }
}

void WebHost::Run(Game& game) {
    game_ = &game;
    Game& g = game;
    const Date d = Today();
    char date[32];
    std::snprintf(date, sizeof date, "date %02d-%02d-%04d", d.month % 100, d.day % 100, d.year % 10000);
    Note(date);
    ShowGame();
    double last = WaitFrame();
    double owed = 0;  // milliseconds of ticks not fired yet
    int timer = g.RunningTimer();
    while (!g.Ended()) {
        const double now = WaitFrame();
        // The question or a sound held the loop since the last frame: no
        // ticks are owed for that time, as no clock ran.
        if (waited_) {
            waited_ = false;
            last = now;
        }
        Event e;
        while (!g.Ended() && NextEvent(e)) {
            Handle(e);
            // A timer started from an event fires one period after it started.
            if (g.RunningTimer() != timer) {
                timer = g.RunningTimer();
                owed = 0;
            }
        }
        if (timer != 0 && !waited_) {
            owed += now - last;
            if (owed > kMaxCatchUpTicks * kTickMs) owed = kTickMs;
            while (owed >= kTickMs && !g.Ended() && !waited_) {
                owed -= kTickMs;
                flow::Tick(g);
                if (g.RunningTimer() != timer) {
                    timer = g.RunningTimer();
                    owed = 0;
                    break;
                }
            }
        }
        last = now;
        ShowGame();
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
            case kKeyDown: answer = dialog.Press(DialogKeyOf(e.a), e.b != 0); break;
            case kMouseDown: dialog.MouseDown(e.a, e.b); break;
            case kMouseUp: answer = dialog.MouseUp(e.a, e.b); break;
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
