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

#include "mashing_player.h"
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
    test::MashingPlayer player;
    for (int t = 0; t < 20000 && !g.Ended(); ++t) {
        if (t == 700) run.Do("resize 820 600");
        if (t == 1800) run.Do("resize 600 420");
        if (g.Runs(Timer1)) run.Do(player.Act(g.state));
        rec.Tick();
    }
    ASSERT_TRUE(g.Ended());
    ExpectSameFrames(rec.Finish(), {
        0xdffce9e2e08240baULL, 0x615c18ef115fecdeULL, 0xd18e12f93e04639fULL,
        0xecd2da6f586ab410ULL, 0xbd535840308fb70fULL, 0xa7b3d8136e9cefd9ULL,
        0x80c8cb09e21c4db6ULL, 0x17a777de18620093ULL, 0xca97bd1137e536a3ULL,
        0x1ae954897e2ed484ULL, 0xdeb466ecdc09412dULL, 0xccc519cf98b23f22ULL,
        0xd98f6c567453c91bULL, 0xe71d65035ddab7a6ULL, 0x06081e28c0244b03ULL,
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
        0x89e996dc0eb3dfd4ULL, 0x1ebb61491c82c018ULL, 0xb55d05e8ec85becdULL,
        0x0c3d815688c13246ULL, 0x2f58591b7233f0b4ULL, 0x1818805a55a2c046ULL,
    });
}
