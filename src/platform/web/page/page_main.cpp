// The game in a web page. The page (web/page/) fetched the data into /data
// before this runs; what goes wrong here shows as one line in the page.
#include <emscripten.h>

#include <exception>
#include <string>
#include <utility>

#include "flow/flow.h"
#include "platform/headless/state_fields.h"
#include "platform/web/load_web_data.h"
#include "platform/web/page/web_host.h"

EM_JS(void, ShowProblem, (const char* line), { ZelphaPage.problem(UTF8ToString(line)); });
EM_JS(void, ShowEnded, (), { ZelphaPage.ended(); });
// Calls zelpha_frame at each of the browser's frames while it says so.
EM_JS(void, RunFrames, (), { ZelphaPage.runFrames(); });
// Calls zelpha_start_step, each time in a task of its own, while it says so.
EM_JS(void, RunStart, (), { ZelphaPage.runStart(); });

namespace {

struct Running {
    WebData data;
    WebHost web;
    Game game;
    explicit Running(WebData loaded)
        : data(std::move(loaded)), web(data.text), game(web, std::move(data.pictures)) {}
};
WebDataLoader* loading = nullptr;  // until the start card shows
Running* running = nullptr;  // for the page's life: the page reloads to play again
std::string answer;  // kept until the next call, for the page to read

}  // namespace

// For the page's tests: the game's variables as the runner's `state` prints
// them, and the journal of the game so far.
extern "C" EMSCRIPTEN_KEEPALIVE const char* zelpha_state() {
    answer = running && running->web.game() ? StateJson(*running->web.game()) : "null";
    return answer.c_str();
}
extern "C" EMSCRIPTEN_KEEPALIVE const char* zelpha_journal() {
    answer = running ? running->web.Journal() : "";
    return answer.c_str();
}

// One of the browser's frames, from the page's own; false once it should
// ask for no more.
extern "C" EMSCRIPTEN_KEEPALIVE int zelpha_frame() {
    try {
        if (running->web.Frame(running->game)) return 1;
        ShowEnded();
    } catch (const std::exception& e) {
        ShowProblem(e.what());
    }
    return 0;
}

// One data file, or at the end the game set up and its start card shown;
// false once no more are wanted. Read all at once, the files held the
// browser for over 50 ms, a press with it.
extern "C" EMSCRIPTEN_KEEPALIVE int zelpha_start_step() {
    try {
        if (loading->Step()) return 1;
        running = new Running(loading->Take());
        delete loading;
        loading = nullptr;
        running->web.ShowStartCard(running->game.text);
        RunFrames();
    } catch (const std::exception& e) {  // a StartupError above all
        ShowProblem(e.what());
    }
    return 0;
}

// Returns at once: the page's tasks load the data, its frames run the game.
int main() {
    loading = new WebDataLoader("/data");
    RunStart();
    return 0;
}
