#include "platform/sdl/sdl_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <system_error>

#include "platform/media/wav.h"

namespace fs = std::filesystem;

namespace {

// ALSA's library reports every device it fails to open on standard error,
// eight lines on a machine without a sound card, through a handler it lets
// its user replace. SDL loads the library at run time; loading the same one
// first and giving it a silent handler keeps those lines back. The library
// stays loaded, and with it the handler.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void SilenceAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) return;  // no ALSA: nothing to silence
    using Handler = void (*)(const char* file, int line, const char* function, int err,
                             const char* fmt, ...);
    using SetHandler = int (*)(Handler);
    auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (set) set(IgnoreAlsaError);
}

void SleepWhile(double seconds, const std::function<bool()>& playing) {
    const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(std::llround(seconds * 1000));
    for (Uint64 now = SDL_GetTicks64(); now < end && playing(); now = SDL_GetTicks64()) {
        SDL_Delay(static_cast<Uint32>(std::min<Uint64>(end - now, 5)));
    }
}

}  // namespace

SdlSound::SdlSound(fs::path assetsDir) : files_(std::move(assetsDir)) {
    SilenceAlsa();
    audioSubsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (audioSubsystem_ && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) {
        device_ = true;
        Mix_AllocateChannels(1);
    } else {
        std::cerr << "zelpha: no sound device; playing silently" << std::endl;
    }
}

SdlSound::~SdlSound() {
    if (device_) {
        Mix_HaltChannel(-1);
        for (auto& [path, sound] : sounds_) {
            if (sound.chunk) Mix_FreeChunk(sound.chunk);
        }
        Mix_CloseAudio();
    }
    if (audioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSound::Usable(const Sound& sound) const { return device_ ? sound.chunk != nullptr : sound.seconds > 0; }

bool SdlSound::Playing() const { return device_ && Mix_Playing(0) != 0; }

const SdlSound::Sound& SdlSound::Load(const fs::path& file) {
    // Stamped before it is read: a file that changes meanwhile is read again next time.
    const FileStamp stamp = StampOf(file);
    if (auto it = sounds_.find(file); it != sounds_.end()) {
        if (it->second.stamp == stamp) return it->second;
        // Replaced, rewritten or copied further since: the old sound goes
        // (halted first should it play: the request cuts it off anyway).
        if (it->second.chunk) Mix_FreeChunk(it->second.chunk);
        sounds_.erase(it);
    }
    Sound sound;
    sound.stamp = stamp;
    if (device_) {
        // Checked and read whole first: the mixer only ever sees a plausible WAV in memory.
        if (const std::optional<WavFile> wav = ReadCheckedWav(file)) {
            const int size = static_cast<int>(wav->bytes.size());
            sound.chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav->bytes.data(), size), 1);
            sound.seconds = wav->format.Seconds();
        }
    } else {
        sound.seconds = WavSeconds(file);
    }
    ++decoded_;
    return sounds_.emplace(file, sound).first->second;
}

std::optional<fs::path> SdlSound::Play(std::string_view name, PlayMode mode) {
    std::optional<fs::path> file = files_.Find(name, {});
    // A file here that is no sound we would play counts as missing.
    if (file && !Usable(Load(*file))) file = files_.FindInAssets(name);
    if (!file) return std::nullopt;
    const Sound& sound = Load(*file);
    if (device_) {
        if (!sound.chunk) return file;
        // The one channel: playing on it halts whatever it played.
        if (Mix_PlayChannel(0, sound.chunk, mode == PlayMode::Loop ? -1 : 0) < 0) return file;
    }
    // With a device the wait ends with the sound; without one it lasts the
    // sound's length.
    const double seconds = device_ ? kLongestWaitSeconds : sound.seconds;
    if (mode == PlayMode::Wait && seconds > 0) {
        const std::function<bool()> playing = [this] { return !device_ || Mix_Playing(0) != 0; };
        const double longest = std::min(seconds, kLongestWaitSeconds);
        if (wait_) wait_(longest, playing);
        else SleepWhile(longest, playing);
    }
    return file;
}
