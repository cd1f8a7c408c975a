#include "platform/web/page/web_host.h"

#include <emscripten.h>

#include <algorithm>
#include <memory>
#include <string>

#include "flow/flow.h"
#include "platform/loop/help_marks.h"
#include "platform/dialog/quit_dialog.h"
#include "platform/loop/pause_card.h"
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

EM_JS(int, TakeEvent, (int* out), { return ZelphaPage.takeEvent(out); });
EM_JS(void, PutPixels, (const void* rgba, int width, int height, int x, int y, int w, int h), {
    ZelphaPage.putPixels(rgba, width, height, x, y, w, h);
});
// Pads answer the question with other keys than they play with.
EM_JS(void, SetAsking, (int asking), { ZelphaPage.asking = asking !== 0; });
// The page's pause button and sound follow the host's pause.
EM_JS(void, SetPaused, (int paused), { ZelphaPage.setPaused(paused !== 0); });
// Whether the sound started last still plays.
EM_JS(int, Sounding, (), { return ZelphaPage.sounding > 0 ? 1 : 0; });
EM_JS(void, SetHelps, (int turbo, int slow), { ZelphaPage.setHelps(turbo !== 0, slow !== 0); });
EM_JS(int, PlaysByTouch, (), { return ZelphaPage.touch ? 1 : 0; });
// A short buzz of the phone, where it has one.
EM_JS(void, Buzz, (), { ZelphaPage.buzz(); });
// The words the picture shows now (the start card, the pause card, the
// question), for assistive technology; "" once it shows none.
EM_JS(void, Tell, (const char* words), { ZelphaPage.tell(UTF8ToString(words)); });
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

// With a help on, its marks go over the window picture's bottom right corner,
// and where they were is shown again when they go.
void WebHost::ShowGame() {
    Game& g = *game_;
    Rect damage = g.TakeDamage();
    const help_marks::Marks marks = help_marks::Draw(turbo_, slow_, kClientWidth, kClientHeight, g.text);
    damage = Union(Union(damage, marked_), marks.area);
    marked_ = marks.area;
    const WindowView view = g.View();
    for (const WindowView::Piece& p : view.Split(damage)) {
        for (int y = p.area.y; y < p.area.y + p.area.h; ++y) {
            ToCanvas(p.from->Row(y - p.dy) + (p.area.x - p.dx), rgba_.data() + y * kClientWidth + p.area.x,
                     p.area.w);
        }
    }
    const Rect part = Intersect(damage, Rect{0, 0, kClientWidth, kClientHeight});
    const Rect area = Intersect(marks.area, Rect{0, 0, kClientWidth, kClientHeight});
    for (int y = area.y; y < area.y + area.h; ++y) {
        ToCanvas(marks.picture.Row(y - marks.area.y) + (area.x - marks.area.x), rgba_.data() + y * kClientWidth + area.x,
                 area.w);
    }
    if (part.w > 0 && part.h > 0) PutPixels(rgba_.data(), kClientWidth, kClientHeight, part.x, part.y, part.w, part.h);
}

bool WebHost::NextEvent(Event& e) {
    int out[page::kBufferInts] = {};
    e.type = TakeEvent(out);
    e.a = out[page::kBufferA];
    e.b = out[page::kBufferB];
    return e.type != page::kNone;
}

void WebHost::Play(std::string_view name, PlayMode mode) {
    // "\\Z_stop.wav": the game names its sounds by a path; the page keeps them by file name.
    const std::size_t slash = name.find_last_of("\\/");
    const std::string file(slash == std::string_view::npos ? name : name.substr(slash + 1));
    soundSeconds_ = PlaySound(file.c_str(), mode == PlayMode::Loop);
    if (name == kOuchSound) Buzz();
}

void WebHost::ShowStartCard(TextCache& text) {
    Picture card(kClientWidth, kClientHeight, kBlack);
    const int px = PointsToPixels(18);
    auto centred = [&](const std::string& line, int y, Colour colour) {
        const TextBitmap& b = text.Get(Face::Mincho, px, line);
        BlendCoverage(card, (kClientWidth - b.width) / 2, y, b, colour);
    };
    const bool touch = PlaysByTouch() != 0;
    const char* const how = touch ? "左の「泳ぐ」で泳ぎ、右の「浮上」で浮上。" : "スペースキーで泳ぎ、リターンキーで浮上。";
    const char* const helps = touch ? "右上の「連射」と「ゆっくり」で手助け。" : "Tキーで連射、Sキーでゆっくり。";
    const char* const go = touch ? "タップしてください。" : "キーを押すか、クリックしてください。";
    centred("ZELPHAゲーム", 150, kWhite);
    centred(how, 230, kWhite);
    centred(helps, 260, kWhite);
    centred(go, 300, kRed);
    Show(card, Rect{0, 0, kClientWidth, kClientHeight});
    Tell((std::string(how) + helps + go).c_str());
}

