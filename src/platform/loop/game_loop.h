#pragma once
#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "platform/dialog/quit_dialog.h"
#include "platform/loop/helps.h"
#include "platform/loop/tick_clock.h"
#include "shell/host.h"
#include "shell/picture.h"

class Game;

// What one of a windowed host's events says to the loop, once the host has
// done its own part with it (fullscreen, mute, a repaint of the window).
struct LoopInput {
    enum Kind {
        Press,       // a key, a pad's button or a click, for the game; it resumes a paused game
        Release,     // of `id`, for the game, paused or not
        Ask,         // Escape, the pad's Start, the close button, SIGINT: for the game even paused
        Resized,     // the window's client area changed size: for the game even paused
        Pause,       // P, the pad's Back, the page's button: pause, or resume a paused game
        Resume,      // resume a paused game, if paused
        LookedAway,  // the focus lost, the window minimised or hidden, the tab hidden: pause
        Redraw,      // the window was uncovered
        End,         // SIGTERM or SIGHUP: the game ends at once, whatever it waits for
        Turbo,       // T, the pad's right shoulder, the page's button: 連射 on or off
        Slow,        // S, the pad's left shoulder, the page's button: ゆっくり on or off
        Nothing,     // nothing for the game; it may still say something to the question
    };
    Kind kind = Nothing;
    int id = 0;           // Press, Release: which key or button (0: none whose release matters)
    bool repeat = false;  // Press: a held key's repeat, which resumes nothing
    int gameKey = 0;      // Press, Release: the game's Space or Return (連射 mashes them), else 0
    // What it says to the quit question while that is open.
    enum class Mouse { None, Down, Up };
    DialogKey key = DialogKey::Other;
    bool keyed = false;   // `key` (with `repeat`) is pressed
    Mouse mouse = Mouse::None;  // the left button, at x, y in game pixels
    int x = 0, y = 0;
    bool answersYes = false;  // Ctrl+C again while asked
};

// The one loop of both windowed hosts, the desktop's and the page's. It
// owns the running stage's clock (tick_clock.h: due ticks, catching up,
// nothing owed for a hold or a pause), the host's pause (a press resumes,
// and neither it nor its release reaches the game), the quit question
// (drawn over the game's frame, answered by the events that come) and the
// stop sting's hold (to the sound's end, kLongestStingSeconds at most).
// Ticks act; only the last of the ticks due in a pass draws its frame, and
// the frame is shown once, after them. It keeps the helps (helps.h): 連射's
// release and press before each dive tick, ゆっくり's slower dive clock.
class GameLoop {
public:
    // No sting holds the game longer, whatever a sound file claims: the
    // stop sting lasts 0.9 s, and a sound put in its place must not freeze
    // the game.
    static constexpr double kLongestStingSeconds = 2.0;
    // How often a host without a word from its sound device looks whether the sting still plays.
    static constexpr std::int64_t kStingLookNs = 10'000'000;
    // A player mashing Return to rise who touches Escape would answer the
    // question's default はい at once: for this long after it opens, Return
    // (the pad's A) answers nothing, nor ever a key already down then.
    static constexpr std::int64_t kQuestionDeafNs = 300'000'000;

    // What the host does for the loop.
    struct Callbacks {
        std::function<std::int64_t()> now;  // nanoseconds on a steady clock
        // Hands every event come since the last pass to Take, in order.
        std::function<void(GameLoop&)> takeEvents;
        // What changed of the game's frame; `all`: the whole of it anew.
        std::function<void(bool all)> showGame;
        std::function<void()> showPauseCard;  // the last frame dimmed, with how to go on
        // `picture` is the window's client area; only `part` of it changed.
        std::function<void(const Picture& picture, Rect part)> show;
        std::function<void(bool on)> paused;  // the sound holds or goes on
        // The stop sting just asked for: its length as the host knows it,
        // and whether it still plays (true for a host that cannot tell).
        std::function<double()> soundSeconds;
        std::function<bool()> soundPlays;
        std::function<void(bool on)> asking;     // may be empty
        std::function<void(bool yes)> answered;  // may be empty
        // 連射's release and press of `key` for the game; empty: the loop tells the game itself.
        std::function<void(int key)> mash;
        std::function<void(bool turbo, bool slow)> helps;  // toggled: the marks to show; may be empty
    };

    GameLoop(Game& game, Callbacks callbacks);

    // One pass: the events, the ticks due, the sting's end, then the frame.
    void Pass();
    bool Ended() const;
    // When the next pass has something to do (a tick, a look at the sting);
    // -1: not before an event.
    std::int64_t Wake() const;
    bool Paused() const { return paused_; }
    bool TurboOn() const { return turbo_.On(); }
    bool SlowOn() const { return slow_; }

    // An event, from takeEvents. `tell` tells the game of it: it may run
    // after the sting, so it holds its own copy of what it needs.
    void Take(const LoopInput& in, std::function<void()> tell);

private:
    void Tell(const std::function<void()>& tell);
    void SetPaused(bool on);
    void Restart();
    void Ask(const LoopInput& in);
    void StartSting();
    void EndSting();
    void DrawQuestion(Rect changed);
    void Show();  // the frame, if something changed it
    void ToggleHelp(LoopInput::Kind which);
    void Mash();

    Game& g_;
    Callbacks cb_;
    TickClock clock_;
    int timer_ = 0;
    bool paused_ = false;
    std::set<int> kept_;  // releases of presses that resumed a pause
    std::set<int> down_;  // keys and buttons down now, by id
    helps::Turbo turbo_;
    bool slow_ = false;
    // The question, while open.
    bool asking_ = false;
    QuitDialog dialog_;
    std::int64_t askedAt_ = 0;
    std::set<int> stale_;  // down when it opened: they and their repeats answer nothing
    bool resized_ = false;  // told to the game once answered
    // The sting, while it holds.
    bool stinging_ = false;
    std::int64_t stingEnd_ = 0;
    std::vector<std::function<void()>> afterSting_;  // events that came meanwhile
    // What the pass shows at its end.
    bool showGame_ = false, showAll_ = false;
};
