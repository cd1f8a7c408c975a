// Plays a game's sound requests through the desktop's sound unit at the
// game's pace, so that what the device gets can be measured (run it with
// SDL_AUDIODRIVER=disk). Reads one request a line, "TICK MODE NAME" (MODE
// once, wait or loop, as the runner's `sounds` lists them); "TICK end"
// closes the device at that tick, as the game does when it ends. Prints the
// device's rate and channels, then for each request and the end the frames
// the device had been given by then: where the request begins in its
// output, since a request takes effect with the next buffer (or the one
// after, should the device be mixing one right then). Last, the frames
// given in all, to set the count against the output's length.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#include <SDL_mixer.h>

#include "platform/loop/game_loop.h"
#include "platform/sdl/sdl_sound.h"

namespace {

std::atomic<long> given{0};  // frames mixed for the device so far
int frameBytes = 4;

void Count(void*, Uint8*, int bytes) { given += bytes / frameBytes; }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: zelpha-play-sounds ASSETS_DIR < REQUESTS\n";
        return 2;
    }
    using Clock = std::chrono::steady_clock;
    auto sound = std::make_unique<SdlSound>(argv[1]);
    const Clock::time_point start = Clock::now();
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&rate, &format, &channels) || format != AUDIO_S16SYS) {
        std::cerr << "zelpha-play-sounds: no 16-bit sound device\n";
        return 1;
    }
    std::cout << "rate " << rate << " channels " << channels << std::endl;
    frameBytes = 2 * channels;
    Mix_SetPostMix(Count, nullptr);
    Clock::duration waited{};  // a waiting request holds the ticks back, as in the game
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        long tick = 0;
        std::string mode, name;
        if (!(in >> tick >> mode)) continue;
        in >> name;
        std::this_thread::sleep_until(start + waited + std::chrono::milliseconds(20 * tick));
        std::cout << given << ' ' << (mode == "end" ? "end" : name) << std::endl;
        if (mode == "end") break;
        const Clock::time_point before = Clock::now();
        sound->Play(name, mode == "wait" ? PlayMode::Wait : mode == "loop" ? PlayMode::Loop : PlayMode::Once);
        if (mode == "wait") {
            // As the game's loop holds for the sting: to its end, within its hold.
            const Clock::time_point end =
                before + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                             std::min(sound->HoldSeconds(), GameLoop::kLongestStingSeconds)));
            while (sound->StillPlays() && Clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            waited += Clock::now() - before;
        }
    }
    sound.reset();
    // The frames mixed before the count began, for the reader to add.
    std::cout << given << " total" << std::endl;
    return 0;
}
