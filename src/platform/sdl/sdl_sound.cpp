#include "platform/sdl/sdl_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <functional>
#include <cmath>
#include <iostream>
#include <iterator>
#include <memory>
#include <vector>
#include <system_error>

#include "platform/media/wav.h"
#include "platform/sdl/desktop.h"

namespace fs = std::filesystem;

namespace {

void SleepWhile(double seconds, const std::function<bool()>& playing) {
    const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(std::llround(seconds * 1000));
    for (Uint64 now = SDL_GetTicks64(); now < end && playing(); now = SDL_GetTicks64()) {
        SDL_Delay(static_cast<Uint32>(std::min<Uint64>(end - now, 5)));
    }
}

// A file's sound as the mixer takes it: mono floats at the game's rate. Ours
// are already at that rate, so only theirs meet SDL's own resampler.
SoundMixer::Samples Decode(const WavFile& wav) {
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    const int size = static_cast<int>(wav.bytes.size());
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.bytes.data(), size), 1, &spec, &data, &bytes)) return nullptr;
    SoundMixer::Samples out;
    if (SDL_AudioStream* stream =
            SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 1, SoundMixer::kRate)) {
        if (SDL_AudioStreamPut(stream, data, static_cast<int>(bytes)) == 0 && SDL_AudioStreamFlush(stream) == 0) {
            std::vector<float> samples(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)) / sizeof(float));
            const int want = static_cast<int>(samples.size() * sizeof(float));
            if (SDL_AudioStreamGet(stream, samples.data(), want) == want) {
                out = std::make_shared<const std::vector<float>>(std::move(samples));
            }
        }
        SDL_FreeAudioStream(stream);
    }
    SDL_FreeWAV(data);
    return out;
}

}  // namespace

SdlSound::SdlSound(fs::path assetsDir) : files_(std::move(assetsDir)) {
    SilenceAlsa();
    audioSubsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // At the device's own rate: the mixer's filter, not the device's, brings
    // the sounds to it.
    if (audioSubsystem_ && Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr,
                                               SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) == 0) {
        int rate = 0;
        Uint16 format = 0;
        if (Mix_QuerySpec(&rate, &format, &channels_) && format == AUDIO_S16SYS && rate > 0 && channels_ > 0) {
            device_ = true;
            mixer_ = std::make_unique<SoundMixer>(rate);
            rate_ = rate;
            Mix_HookMusic(&SdlSound::Fill, this);
        } else {
            Mix_CloseAudio();
        }
    }
    if (!device_) std::cerr << "zelpha: no sound device; playing silently" << std::endl;
}

SdlSound::~SdlSound() {
    if (device_) {
        // The game may end with a sound playing: it fades out before the
        // device closes, rather than stopping on whatever sample it reached,
        // and the device takes the buffer that ends the fade (it has once
        // the next one is asked for).
        if (mixer_->Sounding()) {
            mixer_->Stop();
            SleepWhile(0.2, [this] { return mixer_->Sounding(); });
            const unsigned long last = fills_;
            SleepWhile(0.1, [&] { return fills_ == last; });
        }
        Mix_HookMusic(nullptr, nullptr);
        Mix_CloseAudio();
    }
    if (audioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSound::Fill(void* self, unsigned char* stream, int bytes) {
    SdlSound& s = *static_cast<SdlSound*>(self);
    ++s.fills_;
    SoundMixer& mixer = *s.mixer_;
    const int channels = s.channels_;
    auto* out = reinterpret_cast<Sint16*>(stream);
    std::size_t frames = static_cast<std::size_t>(bytes) / sizeof(Sint16) / static_cast<std::size_t>(channels);
    // Pause and mute ramp over the mixer's fade time: neither clicks.
    const float step = static_cast<float>(SoundMixer::kRate) / SoundMixer::kFadeFrames / s.rate_;
    const bool paused = s.paused_;
    const float target = paused || s.muted_ ? 0.0f : 1.0f;
    // With nothing to hear, the gain may jump.
    if (!mixer.Sounding()) s.gain_ = target;
    float mono[256];
    while (frames > 0) {
        // Paused and faded out: the mixer waits where it is.
        if (paused && s.gain_ == 0) {
            std::fill(out, out + frames * static_cast<std::size_t>(channels), Sint16{0});
            return;
        }
        const std::size_t n = std::min<std::size_t>(frames, std::size(mono));
        mixer.Render(mono, n);
        for (std::size_t i = 0; i < n; ++i) {
            s.gain_ = s.gain_ < target ? std::min(target, s.gain_ + step) : std::max(target, s.gain_ - step);
            const float x = mono[i] * s.gain_;
            const auto v = static_cast<Sint16>(std::lround(std::clamp(x * 32768.0f, -32768.0f, 32767.0f)));
            for (int c = 0; c < channels; ++c) *out++ = v;
        }
        frames -= n;
    }
}

bool SdlSound::Usable(const Sound& sound) const { return device_ ? sound.samples != nullptr : sound.seconds > 0; }

bool SdlSound::Playing() const { return device_ && mixer_->Playing(); }

const SdlSound::Sound& SdlSound::Load(const fs::path& file) {
    // Stamped before it is read: a file that changes meanwhile is read again next time.
    const FileStamp stamp = StampOf(file);
    if (auto it = sounds_.find(file); it != sounds_.end()) {
        if (it->second.stamp == stamp) return it->second;
        // Replaced, rewritten or copied further since: the old sound goes
        // (should it play, the mixer holds it until this request's cut has
        // faded it out).
        sounds_.erase(it);
    }
    Sound sound;
    sound.stamp = stamp;
    if (device_) {
        // Checked and read whole first: SDL only ever sees a plausible WAV in memory.
        if (const std::optional<WavFile> wav = ReadCheckedWav(file)) {
            sound.samples = Decode(*wav);
            sound.seconds = wav->format.Seconds();
            // A file of floats may hold NaN or infinities, which reach the
            // device as full-scale clicks or silence: refused, not mended,
            // as a damaged file (ours plays in its place).
            if (sound.samples && !std::all_of(sound.samples->begin(), sound.samples->end(),
                                              [](float v) { return std::isfinite(v); })) {
                std::cerr << "zelpha: " << file.string() << " is no sound: it holds samples that are not numbers"
                          << std::endl;
                sound.samples = nullptr;
            }
        }
    } else {
        sound.seconds = WavSeconds(file);
    }
    ++decoded_;
    return sounds_.emplace(file, sound).first->second;
}

std::optional<fs::path> SdlSound::Play(std::string_view name, PlayMode mode) {
    holdSeconds_ = 0;
    std::optional<fs::path> file = files_.Find(name, {});
    // A file here that is no sound we would play counts as missing.
    if (file && !Usable(Load(*file))) file = files_.FindInAssets(name);
    if (!file) return std::nullopt;
    const Sound& sound = Load(*file);
    if (device_) {
        if (!sound.samples) return file;
        mixer_->Play(sound.samples, mode == PlayMode::Loop);
    }
    holdSeconds_ = sound.seconds;
    return file;
}
