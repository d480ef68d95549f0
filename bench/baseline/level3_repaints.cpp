// Prints the regions Level 3's window repaints while left alone at "insane", tick by tick, so
// that the baseline window can repaint the same regions at the same times. The changes are the
// front end's: the boxes, before and after, of every piece a tick changed. Output, in logical
// pixels: "width height" of the client area, then a line "ms x,y,w,h x,y,w,h ..." per tick
// that changed anything, ms counted from the level's opening.

#include "levels/level3/level3.h"
#include "prepared_games.h"
#include "ui/widgets/board_painter.h"
#include "ui/widgets/twips.h"

#include <QRegion>

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace zorvik;

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 20;
    Game game = bench::openLevel(WindowId::Level3, "cmdInsane");
    const WindowDesign& design = game.window(WindowId::Level3).design();
    const QRectF client(0, 0, design.clientWidth, design.clientHeight);
    std::printf("%d %d\n", ui::twipsToPixels(design.clientWidth),
                ui::twipsToPixels(design.clientHeight));
    const std::int64_t opened = game.now();
    std::vector<Piece> shown = game.window(WindowId::Level3).live().pieces;
    while (game.now() - opened < std::int64_t(seconds * 1000)) {
        const auto due = game.nextDue();
        if (!due) break;
        game.advanceTo(*due);
        const LiveState* live = game.window(WindowId::Level3).liveOrNull();
        if (!live || !live->pieces[std::size_t(level3::hero)].visible) {
            std::fprintf(stderr, "the hero did not live through %g s at \"insane\"\n", seconds);
            return 1;
        }
        QRegion changed;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const Piece &now = live->pieces[i], &before = shown[i];
            if (now == before) continue;
            if (auto r = ui::pixelsCovered(before, client); r && before.visible) changed += *r;
            if (auto r = ui::pixelsCovered(now, client); r && now.visible) changed += *r;
        }
        shown = live->pieces;
        if (changed.isEmpty()) continue;
        std::string line = std::to_string(game.now() - opened);
        for (const QRect& r : changed) {
            const int values[] = {r.x(), r.y(), r.width(), r.height()};
            for (std::size_t i = 0; i < std::size(values); ++i) {
                line += i == 0 ? ' ' : ',';
                line += std::to_string(values[i]);
            }
        }
        std::puts(line.c_str());
    }
    return 0;
}
