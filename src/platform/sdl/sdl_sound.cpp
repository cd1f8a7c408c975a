#include "platform/sdl/sdl_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <system_error>

#include "platform/media/files.h"
#include "shell/sound.h"

namespace fs = std::filesystem;

SdlSound::SdlSound(fs::path assetsDir) : assetsDir_(std::move(assetsDir)) {
    audioSubsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (audioSubsystem_ && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) {
        device_ = true;
        Mix_AllocateChannels(1);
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

bool SdlSound::Playing() const { return device_ && Mix_Playing(0) != 0; }

const SdlSound::Sound& SdlSound::Load(const fs::path& file) {
    auto it = sounds_.find(file);
    if (it != sounds_.end()) return it->second;
    Sound sound;
    if (device_) sound.chunk = Mix_LoadWAV(file.c_str());
    else sound.seconds = WavSeconds(file);
    ++decoded_;
    return sounds_.emplace(file, sound).first->second;
}

std::optional<fs::path> SdlSound::Play(std::string_view name, PlayMode mode) {
    std::error_code ec;
    fs::path cwd = fs::current_path(ec);
    if (ec) cwd.clear();
    const std::optional<fs::path> file = FindSoundFile(cwd, name, assetsDir_);
    if (!file) return std::nullopt;
    const Sound& sound = Load(*file);
    if (device_) {
        if (!sound.chunk) return file;
        // The one channel: playing on it halts whatever it played.
        if (Mix_PlayChannel(0, sound.chunk, mode == PlayMode::Loop ? -1 : 0) < 0) return file;
        if (mode == PlayMode::Wait) {
            while (Mix_Playing(0)) SDL_Delay(5);
        }
    } else if (mode == PlayMode::Wait && sound.seconds > 0) {
        SDL_Delay(static_cast<Uint32>(std::lround(sound.seconds * 1000)));
    }
    return file;
}
