// Painting a whole level board into an image through the front end's board painter, as a
// level window's repaint does: the background, then every visible piece, back to front. Each
// board is painted with every piece drawn directly ("paint"), and with the round pieces copied
// from images cached by an earlier paint, as a level window's later frames do ("paint_cached").

#include "levels/level1/level1.h"
#include "levels/level2/level2.h"
#include "levels/level3/level3.h"
#include "prepared_games.h"
#include "ui/widgets/board_painter.h"
#include "ui/widgets/colors.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

namespace zorvik::bench {

namespace {

struct Board {
    std::string_view name;
    WindowId level;
    int hero;
    std::u16string_view keys; // typed after opening
    std::int64_t advanceMs;   // then time let pass
    bool heroShown;
};

// The death flash: a step up from Level 3's starting cell hits a barrier, and 100 ms later the
// death tick has recoloured every barrier.
constexpr Board kBoards[] = {
    {"level1", WindowId::Level1, level1::hero, u"", 0, true},
    {"level2", WindowId::Level2, level2::hero, u"", 0, true},
    {"level3", WindowId::Level3, level3::hero, u"", 0, true},
    {"level3_death_flash", WindowId::Level3, level3::hero, u"8", 100, false},
};

int toPixels(int twips) {
    return int(std::lround(twips / ui::kTwipsPerPixel));
}

void paintBoard(benchmark::State& state, const Board& b, int ratio, bool cached) {
    Game game = openLevel(b.level, "cmdEasy");
    for (char16_t key : b.keys) game.type(b.level, key);
    game.advanceTo(game.now() + b.advanceMs);
    const LiveState& live = game.window(b.level).live();
    if (live.pieces[std::size_t(b.hero)].visible != b.heroShown) {
        state.SkipWithError("the board is not in the state to be painted");
        return;
    }
    const WindowDesign& design = game.window(b.level).design();
    const QSize logical(toPixels(design.clientWidth), toPixels(design.clientHeight));
    const QSizeF twips(design.clientWidth, design.clientHeight);
    const QPalette palette = QGuiApplication::palette();

    QImage image(logical * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    ui::PieceImages images;
    auto paint = [&] {
        QPainter painter(&image);
        painter.fillRect(QRect(QPoint(0, 0), logical), ui::toQColor(live.background, palette));
        ui::paintPieces(painter, live.pieces, design.drawOrder, QRectF(QPointF(0, 0), twips),
                        palette, cached ? &images : nullptr);
    };
    paint(); // fills the cache
    for (auto _ : state) {
        paint();
        benchmark::DoNotOptimize(image.constBits());
    }
}

} // namespace

} // namespace zorvik::bench

int main(int argc, char** argv) {
    // Painting into images needs no display.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    for (bool cached : {false, true})
        for (const auto& b : zorvik::bench::kBoards)
            for (int ratio : {1, 2}) {
                const std::string name = std::string(cached ? "paint_cached/" : "paint/") +
                                         std::string(b.name) + "/ratio" + std::to_string(ratio);
                benchmark::RegisterBenchmark(name.c_str(), [&b, ratio,
                                                            cached](benchmark::State& s) {
                    zorvik::bench::paintBoard(s, b, ratio, cached);
                })->Unit(benchmark::kMicrosecond);
            }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
