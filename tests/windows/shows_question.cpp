// shows-question SHOT.png: status 0 when a 650 x 480 screenshot of the game
// shows the quit question with はい focused (drawing the question again over
// it changes nothing and its message is not blank), 1 when not, 2 when the
// picture cannot be read. For the window checks of other builds (Wine).
#include <iostream>

#include "platform/dialog/quit_dialog.h"
#include "platform/media/fonts.h"
#include "platform/media/png.h"
#include "shell/text.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: shows-question SHOT.png\n";
        return 2;
    }
    try {
        const Picture shot = LoadPng(argv[1]);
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
        std::cerr << "shows-question: " << e.what() << "\n";
        return 2;
    }
}
