#pragma once
#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include <map>
#include <optional>

#include "platform/dialog/quit_dialog.h"
#include "platform/sdl/events.h"

// The key code a pad button stands for: the south button (A, ✕) is Space,
// the east button (B, ○) Return and Start Escape. Back (Select) pauses and
// resumes, the right shoulder toggles 連射 and the left ゆっくり, the
// host's own like P, T and S. The others mean nothing.
std::optional<int> PadKeyCode(Uint8 button);

// What a pad button means to the quit question: the d-pad moves the focus,
// A answers the focused button, B and Start answer いいえ.
std::optional<DialogKey> PadDialogKey(Uint8 button);

// The left stick as the quit question reads it: a push past the dead zone
// moves the focus once, and the next push counts only after the stick has
// come back near the middle (or over to the other side).
class StickPush {
public:
    static constexpr int kPush = 16384;   // half way out
    static constexpr int kCentre = 8192;  // back within a quarter

    // The move a new position of the stick's x axis makes, if any.
    std::optional<DialogKey> Move(Sint16 x);

private:
    int side_ = 0;  // -1 pushed left, 1 pushed right, 0 free
};

// The game controllers plugged in: opened as they come, closed as they go,
// and their events turned into the game's keys or the question's keys.
class Pads {
public:
    // How often a wait with nothing else to wake it should let SDL look for
    // pads plugged in meanwhile.
    static constexpr int kLookMs = 250;

    // Starts SDL's game controller part; should that fail, there are no pads.
    Pads();
    ~Pads();
    Pads(const Pads&) = delete;
    Pads& operator=(const Pads&) = delete;

    // What a pad event says, if anything: a button pressed or released, or
    // the left stick pushed over. Pads plugged in or pulled out are opened
    // or closed, and the stick is followed at all times, so that a push
    // held from before the question moves nothing.
    std::optional<Input> Read(const SDL_Event& e);

private:
    struct Pad {
        SDL_GameController* controller = nullptr;
        StickPush stick;
    };

    // The stick's move, if the event made one.
    std::optional<DialogKey> Follow(const SDL_Event& e);
    void Add(int deviceIndex);

    bool started_ = false;
    std::map<SDL_JoystickID, Pad> pads_;
};
