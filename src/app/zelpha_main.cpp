// zelpha: the game in its SDL window.
#include <string>

#include "flow/flow.h"
#include "platform/media/files.h"
#include "platform/media/fonts.h"
#include "platform/media/system.h"
#include "platform/sdl/sdl_host.h"

int main() {
    // Nobody reading our messages (`zelpha 2>&1 | true`) only loses them.
    IgnoreBrokenPipe();
    try {
        // Everything of our own is read before the window opens, so a broken
        // install stops with one line and no window.
        const std::filesystem::path assets = FindAssetsDir();
        Pictures pictures = LoadGamePictures(assets);
        TtfText text;
        SdlHost host(text, assets);
        Game game(host, std::move(pictures));
        flow::Start(game);
        return host.Run(game);
    } catch (const std::exception& e) {  // a StartupError above all
        ReportStartupError(std::string("zelpha: ") + e.what());
        return 1;
    }
}
