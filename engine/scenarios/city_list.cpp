/*
 * Holds the fixed map table of 52 places, each a name, a column and row on the map, and a size
 * from 1 to 5. The rows run in the same alphabetical order as the constants in namespace city, so
 * a city number minus one indexes this array, and every scenario table that names cities by those
 * constants relies on that order.
 */
#include "engine/scenarios/city_list.h"

namespace corvel {

// Munich, city number 27, is index 26: column 20, row 21, size 4. Vienna, number 47 and index 46,
// is the only size 5.
const std::array<CityPlace, 52> kCityPlaces = {{
    {"Amberg", 21, 3, 2},      {"Augsburg", 13, 18, 3},    {"Braunau", 32, 19, 3},
    {"Brunn", 66, 5, 3},       {"Brusau", 65, 2, 2},       {"Budweis", 46, 9, 4},
    {"Cham", 27, 7, 2},        {"Deggendorf", 32, 11, 2},  {"Donauworth", 11, 13, 3},
    {"Eckmuhl", 24, 11, 2},    {"Ellwangen", 6, 9, 2},     {"Enns", 46, 19, 2},
    {"Freising", 21, 17, 2},   {"Giengen", 4, 14, 1},      {"Goding", 71, 9, 2},
    {"Gunzburg", 6, 16, 1},    {"Gunzerhausen", 10, 7, 1}, {"Iglau", 56, 5, 2},
    {"Ingolstadt", 17, 12, 3}, {"Klattau", 36, 5, 3},      {"Kraisherm", 4, 6, 1},
    {"Krems", 57, 16, 2},      {"Lambach", 40, 20, 2},     {"Landau", 29, 14, 2},
    {"Landshut", 24, 15, 2},   {"Linz", 45, 18, 3},        {"Munich", 20, 21, 4},
    {"Neubourg", 8, 15, 1},    {"Neumarkt", 17, 5, 2},     {"Nikolsburg", 66, 10, 2},
    {"Nurnburg", 13, 3, 3},    {"Olmutz", 75, 1, 4},       {"Pappenheim", 13, 10, 2},
    {"Passau", 36, 14, 3},     {"Pilsen", 37, 1, 4},       {"Possnitz", 71, 3, 2},
    {"Prerau", 73, 6, 2},      {"Pressburg", 72, 18, 4},   {"Regensberg", 23, 10, 3},
    {"Rothenberg", 5, 3, 1},   {"Schaerding", 37, 17, 2},  {"Schwandorf", 23, 6, 2},
    {"Straubing", 27, 11, 2},  {"St.Polten", 58, 18, 2},   {"Tabor", 49, 6, 1},
    {"Ulm", 2, 17, 3},         {"Vienna", 65, 18, 5},      {"Wagram", 67, 17, 1},
    {"Wimperk", 40, 8, 2},     {"Wolkersdorf", 65, 14, 1}, {"Znaim", 61, 9, 2},
    {"Zwettel", 52, 11, 3},
}};

}  // namespace corvel
