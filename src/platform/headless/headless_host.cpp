#include "platform/headless/headless_host.h"

#include <chrono>
#include <ctime>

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
    sounds.push_back(SoundRequest{clock(), std::string(name), mode});
}

bool HeadlessHost::AskQuit() {
    const bool yes = nextAnswer;
    nextAnswer = false;
    return yes;
}

Date HeadlessHost::Today() {
    if (date) return *date;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return Date{local.tm_mon + 1, local.tm_mday, local.tm_year + 1900};
}

const char* PlayModeName(PlayMode mode) {
    switch (mode) {
    case PlayMode::Once: return "once";
    case PlayMode::Wait: return "wait";
    case PlayMode::Loop: return "loop";
    }
    return "?";
}
