// The 52 cities and towns of the campaign map: the same names, hexes and sizes in every scenario.
#pragma once

#include <array>
#include <string_view>

namespace corvel {

struct CityPlace {
    std::string_view name;
    int column;
    int row;
    int size;  // 1..5
};

// Indexed by city number - 1.
extern const std::array<CityPlace, 52> kCityPlaces;

// City numbers, for readable scenario tables.
namespace city {
inline constexpr int Amberg = 1, Augsburg = 2, Braunau = 3, Brunn = 4, Brusau = 5, Budweis = 6,
                     Cham = 7, Deggendorf = 8, Donauworth = 9, Eckmuhl = 10, Ellwangen = 11,
                     Enns = 12, Freising = 13, Giengen = 14, Goding = 15, Gunzburg = 16,
                     Gunzerhausen = 17, Iglau = 18, Ingolstadt = 19, Klattau = 20, Kraisherm = 21,
                     Krems = 22, Lambach = 23, Landau = 24, Landshut = 25, Linz = 26, Munich = 27,
                     Neubourg = 28, Neumarkt = 29, Nikolsburg = 30, Nurnburg = 31, Olmutz = 32,
                     Pappenheim = 33, Passau = 34, Pilsen = 35, Possnitz = 36, Prerau = 37,
                     Pressburg = 38, Regensberg = 39, Rothenberg = 40, Schaerding = 41,
                     Schwandorf = 42, Straubing = 43, StPolten = 44, Tabor = 45, Ulm = 46,
                     Vienna = 47, Wagram = 48, Wimperk = 49, Wolkersdorf = 50, Znaim = 51,
                     Zwettel = 52;
}  // namespace city

}  // namespace corvel
