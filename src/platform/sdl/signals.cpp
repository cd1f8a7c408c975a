#include "platform/sdl/signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The handler may only do what is async-signal-safe: it writes the signal's
// number into a pipe, and the relay thread turns it into an event.
int relayPipe[2] = {-1, -1};
struct sigaction previous[sizeof kSignals / sizeof kSignals[0]];
bool installed[sizeof kSignals / sizeof kSignals[0]] = {};

void OnSignal(int sig) {
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(sig);
    // Non-blocking: a flood of signals drops bytes rather than hanging here.
    [[maybe_unused]] const ssize_t n = ::write(relayPipe[1], &byte, 1);
    errno = saved;
}

}  // namespace

bool EndsAtOnce(const SDL_Event& signal) { return signal.user.code != SIGINT; }

SignalEvents::SignalEvents() {
    const Uint32 type = SDL_RegisterEvents(1);
    if (type == static_cast<Uint32>(-1) || ::pipe2(relayPipe, O_CLOEXEC) != 0) return;
    ::fcntl(relayPipe[1], F_SETFL, O_NONBLOCK);
    type_ = type;
    relay_ = std::thread([type] {
        unsigned char byte = 0;
        // A 0 byte from the destructor ends the relay.
        while (::read(relayPipe[0], &byte, 1) == 1 && byte != 0) {
            SDL_Event e{};
            e.type = type;
            e.user.code = byte;
            SDL_PushEvent(&e);
        }
    });
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        struct sigaction old {};
        if (::sigaction(kSignals[i], nullptr, &old) != 0 || old.sa_handler == SIG_IGN) continue;
        struct sigaction act {};
        act.sa_handler = OnSignal;
        sigemptyset(&act.sa_mask);
        act.sa_flags = SA_RESTART;
        installed[i] = ::sigaction(kSignals[i], &act, &previous[i]) == 0;
    }
}

SignalEvents::~SignalEvents() {
    if (type_ == 0) return;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        if (installed[i]) ::sigaction(kSignals[i], &previous[i], nullptr);
        installed[i] = false;
    }
    const unsigned char stop = 0;
    // The pipe is empty but for signals not yet relayed; blocking is fine here.
    ::fcntl(relayPipe[1], F_SETFL, 0);
    [[maybe_unused]] const ssize_t n = ::write(relayPipe[1], &stop, 1);
    relay_.join();
    ::close(relayPipe[0]);
    ::close(relayPipe[1]);
    relayPipe[0] = relayPipe[1] = -1;
}
