// The game in a web page. The page (web/page/) fetched the data into /data
// before this runs; what goes wrong here shows as one line in the page.
#include <emscripten.h>

#include <exception>
#include <string>

#include "flow/flow.h"
#include "platform/headless/state_fields.h"
#include "platform/web/load_web_data.h"
#include "platform/web/page/web_host.h"

EM_JS(void, ShowProblem, (const char* line), { ZelphaPage.problem(UTF8ToString(line)); });
EM_JS(void, ShowEnded, (), { ZelphaPage.ended(); });

namespace {
WebHost* host = nullptr;
std::string answer;  // kept until the next call, for the page to read
}  // namespace

// For the page's tests: the game's variables as the runner's `state` prints
// them, and the journal of the game so far.
extern "C" EMSCRIPTEN_KEEPALIVE const char* zelpha_state() {
    answer = host && host->game() ? StateJson(*host->game()) : "null";
    return answer.c_str();
}
extern "C" EMSCRIPTEN_KEEPALIVE const char* zelpha_journal() {
    answer = host ? host->Journal() : "";
    return answer.c_str();
}

int main() {
    try {
        WebData data = LoadWebData("/data");
        WebHost web(data.text);
        host = &web;
        Game game(web, std::move(data.pictures));
        web.StartCard(game.text);
        flow::Start(game);
        web.Run(game);
        ShowEnded();
        return 0;
    } catch (const std::exception& e) {  // a StartupError above all
        ShowProblem(e.what());
        return 1;
    }
}
