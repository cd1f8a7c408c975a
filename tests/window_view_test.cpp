// The window read where its pixels lie: pieces from the window picture and
// from a frame handed over, which together show what the settled window shows.
#include <gtest/gtest.h>

#include <string>

#include "support.h"

namespace {

// `part` of the view put together from its pieces over a grey background.
Picture FromPieces(const WindowView& view, Rect part) {
    Picture out(view.Width(), view.Height(), Rgb(7, 7, 7));
    for (const WindowView::Piece& p : view.Split(part)) {
        for (int y = p.area.y; y < p.area.y + p.area.h; ++y) {
            for (int x = p.area.x; x < p.area.x + p.area.w; ++x) {
                // Each pixel in exactly one piece.
                EXPECT_EQ(out.At(x, y), Rgb(7, 7, 7)) << x << "," << y;
                out.Set(x, y, p.from->At(x - p.dx, y - p.dy));
            }
        }
    }
    return out;
}

}  // namespace

TEST(WindowView, PiecesShowWhatTheSettledWindowShows) {
    // Windows that hold the frame with room round it, cut it on the left
    // and top, and hold it exactly; parts across each edge of the frame.
    struct Case {
        const char* size;
        Rect part;
    };
    const Case cases[] = {
        {"900 700", Rect{0, 0, 900, 700}},   {"900 700", Rect{100, 20, 300, 200}},
        {"900 700", Rect{600, 400, 300, 300}}, {"500 400", Rect{0, 0, 500, 400}},
        {"500 400", Rect{-50, -50, 120, 90}}, {"650 480", Rect{640, 440, 20, 50}},
    };
    for (const Case& c : cases) {
        test::Run run;
        Game& g = run.game();
        run.Do(std::string("resize ") + c.size + "\ntick 400");
        ASSERT_TRUE(g.Runs(Timer1));
        const Picture pieced = FromPieces(g.View(), c.part);
        const Picture& settled = g.Shown();
        const Rect inside = Intersect(c.part, Rect{0, 0, settled.Width(), settled.Height()});
        for (int y = 0; y < settled.Height(); ++y) {
            for (int x = 0; x < settled.Width(); ++x) {
                const bool in = x >= inside.x && y >= inside.y && x < inside.x + inside.w &&
                                y < inside.y + inside.h;
                const Colour want = in ? settled.At(x, y) : Rgb(7, 7, 7);
                ASSERT_EQ(pieced.At(x, y), want) << c.size << " at " << x << "," << y;
            }
        }
    }
}
