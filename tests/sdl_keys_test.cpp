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

}  // namespace
