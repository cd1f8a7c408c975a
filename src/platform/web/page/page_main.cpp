// The game in a web page. The page (web/page/) fetched the data into /data
// before this runs; what goes wrong here shows as one line in the page.
#include <emscripten.h>

#include <exception>
#include <string>

#include "platform/web/page/web_host.h"
#include "platform/web/same_trig.h"
#include "platform/web/table_text.h"

EM_JS(void, ShowProblem, (const char* line), { ZelphaPage.problem(UTF8ToString(line)); });
EM_JS(void, ShowEnded, (), { ZelphaPage.ended(); });

int main() {
    try {
        const std::string data = "/data";
        LoadSameTrig(ReadDataFile(data + "/trig.bin"), "trig.bin");
        TableText text(DecodeTextTable(ReadDataFile(data + "/text.bin"), "text.bin"));
        Pictures pictures = LoadWebPictures(data);
        WebHost host(text);
        Game game(host, std::move(pictures));
        host.StartCard(game.text);
        game.Start();
        host.Run(game);
        ShowEnded();
        return 0;
    } catch (const std::exception& e) {  // a StartupError above all
        ShowProblem(e.what());
        return 1;
    }
}
