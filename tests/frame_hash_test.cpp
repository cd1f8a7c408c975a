// Every frame of two whole scripted games, held against the hashes they had
// when they were last looked at. Faster drawing must not change a pixel; a
// change meant to alter what players see updates the table below from the
// failure message.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/headless/mashing_player.h"
#include "support.h"

namespace {

constexpr int kCheckEvery = 250;  // ticks between two checkpoints

// A 64-bit hash of the pictures seen so far, in four lanes for speed.
class FrameHash {
public:
    void Add(const Picture& p) {
        const auto& px = p.Pixels();
        Mix(static_cast<std::uint64_t>(p.Width()) << 32 | static_cast<std::uint32_t>(p.Height()));
        std::size_t i = 0;
        for (; i + 8 <= px.size(); i += 8) {
            for (int k = 0; k < 4; ++k) {
                std::uint64_t w;
                std::memcpy(&w, &px[i + 2 * k], 8);
                lane_[k] = (lane_[k] ^ w) * kPrime;
            }
        }
        for (; i < px.size(); ++i) Mix(px[i]);
    }
    std::uint64_t Value() const {
        std::uint64_t h = 0;
        for (std::uint64_t l : lane_) h = (h ^ l) * kPrime;
        return h;
    }

private:
    static constexpr std::uint64_t kPrime = 0x100000001b3ULL;
    void Mix(std::uint64_t w) { lane_[0] = (lane_[0] ^ w) * kPrime; }
    std::uint64_t lane_[4] = {0xcbf29ce484222325ULL, 1, 2, 3};
};

// What the player sees after each tick, and the picture the next frame is
// drawn over; one hash value per checkpoint.
class Recorder {
public:
    explicit Recorder(test::Run& run) : run_(run) {}

    void Tick() {
        run_.Do("tick");
        Game& g = run_.game();
        hash_.Add(g.Shown());
        hash_.Add(g.off.pic);
        if (g.ticks % kCheckEvery == 0) checkpoints_.push_back(hash_.Value());
    }
    std::vector<std::uint64_t> Finish() {
        checkpoints_.push_back(hash_.Value());
        return checkpoints_;
    }

private:
    test::Run& run_;
    FrameHash hash_;
    std::vector<std::uint64_t> checkpoints_;
};

std::string Table(const std::vector<std::uint64_t>& hashes) {
    std::string out;
    for (std::size_t i = 0; i < hashes.size(); ++i) {
        char word[32];
        std::snprintf(word, sizeof word, "0x%016llxULL,%s", static_cast<unsigned long long>(hashes[i]),
                      i % 3 == 2 ? "\n" : " ");
        out += word;
    }
    return out;
}

void ExpectSameFrames(const std::vector<std::uint64_t>& got, const std::vector<std::uint64_t>& want) {
    for (std::size_t i = 0; i < want.size() && i < got.size(); ++i) {
        if (got[i] != want[i]) {
            ADD_FAILURE() << "frames differ within ticks " << i * kCheckEvery << " to "
                          << (i + 1) * kCheckEvery << "; if the change is meant, the new table is:\n"
                          << Table(got);
            return;
        }
    }
    EXPECT_EQ(got.size(), want.size()) << "the game ran a different length; new table:\n" << Table(got);
}

}  // namespace

// Won by mashing: opening, intro, the whole dive with its hints, the ending
// and the cast roll; in a larger window, then one that cuts the picture.
TEST(FrameHash, WonGameShowsTheSameFrames) {
    test::Run run;
    Game& g = run.game();
    run.Do("date 12-14-2026");
    Recorder rec(run);
    MashingPlayer player;
    for (int t = 0; t < 20000 && !g.Ended(); ++t) {
        if (t == 700) run.Do("resize 820 600");
        if (t == 1800) run.Do("resize 600 420");
        if (g.Runs(Timer1)) run.Do(player.Act(g.state));
        rec.Tick();
    }
    ASSERT_TRUE(g.Ended());
    ExpectSameFrames(rec.Finish(), {
        0xe093547766fa39c3ULL, 0x4a7bdf905115fb9cULL, 0x6e559eedadef9291ULL,
        0x07c44f22a1fb4ee6ULL, 0x0923fb915b72be8aULL, 0x7305c0bacd959b64ULL,
        0xa0cfdf8727e382f3ULL, 0x0f98d71ef88612acULL, 0x545b3bef1d9e9e00ULL,
        0x40c01cedcc7c42e9ULL, 0x763259ed904f8d70ULL, 0x9bd075d22df953ebULL,
        0x28b7c48ccb70d6f6ULL, 0x09c13cbaff559397ULL, 0xab25d9a75de2c176ULL,
    });
}

// Left to drift: fetched by the boat, the game-over screen, Return and a new
// opening, with the quit question asked and declined on the way.
TEST(FrameHash, LostGameShowsTheSameFrames) {
    test::Run run;
    Game& g = run.game();
    run.Do("date 12-14-2026\nresize 700 500");
    Recorder rec(run);
    for (int t = 0; t < 5000 && !g.Runs(Timer5); ++t) {
        if (t == 900) run.Do("answer no\ndown escape\nup escape");
        rec.Tick();
    }
    ASSERT_TRUE(g.Runs(Timer5));
    for (int t = 0; t < 40; ++t) rec.Tick();
    run.Do("down return\nup return");
    for (int t = 0; t < 300; ++t) rec.Tick();
    ExpectSameFrames(rec.Finish(), {
        0x270ca42bcfeb0e54ULL, 0x2f7f0240f4c62cf5ULL, 0x07341d2e1799ac5aULL,
        0x679020f19ba9e843ULL, 0x8056155f39b62834ULL, 0x0bccbdce985309f8ULL,
    });
}
