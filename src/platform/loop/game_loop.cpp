#include "platform/loop/game_loop.h"

#include <algorithm>
#include <utility>

#include "flow/flow.h"
#include "shell/game.h"

GameLoop::GameLoop(Game& game, Callbacks callbacks)
    : g_(game), cb_(std::move(callbacks)), clock_(helps::PeriodNs(0, false)) {
    showGame_ = showAll_ = true;
    Restart();
}

bool GameLoop::Ended() const { return g_.Ended(); }

std::int64_t GameLoop::Wake() const {
    if (Ended()) return -1;
    if (stinging_) return std::min(stingEnd_, cb_.now() + kStingLookNs);
    return clock_.Running() ? clock_.Deadline() : -1;
}

// The beat starts afresh: the running timer's first tick one period from
// now. Nothing is owed for what held it, however short.
void GameLoop::Restart() {
    timer_ = g_.RunningTimer();
    clock_.SetPeriod(helps::PeriodNs(timer_, slow_));
    if (timer_ != 0 && !paused_ && !asking_ && !stinging_) clock_.Start(cb_.now());
    else clock_.Stop();
}

void GameLoop::SetPaused(bool on) {
    paused_ = on;
    cb_.paused(on);
    Restart();
    showGame_ = true;
    showAll_ = !on;
}

void GameLoop::Pass() {
    if (Ended()) return;
    cb_.takeEvents(*this);
    auto stingOver = [this] { return stinging_ && (cb_.now() >= stingEnd_ || !cb_.soundPlays()); };
    if (stingOver()) {
        // What the hold had to show (an uncovered window) is shown before
        // what follows it starts: the scene's music, the events it kept.
        Show();
        EndSting();
    }
    for (std::int64_t now; !Ended() && !paused_ && !asking_ && !stinging_ && clock_.Due(now = cb_.now());) {
        // Only the last of the ticks due draws its frame: the others' nobody would see.
        Mash();
        TickClock after = clock_;
        after.Ticked(now);
        flow::Tick(g_, !after.Due(now));
        // A hand-over to or from the dive changes the period from this tick on.
        clock_.SetPeriod(helps::PeriodNs(g_.RunningTimer(), slow_));
        // Before the frame is shown: showing it may take longer than a period.
        clock_.Ticked(cb_.now());
        showGame_ = true;
        if (g_.hold() == Hold::Sting) StartSting();
        // A hand-over keeps the beat.
        else if ((timer_ = g_.RunningTimer()) == 0) clock_.Stop();
    }
    if (stingOver()) {
        Show();
        EndSting();
    }
    Show();
}

void GameLoop::Show() {
    if (!showGame_) return;
    // The cast roll's last, all-black frame too is shown before the end.
    if (asking_) DrawQuestion(g_.TakeDamage());
    else if (paused_ && !Ended()) cb_.showPauseCard();
    else cb_.showGame(showAll_);
    showGame_ = showAll_ = false;
}

void GameLoop::StartSting() {
    stinging_ = true;
    clock_.Stop();
    const double seconds = std::clamp(cb_.soundSeconds(), 0.0, kLongestStingSeconds);
    stingEnd_ = cb_.now() + static_cast<std::int64_t>(seconds * 1e9);
}

void GameLoop::EndSting() {
    stinging_ = false;
    flow::StingEnded(g_);
    showGame_ = true;
    Restart();
    // What the events said meanwhile, in their order.
    std::vector<std::function<void()>> waiting;
    waiting.swap(afterSting_);
    for (const auto& take : waiting) take();
}

