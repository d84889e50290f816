// corvel-assetgen: draws every picture and synthesises every sound the game loads, into
// graphics/ and sound/ under the given folder (the folder of the executables).
//
//   corvel-assetgen <output folder> [--docs <folder>]
//
// --docs also writes map-sample.png and counters.png for the README.
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "engine/map/campaign_map.h"
#include "tools/assetgen/asset_list.h"
#include "tools/assetgen/asset_output.h"
#include "tools/assetgen/backgrounds.h"
#include "tools/assetgen/banners.h"
#include "tools/assetgen/counters.h"
#include "tools/assetgen/docs_pictures.h"
#include "tools/assetgen/map_painter.h"
#include "tools/assetgen/small_pictures.h"
#include "tools/assetgen/sounds.h"

namespace corvel {
namespace {

// Draws every picture and writes each through out; the dry map and the counters are kept because
// the README pictures reuse them.
void DrawPictures(AssetOutput& out, const std::string& docsFolder) {
    const CampaignMapData& map = CampaignMap();
    const QImage dry = PaintCampaignMap(map, Ground::Dry);
    out.Picture("graphics/maps/CorvelMap.bmp", dry);
    out.Picture("graphics/maps/CorvelMud.bmp", PaintCampaignMap(map, Ground::Mud));
    out.Picture("graphics/maps/CorvelStrategic.bmp", PaintStrategicMap(map));

    const std::vector<NamedPicture> counters = DrawAllCounters();
    for (const NamedPicture& counter : counters)
        out.Picture(counter.path, counter.image);
    // Two banners, plain and French, for each city number 1 to 52: 104 pictures.
    for (int city = 1; city <= 52; ++city) {
        for (bool french : {false, true}) {
            out.Picture(BannerPath(french, city), DrawBanner(BannerTownText(city), french));
        }
    }
    // One route arrow per hex side direction, 1 to 6.
    for (int direction = 1; direction <= 6; ++direction) {
        out.Picture(ArrowPath(direction), DrawRouteArrow(direction));
    }
    out.Picture("graphics/hexoutline.bmp", DrawHexIndicator());
    out.Picture("graphics/buttons/arrowdown.bmp", DrawButtonGlyph(ButtonGlyph::ArrowDown));
    out.Picture("graphics/buttons/arrowup.bmp", DrawButtonGlyph(ButtonGlyph::ArrowUp));
    out.Picture("graphics/buttons/hidepanel.bmp", DrawButtonGlyph(ButtonGlyph::HidePanel));

    out.Picture("graphics/backgrounds/FrBattle.bmp", DrawBattleField(true));
    out.Picture("graphics/backgrounds/AuBattle.bmp", DrawBattleField(false));
    // Each battle result paired with the background file that shows it.
    const struct {
        const char* path;
        BattleResult result;
    } results[] = {
        {"graphics/backgrounds/BattleEndsDrawBackg.bmp", BattleResult::Draw},
        {"graphics/backgrounds/BattleFranceVictoryBackg.bmp", BattleResult::FranceVictory},
        {"graphics/backgrounds/BattleFranceDefeatBackg.bmp", BattleResult::FranceDefeat},
        {"graphics/backgrounds/BattleCoalitionVictoryBackg.bmp", BattleResult::CoalitionVictory},
        {"graphics/backgrounds/BattleCoalitionDefeatBackg.bmp", BattleResult::CoalitionDefeat},
    };
    for (const auto& r : results)
        out.Picture(r.path, DrawBattleResult(r.result));
    out.Picture("graphics/backgrounds/Quorvant Header.bmp", DrawSplash());
    out.Picture("graphics/backgrounds/KelTitle.bmp", DrawTitle());

    // Written only when --docs named a folder.
    if (!docsFolder.empty()) {
        out.Png(docsFolder + "/map-sample.png", MapSample(dry));
        out.Png(docsFolder + "/counters.png", CounterSheet(counters));
    }
}

// Effects first, then music, all at the one sample rate.
void SynthesiseSounds(AssetOutput& out) {
    for (const NamedSound& sound : SynthesiseEffects())
        out.Sound(sound.path, sound.samples, kSampleRate);
    for (const NamedSound& sound : ComposeMusic())
        out.Sound(sound.path, sound.samples, kSampleRate);
}

}  // namespace
}  // namespace corvel

int main(int argc, char** argv) {
    std::string folder, docs;
    // The first bare argument is the output folder and --docs takes the next one; a second bare
    // argument, any other option, or --docs with nothing after it clears folder, so the usage
    // message follows. For example "out --docs d" sets both, while "out extra" gives usage.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--docs" && i + 1 < argc) {
            docs = argv[++i];
        } else if (folder.empty() && !arg.starts_with("--")) {
            folder = arg;
        } else {
            folder.clear();
            break;
        }
    }
    if (folder.empty()) {
        std::fprintf(stderr, "usage: corvel-assetgen <output folder> [--docs <folder>]\n");
        // Status 2 for a bad command line, 1 for failed output.
        return 2;
    }
    // Drawing needs no screen: the offscreen platform serves fonts and raster painting.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt needs the application object before fonts and text painting can be used.
    QGuiApplication app(argc, argv);

    corvel::AssetOutput out(folder);
    // Any exception from drawing or synthesis ends the run with status 1 without calling Finish.
    try {
        corvel::DrawPictures(out, docs);
        corvel::SynthesiseSounds(out);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "corvel-assetgen: %s\n", error.what());
        return 1;
    }
    // Finish returns the problems gathered while writing; all are printed and any one of them
    // makes the run fail.
    const std::vector<std::string> problems = out.Finish();
    for (const std::string& problem : problems)
        std::fprintf(stderr, "corvel-assetgen: %s\n", problem.c_str());
    if (!problems.empty()) return 1;
    std::printf("corvel-assetgen: %d files in %s\n", out.FilesWritten(), folder.c_str());
    return 0;
}