bool WebHost::StartCardClosed() {
    Event e;
    while (NextEvent(e)) {
        if (e.type == page::kKeyDown || e.type == page::kPointerDown) {
            skipRelease_ = e.type == page::kKeyDown;
            while (NextEvent(e)) {}
            return true;
        }
    }
    return false;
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

bool WebHost::Frame(Game& game) {
    if (!loop_) {
        if (!StartCardClosed()) return true;
        Tell("");
        flow::Start(game);
        Begin(game);
    }
    loop_->Pass();
    return !loop_->Ended();
}

void WebHost::Begin(Game& game) {
    game_ = &game;
    Game& g = game;
    Note("date " + DateText(Today()));
    const Rect whole{0, 0, kClientWidth, kClientHeight};
    loop_ = std::make_unique<GameLoop>(g, GameLoop::Callbacks{
        .now = NowNs,
        .takeEvents = [this](GameLoop& loop) { TakeEvents(loop); },
        .showGame = [this, whole](bool all) {
            if (all) Show(game_->Shown(), whole);
            ShowGame();  // the marks, if any, over it
        },
        .showPauseCard = [this, whole] {
            const bool touch = PlaysByTouch() != 0;
            Show(pause_card::Draw(game_->Shown(), 1, touch, game_->text), whole);
            Tell((std::string(pause_card::kTitle) + "。" + (touch ? pause_card::kTap : pause_card::kPressKey)).c_str());
        },
        .show = [this](const Picture& picture, Rect part) { Show(picture, part); },
        .paused = [](bool on) {
            SetPaused(on);
            if (!on) Tell("");
        },
        .soundSeconds = [this] { return soundSeconds_; },
        .soundPlays = [] { return Sounding() != 0; },
        .asking = [](bool on) {
            SetAsking(on);
            Tell(on ? QuitDialog::kMessage : "");
        },
        .answered = [this](bool yes) {
            if (journal_.size() <= kMaxJournalBytes) journal_.insert(questionAt_, yes ? "answer yes\n" : "answer no\n");
        },
        // As the player's own taps, so the journal replays them.
        .mash = [this](int key) {
            Handle(Event{page::kKeyUp, key, 0});
            Handle(Event{page::kKeyDown, key, 0});
        },
        .helps = [this](bool turbo, bool slow) {
            turbo_ = turbo, slow_ = slow;
            SetHelps(turbo, slow);
        },
    });
}

// What each of the page's events says to the loop: as on the desktop, a
// press resumes a pause (P, the pause button, a key, a click, a tap) and
// Escape still asks the question.
void WebHost::TakeEvents(GameLoop& loop) {
    Event e;
    while (!loop.Ended() && NextEvent(e)) {
        LoopInput in;
        switch (e.type) {
        case page::kKeyDown:
            in.kind = e.a == page::kEscape ? LoopInput::Ask : LoopInput::Press;
            in.id = e.a;
            in.gameKey = helps::Turbo::Mashes(e.a) ? e.a : 0;
            in.repeat = e.b != 0;
            in.keyed = true;
            in.key = DialogKeyOf(e.a);
            break;
        case page::kKeyUp:
            in.kind = LoopInput::Release;
            in.id = e.a;
            in.gameKey = helps::Turbo::Mashes(e.a) ? e.a : 0;
            break;
        case page::kPointerDown:
        case page::kPointerUp:
            if (e.type == page::kPointerDown) in.kind = LoopInput::Press;
            in.mouse = e.type == page::kPointerDown ? LoopInput::Mouse::Down : LoopInput::Mouse::Up;
            in.x = e.a;
            in.y = e.b;
            break;
        case page::kPause:
            in.kind = e.a == page::kLookedAway ? LoopInput::LookedAway
                      : e.a == page::kResume   ? LoopInput::Resume
                                               : LoopInput::Pause;
            break;
        case page::kHelp: in.kind = e.a == page::kSlow ? LoopInput::Slow : LoopInput::Turbo; break;
        default: break;
        }
        loop.Take(in, [this, e] { Handle(e); });
    }
}
