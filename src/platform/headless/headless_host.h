#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shell/host.h"

// A host without window, audio device or real time. It keeps the window's
// sizes and records every sound request; its runner answers the quit question
// as told.
class HeadlessHost : public Host {
public:
    struct SoundRequest {
        long tick;
        std::string name;
        PlayMode mode;
    };

    explicit HeadlessHost(TextRasterizer& text) : text_(text) {}

    WindowMetrics Window() override { return metrics; }
    void PlaceWindow(int outerWidth, int outerHeight, int left, int top) override;
    void Play(std::string_view name, PlayMode mode) override;
    Date Today() override;
    TextRasterizer& Text() override { return text_; }

    // The client area becomes w x h (no frame here: outer equals client).
    void ResizeClient(int w, int h);

    WindowMetrics metrics{640, 480, 640, 480, 1920, 1080};
    int windowLeft = 0, windowTop = 0;
    bool shown = false;
    std::vector<SoundRequest> sounds;
    bool nextAnswer = false;  // for the next question, then No again
    std::optional<Date> date;               // the system date when unset
    std::function<long()> clock = [] { return 0L; };  // stamps sound requests

private:
    TextRasterizer& text_;
};

const char* PlayModeName(PlayMode mode);
