#include <gtest/gtest.h>

#include "platform/sdl/sdl_keys.h"
#include "shell/game.h"

namespace {

TEST(SdlKeys, GameKeyCodes) {
    EXPECT_EQ(GameKeyCode(SDLK_SPACE), kKeySpace);
    EXPECT_EQ(GameKeyCode(SDLK_RETURN), kKeyReturn);
    EXPECT_EQ(GameKeyCode(SDLK_KP_ENTER), kKeyReturn);
    EXPECT_EQ(GameKeyCode(SDLK_ESCAPE), kKeyEscape);
    // Every other key is a key, but none of the three the game tells apart.
    for (SDL_Keycode other : {SDLK_a, SDLK_z, SDLK_0, SDLK_TAB, SDLK_BACKSPACE, SDLK_LEFT,
                              SDLK_LSHIFT, SDLK_F1, SDLK_KP_0, SDLK_UNKNOWN}) {
        const int code = GameKeyCode(other);
        EXPECT_NE(code, kKeySpace) << other;
        EXPECT_NE(code, kKeyReturn) << other;
        EXPECT_NE(code, kKeyEscape) << other;
    }
}

TEST(SdlKeys, DialogKeys) {
    const std::pair<SDL_Keycode, DialogKey> cases[] = {
        {SDLK_RETURN, DialogKey::Return}, {SDLK_KP_ENTER, DialogKey::Return},
        {SDLK_ESCAPE, DialogKey::Escape}, {SDLK_y, DialogKey::Y},
        {SDLK_n, DialogKey::N},           {SDLK_LEFT, DialogKey::Left},
        {SDLK_RIGHT, DialogKey::Right},   {SDLK_TAB, DialogKey::Tab},
        {SDLK_SPACE, DialogKey::Other},   {SDLK_a, DialogKey::Other},
    };
    for (auto [key, meaning] : cases) EXPECT_EQ(DialogKeyOf(key), meaning) << key;
}

// Return is the same keys for the game, in the question and in Alt+Return.
TEST(SdlKeys, OneReturnEverywhere) {
    for (SDL_Keycode key : {SDLK_RETURN, SDLK_RETURN2, SDLK_KP_ENTER, SDLK_SPACE, SDLK_KP_5, SDLK_a}) {
        const bool isReturn = IsReturnKey(key);
        EXPECT_EQ(GameKeyCode(key) == kKeyReturn, isReturn) << key;
        EXPECT_EQ(DialogKeyOf(key) == DialogKey::Return, isReturn) << key;
        HostKeys keys;
        SDL_KeyboardEvent e{};
        e.type = SDL_KEYDOWN;
        e.keysym.sym = key;
        e.keysym.mod = KMOD_LALT;
        EXPECT_EQ(keys.Route(e).toggleFullscreen, isReturn) << "Alt+" << key;
    }
    EXPECT_TRUE(IsReturnKey(SDLK_RETURN2));
}

}  // namespace

namespace {

struct Step {
    Uint32 type;
    SDL_Keycode key;
    bool repeat;
    // what should become of it
    bool toggle;
    SDL_Keycode heldBack;
    bool pass;
};

SDL_KeyboardEvent KeyEvent(const Step& s, Uint16 mod) {
    SDL_KeyboardEvent e{};
    e.type = s.type;
    e.repeat = s.repeat;
    e.keysym.sym = s.key;
    e.keysym.mod = mod;
    return e;
}

constexpr Uint32 kDown = SDL_KEYDOWN, kUp = SDL_KEYUP;
constexpr SDL_Keycode kNone = SDLK_UNKNOWN;

// Key sequences as a player types them; the modifier state follows the Alt
// keys held, as SDL reports it.
TEST(SdlKeys, HostKeysToggleFullscreenAndNeverReachTheGame) {
    const std::vector<std::pair<const char*, std::vector<Step>>> cases = {
        {"F11, held and let go",
         {{kDown, SDLK_F11, false, true, kNone, false},
          {kDown, SDLK_F11, true, false, kNone, false},
          {kUp, SDLK_F11, false, false, kNone, false},
          {kDown, SDLK_SPACE, false, false, kNone, true}}},
        {"Alt+Return, Return let go first",
         {{kDown, SDLK_LALT, false, false, kNone, false},
          {kDown, SDLK_LALT, true, false, kNone, false},
          {kDown, SDLK_RETURN, false, true, kNone, false},
          {kUp, SDLK_RETURN, false, false, kNone, false},
          {kUp, SDLK_LALT, false, false, kNone, false},
          {kDown, SDLK_RETURN, false, false, kNone, true}}},
        {"Alt+Return, Alt let go first",
         {{kDown, SDLK_RALT, false, false, kNone, false},
          {kDown, SDLK_KP_ENTER, false, true, kNone, false},
          {kUp, SDLK_RALT, false, false, kNone, false},
          {kUp, SDLK_KP_ENTER, false, false, kNone, false}}},
        {"Alt alone is a key like any other",
         {{kDown, SDLK_LALT, false, false, kNone, false},
          {kUp, SDLK_LALT, false, false, SDLK_LALT, true}}},
        {"Alt then another key: Alt's press comes first",
         {{kDown, SDLK_LALT, false, false, kNone, false},
          {kDown, SDLK_SPACE, false, false, SDLK_LALT, true},
          {kUp, SDLK_SPACE, false, false, kNone, true},
          {kUp, SDLK_LALT, false, false, kNone, true}}},
    };
    for (const auto& [name, steps] : cases) {
        HostKeys keys;
        Uint16 mod = 0;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const Step& s = steps[i];
            if (s.key == SDLK_LALT || s.key == SDLK_RALT) {
                const Uint16 bit = s.key == SDLK_LALT ? KMOD_LALT : KMOD_RALT;
                mod = s.type == kDown ? (mod | bit) : (mod & ~bit);
            }
            const KeyRoute r = keys.Route(KeyEvent(s, mod));
            EXPECT_EQ(r.toggleFullscreen, s.toggle) << name << ", step " << i;
            EXPECT_EQ(r.heldBack, s.heldBack) << name << ", step " << i;
            EXPECT_EQ(r.pass, s.pass) << name << ", step " << i;
        }
    }
}

}  // namespace
