/*
 * Turns SDL's controller events into the host's Input values. Read gives each event to Follow
 * first, which opens and closes pads and tracks every pad's left stick separately, and only then
 * looks for buttons. Button numbers leave here untranslated, because their meaning depends on who
 * asks: B is Return in PadKeyCode but Escape in PadDialogKey.
 */
#include "platform/sdl/pad.h"

#include <SDL.h>

#include "shell/game.h"

std::optional<int> PadKeyCode(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return kKeySpace;
    case SDL_CONTROLLER_BUTTON_B: return kKeyReturn;
    case SDL_CONTROLLER_BUTTON_START: return kKeyEscape;
    default: return std::nullopt;
    }
}

std::optional<DialogKey> PadDialogKey(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return DialogKey::Return;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_START: return DialogKey::Escape;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return DialogKey::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return DialogKey::Right;
    default: return std::nullopt;
    }
}

// Between the two thresholds side_ keeps its value, so a trembling stick cannot repeat a move.
// Positions 20000, 12000, 20000 give one Right, as 12000 is not below 8192; with 5000 in the
// middle they give two. From 20000 straight to -20000 gives Left at once.
std::optional<DialogKey> StickPush::Move(Sint16 x) {
    const int side = x <= -kPush ? -1 : x >= kPush ? 1 : 0;
    if (side != 0 && side != side_) {
        side_ = side;
        return side < 0 ? DialogKey::Left : DialogKey::Right;
    }
    if (x > -kCentre && x < kCentre) side_ = 0;
    return std::nullopt;
}

Pads::Pads() {
    // A is the south button on every pad, whatever its label says.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!started_) return;
    // Pads plugged in before the start are announced by events as well;
    // opening them now does no harm, Add skips a pad it already has.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) Add(i);
}

Pads::~Pads() {
    if (!started_) return;
    // Controllers are closed while their subsystem still runs.
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad.controller);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Pads::Add(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (id < 0 || pads_.count(id)) return;
    // Only a pad that opened gets an entry, so the controllers in pads_ are never null and can be
    // closed unchecked.
    if (SDL_GameController* c = SDL_GameControllerOpen(deviceIndex)) pads_[id].controller = c;
}

std::optional<DialogKey> Pads::Follow(const SDL_Event& e) {
    switch (e.type) {
    // Here `which` is a device index, which shifts as pads come and go; in the removal and axis
    // events it is the instance id that keys pads_.
    case SDL_CONTROLLERDEVICEADDED: Add(e.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED:
        if (auto it = pads_.find(e.cdevice.which); it != pads_.end()) {
            SDL_GameControllerClose(it->second.controller);
            pads_.erase(it);
        }
        break;
    case SDL_CONTROLLERAXISMOTION:
        if (e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX) break;
        if (auto it = pads_.find(e.caxis.which); it != pads_.end()) {
            return it->second.stick.Move(e.caxis.value);
        }
        break;
    default: break;
    }
    return std::nullopt;
}

std::optional<Input> Pads::Read(const SDL_Event& e) {
    if (const std::optional<DialogKey> move = Follow(e)) return Input{.kind = Input::Stick, .move = *move};
    const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
    if (!down && e.type != SDL_CONTROLLERBUTTONUP) return std::nullopt;
    const Uint8 button = e.cbutton.button;
    // The host's own buttons: their releases say nothing.
    if (button == SDL_CONTROLLER_BUTTON_BACK || button == SDL_CONTROLLER_BUTTON_RIGHTSHOULDER ||
        button == SDL_CONTROLLER_BUTTON_LEFTSHOULDER) {
        if (!down) return std::nullopt;
        if (button == SDL_CONTROLLER_BUTTON_BACK) return Input{.kind = Input::Pause};
        return Input{.kind = button == SDL_CONTROLLER_BUTTON_RIGHTSHOULDER ? Input::Turbo : Input::Slow};
    }
    if (down) return Input{.kind = Input::PadDown, .button = button};
    return Input{.kind = Input::PadUp, .button = button};
    return std::nullopt;
}
