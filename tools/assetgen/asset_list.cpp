/*
 * Builds the single table of every picture and sound the program loads. For each picture it
 * records the size it must have and whether its corner colour is see-through, and for each sound
 * how long it runs. BuildList appends the fixed pictures, then the town banners, the direction
 * arrows, the fixed sounds and the numbered battlefield and march sounds, always in that order.
 * AssetList builds the table on its first call and keeps it for the program's life. The path
 * helpers make the numbered names, so other code can ask for the same spelling, and FindAsset
 * looks an entry up by its exact path.
 */
#include "tools/assetgen/asset_list.h"

namespace corvel {
namespace {

// One fixed picture; keyed becomes the entry's keyedByCorner.
struct FixedPicture {
    std::string_view path;
    int width;
    int height;
    bool keyed;
};

constexpr int kMapWidth = 4864, kMapHeight = 1584;

// These 56 entries come first in the list. Only the three button glyphs and the hex outline here
// are keyed.
constexpr FixedPicture kPictures[] = {
    {"graphics/maps/CorvelMap.bmp", kMapWidth, kMapHeight, false},
    {"graphics/maps/CorvelMud.bmp", kMapWidth, kMapHeight, false},
    {"graphics/maps/CorvelStrategic.bmp", kStrategicWidth, kStrategicHeight, false},
    {"graphics/buttons/arrowdown.bmp", kButtonGlyphSize, kButtonGlyphSize, true},
    {"graphics/buttons/arrowup.bmp", kButtonGlyphSize, kButtonGlyphSize, true},
    {"graphics/buttons/hidepanel.bmp", kButtonGlyphSize, kButtonGlyphSize, true},
    // Division counters, by counter kind 1..18.
    {"graphics/counters/FrArty.bmp", kCounterSize, kCounterSize, false},
    {"graphics/counters/FrAlly.bmp", kCounterSize, kCounterSize, false},
    {"graphics/counters/FrInf.bmp", kCounterSize, kCounterSize, false},
    {"graphics/counters/FrGd.bmp", kCounterSize, kCounterSize, false},
    {"graphics/counters/FrLtCav.bmp", kCounterSize, kCounterSize, false},
    {"graphics/counters/FrHvyCav.bmp", kCounterSize, kCounterSize, false},
    {"graphics/counters/FrGdCav.bmp", kCounterSize, kCounterSize, false},
    {"graphics/counters/FrEng.bmp", kCounterSize, kCounterSize, false},
    {"graphics/counters/AuArty.bmp", kCounterSize, kCounterSize, false},
    {"graphics/counters/AuLand.bmp", kCounterSize, kCounterSize, false},
    {"graphics/counters/AuLine.bmp", kCounterSize, kCounterSize, false},
    {"graphics/counters/AuGren.bmp", kCounterSize, kCounterSize, false},
    {"graphics/counters/AuLtCav.bmp", kCounterSize, kCounterSize, false},
    {"graphics/counters/AuHvyCav.bmp", kCounterSize, kCounterSize, false},
    {"graphics/counters/AusEng.bmp", kCounterSize, kCounterSize, false},
    {"graphics/counters/RuArty.bmp", kCounterSize, kCounterSize, false},
    {"graphics/counters/RuInf.bmp", kCounterSize, kCounterSize, false},
    {"graphics/counters/RuCav.bmp", kCounterSize, kCounterSize, false},
    // Headquarters.
    {"graphics/counters/FrHQ.bmp", kCounterSize, kCounterSize, false},
    {"graphics/counters/AusHQ.bmp", kCounterSize, kCounterSize, false},
    {"graphics/counters/RusHQ.bmp", kCounterSize, kCounterSize, false},
    {"graphics/counters/FrArmy.bmp", kCounterSize, kCounterSize, false},
    {"graphics/counters/AuArmy.bmp", kCounterSize, kCounterSize, false},
    // Supply markers.
    {"graphics/counters/FrWagon.bmp", kCounterSize, kCounterSize, false},
    {"graphics/counters/AusWagon.bmp", kCounterSize, kCounterSize, false},
    {"graphics/counters/FrDepot.bmp", kCounterSize, kCounterSize, false},
    {"graphics/counters/AuDepot.bmp", kCounterSize, kCounterSize, false},
    // The corps view's counters (those not already listed above).
    {"graphics/counters/FrCav.bmp", kCounterSize, kCounterSize, false},
    {"graphics/counters/AusInf.bmp", kCounterSize, kCounterSize, false},
    {"graphics/counters/AusCav.bmp", kCounterSize, kCounterSize, false},
    {"graphics/counters/AusArty.bmp", kCounterSize, kCounterSize, false},
    {"graphics/counters/PrInf.bmp", kCounterSize, kCounterSize, false},
    {"graphics/counters/PrCav.bmp", kCounterSize, kCounterSize, false},
    {"graphics/counters/PrArty.bmp", kCounterSize, kCounterSize, false},
    {"graphics/counters/RusInf.bmp", kCounterSize, kCounterSize, false},
    {"graphics/counters/RusCav.bmp", kCounterSize, kCounterSize, false},
    {"graphics/counters/RusArty.bmp", kCounterSize, kCounterSize, false},
    {"graphics/counters/SweInf.bmp", kCounterSize, kCounterSize, false},
    {"graphics/counters/SweCav.bmp", kCounterSize, kCounterSize, false},
    {"graphics/counters/SweArty.bmp", kCounterSize, kCounterSize, false},
    {"graphics/hexoutline.bmp", kIndicatorWidth, kIndicatorHeight, true},
    {"graphics/backgrounds/FrBattle.bmp", kBattleFieldWidth, kBattleFieldHeight, false},
    {"graphics/backgrounds/AuBattle.bmp", kBattleFieldWidth, kBattleFieldHeight, false},
    {"graphics/backgrounds/BattleEndsDrawBackg.bmp", kResultWidth, kResultHeight, false},
    {"graphics/backgrounds/BattleFranceVictoryBackg.bmp", kResultWidth, kResultHeight, false},
    {"graphics/backgrounds/BattleFranceDefeatBackg.bmp", kResultWidth, kResultHeight, false},
    {"graphics/backgrounds/BattleCoalitionVictoryBackg.bmp", kResultWidth, kResultHeight, false},
    {"graphics/backgrounds/BattleCoalitionDefeatBackg.bmp", kResultWidth, kResultHeight, false},
    {"graphics/backgrounds/Quorvant Header.bmp", kSplashWidth, kSplashHeight, false},
    {"graphics/backgrounds/KelTitle.bmp", kTitleWidth, kTitleHeight, false},
};

struct FixedSound {
    std::string_view path;
    SoundLength length;
};

// Only the intro music is long; all the others here are effects.
constexpr FixedSound kSounds[] = {
    {"sound/IntroMusic.wav", SoundLength::Music},
    {"sound/ArmyMovCav.wav", SoundLength::Effect},
    {"sound/InBattleDefeat.wav", SoundLength::Effect},
    {"sound/InBattleVictory.wav", SoundLength::Effect},
    {"sound/BridgeRepair-Built.wav", SoundLength::Effect},
    {"sound/BridgeDestroyed.wav", SoundLength::Effect},
    {"sound/paper-rustle.wav", SoundLength::Effect},
    {"sound/Clear.wav", SoundLength::Effect},
    {"sound/Rain.wav", SoundLength::Effect},
    {"sound/Snow.wav", SoundLength::Effect},
    {"sound/TurnProcess.wav", SoundLength::Effect},
    {"sound/click.wav", SoundLength::Effect},
    {"sound/illegal.wav", SoundLength::Effect},
    {"sound/legal.wav", SoundLength::Effect},
    {"sound/shuffle.wav", SoundLength::Effect},
};

// Each braced list follows AssetEntry's field order: path, kind, width, height, keyedByCorner,
// length. Sounds carry zero size and no key.
std::vector<AssetEntry> BuildList() {
    std::vector<AssetEntry> list;
    for (const FixedPicture& p : kPictures) {
        list.push_back({std::string(p.path), AssetKind::Picture, p.width, p.height, p.keyed,
                        SoundLength::None});
    }
    // 52 cities with two banners each add 104 keyed pictures. Because false comes first, city 1
    // gives graphics/banners/AuAmberg.bmp and then FrAmberg.bmp.
    for (int city = 1; city <= 52; ++city) {
        for (bool french : {false, true}) {
            list.push_back({BannerPath(french, city), AssetKind::Picture, kBannerWidth,
                            kBannerHeight, true, SoundLength::None});
        }
    }
    // Six keyed arrows, one for each direction 1..6.
    for (int direction = 1; direction <= 6; ++direction) {
        list.push_back({ArrowPath(direction), AssetKind::Picture, kArrowSize, kArrowSize, true,
                        SoundLength::None});
    }
    for (const FixedSound& s : kSounds) {
        list.push_back({std::string(s.path), AssetKind::Sound, 0, 0, false, s.length});
    }
    // Battlefield1 to Battlefield7 are effects, while Music1 to Music5 below are long pieces.
    for (int n = 1; n <= 7; ++n) {
        list.push_back(
            {BattlefieldSoundPath(n), AssetKind::Sound, 0, 0, false, SoundLength::Effect});
    }
    for (int n = 1; n <= 5; ++n) {
        list.push_back({MarchPath(n), AssetKind::Sound, 0, 0, false, SoundLength::Music});
    }
    return list;
}

}  // namespace

// at throws std::out_of_range for a city outside 1..52. BannerPath(true, 47) reads element 46 and
// gives graphics/banners/FrVienna.bmp.
std::string BannerPath(bool french, int city) {
    return std::string("graphics/banners/") + (french ? "Fr" : "Au") +
           std::string(kBannerTownNames.at(city - 1)) + ".bmp";
}

// There is no range check here; ArrowPath(3) gives graphics/counters/Arrow_3mask.bmp.
std::string ArrowPath(int direction) {
    return "graphics/counters/Arrow_" + std::to_string(direction) + "mask.bmp";
}

// BattlefieldSoundPath(7) gives sound/Battlefield7.wav; there is no range check.
std::string BattlefieldSoundPath(int number) {
    return "sound/Battlefield" + std::to_string(number) + ".wav";
}

// MarchPath(1) gives sound/Music1.wav; there is no range check.
std::string MarchPath(int number) {
    return "sound/Music" + std::to_string(number) + ".wav";
}

const std::vector<AssetEntry>& AssetList() {
    // The function-local static is built once, on first use, so the list, and pointers into it
    // returned by FindAsset, stay valid until the program ends.
    static const std::vector<AssetEntry> list = BuildList();
    return list;
}

// Searches linearly for an exact, case-sensitive match, so a path spelled with other capitals
// gives nullptr.
const AssetEntry* FindAsset(std::string_view path) {
    for (const AssetEntry& entry : AssetList()) {
        if (entry.path == path) return &entry;
    }
    return nullptr;
}

}  // namespace corvel
