// The map display's redraw: Update with every picture placed, and the paint of the visible map
// at the largest window (2560x1600, a 2504 x 1488 scroll box). Runs offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <memory>
#include <sstream>

#include "engine/core/game.h"
#include "engine/map/stacks.h"
#include "engine/scenarios/build_scenario.h"
#include "engine/scenarios/game_type_setup.h"
#include "engine/state/forces.h"
#include "gui/asset_store.h"
#include "gui/map_display.h"
#include "gui/resolution_table.h"

namespace corvel {
namespace {

QApplication& Application() {
    static int argc = 1;
    static char name[] = "gui_update_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

// Scenario 5 with no fog, every city a depot of the viewing side's and every wagon on the road,
// so that Update places, draws and shows every picture it has.
struct FullDisplay {
    FullDisplay() : assets(ProgramFolder(), &warnings), display(game, assets) {
        BuildScenario(game, 5);
        InitReportedPositions(game, true);
        SetUpGameType(game, GameType::FranceSolitaire, 1);
        GameState& gs = game.state;
        for (int i = 1; i <= kCityCount; ++i) {
            City& city = gs.City(i);
            if (!city.InUse) continue;
            city.Owner = 1;
            city.Stock = static_cast<std::uint16_t>(100 + i);
        }
        for (int i = 1; i <= kWagonCount; ++i) {
            Wagon& w = gs.Wagon(i);
            const City& city = gs.City(1 + (i % kCityCount));
            w.InUse = 1;
            w.Nation = 1;
            w.Column = city.Column;
            w.Row = city.Row;
            w.Load = static_cast<std::uint16_t>(10 * i);
            w.DestKind = 1;
            w.DestIndex = 1;
        }
        RebuildStacks(game);
        display.LoadGraphics();
        display.Update();
    }
    static std::filesystem::path ProgramFolder() {
        return QCoreApplication::applicationDirPath().toStdString();
    }
    std::ostringstream warnings;
    AssetStore assets;
    Game game;
    MapDisplay display;
};

void BM_Update(benchmark::State& state) {
    Application();
    FullDisplay full;
    for (auto _ : state)
        full.display.Update();
}
BENCHMARK(BM_Update)->Unit(benchmark::kMillisecond);

// The same when every division's numbers change, so that every counter is drawn again.
void BM_UpdateRedrawingEveryCounter(benchmark::State& state) {
    Application();
    FullDisplay full;
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int i = 1; i <= kDivisionCount; ++i) {
            Division& d = full.game.state.Division(i);
            if (d.DivisionInUse) d.Stragglers = static_cast<std::int16_t>(round % 90 + 10);
        }
        full.display.Update();
    }
}
BENCHMARK(BM_UpdateRedrawingEveryCounter)->Unit(benchmark::kMillisecond);

// What a redraw costs the player: Update, then painting the view of the largest window.
void BM_UpdateAndPaintLargestView(benchmark::State& state) {
    Application();
    FullDisplay full;
    const Resolution& largest = ResolutionOf(11);
    QImage view(largest.scrollBoxWidth, largest.scrollBoxHeight, QImage::Format_RGB32);
    const QRect area(QPoint(1200, 80), view.size());
    for (auto _ : state) {
        full.display.Update();
        QPainter painter(&view);
        painter.translate(-area.topLeft());
        full.display.Paint(painter, area);
    }
}
BENCHMARK(BM_UpdateAndPaintLargestView)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvel
