#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/loop/game_loop.h"
#include "shell/game.h"

// The host in a web page: the canvas, Web Audio and the page's keys and
// clicks (page.js, joined from web/page/page/). The browser's handlers only
// queue events; at each of the browser's frames the one loop (platform/loop/game_loop.h)
// takes them, runs the ticks due and shows the last frame. It pauses as the
// desktop does, on the page's asking. Nothing here ever waits.
class WebHost : public Host {
public:
    static constexpr int kClientWidth = 650, kClientHeight = 480;

    explicit WebHost(TextRasterizer& text) : text_(text) {}

    WindowMetrics Window() override;
    void PlaceWindow(int, int, int, int) override {}  // the page places the canvas
    void Play(std::string_view name, PlayMode mode) override;
    Date Today() override;
    TextRasterizer& Text() override { return text_; }

    // The start card, until a key, a click or a tap lets the page make sound.
    void ShowStartCard(TextCache& text);
    // At each of the browser's frames: the start card's wait, then the
    // game started and its loop's pass. False once the game has ended.
    bool Frame(Game& game);

    // What the player did so far as a runner's script, with the ticks
    // between: the same game replays in zelpha-replay, frame for frame.
    std::string Journal() const;
    const Game* game() const { return game_; }

private:
    struct Event {
        int type = 0, a = 0, b = 0;
    };
    bool NextEvent(Event& e);
    bool StartCardClosed();
    void Begin(Game& game);
    void TakeEvents(GameLoop& loop);
    void Handle(const Event& e);
    void ShowGame();
    void Show(const Picture& picture, Rect part);

    void Note(const std::string& line);

    TextRasterizer& text_;
    std::string journal_;
    long journalTicks_ = 0;   // the ticks the journal has told of
    std::size_t questionAt_ = 0;  // where the event that asks the question is told
    Game* game_ = nullptr;
    std::unique_ptr<GameLoop> loop_;
    std::vector<std::uint32_t> rgba_ = std::vector<std::uint32_t>(kClientWidth * kClientHeight);
    double soundSeconds_ = 0;   // of the sound started last
    bool skipRelease_ = false;  // the key that closed the start card is not the game's
    bool turbo_ = false, slow_ = false;  // the helps on, whose marks show
    Rect marked_{};  // where the marks showed last
};
