#pragma once
#include <atomic>
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/media/sound_files.h"
#include "platform/sdl/sound_mixer.h"
#include "shell/host.h"

// One sound at a time through SDL_mixer's device, mixed by our own
// SoundMixer: every request cuts off what plays, fading it out over a few
// milliseconds. Sounds are looked for in the current directory at each
// request, then in the game's assets folder (see
// platform/media/sound_files.h), and a file is read again once it changed:
// a sound copied in while the game runs is heard. Without an audio device
// the game is silent, but the stop sting still holds the game for the
// sound's length, so the pause stays the same.
class SdlSound {
public:

    explicit SdlSound(std::filesystem::path assetsDir);
    ~SdlSound();
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    // Returns the file it found, if any; a missing or unreadable file does
    // nothing. A file in the current directory that is too large or whose
    // header is implausible counts as missing (see platform/media/wav.h).
    // Returns at once, whatever the mode.
    std::optional<std::filesystem::path> Play(std::string_view name, PlayMode mode);

    // How long the sound started last may hold the game: with a device as
    // long as it plays (Playing), without one its length; 0 for nothing
    // started.
    double HoldSeconds() const { return holdSeconds_; }
    bool StillPlays() const { return !device_ || Playing(); }

    // The host's own, around the game's rules, in one gain stage after the
    // mixer that ramps over a few milliseconds: a pause holds what plays
    // where it is; muted, every request plays, cuts and waits as before and
    // only the output is silent.
    void SetPaused(bool paused) { paused_ = paused; }
    void SetMuted(bool muted) { muted_ = muted; }
    bool Muted() const { return muted_; }

    bool HasDevice() const { return device_; }
    bool Playing() const;  // whether the last sound started still plays
    std::size_t Decoded() const { return decoded_; }  // files read so far

private:
    struct Sound {
        SoundMixer::Samples samples;  // null without a device or when unreadable
        double seconds = 0;           // from the checked header; 0 when unreadable
        FileStamp stamp;              // the file as it was read
    };
    const Sound& Load(const std::filesystem::path& file);
    bool Usable(const Sound& sound) const;
    static void Fill(void* self, unsigned char* stream, int bytes);

    SoundFiles files_;
    bool audioSubsystem_ = false;
    bool device_ = false;
    int channels_ = 0;
    std::unique_ptr<SoundMixer> mixer_;  // with a device
    std::atomic<unsigned long> fills_{0};  // buffers the device asked for
    std::atomic<bool> paused_{false}, muted_{false};
    int rate_ = 0;    // the device's frames a second
    float gain_ = 1;  // the pause's and mute's, on the device's thread
    std::map<std::filesystem::path, Sound> sounds_;
    std::size_t decoded_ = 0;
    double holdSeconds_ = 0;
};
