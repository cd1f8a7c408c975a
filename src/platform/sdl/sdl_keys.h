#pragma once
#include <SDL_events.h>
#include <SDL_keycode.h>

#include <vector>

#include "platform/dialog/quit_dialog.h"

// Return, on either side of the quit question: the main Enter key, the
// keypad's and SDL's second Return.
bool IsReturnKey(SDL_Keycode key);

// The key code the game sees: 32 Space, 13 Return (IsReturnKey),
// 27 Escape, and for every other key a code that is none of these three.
int GameKeyCode(SDL_Keycode key);

// What a key means to the quit question.
DialogKey DialogKeyOf(SDL_Keycode key);

// What becomes of one key event.
struct KeyRoute {
    bool toggleFullscreen = false;
    bool pause = false;  // P: pause or resume
    bool mute = false;   // M: sound off or on
    bool turbo = false;  // T: 連射 on or off
    bool slow = false;   // S: ゆっくり on or off
    // An Alt press held back until it was clear it began no Alt+Return;
    // it reaches the game now, just before this event.
    SDL_Keycode heldBack = SDLK_UNKNOWN;
    bool pass = true;  // the event itself goes on to the game or the question
};

// The keys the host keeps: F11 and Alt+Return toggle fullscreen, P pauses,
// M mutes, T and S toggle 連射 and ゆっくり, and neither they nor their releases reach the game, so they
// skip nothing and latch nothing. An Alt press waits until the next key
// shows what it meant.
class HostKeys {
public:
    KeyRoute Route(const SDL_KeyboardEvent& e);
    // Keeps this key's release from the game too: its press resumed a pause.
    void KeepRelease(SDL_Keycode key);

private:
    SDL_Keycode alt_ = SDLK_UNKNOWN;  // an Alt press not given to the game yet
    bool altUsed_ = false;            // ... that began an Alt+Return
    std::vector<SDL_Keycode> keptReleases_;  // host keys still held down
};
