// The order of battle of October 1805 that the scenarios 1805U, 1805R and 1805C share: the
// commanders, the corps numbering, the divisions and the armies. 1805U and 1805R use the whole of
// it (1805R with a few changed rows); 1805C, with its own Coalition commanders and reinforcements,
// joins the French, Austrian and independent parts to its own rows (see table_edits.h).
#pragma once

#include <array>

#include "engine/scenarios/city_list.h"
#include "engine/scenarios/scenario_data.h"
#include "engine/scenarios/scenario_tables.h"
#include "engine/scenarios/table_edits.h"

namespace corvel::oob1805 {

// The tables name cities and counter pictures as the scenario files do.
using namespace city;
using namespace counter;

// clang-format off
// The commander numbers of 1805U and 1805R; 1805C numbers Napoleon..Deroy the same.
enum Commander : int {
    // Numbers run on from Napoleon = 1 in the row order of kFrenchCommanders and then
    // kCoalitionCommanders, so Deroy = 11 and Mack = 12. The .leader fields of corps and armies
    // hold these numbers. Adding, removing or moving a commander row means renumbering here to
    // match. The Russian names follow the table order (Kutuzov 20, Bagration 21), not the corps
    // order used further down.
    Napoleon = 1, Bernadotte, Marmont, Davout, Soult, Lannes, Ney, Augereau, Bessieres, Murat,
    Deroy, Mack, Kienmayer, Werneck, Riesch, Schwarzenberg, Jellacic, Auffenberg, Merveldt, Kutuzov,
    Bagration, Dokhturov, Buxhowden, Constantine,
};

// The French commanders, the same in every 1805 scenario.
inline constexpr CommanderData kFrenchCommanders[] = {
    {.name = "Napoleon",         .ratingA = 9, .ratingBattle = 8, .ratingAdmin = 9, .commanderInChief = true},
    {.name = "Bernadotte",       .ratingA = 5, .ratingBattle = 6, .ratingAdmin = 5},
    {.name = "Marmont",          .ratingA = 6, .ratingBattle = 6, .ratingAdmin = 7},
    {.name = "Davout",           .ratingA = 8, .ratingBattle = 9, .ratingAdmin = 8},
    {.name = "Soult",            .ratingA = 8, .ratingBattle = 8, .ratingAdmin = 7},
    {.name = "Lannes",           .ratingA = 7, .ratingBattle = 9, .ratingAdmin = 6},
    {.name = "Ney",              .ratingA = 7, .ratingBattle = 8, .ratingAdmin = 5},
    {.name = "Augereau",         .ratingA = 5, .ratingBattle = 7, .ratingAdmin = 6},
    {.name = "Bessieres",        .ratingA = 6, .ratingBattle = 7, .ratingAdmin = 6},
    {.name = "Murat",            .ratingA = 6, .ratingBattle = 8, .ratingAdmin = 4},
    {.name = "Deroy",            .ratingA = 5, .ratingBattle = 6, .ratingAdmin = 5},
};

// The Coalition commanders of 1805U and 1805R.
inline constexpr CommanderData kCoalitionCommanders[] = {
    {.name = "Mack",             .ratingA = 3, .ratingBattle = 4, .ratingAdmin = 5},
    {.name = "Kienmayer",        .ratingA = 5, .ratingBattle = 6, .ratingAdmin = 5},
    {.name = "Werneck",          .ratingA = 4, .ratingBattle = 5, .ratingAdmin = 4},
    {.name = "Riesch",           .ratingA = 4, .ratingBattle = 5, .ratingAdmin = 4},
    {.name = "Schwarzenberg",    .ratingA = 6, .ratingBattle = 6, .ratingAdmin = 6},
    {.name = "Jellacic",         .ratingA = 4, .ratingBattle = 5, .ratingAdmin = 4},
    {.name = "Auffenberg",       .ratingA = 3, .ratingBattle = 4, .ratingAdmin = 4},
    {.name = "Merveldt",         .ratingA = 5, .ratingBattle = 5, .ratingAdmin = 5},
    {.name = "Kutuzov",          .ratingA = 7, .ratingBattle = 7, .ratingAdmin = 6},
    {.name = "Bagration",        .ratingA = 7, .ratingBattle = 8, .ratingAdmin = 6},
    {.name = "Dokhturov",        .ratingA = 6, .ratingBattle = 7, .ratingAdmin = 5},
    {.name = "Buxhowden",        .ratingA = 4, .ratingBattle = 5, .ratingAdmin = 4},
    {.name = "Constantine",      .ratingA = 4, .ratingBattle = 6, .ratingAdmin = 4},
};

// The French table goes in first, so its eleven rows line up with Napoleon..Deroy and the thirteen
// Coalition rows with Mack..Constantine, 24 rows in all. Keeping the halves as separate tables
// lets a scenario with other Coalition commanders reuse kFrenchCommanders alone.
inline constexpr auto kCommanders = Joined(kFrenchCommanders, kCoalitionCommanders);

// The corps of 1805U and 1805R in table order. 1805C numbers CorpsI..CorpsMerveldt the same and
// its own Coalition corps after them.
enum CorpsNumber : int {
    // Corps numbers start at 1 and differ from the leaders' commander numbers. For example, CorpsI
    // = 1 is led by Bernadotte = 2, and CorpsKienmayer = 11 by Kienmayer = 13.
    // CorpsI..CorpsBavarian (1..10) are the ten rows of kFrenchCorps in order. Kienmayer..Merveldt
    // (11..17) are the Austrian corps and Bagration..Constantine (18..22) the Russian ones. Each
    // division's .corps holds one of these numbers, while the rows of kIndependentUnits give none.
    CorpsI = 1, CorpsII, CorpsIII, CorpsIV, CorpsV, CorpsVI, CorpsVII, CorpsGuard, CorpsCavalry,
    CorpsBavarian, CorpsKienmayer, CorpsWerneck, CorpsRiesch, CorpsSchwarzenberg, CorpsJellacic,
    CorpsAuffenberg, CorpsMerveldt, CorpsBagration, CorpsKutuzov, CorpsDokhturov, CorpsBuxhowden,
    CorpsConstantine,
};

// The French corps as they cross the Rhine, the first ten of 1805U and 1805C.
inline constexpr CorpsData kFrenchCorps[] = {
    {.name = "I",    .side = kSideFrance,    .leader = Bernadotte,       .city = Rothenberg,  .nation = kFrance},
    {.name = "II",   .side = kSideFrance,    .leader = Marmont,          .city = Rothenberg,  .nation = kFrance, .arrivalDay = 2},
    {.name = "III",  .side = kSideFrance,    .leader = Davout,           .city = Kraisherm,   .nation = kFrance},
    {.name = "IV",   .side = kSideFrance,    .leader = Soult,            .city = Ellwangen,   .nation = kFrance},
    {.name = "V",    .side = kSideFrance,    .leader = Lannes,           .city = Ellwangen,   .nation = kFrance, .arrivalDay = 1},
    {.name = "VI",   .side = kSideFrance,    .leader = Ney,              .city = Kraisherm,   .nation = kFrance, .arrivalDay = 1},
    {.name = "VII",  .side = kSideFrance,    .leader = Augereau,         .city = Kraisherm,   .nation = kFrance, .arrivalDay = 35},
    {.name = "Gd",   .side = kSideFrance,    .leader = Bessieres,        .city = Kraisherm,   .nation = kFrance, .arrivalDay = 2},
    {.name = "Cav",  .side = kSideFrance,    .leader = Murat,            .city = Ellwangen,   .nation = kFrance},
    {.name = "Bav",  .side = kSideFrance,    .leader = Deroy,            .city = Nurnburg,    .nation = kFrance},
};

// The divisions of the French corps.
inline constexpr DivisionData kFrenchDivisions[] = {
    // I (Bernadotte)
    {.name = "Drouet",               .side = kSideFrance,    .nation = kFrance,       .corps = CorpsI,             .strength = 12, .unitType = kInfantry,   .counterKind = FrInfantry},
    {.name = "Rivaud",               .side = kSideFrance,    .nation = kFrance,       .corps = CorpsI,             .strength = 11, .unitType = kInfantry,   .counterKind = FrInfantry},
    {.name = "Kellermann",           .side = kSideFrance,    .nation = kFrance,       .corps = CorpsI,             .strength = 4,  .unitType = kCavalry,    .counterKind = FrLightCavalry},
    // II (Marmont)
    {.name = "Boudet",               .side = kSideFrance,    .nation = kFrance,       .corps = CorpsII,            .strength = 12, .unitType = kInfantry,   .counterKind = FrInfantry},
    {.name = "Grouchy",              .side = kSideFrance,    .nation = kFrance,       .corps = CorpsII,            .strength = 12, .unitType = kInfantry,   .counterKind = FrInfantry},
    {.name = "Dumonceau",            .side = kSideFrance,    .nation = kFrenchAllies, .corps = CorpsII,            .strength = 10, .unitType = kInfantry,   .counterKind = FrAllies},
    {.name = "Lacoste",              .side = kSideFrance,    .nation = kFrance,       .corps = CorpsII,            .strength = 3,  .unitType = kCavalry,    .counterKind = FrLightCavalry},
    // III (Davout)
    {.name = "Bisson",               .side = kSideFrance,    .nation = kFrance,       .corps = CorpsIII,           .strength = 12, .unitType = kInfantry,   .counterKind = FrInfantry,     .quality = kVeteran},
    {.name = "Friant",               .side = kSideFrance,    .nation = kFrance,       .corps = CorpsIII,           .strength = 14, .unitType = kInfantry,   .counterKind = FrInfantry,     .quality = kVeteran},
    {.name = "Gudin",                .side = kSideFrance,    .nation = kFrance,       .corps = CorpsIII,           .strength = 14, .unitType = kInfantry,   .counterKind = FrInfantry,     .quality = kVeteran},
    {.name = "Viallanes",            .side = kSideFrance,    .nation = kFrance,       .corps = CorpsIII,           .strength = 3,  .unitType = kCavalry,    .counterKind = FrLightCavalry},
    // IV (Soult)
    {.name = "St.Hilaire",           .side = kSideFrance,    .nation = kFrance,       .corps = CorpsIV,            .strength = 16, .unitType = kInfantry,   .counterKind = FrInfantry,     .quality = kVeteran},
    {.name = "Vandamme",             .side = kSideFrance,    .nation = kFrance,       .corps = CorpsIV,            .strength = 16, .unitType = kInfantry,   .counterKind = FrInfantry,     .quality = kVeteran},
    {.name = "Legrand",              .side = kSideFrance,    .nation = kFrance,       .corps = CorpsIV,            .strength = 16, .unitType = kInfantry,   .counterKind = FrInfantry,     .quality = kVeteran},
    {.name = "Margaron",             .side = kSideFrance,    .nation = kFrance,       .corps = CorpsIV,            .strength = 4,  .unitType = kCavalry,    .counterKind = FrLightCavalry},
    // V (Lannes)
    {.name = "Oudinot",              .side = kSideFrance,    .nation = kFrance,       .corps = CorpsV,             .strength = 10, .unitType = kInfantry,   .counterKind = FrInfantry,     .quality = kElite},
    {.name = "Gazan",                .side = kSideFrance,    .nation = kFrance,       .corps = CorpsV,             .strength = 10, .unitType = kInfantry,   .counterKind = FrInfantry},
    {.name = "Suchet",               .side = kSideFrance,    .nation = kFrance,       .corps = CorpsV,             .strength = 13, .unitType = kInfantry,   .counterKind = FrInfantry,     .quality = kVeteran},
    {.name = "Treillard",            .side = kSideFrance,    .nation = kFrance,       .corps = CorpsV,             .strength = 3,  .unitType = kCavalry,    .counterKind = FrLightCavalry},
    // VI (Ney)
    {.name = "Dupont",               .side = kSideFrance,    .nation = kFrance,       .corps = CorpsVI,            .strength = 12, .unitType = kInfantry,   .counterKind = FrInfantry},
    {.name = "Loison",               .side = kSideFrance,    .nation = kFrance,       .corps = CorpsVI,            .strength = 12, .unitType = kInfantry,   .counterKind = FrInfantry},
    {.name = "Malher",               .side = kSideFrance,    .nation = kFrance,       .corps = CorpsVI,            .strength = 12, .unitType = kInfantry,   .counterKind = FrInfantry},
    {.name = "Colbert",              .side = kSideFrance,    .nation = kFrance,       .corps = CorpsVI,            .strength = 3,  .unitType = kCavalry,    .counterKind = FrLightCavalry},
    // VII (Augereau)
    {.name = "Desjardins",           .side = kSideFrance,    .nation = kFrance,       .corps = CorpsVII,           .strength = 12, .unitType = kInfantry,   .counterKind = FrInfantry},
    {.name = "Maurice Mathieu",      .side = kSideFrance,    .nation = kFrance,       .corps = CorpsVII,           .strength = 12, .unitType = kInfantry,   .counterKind = FrInfantry},
    // Gd (Bessieres)
    {.name = "Garde a Pied",         .side = kSideFrance,    .nation = kFrance,       .corps = CorpsGuard,         .strength = 10, .unitType = kInfantry,   .counterKind = FrGuard,        .quality = kElite},
    {.name = "Garde a Cheval",       .side = kSideFrance,    .nation = kFrance,       .corps = CorpsGuard,         .strength = 4,  .unitType = kCavalry,    .counterKind = FrGuardCavalry, .quality = kElite},
    // Cav (Murat)
    {.name = "Nansouty",             .side = kSideFrance,    .nation = kFrance,       .corps = CorpsCavalry,       .strength = 6,  .unitType = kCavalry,    .counterKind = FrHeavyCavalry, .quality = kVeteran},
    {.name = "d'Hautpoul",           .side = kSideFrance,    .nation = kFrance,       .corps = CorpsCavalry,       .strength = 5,  .unitType = kCavalry,    .counterKind = FrHeavyCavalry, .quality = kVeteran},
    {.name = "Klein",                .side = kSideFrance,    .nation = kFrance,       .corps = CorpsCavalry,       .strength = 6,  .unitType = kCavalry,    .counterKind = FrHeavyCavalry},
    {.name = "Walther",              .side = kSideFrance,    .nation = kFrance,       .corps = CorpsCavalry,       .strength = 6,  .unitType = kCavalry,    .counterKind = FrHeavyCavalry},
    {.name = "Beaumont",             .side = kSideFrance,    .nation = kFrance,       .corps = CorpsCavalry,       .strength = 5,  .unitType = kCavalry,    .counterKind = FrHeavyCavalry},
    {.name = "Milhaud",              .side = kSideFrance,    .nation = kFrance,       .corps = CorpsCavalry,       .strength = 3,  .unitType = kCavalry,    .counterKind = FrLightCavalry},
    // Bav (Deroy)
    {.name = "Deroy",                .side = kSideFrance,    .nation = kFrenchAllies, .corps = CorpsBavarian,      .strength = 12, .unitType = kInfantry,   .counterKind = FrAllies},
    {.name = "Wrede",                .side = kSideFrance,    .nation = kFrenchAllies, .corps = CorpsBavarian,      .strength = 12, .unitType = kInfantry,   .counterKind = FrAllies},
    {.name = "Bavarian Horse",       .side = kSideFrance,    .nation = kFrenchAllies, .corps = CorpsBavarian,      .strength = 3,  .unitType = kCavalry,    .counterKind = FrAllies},
};

// The divisions of the Austrian corps on the map at the start.
inline constexpr DivisionData kAustrianDivisions[] = {
    // Kien (Kienmayer)
    {.name = "Carneville",           .side = kSideCoalition, .nation = kAustria,      .corps = CorpsKienmayer,     .strength = 9,  .unitType = kInfantry,   .counterKind = AuLine},
    {.name = "Hohenfeld",            .side = kSideCoalition, .nation = kAustria,      .corps = CorpsKienmayer,     .strength = 8,  .unitType = kInfantry,   .counterKind = AuLine},
    {.name = "Stipsicz",             .side = kSideCoalition, .nation = kAustria,      .corps = CorpsKienmayer,     .strength = 3,  .unitType = kCavalry,    .counterKind = AuLightCavalry, .quality = kRegular},
    // Wern (Werneck)
    {.name = "Baillet",              .side = kSideCoalition, .nation = kAustria,      .corps = CorpsWerneck,       .strength = 10, .unitType = kInfantry,   .counterKind = AuLine},
    {.name = "Hohenzollern",         .side = kSideCoalition, .nation = kAustria,      .corps = CorpsWerneck,       .strength = 5,  .unitType = kCavalry,    .counterKind = AuHeavyCavalry, .quality = kRegular},
    {.name = "Mecsery",              .side = kSideCoalition, .nation = kAustria,      .corps = CorpsWerneck,       .strength = 3,  .unitType = kCavalry,    .counterKind = AuLightCavalry, .quality = kRegular},
    // Ries (Riesch)
    {.name = "Laudon",               .side = kSideCoalition, .nation = kAustria,      .corps = CorpsRiesch,        .strength = 10, .unitType = kInfantry,   .counterKind = AuLine},
    {.name = "Genegdegh",            .side = kSideCoalition, .nation = kAustria,      .corps = CorpsRiesch,        .strength = 9,  .unitType = kInfantry,   .counterKind = AuLine},
    // Schw (Schwarzenberg)
    {.name = "Gottesheim",           .side = kSideCoalition, .nation = kAustria,      .corps = CorpsSchwarzenberg, .strength = 10, .unitType = kInfantry,   .counterKind = AuLine},
    {.name = "Klenau",               .side = kSideCoalition, .nation = kAustria,      .corps = CorpsSchwarzenberg, .strength = 10, .unitType = kInfantry,   .counterKind = AuLine},
    {.name = "Gyulai",               .side = kSideCoalition, .nation = kAustria,      .corps = CorpsSchwarzenberg, .strength = 9,  .unitType = kInfantry,   .counterKind = AuLine},
    {.name = "Vecsey",               .side = kSideCoalition, .nation = kAustria,      .corps = CorpsSchwarzenberg, .strength = 3,  .unitType = kCavalry,    .counterKind = AuLightCavalry, .quality = kRegular},
    // Jell (Jellacic)
    {.name = "Wolfskehl",            .side = kSideCoalition, .nation = kAustria,      .corps = CorpsJellacic,      .strength = 8,  .unitType = kInfantry,   .counterKind = AuLine},
    {.name = "Dinersberg",           .side = kSideCoalition, .nation = kAustria,      .corps = CorpsJellacic,      .strength = 7,  .unitType = kInfantry,   .counterKind = AuLine},
    // Auff (Auffenberg)
    {.name = "Grenadiers",           .side = kSideCoalition, .nation = kAustria,      .corps = CorpsAuffenberg,    .strength = 9,  .unitType = kInfantry,   .counterKind = AuGrenadiers,   .quality = kVeteran},
    {.name = "Albert Cuirassiers",   .side = kSideCoalition, .nation = kAustria,      .corps = CorpsAuffenberg,    .strength = 2,  .unitType = kCavalry,    .counterKind = AuHeavyCavalry, .quality = kRegular},
    // Merv (Merveldt)
    {.name = "Hohenlohe",            .side = kSideCoalition, .nation = kAustria,      .corps = CorpsMerveldt,      .strength = 8,  .unitType = kInfantry,   .counterKind = AuLine},
    {.name = "Nostitz",              .side = kSideCoalition, .nation = kAustria,      .corps = CorpsMerveldt,      .strength = 3,  .unitType = kCavalry,    .counterKind = AuLightCavalry, .quality = kRegular},
};

// The divisions of the Russian corps as 1805U and 1805R group them.
inline constexpr DivisionData kRussianDivisions[] = {
    // Bagr (Bagration)
    {.name = "Advance Guard",        .side = kSideCoalition, .nation = kRussia,       .corps = CorpsBagration,     .strength = 10, .unitType = kInfantry,   .counterKind = RuInfantry,     .quality = kRegular},
    {.name = "Pavlograd Hussars",    .side = kSideCoalition, .nation = kRussia,       .corps = CorpsBagration,     .strength = 3,  .unitType = kCavalry,    .counterKind = RuCavalry,      .quality = kRegular},
    // Kutz (Kutuzov)
    {.name = "Miloradovich",         .side = kSideCoalition, .nation = kRussia,       .corps = CorpsKutuzov,       .strength = 12, .unitType = kInfantry,   .counterKind = RuInfantry,     .quality = kRegular},
    {.name = "Schepelev",            .side = kSideCoalition, .nation = kRussia,       .corps = CorpsKutuzov,       .strength = 10, .unitType = kInfantry,   .counterKind = RuInfantry,     .quality = kRegular},
    {.name = "Russian Artillery",    .side = kSideCoalition, .nation = kRussia,       .corps = CorpsKutuzov,       .strength = 3,  .unitType = kArtillery,  .counterKind = RuArtillery,    .quality = kRegular},
    // Dokh (Dokhturov)
    {.name = "Essen",                .side = kSideCoalition, .nation = kRussia,       .corps = CorpsDokhturov,     .strength = 10, .unitType = kInfantry,   .counterKind = RuInfantry,     .quality = kRegular},
    {.name = "Maltitz",              .side = kSideCoalition, .nation = kRussia,       .corps = CorpsDokhturov,     .strength = 10, .unitType = kInfantry,   .counterKind = RuInfantry,     .quality = kRegular},
    // Bux (Buxhowden)
    {.name = "Langeron",             .side = kSideCoalition, .nation = kRussia,       .corps = CorpsBuxhowden,     .strength = 12, .unitType = kInfantry,   .counterKind = RuInfantry,     .quality = kRegular},
    {.name = "Przhebyshevsky",       .side = kSideCoalition, .nation = kRussia,       .corps = CorpsBuxhowden,     .strength = 12, .unitType = kInfantry,   .counterKind = RuInfantry,     .quality = kRegular},
    {.name = "Wimpfen",              .side = kSideCoalition, .nation = kRussia,       .corps = CorpsBuxhowden,     .strength = 10, .unitType = kInfantry,   .counterKind = RuInfantry,     .quality = kRegular},
    {.name = "Uvarov",               .side = kSideCoalition, .nation = kRussia,       .corps = CorpsBuxhowden,     .strength = 5,  .unitType = kCavalry,    .counterKind = RuCavalry,      .quality = kRegular},
    // RGd (Constantine)
    {.name = "Russian Guard",        .side = kSideCoalition, .nation = kRussia,       .corps = CorpsConstantine,   .strength = 10, .unitType = kInfantry,   .counterKind = RuInfantry,     .quality = kElite},
    {.name = "Guard Cavalry",        .side = kSideCoalition, .nation = kRussia,       .corps = CorpsConstantine,   .strength = 4,  .unitType = kCavalry,    .counterKind = RuCavalry,      .quality = kElite},
};

// The units outside any corps, after all corps divisions.
inline constexpr DivisionData kIndependentUnits[] = {
    // French independent units
    {.name = "Grand Parc",           .side = kSideFrance,    .nation = kFrance,                                    .strength = 4,  .unitType = kArtillery,  .counterKind = FrArtillery},
    {.name = "Sapeurs du Genie",     .side = kSideFrance,    .nation = kFrance,                                    .strength = 2,  .unitType = kEngineers,  .counterKind = FrEngineers},
    // Coalition independent units
    {.name = "Artillery Reserve",    .side = kSideCoalition, .nation = kAustria,                                   .strength = 3,  .unitType = kArtillery,  .counterKind = AuArtillery},
    {.name = "Pioniere",             .side = kSideCoalition, .nation = kAustria,                                   .strength = 2,  .unitType = kEngineers,  .counterKind = AuEngineers},
};

// Who holds each city, what it is worth and what it stores at the start of 1805U;
// the variants change a few rows.
// The French hold Franconia north-west of the Corvel; the Austrians hold Bavaria south of it and
// everything east.
inline constexpr CitySetting kCities[] = {
    {.city = Amberg,       .owner = kSideFrance,    .victoryValue = 2, .stock =  100},
    {.city = Augsburg,     .owner = kSideCoalition, .victoryValue = 0, .stock =  200},
    {.city = Braunau,      .owner = kSideCoalition, .victoryValue = 2, .stock =  800},
    {.city = Brunn,        .owner = kSideCoalition, .victoryValue = 0, .stock =  400},
    {.city = Brusau,       .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Budweis,      .owner = kSideCoalition, .victoryValue = 0, .stock =  150},
    {.city = Cham,         .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Deggendorf,   .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Donauworth,   .owner = kSideCoalition, .victoryValue = 1, .stock =   50},
    {.city = Eckmuhl,      .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Ellwangen,    .owner = kSideFrance,    .victoryValue = 2, .stock =  400},
    {.city = Enns,         .owner = kSideCoalition, .victoryValue = 0, .stock =  100},
    {.city = Freising,     .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Giengen,      .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Goding,       .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Gunzburg,     .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Gunzerhausen, .owner = kSideFrance,    .victoryValue = 1, .stock =    0},
    {.city = Iglau,        .owner = kSideCoalition, .victoryValue = 0, .stock =   50},
    {.city = Ingolstadt,   .owner = kSideCoalition, .victoryValue = 1, .stock =  100},
    {.city = Klattau,      .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Kraisherm,    .owner = kSideFrance,    .victoryValue = 2, .stock =  200},
    {.city = Krems,        .owner = kSideCoalition, .victoryValue = 0, .stock =  200},
    {.city = Lambach,      .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Landau,       .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Landshut,     .owner = kSideCoalition, .victoryValue = 0, .stock =  100},
    {.city = Linz,         .owner = kSideCoalition, .victoryValue = 0, .stock =  600},
    {.city = Munich,       .owner = kSideCoalition, .victoryValue = 3, .stock =  500},
    {.city = Neubourg,     .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Neumarkt,     .owner = kSideFrance,    .victoryValue = 1, .stock =   50},
    {.city = Nikolsburg,   .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Nurnburg,     .owner = kSideFrance,    .victoryValue = 2, .stock =  300},
    {.city = Olmutz,       .owner = kSideCoalition, .victoryValue = 0, .stock =  500},
    {.city = Pappenheim,   .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Passau,       .owner = kSideCoalition, .victoryValue = 0, .stock =  150},
    {.city = Pilsen,       .owner = kSideCoalition, .victoryValue = 0, .stock =  100},
    {.city = Possnitz,     .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Prerau,       .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Pressburg,    .owner = kSideCoalition, .victoryValue = 0, .stock =  200},
    {.city = Regensberg,   .owner = kSideCoalition, .victoryValue = 3, .stock =  150},
    {.city = Rothenberg,   .owner = kSideFrance,    .victoryValue = 3, .stock = 1500},
    {.city = Schaerding,   .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Schwandorf,   .owner = kSideFrance,    .victoryValue = 1, .stock =   50},
    {.city = Straubing,    .owner = kSideCoalition, .victoryValue = 0, .stock =   50},
    {.city = StPolten,     .owner = kSideCoalition, .victoryValue = 0, .stock =  200},
    {.city = Tabor,        .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Ulm,          .owner = kSideCoalition, .victoryValue = 3, .stock =  400},
    {.city = Vienna,       .owner = kSideCoalition, .victoryValue = 5, .stock = 2500},
    {.city = Wagram,       .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Wimperk,      .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Wolkersdorf,  .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
    {.city = Znaim,        .owner = kSideCoalition, .victoryValue = 0, .stock =  100},
    {.city = Zwettel,      .owner = kSideCoalition, .victoryValue = 0, .stock =    0},
};
// The assertion evaluates InCityOrder on the table at compile time, so a table it rejects stops
// the build rather than a game. The victory values add up to 14 for the French-held cities
// (Rothenberg 3, Amberg, Ellwangen, Kraisherm and Nurnburg 2 each, Gunzerhausen, Neumarkt and
// Schwandorf 1 each). They add up to 18 for the Coalition cities, Vienna's 5 the largest. The
// biggest stocks sit at Vienna (2500) and Rothenberg (1500), the Grande Armee's base city in
// kArmies. Braunau, the Army of Germany's base, holds 800.
static_assert(InCityOrder(kCities));

// clang-format on

inline constexpr auto kDivisions =
    Joined(kFrenchDivisions, kAustrianDivisions, kRussianDivisions, kIndependentUnits);

// The two armies, France first, as they stand on 2 October 1805.
inline constexpr std::array<ArmyData, 2> kArmies = {{
    {.name = "Grande Armee",
     .side = kSideFrance,
     .leader = Napoleon,
     .hqCity = Kraisherm,
     .counterSet = kFrance,
     .commCentre = Ellwangen,
     .hospitalCity = Ellwangen,
     .baseCity = Rothenberg},
    {.name = "Army of Germany",
     .side = kSideCoalition,
     .leader = Mack,
     .hqCity = Ulm,
     .counterSet = kAustria,
     .commCentre = Munich,
     .hospitalCity = Munich,
     .baseCity = Braunau},
}};

}  // namespace corvel::oob1805
