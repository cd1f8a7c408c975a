// Windows sends a windowed program no signals: closing comes as a close
// request, which asks the question, and ending the task ends the process.
#include "platform/sdl/signals.h"

bool EndsAtOnce(const SDL_Event&) { return true; }

SignalEvents::SignalEvents() {}

SignalEvents::~SignalEvents() {}
