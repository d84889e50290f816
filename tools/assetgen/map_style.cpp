/*
 * Holds two fixed palettes, one for dry and one for muddy ground, and hands out one of them by
 * ground type. The painter reads its colours and line widths from the returned MapStyle, and
 * FillOf picks the base hex colour for a terrain. The mud palette is mostly darker and browner,
 * its two river widths are larger (5.5 against 4.0, 17 against 15), and it alone turns puddles on.
 */
#include "tools/assetgen/map_style.h"

namespace corvel {
namespace {

// Designated initializers must follow MapStyle's member declaration order, so a field added to the
// struct has to be slotted into both palettes at the matching place.
const MapStyle kDry{
    .clear = {234, 229, 198},
    .woods = {176, 199, 143},
    .broken = {224, 208, 166},
    .rough = {216, 196, 154},
    .marsh = {198, 216, 204},
    .town = {238, 226, 200},
    .sea = {150, 186, 214},
    .impassable = {188, 180, 170},
    .treeCrown = {104, 146, 82},
    .treeShade = {58, 96, 50},
    .treeLine = {40, 70, 38},
    .hachure = {120, 86, 52},
    .rock = {132, 120, 104},
    .scrub = {112, 128, 70},
    .reed = {70, 110, 90},
    .roadCasing = {96, 62, 38},
    .roadFill = {236, 204, 146},
    .riverBank = {58, 96, 138},
    .riverWater = {126, 172, 214},
    .corvelWater = {112, 160, 208},
    .riverWidth = 4.0,
    .corvelWidth = 15.0,
    .roof = {186, 70, 50},
    .roofLine = {92, 36, 24},
    .townGround = {226, 210, 182},
    .townWall = {110, 80, 60},
    .puddles = false,
};

const MapStyle kMud{
    .clear = {190, 168, 124},
    .woods = {140, 150, 100},
    .broken = {178, 152, 110},
    .rough = {170, 144, 104},
    .marsh = {150, 162, 140},
    .town = {200, 182, 150},
    .sea = {128, 158, 180},
    .impassable = {156, 146, 136},
    .treeCrown = {84, 116, 66},
    .treeShade = {48, 74, 40},
    .treeLine = {34, 54, 30},
    .hachure = {96, 66, 40},
    .rock = {108, 98, 86},
    .scrub = {92, 100, 56},
    .reed = {60, 90, 74},
    .roadCasing = {70, 44, 26},
    .roadFill = {150, 108, 68},
    .riverBank = {58, 78, 96},
    .riverWater = {110, 138, 156},
    .corvelWater = {104, 132, 150},
    .riverWidth = 5.5,
    .corvelWidth = 17.0,
    .roof = {150, 64, 46},
    .roofLine = {72, 30, 20},
    .townGround = {188, 168, 138},
    .townWall = {84, 60, 44},
    .puddles = true,
};

}  // namespace

QColor MapStyle::FillOf(Terrain terrain) const {
    switch (terrain) {
        case Terrain::Clear:
            return clear;
        case Terrain::Broken:
            return broken;
        case Terrain::Woods:
            return woods;
        case Terrain::Marsh:
            return marsh;
        case Terrain::Rough:
            return rough;
        case Terrain::Town:
            return town;
        case Terrain::Impassable:
            return impassable;
        case Terrain::Sea:
            return sea;
    }
    // Reached only for a value outside the eight enumerators, such as a cast integer; such a value
    // gets the clear colour.
    return clear;
}

const MapStyle& StyleFor(Ground ground) {
    // Any value other than Dry selects mud. The reference is to a namespace-scope constant, so it
    // stays valid for the whole run.
    return ground == Ground::Dry ? kDry : kMud;
}

}  // namespace corvel
