/*
 * Pins down how SDL keys become the game's key codes and the dialog's answers, and which key
 * events are let through to the game. The first tests look keys up one at a time. The later ones
 * send events through HostKeys::Route, whose answer depends on the events before it, so a sequence
 * must run in order on one object. Each result is compared field by field: the host's own action,
 * an Alt press held back until now, and whether the event itself passes.
 */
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
        // The code is compared only with the three constants, so other keys may map to whatever
        // else suits.
        const int code = GameKeyCode(other);
        EXPECT_NE(code, kKeySpace) << other;
        EXPECT_NE(code, kKeyReturn) << other;
        EXPECT_NE(code, kKeyEscape) << other;
    }
}

TEST(SdlKeys, DialogKeys) {
    // Space has a game code of its own but no meaning in the dialog, so it falls to Other like a
    // plain letter.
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
        // A new object for each key, since Route remembers earlier events. No Alt press is sent:
        // the modifier bit alone must make Return toggle fullscreen.
        HostKeys keys;
        SDL_KeyboardEvent e{};
        e.type = SDL_KEYDOWN;
        e.keysym.sym = key;
        e.keysym.mod = KMOD_LALT;
        EXPECT_EQ(keys.Route(e).toggleFullscreen, isReturn) << "Alt+" << key;
    }
    // The loop only checks that the lookups agree with each other, which would also hold if they
    // all missed this key.
    EXPECT_TRUE(IsReturnKey(SDLK_RETURN2));
}

}  // namespace

namespace {

struct Step {
    Uint32 type;
    SDL_Keycode key;
    bool repeat;
    // what should become of it
    char host;  // the host's own: 'F' fullscreen toggled, 'P' pause, 'M' mute, 'T' 連射, 'S' ゆっくり
    // The Alt key whose earlier press the game must get now, ahead of this event; kNone if there
    // is none.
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
TEST(SdlKeys, HostKeysNeverReachTheGame) {
    // An Alt press is withheld because Alt+Return may follow. Let go alone, its release reports
    // heldBack SDLK_LALT and passes, so the game sees press, then release. After Alt+Return both
    // are swallowed. With Alt let go first, Enter's release arrives with no modifier set and must
    // still be swallowed, so the routing has to remember the press.
    const std::vector<std::pair<const char*, std::vector<Step>>> cases = {
        {"F11, held and let go",
         {{kDown, SDLK_F11, false, 'F', kNone, false},
          {kDown, SDLK_F11, true, 0, kNone, false},
          {kUp, SDLK_F11, false, 0, kNone, false},
          {kDown, SDLK_SPACE, false, 0, kNone, true}}},
        {"Alt+Return, Return let go first",
         {{kDown, SDLK_LALT, false, 0, kNone, false},
          {kDown, SDLK_LALT, true, 0, kNone, false},
          {kDown, SDLK_RETURN, false, 'F', kNone, false},
          {kUp, SDLK_RETURN, false, 0, kNone, false},
          {kUp, SDLK_LALT, false, 0, kNone, false},
          {kDown, SDLK_RETURN, false, 0, kNone, true}}},
        {"Alt+Return, Alt let go first",
         {{kDown, SDLK_RALT, false, 0, kNone, false},
          {kDown, SDLK_KP_ENTER, false, 'F', kNone, false},
          {kUp, SDLK_RALT, false, 0, kNone, false},
          {kUp, SDLK_KP_ENTER, false, 0, kNone, false}}},
        {"Alt alone is a key like any other",
         {{kDown, SDLK_LALT, false, 0, kNone, false},
          {kUp, SDLK_LALT, false, 0, SDLK_LALT, true}}},
        {"P, M, T and S, held and let go",
         {{kDown, SDLK_p, false, 'P', kNone, false},
          {kDown, SDLK_p, true, 0, kNone, false},
          {kUp, SDLK_p, false, 0, kNone, false},
          {kDown, SDLK_m, false, 'M', kNone, false},
          {kUp, SDLK_m, false, 0, kNone, false},
          {kDown, SDLK_t, false, 'T', kNone, false},
          {kDown, SDLK_t, true, 0, kNone, false},
          {kUp, SDLK_t, false, 0, kNone, false},
          {kDown, SDLK_s, false, 'S', kNone, false},
          {kUp, SDLK_s, false, 0, kNone, false},
          {kDown, SDLK_SPACE, false, 0, kNone, true}}},
        {"Alt then another key: Alt's press comes first",
         {{kDown, SDLK_LALT, false, 0, kNone, false},
          {kDown, SDLK_SPACE, false, 0, SDLK_LALT, true},
          {kUp, SDLK_SPACE, false, 0, kNone, true},
          {kUp, SDLK_LALT, false, 0, kNone, true}}},
    };
    for (const auto& [name, steps] : cases) {
        HostKeys keys;
        Uint16 mod = 0;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const Step& s = steps[i];
            if (s.key == SDLK_LALT || s.key == SDLK_RALT) {
                const Uint16 bit = s.key == SDLK_LALT ? KMOD_LALT : KMOD_RALT;
                // Updated before routing, so an Alt press already carries its own bit and an Alt
                // release no longer does.
                mod = s.type == kDown ? (mod | bit) : (mod & ~bit);
            }
            const KeyRoute r = keys.Route(KeyEvent(s, mod));
            // A host of 0 matches none of the five letters, so every action must then be false.
            EXPECT_EQ(r.toggleFullscreen, s.host == 'F') << name << ", step " << i;
            EXPECT_EQ(r.pause, s.host == 'P') << name << ", step " << i;
            EXPECT_EQ(r.mute, s.host == 'M') << name << ", step " << i;
            EXPECT_EQ(r.turbo, s.host == 'T') << name << ", step " << i;
            EXPECT_EQ(r.slow, s.host == 'S') << name << ", step " << i;
            EXPECT_EQ(r.heldBack, s.heldBack) << name << ", step " << i;
            EXPECT_EQ(r.pass, s.pass) << name << ", step " << i;
        }
    }
    // A press that resumed a pause: its release is kept back once.
    HostKeys keys;
    keys.KeepRelease(SDLK_SPACE);
    // No press is routed first, and KeyEvent ignores the step's expectations; the second release
    // passes because the first used up the mark.
    EXPECT_FALSE(keys.Route(KeyEvent({kUp, SDLK_SPACE, false, 0, kNone, false}, 0)).pass);
    EXPECT_TRUE(keys.Route(KeyEvent({kUp, SDLK_SPACE, false, 0, kNone, true}, 0)).pass);
}

}  // namespace
