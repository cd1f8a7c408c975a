#pragma once
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

// The desktop's one sound at a time, mixed by hand for the device. A request
// still cuts off what plays, but the old sound fades out over a few
// milliseconds while the new one starts, so a cut never steps. The game's
// sounds are mixed at their own rate and brought to the device's by a
// windowed-sinc filter, which leaves no images of them above their band.
//
// Play, Stop and the questions come from the game's thread, Render from
// the device's; a lock keeps them apart.
class SoundMixer {
public:
    using Samples = std::shared_ptr<const std::vector<float>>;  // mono, at kRate, in [-1, 1]

    static constexpr int kRate = 22050;  // the game's sound files
    // Short enough that nothing is heard late, long enough to lose the edge.
    static constexpr int kFadeFrames = kRate / 200;  // 5 ms
    // Input frames on each side of the filter's centre: 100 dB down from the
    // files' band edge on, at 2.9 ms of delay.
    static constexpr int kTaps = 64;

    explicit SoundMixer(int deviceRate);

    // Cuts off what plays and starts `sound` (nothing for null).
    void Play(Samples sound, bool loop);
    // Fades out what plays.
    void Stop();

    // Whether the last sound started still plays, not counting a fade.
    bool Playing() const;
    // Whether anything at all is still to be heard, fades and the filter's
    // tail included.
    bool Sounding() const;

    // The next `frames` mono frames at the device's rate.
    void Render(float* out, std::size_t frames);

private:
    struct Voice {
        Samples samples;
        std::size_t at = 0;
        bool loop = false;
        int fade = -1;  // frames into its fade-out; -1 while it plays on
    };
    float NextInput();
    void CutCurrent();

    const int deviceRate_;
    std::vector<float> kernel_;  // (kPhases + 1) rows of 2 * kTaps
    std::vector<float> history_;  // the last 2 * kTaps input frames, written twice
    std::size_t head_ = 0;       // the oldest of them
    long phase_ = 0;             // position between input frames, in 1/deviceRate_ of one
    int quiet_ = 2 * kTaps;      // input frames since the last that carried sound

    mutable std::mutex mutex_;
    Voice current_;                // samples null when nothing plays
    std::vector<Voice> fading_;  // cut off, fading out
};
