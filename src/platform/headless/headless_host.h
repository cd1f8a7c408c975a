#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shell/host.h"

// A host without window, audio device or real time. It keeps the window's
// sizes, records every sound request and answers the quit question as told.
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
    bool AskQuit() override;  // the answer set for it, then No again
    Date Today() override;
    TextRasterizer& Text() override { return text_; }

    // The client area becomes w x h (no frame here: outer equals client).
    void ResizeClient(int w, int h);

    WindowMetrics metrics{640, 480, 640, 480, 1920, 1080};
    int windowLeft = 0, windowTop = 0;
    bool shown = false;
    std::vector<SoundRequest> sounds;
    bool nextAnswer = false;
    std::optional<Date> date;               // the system date when unset
    std::function<long()> clock = [] { return 0L; };  // stamps sound requests

private:
    TextRasterizer& text_;
};

const char* PlayModeName(PlayMode mode);
