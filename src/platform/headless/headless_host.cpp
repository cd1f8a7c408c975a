/*
 * Records what the game asks of its window and speakers in plain fields, so a runner can read it
 * back.
 */
#include "platform/headless/headless_host.h"

#include "platform/media/local_date.h"

void HeadlessHost::PlaceWindow(int outerWidth, int outerHeight, int left, int top) {
    ResizeClient(outerWidth, outerHeight);
    windowLeft = left;
    windowTop = top;
    shown = true;
}

void HeadlessHost::ResizeClient(int w, int h) {
    metrics.clientWidth = metrics.outerWidth = w;
    metrics.clientHeight = metrics.outerHeight = h;
}

void HeadlessHost::Play(std::string_view name, PlayMode mode) {
    // The name is copied because a string_view does not own its characters.
    sounds.push_back(SoundRequest{clock(), std::string(name), mode});
}

Date HeadlessHost::Today() { return date ? *date : LocalDate(); }

const char* PlayModeName(PlayMode mode) {
    switch (mode) {
    case PlayMode::Once: return "once";
    case PlayMode::Wait: return "wait";
    case PlayMode::Loop: return "loop";
    }
    // Only a value outside the enumerators gets here.
    return "?";
}
