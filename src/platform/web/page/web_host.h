#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "shell/game.h"

// The host in a web page: the canvas, Web Audio and the page's keys and
// clicks (web/page/page.js). The browser's handlers only queue events; this
// loop, woken by requestAnimationFrame, hands them to the game and fires the
// running timer by the windowed hosts' one rule (platform/loop/tick_clock.h);
// it pauses as the desktop does, on the page's asking. Waiting calls (the quit question, a
// sound played to its end) wait inside the loop through Asyncify.
class WebHost : public Host {
public:
    static constexpr int kClientWidth = 650, kClientHeight = 480;

    explicit WebHost(TextRasterizer& text) : text_(text) {}

    WindowMetrics Window() override;
    void PlaceWindow(int, int, int, int) override {}  // the page places the canvas
    void Play(std::string_view name, PlayMode mode) override;
    bool AskQuit() override;
    Date Today() override;
    TextRasterizer& Text() override { return text_; }

    // The start card, until a key, a click or a tap lets the page make sound.
    void StartCard(TextCache& text);
    // Runs the game until it ends.
    void Run(Game& game);

    // What the player did so far as a runner's script, with the ticks
    // between: the same game replays in zelpha-replay, frame for frame.
    std::string Journal() const;
    const Game* game() const { return game_; }

private:
    struct Event {
        int type = 0, a = 0, b = 0;
    };
    bool NextEvent(Event& e);
    void Handle(const Event& e);
    enum class Paused { Resume, Tell, Nothing };
    Paused WhenPaused(const Event& e);
    void ShowGame();
    void Show(const Picture& picture, Rect part);

    void Note(const std::string& line);

    TextRasterizer& text_;
    std::string journal_;
    long journalTicks_ = 0;   // the ticks the journal has told of
    std::size_t questionAt_ = 0;  // where the event that asks the question is told
    Game* game_ = nullptr;
    std::vector<std::uint32_t> rgba_ = std::vector<std::uint32_t>(kClientWidth * kClientHeight);
    bool waited_ = false;  // a question or a sound held the loop: no ticks are owed for it
    bool skipRelease_ = false;  // the key that closed the start card is not the game's
    std::set<int> keptReleases_;  // of keys whose press resumed a pause
};
