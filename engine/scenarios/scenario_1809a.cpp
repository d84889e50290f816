// Scenario 7, "1809A": crisis on the Corvel, 17 May to 7 July 1809.
#include "engine/scenarios/city_list.h"
#include "engine/scenarios/order_of_battle_1809.h"
#include "engine/scenarios/scenario_data.h"
#include "engine/scenarios/scenario_tables.h"
#include "engine/scenarios/table_edits.h"

namespace corvel {

namespace {
using namespace city;
using namespace counter;

// clang-format off
// Vienna has fallen and the French hold the Corvel's south bank; the Austrians hold the north bank,
// Bohemia and Moravia.
constexpr CitySetting kCities[] = {
    {.city = Amberg,       .owner = kSideFrance,    .victoryValue = 0, .stock =    0},
    {.city = Augsburg,     .owner = kSideFrance,    .victoryValue = 0, .stock =  200},
    {.city = Braunau,      .owner = kSideFrance,    .victoryValue = 0, .stock =  200},
    {.city = Brunn,        .owner = kSideCoalition, .victoryValue = 3, .stock = 1500},
    {.city = Brusau,       .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Budweis,      .owner = kSideCoalition, .victoryValue = 1, .stock =  500},
    {.city = Cham,         .owner = kSideFrance,    .victoryValue = 0, .stock =    0},
    {.city = Deggendorf,   .owner = kSideFrance,    .victoryValue = 0, .stock =    0},
    {.city = Donauworth,   .owner = kSideFrance,    .victoryValue = 0, .stock =  300},
    {.city = Eckmuhl,      .owner = kSideFrance,    .victoryValue = 0, .stock =    0},
    {.city = Ellwangen,    .owner = kSideFrance,    .victoryValue = 0, .stock =    0},
    {.city = Enns,         .owner = kSideFrance,    .victoryValue = 0, .stock =  300},
    {.city = Freising,     .owner = kSideFrance,    .victoryValue = 0, .stock =    0},
    {.city = Giengen,      .owner = kSideFrance,    .victoryValue = 0, .stock =    0},
    {.city = Goding,       .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Gunzburg,     .owner = kSideFrance,    .victoryValue = 0, .stock =    0},
    {.city = Gunzerhausen, .owner = kSideFrance,    .victoryValue = 0, .stock =    0},
    {.city = Iglau,        .owner = kSideCoalition, .victoryValue = 0, .stock =  200},
    {.city = Ingolstadt,   .owner = kSideFrance,    .victoryValue = 0, .stock =  200},
    {.city = Klattau,      .owner = kSideFrance,    .victoryValue = 0, .stock =    0},
    {.city = Kraisherm,    .owner = kSideFrance,    .victoryValue = 0, .stock =    0},
    {.city = Krems,        .owner = kSideFrance,    .victoryValue = 1, .stock =  300},
    {.city = Lambach,      .owner = kSideFrance,    .victoryValue = 0, .stock =  100},
    {.city = Landau,       .owner = kSideFrance,    .victoryValue = 0, .stock =    0},
    {.city = Landshut,     .owner = kSideFrance,    .victoryValue = 0, .stock =  100},
    {.city = Linz,         .owner = kSideFrance,    .victoryValue = 2, .stock = 1200},
    {.city = Munich,       .owner = kSideFrance,    .victoryValue = 1, .stock =  300},
    {.city = Neubourg,     .owner = kSideFrance,    .victoryValue = 0, .stock =    0},
    {.city = Neumarkt,     .owner = kSideFrance,    .victoryValue = 0, .stock =    0},
    {.city = Nikolsburg,   .owner = kSideCoalition, .victoryValue = 1, .stock =  300},
    {.city = Nurnburg,     .owner = kSideFrance,    .victoryValue = 0, .stock =    0},
    {.city = Olmutz,       .owner = kSideCoalition, .victoryValue = 1, .stock =  800},
    {.city = Pappenheim,   .owner = kSideFrance,    .victoryValue = 0, .stock =    0},
    {.city = Passau,       .owner = kSideFrance,    .victoryValue = 1, .stock =  400},
    {.city = Pilsen,       .owner = kSideCoalition, .victoryValue = 0, .stock =  200},
    {.city = Possnitz,     .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Prerau,       .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Pressburg,    .owner = kSideCoalition, .victoryValue = 3, .stock =  800},
    {.city = Regensberg,   .owner = kSideFrance,    .victoryValue = 1, .stock =  300},
    {.city = Rothenberg,   .owner = kSideFrance,    .victoryValue = 0, .stock =    0},
    {.city = Schaerding,   .owner = kSideFrance,    .victoryValue = 0, .stock =  100},
    {.city = Schwandorf,   .owner = kSideFrance,    .victoryValue = 0, .stock =    0},
    {.city = Straubing,    .owner = kSideFrance,    .victoryValue = 0, .stock =    0},
    {.city = StPolten,     .owner = kSideFrance,    .victoryValue = 1, .stock =  400},
    {.city = Tabor,        .owner = kSideCoalition, .victoryValue = 0, .stock =  100},
    {.city = Ulm,          .owner = kSideFrance,    .victoryValue = 2, .stock = 1500},
    {.city = Vienna,       .owner = kSideFrance,    .victoryValue = 6, .stock = 2000},
    {.city = Wagram,       .owner = kSideCoalition, .victoryValue = 2, .stock =  100},
    {.city = Wimperk,      .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Wolkersdorf,  .owner = kSideCoalition, .victoryValue = 2, .stock =  300},
    {.city = Znaim,        .owner = kSideCoalition, .victoryValue = 2, .stock =  800},
    {.city = Zwettel,      .owner = kSideCoalition, .victoryValue = 0, .stock =  200},
};

// Numbering starts at 1 and follows kCommanders entry for entry. Napoleon through Dorsenne take 1
// to 9, and the leader fields rely on them naming the same entries as the shared French list; the
// static_assert below checks this for Dorsenne alone. Bernadotte onward take 10 to 21, in the same
// order as kOwnCommanders. Inserting or reordering a name here without the same change in that
// table shifts every later leader. Napoleon and ArchdukeCharles lead the two armies, and the
// others named in kCorps lead corps.
enum Commander : int {
    // Values: Napoleon 1, Davout 2, Lannes 3, Massena 4, Oudinot 5, Lefebvre 6, Vandamme 7,
    // Bessieres 8, Dorsenne 9.
    Napoleon = 1, Davout, Lannes, Massena, Oudinot, Lefebvre, Vandamme, Bessieres, Dorsenne,
    // Bernadotte is 10. If the shared French list ends at Dorsenne = 9, it lands on the first
    // entry of kOwnCommanders, and the rest follow in step: Marmont = 12 is kOwnCommanders[2], and
    // ArchdukeCharles = 13 is kOwnCommanders[3].
    Bernadotte, Eugene, Marmont, ArchdukeCharles, Bellegarde, Kolowrat, Hohenzollern, Rosenberg,
    // ArchdukeJohn = 21 is the twelfth and last own commander, who leads IA.
    Hiller, Liechtenstein, Reuss, ArchdukeJohn,
};

// Its commanders after the French ones of April 1809: Bernadotte, Eugene and Marmont with the
// corps that joined after April, then the Austrians.
constexpr CommanderData kOwnCommanders[] = {
    {.name = "Bernadotte",       .ratingA = 5, .ratingBattle = 6, .ratingAdmin = 5},
    {.name = "Eugene",           .ratingA = 6, .ratingBattle = 6, .ratingAdmin = 6},
    {.name = "Marmont",          .ratingA = 6, .ratingBattle = 6, .ratingAdmin = 7},
    {.name = "Archduke Charles", .ratingA = 7, .ratingBattle = 8, .ratingAdmin = 7},
    {.name = "Bellegarde",       .ratingA = 5, .ratingBattle = 6, .ratingAdmin = 5},
    {.name = "Kolowrat",         .ratingA = 5, .ratingBattle = 5, .ratingAdmin = 5},
    {.name = "Hohenzollern",     .ratingA = 6, .ratingBattle = 6, .ratingAdmin = 5},
    {.name = "Rosenberg",        .ratingA = 5, .ratingBattle = 6, .ratingAdmin = 5},
    {.name = "Hiller",           .ratingA = 6, .ratingBattle = 6, .ratingAdmin = 6},
    {.name = "Liechtenstein",    .ratingA = 6, .ratingBattle = 7, .ratingAdmin = 5},
    {.name = "Reuss",            .ratingA = 4, .ratingBattle = 5, .ratingAdmin = 4},
    {.name = "Archduke John",    .ratingA = 5, .ratingBattle = 6, .ratingAdmin = 5},
};

// Numbering starts at 1 and follows kCorps row by row, 18 values for 18 rows, so each division's
// corps field names the corps row at that 1-based position. For example, CorpsII = 1 is Lannes's
// II, CorpsItaly = 9 is Eugene's Ital, and CorpsInnerAustria = 18 is Archduke John's IA. Adding,
// removing or reordering a corps row needs the same change here, or the divisions of the later
// corps point at the wrong rows.
enum CorpsNumber : int {
    // The French values run 1 to 10 (II, III, IV, VII, VIII, IX, Cav, Gd, Ital, XI), matching the
    // ten French rows at the top of kCorps.
    CorpsII = 1, CorpsIII, CorpsIV, CorpsVII, CorpsVIII, CorpsIX, CorpsCavalry, CorpsGuard,
    // The Austrian corps start at CorpsAustrianI = 11. The prefix is needed because both sides
    // have corps called II, III and IV, and enumerator names must be unique in this scope.
    CorpsItaly, CorpsXI, CorpsAustrianI, CorpsAustrianII, CorpsAustrianIII, CorpsAustrianIV,
    // CorpsReserve = 17 and CorpsInnerAustria = 18 are the last two rows: Liechtenstein's Res, and
    // Archduke John's IA, whose row carries arrivalDay 34.
    CorpsAustrianV, CorpsAustrianVI, CorpsReserve, CorpsInnerAustria,
};

// Archduke Charles gathers his army on the Marchfeld; Archduke John's army of Inner Austria comes
// up to Pressburg, and Eugene's army of Italy and Marmont join the French.
constexpr CorpsData kCorps[] = {
    {.name = "II",   .side = kSideFrance,    .leader = Lannes,           .city = Vienna,      .nation = kFrance},
    {.name = "III",  .side = kSideFrance,    .leader = Davout,           .city = StPolten,    .nation = kFrance},
    {.name = "IV",   .side = kSideFrance,    .leader = Massena,          .city = Vienna,      .nation = kFrance},
    {.name = "VII",  .side = kSideFrance,    .leader = Lefebvre,         .city = Lambach,     .nation = kFrance},
    {.name = "VIII", .side = kSideFrance,    .leader = Vandamme,         .city = Linz,        .nation = kFrance},
    {.name = "IX",   .side = kSideFrance,    .leader = Bernadotte,       .city = Linz,        .nation = kFrance},
    {.name = "Cav",  .side = kSideFrance,    .leader = Bessieres,        .city = StPolten,    .nation = kFrance},
    {.name = "Gd",   .side = kSideFrance,    .leader = Dorsenne,         .city = Vienna,      .nation = kFrance},
    {.name = "Ital", .side = kSideFrance,    .leader = Eugene,           .city = StPolten,    .nation = kFrance, .arrivalDay = 10},
    {.name = "XI",   .side = kSideFrance,    .leader = Marmont,          .city = StPolten,    .nation = kFrance, .arrivalDay = 47},
    {.name = "I",    .side = kSideCoalition, .leader = Bellegarde,       .city = Wolkersdorf, .nation = kAustria},
    {.name = "II",   .side = kSideCoalition, .leader = Hohenzollern,     .city = Wagram,      .nation = kAustria},
    {.name = "III",  .side = kSideCoalition, .leader = Kolowrat,         .city = Budweis,     .nation = kAustria},
    {.name = "IV",   .side = kSideCoalition, .leader = Rosenberg,        .city = Wagram,      .nation = kAustria},
    {.name = "V",    .side = kSideCoalition, .leader = Reuss,            .city = Zwettel,     .nation = kAustria},
    {.name = "VI",   .side = kSideCoalition, .leader = Hiller,           .city = Wolkersdorf, .nation = kAustria},
    {.name = "Res",  .side = kSideCoalition, .leader = Liechtenstein,    .city = Wolkersdorf, .nation = kAustria},
    {.name = "IA",   .side = kSideCoalition, .leader = ArchdukeJohn,     .city = Pressburg,   .nation = kAustria, .arrivalDay = 34},
};

// Each row names its corps through the corps field, which must use a CorpsNumber value. Designated
// initialisers must follow DivisionData's member order, so fields keep the order shown: name,
// side, nation, corps, strength, unitType, counterKind, quality, city, reinforcementDay. An
// omitted field takes its default member initialiser, or is value-initialised. That covers quality
// for the allied rows, Eugene's rows and most of Massena's, and corps for the independent units.
// As worked totals, Davout's III is 12+12+12+4 = 40 and Liechtenstein's reserve is 10+9+6+5 = 30.
constexpr DivisionData kDivisions[] = {
    // II (Lannes)
    {.name = "Tharreau",             .side = kSideFrance,    .nation = kFrance,       .corps = CorpsII,            .strength = 9,  .unitType = kInfantry,   .counterKind = FrInfantry,     .quality = kGreen},
    {.name = "Claparede",            .side = kSideFrance,    .nation = kFrance,       .corps = CorpsII,            .strength = 9,  .unitType = kInfantry,   .counterKind = FrInfantry,     .quality = kGreen},
    {.name = "St.Hilaire",           .side = kSideFrance,    .nation = kFrance,       .corps = CorpsII,            .strength = 11, .unitType = kInfantry,   .counterKind = FrInfantry,     .quality = kVeteran},
    // III (Davout)
    {.name = "Morand",               .side = kSideFrance,    .nation = kFrance,       .corps = CorpsIII,           .strength = 12, .unitType = kInfantry,   .counterKind = FrInfantry,     .quality = kVeteran},
    {.name = "Friant",               .side = kSideFrance,    .nation = kFrance,       .corps = CorpsIII,           .strength = 12, .unitType = kInfantry,   .counterKind = FrInfantry,     .quality = kVeteran},
    {.name = "Gudin",                .side = kSideFrance,    .nation = kFrance,       .corps = CorpsIII,           .strength = 12, .unitType = kInfantry,   .counterKind = FrInfantry,     .quality = kVeteran},
    {.name = "Montbrun",             .side = kSideFrance,    .nation = kFrance,       .corps = CorpsIII,           .strength = 4,  .unitType = kCavalry,    .counterKind = FrLightCavalry, .quality = kVeteran},
    // IV (Massena)
    {.name = "Legrand",              .side = kSideFrance,    .nation = kFrance,       .corps = CorpsIV,            .strength = 10, .unitType = kInfantry,   .counterKind = FrInfantry},
    {.name = "Carra St.Cyr",         .side = kSideFrance,    .nation = kFrance,       .corps = CorpsIV,            .strength = 10, .unitType = kInfantry,   .counterKind = FrInfantry},
    {.name = "Molitor",              .side = kSideFrance,    .nation = kFrance,       .corps = CorpsIV,            .strength = 10, .unitType = kInfantry,   .counterKind = FrInfantry,     .quality = kVeteran},
    {.name = "Boudet",               .side = kSideFrance,    .nation = kFrance,       .corps = CorpsIV,            .strength = 9,  .unitType = kInfantry,   .counterKind = FrInfantry},
    {.name = "Marulaz",              .side = kSideFrance,    .nation = kFrance,       .corps = CorpsIV,            .strength = 3,  .unitType = kCavalry,    .counterKind = FrLightCavalry},
    // VII (Lefebvre)
    {.name = "Kronprinz",            .side = kSideFrance,    .nation = kFrenchAllies, .corps = CorpsVII,           .strength = 10, .unitType = kInfantry,   .counterKind = FrAllies},
    {.name = "Wrede",                .side = kSideFrance,    .nation = kFrenchAllies, .corps = CorpsVII,           .strength = 10, .unitType = kInfantry,   .counterKind = FrAllies},
    {.name = "Deroy",                .side = kSideFrance,    .nation = kFrenchAllies, .corps = CorpsVII,           .strength = 10, .unitType = kInfantry,   .counterKind = FrAllies},
    // VIII (Vandamme)
    {.name = "Wurttemberg Foot",     .side = kSideFrance,    .nation = kFrenchAllies, .corps = CorpsVIII,          .strength = 9,  .unitType = kInfantry,   .counterKind = FrAllies},
    {.name = "Wurttemberg Horse",    .side = kSideFrance,    .nation = kFrenchAllies, .corps = CorpsVIII,          .strength = 3,  .unitType = kCavalry,    .counterKind = FrAllies},
    // IX (Bernadotte)
    {.name = "Zezschwitz",           .side = kSideFrance,    .nation = kFrenchAllies, .corps = CorpsIX,            .strength = 9,  .unitType = kInfantry,   .counterKind = FrAllies},
    {.name = "Polenz",               .side = kSideFrance,    .nation = kFrenchAllies, .corps = CorpsIX,            .strength = 9,  .unitType = kInfantry,   .counterKind = FrAllies},
    {.name = "Saxon Horse",          .side = kSideFrance,    .nation = kFrenchAllies, .corps = CorpsIX,            .strength = 3,  .unitType = kCavalry,    .counterKind = FrAllies},
    // Cav (Bessieres)
    {.name = "Nansouty",             .side = kSideFrance,    .nation = kFrance,       .corps = CorpsCavalry,       .strength = 6,  .unitType = kCavalry,    .counterKind = FrHeavyCavalry, .quality = kVeteran},
    {.name = "St.Sulpice",           .side = kSideFrance,    .nation = kFrance,       .corps = CorpsCavalry,       .strength = 5,  .unitType = kCavalry,    .counterKind = FrHeavyCavalry, .quality = kVeteran},
    {.name = "Espagne",              .side = kSideFrance,    .nation = kFrance,       .corps = CorpsCavalry,       .strength = 5,  .unitType = kCavalry,    .counterKind = FrHeavyCavalry, .quality = kVeteran},
    {.name = "Lasalle",              .side = kSideFrance,    .nation = kFrance,       .corps = CorpsCavalry,       .strength = 4,  .unitType = kCavalry,    .counterKind = FrLightCavalry, .quality = kVeteran},
    // Gd (Dorsenne)
    {.name = "Old Guard",            .side = kSideFrance,    .nation = kFrance,       .corps = CorpsGuard,         .strength = 8,  .unitType = kInfantry,   .counterKind = FrGuard,        .quality = kElite},
    {.name = "Young Guard",          .side = kSideFrance,    .nation = kFrance,       .corps = CorpsGuard,         .strength = 8,  .unitType = kInfantry,   .counterKind = FrGuard,        .quality = kVeteran},
    {.name = "Guard Cavalry",        .side = kSideFrance,    .nation = kFrance,       .corps = CorpsGuard,         .strength = 4,  .unitType = kCavalry,    .counterKind = FrGuardCavalry, .quality = kElite},
    // Ital (Eugene)
    {.name = "Lamarque",             .side = kSideFrance,    .nation = kFrance,       .corps = CorpsItaly,         .strength = 10, .unitType = kInfantry,   .counterKind = FrInfantry},
    {.name = "Broussier",            .side = kSideFrance,    .nation = kFrance,       .corps = CorpsItaly,         .strength = 10, .unitType = kInfantry,   .counterKind = FrInfantry},
    {.name = "Seras",                .side = kSideFrance,    .nation = kFrance,       .corps = CorpsItaly,         .strength = 9,  .unitType = kInfantry,   .counterKind = FrInfantry},
    {.name = "Durutte",              .side = kSideFrance,    .nation = kFrance,       .corps = CorpsItaly,         .strength = 8,  .unitType = kInfantry,   .counterKind = FrInfantry},
    {.name = "Grouchy",              .side = kSideFrance,    .nation = kFrance,       .corps = CorpsItaly,         .strength = 4,  .unitType = kCavalry,    .counterKind = FrLightCavalry},
    // XI (Marmont)
    {.name = "Clauzel",              .side = kSideFrance,    .nation = kFrance,       .corps = CorpsXI,            .strength = 9,  .unitType = kInfantry,   .counterKind = FrInfantry,     .quality = kVeteran},
    {.name = "Montrichard",          .side = kSideFrance,    .nation = kFrance,       .corps = CorpsXI,            .strength = 8,  .unitType = kInfantry,   .counterKind = FrInfantry,     .quality = kVeteran},
    // I (Bellegarde)
    {.name = "Fresnel",              .side = kSideCoalition, .nation = kAustria,      .corps = CorpsAustrianI,     .strength = 12, .unitType = kInfantry,   .counterKind = AuLine,         .quality = kRegular},
    {.name = "Vogelsang",            .side = kSideCoalition, .nation = kAustria,      .corps = CorpsAustrianI,     .strength = 12, .unitType = kInfantry,   .counterKind = AuLine,         .quality = kRegular},
    {.name = "Wallmoden",            .side = kSideCoalition, .nation = kAustria,      .corps = CorpsAustrianI,     .strength = 4,  .unitType = kCavalry,    .counterKind = AuLightCavalry, .quality = kRegular},
    // II (Hohenzollern)
    {.name = "Brady",                .side = kSideCoalition, .nation = kAustria,      .corps = CorpsAustrianII,    .strength = 12, .unitType = kInfantry,   .counterKind = AuLine,         .quality = kRegular},
    {.name = "Hohenfeld",            .side = kSideCoalition, .nation = kAustria,      .corps = CorpsAustrianII,    .strength = 11, .unitType = kInfantry,   .counterKind = AuLine,         .quality = kRegular},
    {.name = "Crenneville",          .side = kSideCoalition, .nation = kAustria,      .corps = CorpsAustrianII,    .strength = 4,  .unitType = kCavalry,    .counterKind = AuLightCavalry, .quality = kRegular},
    // III (Kolowrat)
    {.name = "St.Julien",            .side = kSideCoalition, .nation = kAustria,      .corps = CorpsAustrianIII,   .strength = 11, .unitType = kInfantry,   .counterKind = AuLine,         .quality = kRegular},
    {.name = "Vukassovich",          .side = kSideCoalition, .nation = kAustria,      .corps = CorpsAustrianIII,   .strength = 8,  .unitType = kInfantry,   .counterKind = AuLine,         .quality = kRegular},
    {.name = "Rohan",                .side = kSideCoalition, .nation = kAustria,      .corps = CorpsAustrianIII,   .strength = 10, .unitType = kInfantry,   .counterKind = AuLine,         .quality = kRegular},
    // IV (Rosenberg)
    {.name = "Dedovich",             .side = kSideCoalition, .nation = kAustria,      .corps = CorpsAustrianIV,    .strength = 11, .unitType = kInfantry,   .counterKind = AuLine,         .quality = kRegular},
    {.name = "Hohenlohe",            .side = kSideCoalition, .nation = kAustria,      .corps = CorpsAustrianIV,    .strength = 11, .unitType = kInfantry,   .counterKind = AuLine,         .quality = kRegular},
    {.name = "Stutterheim",          .side = kSideCoalition, .nation = kAustria,      .corps = CorpsAustrianIV,    .strength = 4,  .unitType = kCavalry,    .counterKind = AuLightCavalry, .quality = kRegular},
    // V (Reuss)
    {.name = "Lindenau",             .side = kSideCoalition, .nation = kAustria,      .corps = CorpsAustrianV,     .strength = 10, .unitType = kInfantry,   .counterKind = AuLine,         .quality = kRegular},
    {.name = "Radetzky",             .side = kSideCoalition, .nation = kAustria,      .corps = CorpsAustrianV,     .strength = 4,  .unitType = kCavalry,    .counterKind = AuLightCavalry, .quality = kVeteran},
    // VI (Hiller)
    {.name = "Kottulinsky",          .side = kSideCoalition, .nation = kAustria,      .corps = CorpsAustrianVI,    .strength = 10, .unitType = kInfantry,   .counterKind = AuLine,         .quality = kRegular},
    {.name = "Weissenwolf",          .side = kSideCoalition, .nation = kAustria,      .corps = CorpsAustrianVI,    .strength = 10, .unitType = kInfantry,   .counterKind = AuLine,         .quality = kRegular},
    {.name = "Vincent",              .side = kSideCoalition, .nation = kAustria,      .corps = CorpsAustrianVI,    .strength = 4,  .unitType = kCavalry,    .counterKind = AuLightCavalry, .quality = kRegular},
    // Res (Liechtenstein)
    {.name = "D'Aspre",              .side = kSideCoalition, .nation = kAustria,      .corps = CorpsReserve,       .strength = 10, .unitType = kInfantry,   .counterKind = AuGrenadiers,   .quality = kVeteran},
    {.name = "Prochaska",            .side = kSideCoalition, .nation = kAustria,      .corps = CorpsReserve,       .strength = 9,  .unitType = kInfantry,   .counterKind = AuGrenadiers,   .quality = kVeteran},
    {.name = "Hessen-Homburg",       .side = kSideCoalition, .nation = kAustria,      .corps = CorpsReserve,       .strength = 6,  .unitType = kCavalry,    .counterKind = AuHeavyCavalry, .quality = kVeteran},
    {.name = "Lederer",              .side = kSideCoalition, .nation = kAustria,      .corps = CorpsReserve,       .strength = 5,  .unitType = kCavalry,    .counterKind = AuHeavyCavalry, .quality = kVeteran},
    // IA (Archduke John)
    {.name = "Frimont",              .side = kSideCoalition, .nation = kAustria,      .corps = CorpsInnerAustria,  .strength = 4,  .unitType = kCavalry,    .counterKind = AuLightCavalry, .quality = kRegular},
    {.name = "Jellacic",             .side = kSideCoalition, .nation = kAustria,      .corps = CorpsInnerAustria,  .strength = 8,  .unitType = kInfantry,   .counterKind = AuLine,         .quality = kRegular},
    {.name = "Colloredo",            .side = kSideCoalition, .nation = kAustria,      .corps = CorpsInnerAustria,  .strength = 9,  .unitType = kInfantry,   .counterKind = AuLine,         .quality = kRegular},
    {.name = "Hungarian Insurrect",  .side = kSideCoalition, .nation = kAustria,      .corps = CorpsInnerAustria,  .strength = 6,  .unitType = kInfantry,   .counterKind = AuLandwehr},
    // French independent units
    {.name = "Artillery Park",       .side = kSideFrance,    .nation = kFrance,                                    .strength = 4,  .unitType = kArtillery,  .counterKind = FrArtillery},
    {.name = "Genie",                .side = kSideFrance,    .nation = kFrance,                                    .strength = 2,  .unitType = kEngineers,  .counterKind = FrEngineers},
    {.name = "Pontonniers",          .side = kSideFrance,    .nation = kFrance,                                    .strength = 2,  .unitType = kEngineers,  .counterKind = FrEngineers},
    // Coalition independent units
    {.name = "Artillery Reserve",    .side = kSideCoalition, .nation = kAustria,                                   .strength = 4,  .unitType = kArtillery,  .counterKind = AuArtillery},
    {.name = "Pioniere",             .side = kSideCoalition, .nation = kAustria,                                   .strength = 2,  .unitType = kEngineers,  .counterKind = AuEngineers},
    {.name = "Pontoniere",           .side = kSideCoalition, .nation = kAustria,                                   .strength = 1,  .unitType = kEngineers,  .counterKind = AuEngineers},
    {.name = "Vienna Landwehr",      .side = kSideCoalition, .nation = kAustria,                                   .strength = 5,  .unitType = kInfantry,   .counterKind = AuLandwehr,     .city = Znaim},
    {.name = "Moravian Landwehr",    .side = kSideCoalition, .nation = kAustria,                                   .strength = 6,  .unitType = kInfantry,   .counterKind = AuLandwehr,     .city = Brunn, .reinforcementDay = 10},
};
// clang-format on

// The shared French commanders are numbered as this scenario numbers them.
static_assert(int{Dorsenne} == int{oob1809::Dorsenne});
// Joined combines the shared French commanders with kOwnCommanders, French first by argument
// order. The Commander enum assumes exactly this order: values from Bernadotte = 10 onward fall
// into the own list once the shared part is counted. The static_assert above ties the end of the
// shared part to Dorsenne's value.
constexpr auto kCommanders = Joined(oob1809::kFrenchCommanders, kOwnCommanders);

// Each army's hqCity, commCentre, hospitalCity and baseCity lies in a city its own side owns in
// kCities: Vienna, Linz and Ulm for France, and Wolkersdorf, Znaim and Brunn for the Hauptarmee.
// Every corps city in kCorps is likewise owned by its corps' side, including StPolten and
// Pressburg for the late arrivals. The armies are written in place, France first, with leaders
// Napoleon = 1 and ArchdukeCharles = 13. The run from 17 May to 7 July spans 51 days, which holds
// the arrivalDay values 10, 34 and 47 and reinforcementDay 10 if counted from the start.
constexpr ScenarioData kScenario = {
    .code = "1809A",
    .number = 7,
    .start = {1809, 5, 17},
    .end = {1809, 7, 7},
    .atWar = 1,
    .thresholds = {10, -5, 25, -20, 40, -35},
    .cities = kCities,
    .commanders = kCommanders,
    .armies = {{
        {.name = "Armee d'Allemagne",
         .side = kSideFrance,
         .leader = Napoleon,
         .hqCity = Vienna,
         .counterSet = kFrance,
         .commCentre = Linz,
         .hospitalCity = Vienna,
         .baseCity = Ulm},
        {.name = "Hauptarmee",
         .side = kSideCoalition,
         .leader = ArchdukeCharles,
         .hqCity = Wolkersdorf,
         .counterSet = kAustria,
         .commCentre = Znaim,
         .hospitalCity = Brunn,
         .baseCity = Brunn},
    }},
    .corps = kCorps,
    .divisions = kDivisions,
    .text =
        {
            .description1 =
                "This scenario presents the historical situation after the French capture of "
                "Vienna.  The Austrian forces have fallen back over the Corvel and the French are "
                "preparing to pursue them.",
            .description2 =
                "Historically the French were checked trying to force the Corvel at the battle of "
                "Aspern-Essling.",
            .situation1 =
                "Vienna fell to the French on 13 May 1809. The Austrian army has fallen back over "
                "the Corvel and gathers on the Marchfeld, while the French prepare to force the "
                "river and pursue it.",
            .situation2 =
                "Historically the French were checked at Aspern-Essling and crossed again six "
                "weeks later to win at Wagram. Eugene's army of Italy and Marmont march to join "
                "Napoleon, Archduke John's army to join Charles.",
        },
};
}  // namespace

// Returns a reference to kScenario, which has static storage and constant initialisation, so it
// stays valid for the program's life and is usable from other translation units' initialisers.
// Every table it is built from is defined in this file's anonymous namespace, apart from the
// shared French commanders joined into kCommanders.
const ScenarioData& Scenario1809A() {
    return kScenario;
}

}  // namespace corvel
