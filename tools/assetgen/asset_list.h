// Every picture and sound file the program loads, with the size it is drawn at. Paths are
// relative to the program folder, written with '/' and lower-case folder names; the program
// resolves the names it is given without regard to case, so this one spelling serves them all.
// Plain C++ without Qt, so the front end can share the table.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace corvel {

enum class AssetKind {
    Picture,  // 24-bit BMP
    Sound     // 16-bit PCM WAVE
};

enum class SoundLength {
    None,    // a picture
    Effect,  // under two seconds
    Music    // 20 to 60 seconds
};

struct AssetEntry {
    std::string path;
    AssetKind kind = AssetKind::Picture;
    int width = 0;  // pictures only
    int height = 0;
    bool keyedByCorner = false;  // the bottom-left pixel's colour is see-through
    SoundLength length = SoundLength::None;
};

// The town part of the banner file names, by city index 1..52 (element 0 is city 1).
inline constexpr std::array<std::string_view, 52> kBannerTownNames{
    "Amberg",     "Augsburg",    "Branau",     "Brunn",      "Brusau",       "Budweis",
    "Cham",       "Deggendorf",  "Donauworth", "Eckmuhl",    "Ellwangen",    "Enns",
    "Freising",   "Giengen",     "Goding",     "Gunzburg",   "Gunzerhausen", "Iglau",
    "Ingolstadt", "Klattau",     "Kraisherm",  "Krems",      "Lambach",      "Landau",
    "Landshut",   "Linz",        "Munich",     "Neubourg",   "Neumarkt",     "Nikolsburg",
    "Nurnburg",   "Olmutz",      "Pappenheim", "Passau",     "Pilsen",       "Possnitz",
    "Prerau",     "Pressburg",   "Regensberg", "Rothenberg", "Schaerding",   "Schwandorf",
    "Staubing",   "StPolten",    "Tabor",      "Ulm",        "Vienna",       "Wagram",
    "Wimperk",    "Wolkersdorf", "Znaim",      "Zwett"};

// Sizes fixed by the map display.
inline constexpr int kCounterSize = 64;
inline constexpr int kBannerWidth = 149, kBannerHeight = 51;
inline constexpr int kArrowSize = 32;
inline constexpr int kIndicatorWidth = 86, kIndicatorHeight = 72;
inline constexpr int kStrategicPixelsPerHex = 12;
inline constexpr int kStrategicWidth = 76 * kStrategicPixelsPerHex;  // 912
inline constexpr int kStrategicHeight =
    22 * kStrategicPixelsPerHex + kStrategicPixelsPerHex / 2;  // 270
// Sizes this program chooses.
inline constexpr int kButtonGlyphSize = 24;
inline constexpr int kBattleFieldWidth = 819, kBattleFieldHeight = 571;  // the tactical screen
inline constexpr int kResultWidth = 480, kResultHeight = 240;
inline constexpr int kSplashWidth = 800, kSplashHeight = 300;
inline constexpr int kTitleWidth = 1024, kTitleHeight = 640;

std::string BannerPath(bool french, int city);  // city 1..52
std::string ArrowPath(int direction);           // direction 1..6
std::string BattlefieldSoundPath(int number);   // 1..7
std::string MarchPath(int number);              // 1..5

// The whole list, in a fixed order.
const std::vector<AssetEntry>& AssetList();

// The entry for `path`, or nullptr.
const AssetEntry* FindAsset(std::string_view path);

}  // namespace corvel
