// What the window checks of other builds (the Windows one under Wine) need
// from the native tests' helpers:
//   window-tool shows-question SHOT.png   status 0 when a 650 x 480
//       screenshot of the game shows the quit question with はい focused
//       (drawing the question again over it changes nothing and its message
//       is not blank), 1 when not, 2 when the picture cannot be read
//   window-tool press-close WINDOW        what the window's close button
//       sends, to WINDOW on $DISPLAY
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "platform/dialog/quit_dialog.h"
#include "platform/media/fonts.h"
#include "platform/media/png.h"
#include "shell/text.h"
#include "x_client.h"

namespace {

int ShowsQuestion(const char* file) {
    try {
        const Picture shot = LoadPng(file);
        if (shot.Width() != 650 || shot.Height() != 480) return 1;
        TtfText fonts;
        TextCache text(fonts);
        QuitDialog dialog;
        dialog.Layout(650, 480);
        Picture redrawn = shot;
        dialog.Draw(redrawn, text);
        if (!(redrawn == shot)) return 1;
        const Rect m = dialog.MessageRect();
        int ink = 0;
        for (int y = m.y; y < m.y + m.h; ++y)
            for (int x = m.x; x < m.x + m.w; ++x) ink += shot.At(x, y) != QuitDialog::kFace;
        return ink > 40 ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "window-tool: " << e.what() << "\n";
        return 2;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view command = argc == 3 ? argv[1] : "";
    if (command == "shows-question") return ShowsQuestion(argv[2]);
    const char* display = std::getenv("DISPLAY");
    if (command == "press-close" && display) return wintest::PressCloseButton(display, argv[2]) ? 0 : 2;
    std::cerr << "usage: window-tool shows-question SHOT.png | press-close WINDOW\n";
    return 2;
}
