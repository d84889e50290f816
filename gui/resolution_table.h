// The twelve screen resolutions of the set-up dialog: the window and map scroll box sizes the
// main window takes for each, and the screen a resolution needs before it can be chosen.
#pragma once

#include <array>
#include <string_view>

namespace corvel {

struct Resolution {
    std::string_view caption;
    int windowWidth;
    int windowHeight;
    int scrollBoxWidth;
    int scrollBoxHeight;
    // The screen must be wider and higher than these.
    int minScreenWidth;
    int minScreenHeight;
};

inline constexpr int kResolutionCount = 12;

// Indexed by resolution number - 1. Number 12 keeps its narrow window and scroll box.
inline constexpr std::array<Resolution, kResolutionCount> kResolutions{{
    {"1024x768", 1023, 735, 969, 655, 1022, 766},
    {"1280x800", 1279, 767, 1225, 687, 1278, 798},
    {"1280x1024", 1279, 973, 1225, 893, 1278, 1022},
    {"1440x900", 1439, 867, 1385, 787, 1438, 898},
    {"1600x1200", 1599, 1167, 1545, 1087, 1598, 1198},
    {"1920x1440", 1919, 1407, 1865, 1327, 1918, 1438},
    {"1680x1050", 1679, 1009, 1625, 929, 1678, 1048},
    {"1920x1080", 1919, 1047, 1865, 967, 1918, 1078},
    {"1366x768", 1365, 735, 1311, 655, 1365, 767},
    {"1920x1200", 1919, 1167, 1865, 1087, 1918, 1198},
    {"2560x1600", 2559, 1568, 2504, 1488, 2558, 1598},
    {"2560x1440", 1559, 1407, 800, 1327, 2558, 1438},
}};

// The client size the window keeps while no resolution is chosen.
inline constexpr int kDesignedClientWidth = 1018;
inline constexpr int kDesignedClientHeight = 721;

constexpr bool IsResolution(int number) {
    return number >= 1 && number <= kResolutionCount;
}

// The entry of a resolution number 1..12; callers check IsResolution first.
constexpr const Resolution& ResolutionOf(int number) {
    return kResolutions[number - 1];
}

// Whether a screen of this size lets the player choose the resolution.
constexpr bool ResolutionFitsScreen(int number, int screenWidth, int screenHeight) {
    if (!IsResolution(number)) return false;
    const Resolution& r = ResolutionOf(number);
    return screenWidth > r.minScreenWidth && screenHeight > r.minScreenHeight;
}

// The resolution a screen of this size is given for `wanted`: `wanted` itself when the screen
// lets the player choose it (the set-up dialog's rule), else the largest window that fits, else
// 0 (the designed size). 0 stays 0.
constexpr int FittingResolution(int wanted, int screenWidth, int screenHeight) {
    if (!IsResolution(wanted) || ResolutionFitsScreen(wanted, screenWidth, screenHeight))
        return IsResolution(wanted) ? wanted : 0;
    int best = 0;
    long bestArea = 0;
    for (int number = 1; number <= kResolutionCount; ++number) {
        if (!ResolutionFitsScreen(number, screenWidth, screenHeight)) continue;
        const Resolution& r = ResolutionOf(number);
        const long area = static_cast<long>(r.windowWidth) * r.windowHeight;
        if (area > bestArea) {
            best = number;
            bestArea = area;
        }
    }
    return best;
}

}  // namespace corvel
