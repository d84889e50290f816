// The order of battle of April 1809 that scenarios 1809, 1809E and 1809B share: the commanders, the
// corps where they stand on the eve of war, the divisions and the armies. A variant takes these
// tables as they are or changes the few rows where its situation differs (see table_edits.h).
#pragma once

#include <array>

#include "engine/scenarios/city_list.h"
#include "engine/scenarios/scenario_data.h"
#include "engine/scenarios/scenario_tables.h"
#include "engine/scenarios/table_edits.h"

namespace corvel::oob1809 {

// The tables name cities and counter pictures as the scenario files do.
using namespace city;
using namespace counter;

// clang-format off
// The commander numbers of 1809, 1809E and 1809B; 1809A numbers Napoleon..Dorsenne the same.
enum Commander : int {
    // Commander numbers start at 1 and run in the row order of kCommanders: Napoleon to Dorsenne
    // are 1 to 9, the rows of kFrenchCommanders, and ArchdukeCharles to Kienmayer are 10 to 18,
    // the rows of kCoalitionCommanders joined after them. Corps leaders and army leaders below are
    // given as these numbers, so adding, removing or moving a row in either table means changing
    // this enum to match. For example, Bellegarde is 11 because he is the second Coalition row
    // after nine French ones.
    Napoleon = 1, Davout, Lannes, Massena, Oudinot, Lefebvre, Vandamme, Bessieres, Dorsenne,
    ArchdukeCharles, Bellegarde, Kolowrat, Hohenzollern, Rosenberg, ArchdukeLouis, Hiller,
    Liechtenstein, Kienmayer,
};

// The French commanders of April 1809; 1809A adds Bernadotte, Eugene and Marmont after them.
inline constexpr CommanderData kFrenchCommanders[] = {
    {.name = "Napoleon",         .ratingA = 9, .ratingBattle = 8, .ratingAdmin = 9, .commanderInChief = true},
    {.name = "Davout",           .ratingA = 8, .ratingBattle = 9, .ratingAdmin = 8},
    {.name = "Lannes",           .ratingA = 7, .ratingBattle = 9, .ratingAdmin = 6},
    {.name = "Massena",          .ratingA = 7, .ratingBattle = 8, .ratingAdmin = 6},
    {.name = "Oudinot",          .ratingA = 6, .ratingBattle = 7, .ratingAdmin = 5},
    {.name = "Lefebvre",         .ratingA = 5, .ratingBattle = 6, .ratingAdmin = 5},
    {.name = "Vandamme",         .ratingA = 6, .ratingBattle = 7, .ratingAdmin = 5},
    {.name = "Bessieres",        .ratingA = 6, .ratingBattle = 7, .ratingAdmin = 6},
    {.name = "Dorsenne",         .ratingA = 5, .ratingBattle = 7, .ratingAdmin = 5},
};

// The Coalition commanders of 1809, 1809E and 1809B.
inline constexpr CommanderData kCoalitionCommanders[] = {
    {.name = "Archduke Charles", .ratingA = 7, .ratingBattle = 8, .ratingAdmin = 7},
    {.name = "Bellegarde",       .ratingA = 5, .ratingBattle = 6, .ratingAdmin = 5},
    {.name = "Kolowrat",         .ratingA = 5, .ratingBattle = 5, .ratingAdmin = 5},
    {.name = "Hohenzollern",     .ratingA = 6, .ratingBattle = 6, .ratingAdmin = 5},
    {.name = "Rosenberg",        .ratingA = 5, .ratingBattle = 6, .ratingAdmin = 5},
    {.name = "Archduke Louis",   .ratingA = 4, .ratingBattle = 5, .ratingAdmin = 4},
    {.name = "Hiller",           .ratingA = 6, .ratingBattle = 6, .ratingAdmin = 6},
    {.name = "Liechtenstein",    .ratingA = 6, .ratingBattle = 7, .ratingAdmin = 5},
    {.name = "Kienmayer",        .ratingA = 5, .ratingBattle = 6, .ratingAdmin = 5},
};

// French rows come first, then Coalition rows, 9 + 9 = 18 in all, which is the count the Commander
// enum reaches with Kienmayer = 18. Swapping the two arguments would shift every number.
inline constexpr auto kCommanders = Joined(kFrenchCommanders, kCoalitionCommanders);

// Corps numbers follow the row order of kCorps, not the Roman numerals: CorpsIII is 1 because
// Davout's III is the first row, and CorpsII is 2. The Austrian corps carry the CorpsAustrian
// prefix because both sides have corps named "II" and "III". The 15 enumerators match the 15 rows
// of kCorps, and the .corps field of each division in kDivisions holds one of these numbers.
enum CorpsNumber : int {
    CorpsIII = 1, CorpsII, CorpsIV, CorpsVII, CorpsVIII, CorpsCavalry, CorpsGuard, CorpsAustrianI,
    CorpsAustrianII, CorpsAustrianIII, CorpsAustrianIV, CorpsAustrianV, CorpsAustrianVI,
    CorpsFirstReserve, CorpsSecondReserve,
};

// Where the corps stand on 1 April 1809: the French spread from the Iller to Nurnburg, the
// Austrians behind the Inn with two corps in Bohemia, north of the Corvel.
inline constexpr CorpsData kCorps[] = {
    {.name = "III",  .side = kSideFrance,    .leader = Davout,           .city = Nurnburg,    .nation = kFrance},
    {.name = "II",   .side = kSideFrance,    .leader = Oudinot,          .city = Augsburg,    .nation = kFrance},
    {.name = "IV",   .side = kSideFrance,    .leader = Massena,          .city = Ulm,         .nation = kFrance},
    {.name = "VII",  .side = kSideFrance,    .leader = Lefebvre,         .city = Landshut,    .nation = kFrance},
    {.name = "VIII", .side = kSideFrance,    .leader = Vandamme,         .city = Giengen,     .nation = kFrance},
    {.name = "Cav",  .side = kSideFrance,    .leader = Bessieres,        .city = Ingolstadt,  .nation = kFrance, .arrivalDay = 5},
    {.name = "Gd",   .side = kSideFrance,    .leader = Dorsenne,         .city = Ulm,         .nation = kFrance, .arrivalDay = 28},
    {.name = "I",    .side = kSideCoalition, .leader = Bellegarde,       .city = Pilsen,      .nation = kAustria},
    {.name = "II",   .side = kSideCoalition, .leader = Kolowrat,         .city = Budweis,     .nation = kAustria},
    {.name = "III",  .side = kSideCoalition, .leader = Hohenzollern,     .city = Braunau,     .nation = kAustria},
    {.name = "IV",   .side = kSideCoalition, .leader = Rosenberg,        .city = Schaerding,  .nation = kAustria},
    {.name = "V",    .side = kSideCoalition, .leader = ArchdukeLouis,    .city = Lambach,     .nation = kAustria},
    {.name = "VI",   .side = kSideCoalition, .leader = Hiller,           .city = Lambach,     .nation = kAustria},
    {.name = "IR",   .side = kSideCoalition, .leader = Liechtenstein,    .city = Linz,        .nation = kAustria},
    {.name = "IIR",  .side = kSideCoalition, .leader = Kienmayer,        .city = Enns,        .nation = kAustria},
};

// Rows are grouped by corps in kCorps order, each group headed by its corps name and leader; the
// last two groups are independent units, which give no .corps and so take the field's default. A
// row that sets .city names its own city, as the three Bavarian divisions of VII do at Munich,
// Straubing and Landshut; rows without .city or .quality take those fields' defaults.
inline constexpr DivisionData kDivisions[] = {
    // III (Davout)
    {.name = "Morand",               .side = kSideFrance,    .nation = kFrance,       .corps = CorpsIII,           .strength = 14, .unitType = kInfantry,   .counterKind = FrInfantry,     .quality = kVeteran},
    {.name = "Friant",               .side = kSideFrance,    .nation = kFrance,       .corps = CorpsIII,           .strength = 14, .unitType = kInfantry,   .counterKind = FrInfantry,     .quality = kVeteran},
    {.name = "Gudin",                .side = kSideFrance,    .nation = kFrance,       .corps = CorpsIII,           .strength = 14, .unitType = kInfantry,   .counterKind = FrInfantry,     .quality = kVeteran},
    {.name = "St.Hilaire",           .side = kSideFrance,    .nation = kFrance,       .corps = CorpsIII,           .strength = 13, .unitType = kInfantry,   .counterKind = FrInfantry,     .quality = kVeteran},
    {.name = "Montbrun",             .side = kSideFrance,    .nation = kFrance,       .corps = CorpsIII,           .strength = 4,  .unitType = kCavalry,    .counterKind = FrLightCavalry, .quality = kVeteran},
    // II (Oudinot)
    {.name = "Tharreau",             .side = kSideFrance,    .nation = kFrance,       .corps = CorpsII,            .strength = 10, .unitType = kInfantry,   .counterKind = FrInfantry,     .quality = kGreen},
    {.name = "Claparede",            .side = kSideFrance,    .nation = kFrance,       .corps = CorpsII,            .strength = 10, .unitType = kInfantry,   .counterKind = FrInfantry,     .quality = kGreen},
    {.name = "Colbert",              .side = kSideFrance,    .nation = kFrance,       .corps = CorpsII,            .strength = 3,  .unitType = kCavalry,    .counterKind = FrLightCavalry},
    // IV (Massena)
    {.name = "Legrand",              .side = kSideFrance,    .nation = kFrance,       .corps = CorpsIV,            .strength = 11, .unitType = kInfantry,   .counterKind = FrInfantry},
    {.name = "Carra St.Cyr",         .side = kSideFrance,    .nation = kFrance,       .corps = CorpsIV,            .strength = 11, .unitType = kInfantry,   .counterKind = FrInfantry},
    {.name = "Molitor",              .side = kSideFrance,    .nation = kFrance,       .corps = CorpsIV,            .strength = 11, .unitType = kInfantry,   .counterKind = FrInfantry,     .quality = kVeteran},
    {.name = "Boudet",               .side = kSideFrance,    .nation = kFrance,       .corps = CorpsIV,            .strength = 10, .unitType = kInfantry,   .counterKind = FrInfantry},
    {.name = "Marulaz",              .side = kSideFrance,    .nation = kFrance,       .corps = CorpsIV,            .strength = 3,  .unitType = kCavalry,    .counterKind = FrLightCavalry},
    // VII (Lefebvre)
    {.name = "Kronprinz",            .side = kSideFrance,    .nation = kFrenchAllies, .corps = CorpsVII,           .strength = 11, .unitType = kInfantry,   .counterKind = FrAllies,       .city = Munich},
    {.name = "Wrede",                .side = kSideFrance,    .nation = kFrenchAllies, .corps = CorpsVII,           .strength = 11, .unitType = kInfantry,   .counterKind = FrAllies,       .city = Straubing},
    {.name = "Deroy",                .side = kSideFrance,    .nation = kFrenchAllies, .corps = CorpsVII,           .strength = 11, .unitType = kInfantry,   .counterKind = FrAllies,       .city = Landshut},
    // VIII (Vandamme)
    {.name = "Wurttemberg Foot",     .side = kSideFrance,    .nation = kFrenchAllies, .corps = CorpsVIII,          .strength = 10, .unitType = kInfantry,   .counterKind = FrAllies},
    {.name = "Wurttemberg Horse",    .side = kSideFrance,    .nation = kFrenchAllies, .corps = CorpsVIII,          .strength = 4,  .unitType = kCavalry,    .counterKind = FrAllies},
    // Cav (Bessieres)
    {.name = "Nansouty",             .side = kSideFrance,    .nation = kFrance,       .corps = CorpsCavalry,       .strength = 6,  .unitType = kCavalry,    .counterKind = FrHeavyCavalry, .quality = kVeteran},
    {.name = "St.Sulpice",           .side = kSideFrance,    .nation = kFrance,       .corps = CorpsCavalry,       .strength = 5,  .unitType = kCavalry,    .counterKind = FrHeavyCavalry, .quality = kVeteran},
    {.name = "Espagne",              .side = kSideFrance,    .nation = kFrance,       .corps = CorpsCavalry,       .strength = 5,  .unitType = kCavalry,    .counterKind = FrHeavyCavalry, .quality = kVeteran},
    {.name = "Lasalle",              .side = kSideFrance,    .nation = kFrance,       .corps = CorpsCavalry,       .strength = 4,  .unitType = kCavalry,    .counterKind = FrLightCavalry, .quality = kVeteran},
    // Gd (Dorsenne)
    {.name = "Old Guard",            .side = kSideFrance,    .nation = kFrance,       .corps = CorpsGuard,         .strength = 8,  .unitType = kInfantry,   .counterKind = FrGuard,        .quality = kElite},
    {.name = "Young Guard",          .side = kSideFrance,    .nation = kFrance,       .corps = CorpsGuard,         .strength = 8,  .unitType = kInfantry,   .counterKind = FrGuard,        .quality = kVeteran},
    {.name = "Guard Cavalry",        .side = kSideFrance,    .nation = kFrance,       .corps = CorpsGuard,         .strength = 4,  .unitType = kCavalry,    .counterKind = FrGuardCavalry, .quality = kElite},
    // I (Bellegarde)
    {.name = "Fresnel",              .side = kSideCoalition, .nation = kAustria,      .corps = CorpsAustrianI,     .strength = 14, .unitType = kInfantry,   .counterKind = AuLine,         .quality = kRegular},
    {.name = "Vogelsang",            .side = kSideCoalition, .nation = kAustria,      .corps = CorpsAustrianI,     .strength = 14, .unitType = kInfantry,   .counterKind = AuLine,         .quality = kRegular},
    {.name = "Wallmoden",            .side = kSideCoalition, .nation = kAustria,      .corps = CorpsAustrianI,     .strength = 4,  .unitType = kCavalry,    .counterKind = AuLightCavalry, .quality = kRegular},
    // II (Kolowrat)
    {.name = "Brady",                .side = kSideCoalition, .nation = kAustria,      .corps = CorpsAustrianII,    .strength = 14, .unitType = kInfantry,   .counterKind = AuLine,         .quality = kRegular},
    {.name = "Rohan",                .side = kSideCoalition, .nation = kAustria,      .corps = CorpsAustrianII,    .strength = 12, .unitType = kInfantry,   .counterKind = AuLine,         .quality = kRegular},
    {.name = "Crenneville",          .side = kSideCoalition, .nation = kAustria,      .corps = CorpsAustrianII,    .strength = 4,  .unitType = kCavalry,    .counterKind = AuLightCavalry, .quality = kRegular},
    // III (Hohenzollern)
    {.name = "Lusignan",             .side = kSideCoalition, .nation = kAustria,      .corps = CorpsAustrianIII,   .strength = 13, .unitType = kInfantry,   .counterKind = AuLine,         .quality = kRegular},
    {.name = "St.Julien",            .side = kSideCoalition, .nation = kAustria,      .corps = CorpsAustrianIII,   .strength = 13, .unitType = kInfantry,   .counterKind = AuLine,         .quality = kRegular},
    {.name = "Vukassovich",          .side = kSideCoalition, .nation = kAustria,      .corps = CorpsAustrianIII,   .strength = 8,  .unitType = kInfantry,   .counterKind = AuLine,         .quality = kRegular},
    // IV (Rosenberg)
    {.name = "Dedovich",             .side = kSideCoalition, .nation = kAustria,      .corps = CorpsAustrianIV,    .strength = 13, .unitType = kInfantry,   .counterKind = AuLine,         .quality = kRegular},
    {.name = "Hohenlohe",            .side = kSideCoalition, .nation = kAustria,      .corps = CorpsAustrianIV,    .strength = 13, .unitType = kInfantry,   .counterKind = AuLine,         .quality = kRegular},
    {.name = "Stutterheim",          .side = kSideCoalition, .nation = kAustria,      .corps = CorpsAustrianIV,    .strength = 5,  .unitType = kCavalry,    .counterKind = AuLightCavalry, .quality = kRegular},
    // V (Archduke Louis)
    {.name = "Lindenau",             .side = kSideCoalition, .nation = kAustria,      .corps = CorpsAustrianV,     .strength = 12, .unitType = kInfantry,   .counterKind = AuLine,         .quality = kRegular},
    {.name = "Reuss",                .side = kSideCoalition, .nation = kAustria,      .corps = CorpsAustrianV,     .strength = 12, .unitType = kInfantry,   .counterKind = AuLine,         .quality = kRegular},
    {.name = "Radetzky",             .side = kSideCoalition, .nation = kAustria,      .corps = CorpsAustrianV,     .strength = 5,  .unitType = kCavalry,    .counterKind = AuLightCavalry, .quality = kVeteran},
    // VI (Hiller)
    {.name = "Kottulinsky",          .side = kSideCoalition, .nation = kAustria,      .corps = CorpsAustrianVI,    .strength = 12, .unitType = kInfantry,   .counterKind = AuLine,         .quality = kRegular},
    {.name = "Weissenwolf",          .side = kSideCoalition, .nation = kAustria,      .corps = CorpsAustrianVI,    .strength = 11, .unitType = kInfantry,   .counterKind = AuLine,         .quality = kRegular},
    {.name = "Vincent",              .side = kSideCoalition, .nation = kAustria,      .corps = CorpsAustrianVI,    .strength = 4,  .unitType = kCavalry,    .counterKind = AuLightCavalry, .quality = kRegular},
    // IR (Liechtenstein)
    {.name = "D'Aspre",              .side = kSideCoalition, .nation = kAustria,      .corps = CorpsFirstReserve,  .strength = 10, .unitType = kInfantry,   .counterKind = AuGrenadiers,   .quality = kVeteran},
    {.name = "Hessen-Homburg",       .side = kSideCoalition, .nation = kAustria,      .corps = CorpsFirstReserve,  .strength = 6,  .unitType = kCavalry,    .counterKind = AuHeavyCavalry, .quality = kVeteran},
    {.name = "Lederer",              .side = kSideCoalition, .nation = kAustria,      .corps = CorpsFirstReserve,  .strength = 5,  .unitType = kCavalry,    .counterKind = AuHeavyCavalry, .quality = kVeteran},
    // IIR (Kienmayer)
    {.name = "Prochaska",            .side = kSideCoalition, .nation = kAustria,      .corps = CorpsSecondReserve, .strength = 10, .unitType = kInfantry,   .counterKind = AuGrenadiers,   .quality = kVeteran},
    {.name = "Schneller",            .side = kSideCoalition, .nation = kAustria,      .corps = CorpsSecondReserve, .strength = 5,  .unitType = kCavalry,    .counterKind = AuHeavyCavalry, .quality = kVeteran},
    // French independent units
    {.name = "Artillery Park",       .side = kSideFrance,    .nation = kFrance,                                    .strength = 4,  .unitType = kArtillery,  .counterKind = FrArtillery},
    {.name = "Genie",                .side = kSideFrance,    .nation = kFrance,                                    .strength = 2,  .unitType = kEngineers,  .counterKind = FrEngineers},
    {.name = "Pontonniers",          .side = kSideFrance,    .nation = kFrance,                                    .strength = 1,  .unitType = kEngineers,  .counterKind = FrEngineers},
    {.name = "Coutard",              .side = kSideFrance,    .nation = kFrance,                                    .strength = 3,  .unitType = kInfantry,   .counterKind = FrInfantry,     .city = Regensberg},
    // Coalition independent units
    {.name = "Artillery Reserve",    .side = kSideCoalition, .nation = kAustria,                                   .strength = 4,  .unitType = kArtillery,  .counterKind = AuArtillery},
    {.name = "Pioniere",             .side = kSideCoalition, .nation = kAustria,                                   .strength = 2,  .unitType = kEngineers,  .counterKind = AuEngineers},
    {.name = "Pontoniere",           .side = kSideCoalition, .nation = kAustria,                                   .strength = 1,  .unitType = kEngineers,  .counterKind = AuEngineers},
    {.name = "Jellacic",             .side = kSideCoalition, .nation = kAustria,                                   .strength = 9,  .unitType = kInfantry,   .counterKind = AuLine,         .quality = kRegular, .city = Lambach},
    {.name = "Bohemian Landwehr",    .side = kSideCoalition, .nation = kAustria,                                   .strength = 8,  .unitType = kInfantry,   .counterKind = AuLandwehr,     .city = Budweis},
    {.name = "Vienna Landwehr",      .side = kSideCoalition, .nation = kAustria,                                   .strength = 6,  .unitType = kInfantry,   .counterKind = AuLandwehr,     .city = Vienna},
};

// Who holds each city, what it is worth and what it stores at 1 April 1809, on the eve of war;
// the variants change a few rows.
// Before the war: Bavaria is French, the Inn and everything east of it Austrian.
inline constexpr CitySetting kCities[] = {
    {.city = Amberg,       .owner = kSideFrance,    .victoryValue = 0, .stock =  100},
    {.city = Augsburg,     .owner = kSideFrance,    .victoryValue = 1, .stock =  400},
    {.city = Braunau,      .owner = kSideCoalition, .victoryValue = 1, .stock =  400},
    {.city = Brunn,        .owner = kSideCoalition, .victoryValue = 0, .stock =  500},
    {.city = Brusau,       .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Budweis,      .owner = kSideCoalition, .victoryValue = 1, .stock =  500},
    {.city = Cham,         .owner = kSideFrance,    .victoryValue = 0, .stock =    0},
    {.city = Deggendorf,   .owner = kSideFrance,    .victoryValue = 0, .stock =    0},
    {.city = Donauworth,   .owner = kSideFrance,    .victoryValue = 2, .stock =  800},
    {.city = Eckmuhl,      .owner = kSideFrance,    .victoryValue = 0, .stock =    0},
    {.city = Ellwangen,    .owner = kSideFrance,    .victoryValue = 0, .stock =  200},
    {.city = Enns,         .owner = kSideCoalition, .victoryValue = 0, .stock =  300},
    {.city = Freising,     .owner = kSideFrance,    .victoryValue = 0, .stock =   50},
    {.city = Giengen,      .owner = kSideFrance,    .victoryValue = 0, .stock =    0},
    {.city = Goding,       .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Gunzburg,     .owner = kSideFrance,    .victoryValue = 0, .stock =    0},
    {.city = Gunzerhausen, .owner = kSideFrance,    .victoryValue = 0, .stock =    0},
    {.city = Iglau,        .owner = kSideCoalition, .victoryValue = 0, .stock =  100},
    {.city = Ingolstadt,   .owner = kSideFrance,    .victoryValue = 2, .stock =  300},
    {.city = Klattau,      .owner = kSideFrance,    .victoryValue = 0, .stock =  100},
    {.city = Kraisherm,    .owner = kSideFrance,    .victoryValue = 0, .stock =  100},
    {.city = Krems,        .owner = kSideCoalition, .victoryValue = 0, .stock =  200},
    {.city = Lambach,      .owner = kSideCoalition, .victoryValue = 0, .stock =  200},
    {.city = Landau,       .owner = kSideFrance,    .victoryValue = 0, .stock =    0},
    {.city = Landshut,     .owner = kSideFrance,    .victoryValue = 1, .stock =  200},
    {.city = Linz,         .owner = kSideCoalition, .victoryValue = 3, .stock =  800},
    {.city = Munich,       .owner = kSideFrance,    .victoryValue = 3, .stock =  600},
    {.city = Neubourg,     .owner = kSideFrance,    .victoryValue = 0, .stock =    0},
    {.city = Neumarkt,     .owner = kSideFrance,    .victoryValue = 0, .stock =   50},
    {.city = Nikolsburg,   .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Nurnburg,     .owner = kSideFrance,    .victoryValue = 1, .stock =  300},
    {.city = Olmutz,       .owner = kSideCoalition, .victoryValue = 0, .stock =  400},
    {.city = Pappenheim,   .owner = kSideFrance,    .victoryValue = 0, .stock =    0},
    {.city = Passau,       .owner = kSideFrance,    .victoryValue = 2, .stock =  300},
    {.city = Pilsen,       .owner = kSideCoalition, .victoryValue = 1, .stock =  400},
    {.city = Possnitz,     .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Prerau,       .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Pressburg,    .owner = kSideCoalition, .victoryValue = 0, .stock =  300},
    {.city = Regensberg,   .owner = kSideFrance,    .victoryValue = 3, .stock =  300},
    {.city = Rothenberg,   .owner = kSideFrance,    .victoryValue = 0, .stock =    0},
    {.city = Schaerding,   .owner = kSideCoalition, .victoryValue = 1, .stock =  300},
    {.city = Schwandorf,   .owner = kSideFrance,    .victoryValue = 0, .stock =    0},
    {.city = Straubing,    .owner = kSideFrance,    .victoryValue = 0, .stock =  100},
    {.city = StPolten,     .owner = kSideCoalition, .victoryValue = 0, .stock =  200},
    {.city = Tabor,        .owner = kSideCoalition, .victoryValue = 0, .stock =  100},
    {.city = Ulm,          .owner = kSideFrance,    .victoryValue = 3, .stock = 1500},
    {.city = Vienna,       .owner = kSideCoalition, .victoryValue = 6, .stock = 3000},
    {.city = Wagram,       .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Wimperk,      .owner = kSideCoalition, .victoryValue = 0, .stock =   50},
    {.city = Wolkersdorf,  .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Znaim,        .owner = kSideCoalition, .victoryValue = 0, .stock =  100},
    {.city = Zwettel,      .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
};
// The check runs at compile time because kCities is constexpr, so a row added, dropped or moved
// out of the order InCityOrder requires stops the build. It does not catch a wrong owner, value or
// stock.
static_assert(InCityOrder(kCities));

// clang-format on

// The two armies, France first, as they stand on 1 April 1809.
inline constexpr std::array<ArmyData, 2> kArmies = {{
    {.name = "Armee d'Allemagne",
     .side = kSideFrance,
     .leader = Napoleon,
     .hqCity = Donauworth,
     .counterSet = kFrance,
     .commCentre = Donauworth,
     .hospitalCity = Augsburg,
     .baseCity = Ulm},
    {.name = "Hauptarmee",
     .side = kSideCoalition,
     .leader = ArchdukeCharles,
     .hqCity = Linz,
     .counterSet = kAustria,
     .commCentre = Linz,
     .hospitalCity = Linz,
     .baseCity = Vienna},
}};

}  // namespace corvel::oob1809
