#pragma once
#include <climits>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "platform/headless/headless_host.h"
#include "platform/loop/helps.h"
#include "shell/game.h"

// Runs the game with the headless host from a script of commands, one per
// line, acting on each before reading the next.
class Replay {
public:
    // A script line is a command of a few words. One `tick` runs at most
    // half an hour of play (at 50 ticks a second); a whole game takes a few
    // thousand, so a larger count is a slip that would run for hours.
    static constexpr std::size_t kMaxLineBytes = 4096;
    static constexpr long kMaxTicks = 90000;


    Replay(Pictures pictures, TextRasterizer& text, std::ostream& out);

    // Runs commands to the end of `in`. Returns the runner's exit status:
    // 0 at the end of the input, 2 after a bad line, an input that is not
    // lines of text or a failed write (reported on `err`).
    int Run(std::istream& in, std::ostream& err);
    // One command; returns an error text, or "" when it was done.
    std::string Execute(const std::string& line);

    // Where `frame` and `off` put a picture: a PNG file by default. The
    // fuzzer sends them nowhere, and caps the ticks of a whole script.
    std::function<void(const Picture&, const std::string& file)> savePicture;
    long ticksLeft = LONG_MAX;

    Game& game() { return *game_; }
    HeadlessHost& host() { return host_; }

private:
    // No time passes here: a question is answered as the script said, and
    // the stop sting ends as it starts.
    void Settle();

    std::ostream& out_;
    HeadlessHost host_;
    std::unique_ptr<Game> game_;
    helps::Turbo turbo_;  // `turbo on`: held Space and Return mashed before each dive tick
};