void GameLoop::Take(const LoopInput& in, std::function<void()> tell) {
    if (Ended()) return;
    if (in.kind == LoopInput::End) {
        tell();
        return;
    }
    if (in.kind == LoopInput::Redraw) {
        showGame_ = true;
        return;
    }
    if (in.kind == LoopInput::Turbo || in.kind == LoopInput::Slow) {
        ToggleHelp(in.kind);
        return;
    }
    if (in.kind == LoopInput::Release) {
        down_.erase(in.id);
        stale_.erase(in.id);
        turbo_.Up(in.gameKey);
    } else if ((in.kind == LoopInput::Press || in.kind == LoopInput::Ask) && in.id != 0) {
        down_.insert(in.id);
    }
    if (stinging_) {
        afterSting_.push_back([this, in, tell = std::move(tell)] { Take(in, tell); });
        return;
    }
    // The release of a press that resumed: the game saw no press.
    if (in.kind == LoopInput::Release && kept_.erase(in.id)) return;
    if (asking_) {
        Ask(in);
        return;
    }
    if (paused_) {
        switch (in.kind) {
        case LoopInput::Press:
            if (in.repeat) return;  // a key held from before
            if (in.id != 0) kept_.insert(in.id);
            SetPaused(false);
            return;
        case LoopInput::Pause:
        case LoopInput::Resume: SetPaused(false); return;
        // Whatever the game begins meanwhile waits for the resume too.
        case LoopInput::Ask:
            if (in.repeat) return;
            Tell(tell);
            return;
        case LoopInput::Release:
        case LoopInput::Resized: Tell(tell); return;
        default: return;  // looking away again does nothing
        }
    }
    switch (in.kind) {
    case LoopInput::Pause:
    case LoopInput::LookedAway: SetPaused(true); return;
    case LoopInput::Press:
        if (turbo_.Swallows(in.gameKey, in.repeat)) return;
        Tell(tell);
        turbo_.Down(in.gameKey);
        return;
    case LoopInput::Release:
    case LoopInput::Ask:
    case LoopInput::Resized: Tell(tell); return;
    default: return;
    }
}

void GameLoop::Tell(const std::function<void()>& tell) {
    tell();
    if (Ended()) return;
    // What the input changed or uncovered.
    showGame_ = true;
    if (g_.hold() == Hold::Question) {
        asking_ = true;
        askedAt_ = cb_.now();
        stale_ = down_;
        dialog_ = QuitDialog{};
        clock_.Stop();
        if (cb_.asking) cb_.asking(true);
        return;
    }
    // A timer started from an event fires one period after it started.
    if (g_.RunningTimer() != timer_) Restart();
}

void GameLoop::Ask(const LoopInput& in) {
    const DialogButton focus = dialog_.Focus();
    const bool deaf = stale_.count(in.id) != 0 ||
                      (in.key == DialogKey::Return && cb_.now() - askedAt_ < kQuestionDeafNs);
    DialogAnswer answer = DialogAnswer::None;
    if (in.answersYes) answer = DialogAnswer::Yes;
    else if (in.keyed && deaf) answer = DialogAnswer::None;
    else if (in.keyed) answer = dialog_.Press(in.key, in.repeat);
    else if (in.mouse == LoopInput::Mouse::Down) dialog_.MouseDown(in.x, in.y);
    else if (in.mouse == LoopInput::Mouse::Up) answer = dialog_.MouseUp(in.x, in.y);
    if (in.kind == LoopInput::Resized) resized_ = true;
    if (answer == DialogAnswer::None) {
        if (in.kind == LoopInput::Resized || dialog_.Focus() != focus) showGame_ = true;
        return;
    }
    const bool yes = answer == DialogAnswer::Yes;
    asking_ = false;
    if (cb_.asking) cb_.asking(false);
    if (cb_.answered) cb_.answered(yes);
    // The game's picture again, without the box.
    cb_.show(g_.Shown(), Union(dialog_.Box(), g_.TakeDamage()));
    flow::Answer(g_, yes);
    if (Ended()) return;
    if (resized_) flow::Resize(g_);
    resized_ = false;
    showGame_ = true;  // the pause card again, if paused
    Restart();
}

// The box over what the window showed, or over black once it was resized;
// only the box is new unless the window changed.
void GameLoop::DrawQuestion(Rect changed) {
    const WindowMetrics m = g_.host.Window();
    dialog_.Layout(m.clientWidth, m.clientHeight);
    const Picture& shown = g_.Shown();
    Picture frame = shown.Width() == m.clientWidth && shown.Height() == m.clientHeight
                        ? shown
                        : Picture(m.clientWidth, m.clientHeight);
    dialog_.Draw(frame, g_.text);
    cb_.show(frame, Union(changed, dialog_.Box()));
}

void GameLoop::ToggleHelp(LoopInput::Kind which) {
    if (which == LoopInput::Turbo) {
        turbo_.Toggle();
    } else {
        slow_ = !slow_;
        // The dive's next tick one new period from now.
        if (clock_.Running() && g_.stage() == Stage::Dive) Restart();
    }
    if (cb_.helps) cb_.helps(turbo_.On(), slow_);
    showGame_ = true;
}

void GameLoop::Mash() {
    const int key = turbo_.Pulse();
    if (key == 0 || g_.stage() != Stage::Dive) return;
    if (cb_.mash) {
        cb_.mash(key);
    } else {
        flow::KeyUp(g_);
        flow::KeyDown(g_, key);
    }
}
