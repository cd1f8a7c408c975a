#pragma once
#include <SDL_events.h>

#include <thread>

// SIGTERM, SIGHUP and SIGINT as SDL events of their own type, with the
// signal number in user.code, so they wake the event loop like any input.
// A signal that was ignored when the game started (nohup, a background
// job) stays ignored. One instance at a time; SDL's own handlers must be
// kept out with SDL_HINT_NO_SIGNAL_HANDLERS before SDL_Init.
class SignalEvents {
public:
    SignalEvents();
    ~SignalEvents();  // the previous handlers come back
    SignalEvents(const SignalEvents&) = delete;
    SignalEvents& operator=(const SignalEvents&) = delete;

    bool Is(const SDL_Event& e) const { return type_ != 0 && e.type == type_; }

private:
    Uint32 type_ = 0;
    std::thread relay_;
};

// SIGTERM and SIGHUP end the game at once; SIGINT (Ctrl+C) asks first, as
// Escape does.
bool EndsAtOnce(const SDL_Event& signal);
