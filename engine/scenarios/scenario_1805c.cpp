// Scenario 3, "1805C": the Austrian main effort on the Corvel under a new commander, 2 October to 1
// November 1805.
#include "engine/scenarios/city_list.h"
#include "engine/scenarios/order_of_battle_1805.h"
#include "engine/scenarios/scenario_data.h"
#include "engine/scenarios/scenario_tables.h"
#include "engine/scenarios/table_edits.h"

namespace corvel {

namespace {
using namespace city;
using namespace counter;

// clang-format off
// The Austrians hold the Corvel from Donauworth down and everything south and east of it; Ulm and
// the Iller are left to the French.
constexpr auto kCities = WithChanges(oob1805::kCities, [](auto& cities) {
    // WithChanges starts from the shared oob1805::kCities and applies these edits at compile time;
    // Numbered picks the row for the named city. Only the fields assigned here change, and every
    // other row and field keeps the shared value.
    Numbered(cities, Giengen).owner = kSideFrance;
    Numbered(cities, Gunzburg).owner = kSideFrance;
    // Each assignment calls Numbered again, so a city with several changed fields takes one line
    // per field. Landshut, where Auffenberg's corps stands and the Coalition army keeps its
    // hospital, gets value 1 and stock 300.
    Numbered(cities, Landshut).victoryValue = 1;
    Numbered(cities, Landshut).stock = 300;
    Numbered(cities, Neubourg).owner = kSideFrance;
    // Regensberg is where Riesch's corps stands and where kArmies below puts the Coalition
    // headquarters and communications centre.
    Numbered(cities, Regensberg).stock = 600;
    // Ulm passes to France with three edits to the same row: owner, a victory value of 2 and a
    // stock of 100.
    Numbered(cities, Ulm).owner = kSideFrance;
    Numbered(cities, Ulm).victoryValue = 2;
    Numbered(cities, Ulm).stock = 100;
});

// Napoleon to Deroy (1 to 11) must number the shared oob1805::kFrenchCommanders exactly as oob1805
// does, which the static_assert after the tables checks through Deroy. ArchdukeCharles continues
// from 12 to Buxhowden at 24 and must follow kCoalitionCommanders row by row, because kCommanders
// joins that table after the French one.
enum Commander : int {
    Napoleon = 1, Bernadotte, Marmont, Davout, Soult, Lannes, Ney, Augereau, Bessieres, Murat,
    Deroy, ArchdukeCharles, Kienmayer, Werneck, Riesch, Schwarzenberg, Jellacic, Auffenberg,
    Merveldt, Hiller, ArchdukeJohn, Kutuzov, Bagration, Buxhowden,
};

// Its Coalition commanders, after the French ones of every 1805 scenario.
constexpr CommanderData kCoalitionCommanders[] = {
    {.name = "Archduke Charles", .ratingA = 7, .ratingBattle = 8, .ratingAdmin = 7},
    {.name = "Kienmayer",        .ratingA = 5, .ratingBattle = 6, .ratingAdmin = 5},
    {.name = "Werneck",          .ratingA = 4, .ratingBattle = 5, .ratingAdmin = 4},
    {.name = "Riesch",           .ratingA = 4, .ratingBattle = 5, .ratingAdmin = 4},
    {.name = "Schwarzenberg",    .ratingA = 6, .ratingBattle = 6, .ratingAdmin = 6},
    {.name = "Jellacic",         .ratingA = 4, .ratingBattle = 5, .ratingAdmin = 4},
    {.name = "Auffenberg",       .ratingA = 3, .ratingBattle = 4, .ratingAdmin = 4},
    {.name = "Merveldt",         .ratingA = 5, .ratingBattle = 5, .ratingAdmin = 5},
    {.name = "Hiller",           .ratingA = 6, .ratingBattle = 6, .ratingAdmin = 6},
    {.name = "Archduke John",    .ratingA = 5, .ratingBattle = 6, .ratingAdmin = 5},
    {.name = "Kutuzov",          .ratingA = 7, .ratingBattle = 7, .ratingAdmin = 6},
    {.name = "Bagration",        .ratingA = 7, .ratingBattle = 8, .ratingAdmin = 6},
    {.name = "Buxhowden",        .ratingA = 4, .ratingBattle = 5, .ratingAdmin = 4},
};

// CorpsI to CorpsBavarian (1 to 10) are the shared French corps and CorpsKienmayer to
// CorpsMerveldt (11 to 17) must agree with oob1805, as the static_assert checks, because the
// shared Austrian divisions refer to them. CorpsHiller to CorpsBuxhowden (18 to 22) exist only in
// this scenario and are used by kCoalitionDivisions. The Coalition part follows kCoalitionCorps
// row by row: its 12 rows match 11 to 22.
enum CorpsNumber : int {
    CorpsI = 1, CorpsII, CorpsIII, CorpsIV, CorpsV, CorpsVI, CorpsVII, CorpsGuard, CorpsCavalry,
    CorpsBavarian, CorpsKienmayer, CorpsWerneck, CorpsRiesch, CorpsSchwarzenberg, CorpsJellacic,
    CorpsAuffenberg, CorpsMerveldt, CorpsHiller, CorpsArchdukeJohn, CorpsBagration, CorpsKutuzov,
    CorpsBuxhowden,
};

// Archduke Charles holds the line of the Corvel with Hiller's corps from Italy; Archduke John's
// Tyrol corps comes down to Munich while no French corps holds it.
constexpr CorpsData kCoalitionCorps[] = {
    {.name = "Kien", .side = kSideCoalition, .leader = Kienmayer,        .city = Ingolstadt,  .nation = kAustria},
    {.name = "Wern", .side = kSideCoalition, .leader = Werneck,          .city = Donauworth,  .nation = kAustria},
    {.name = "Ries", .side = kSideCoalition, .leader = Riesch,           .city = Regensberg,  .nation = kAustria},
    {.name = "Schw", .side = kSideCoalition, .leader = Schwarzenberg,    .city = Donauworth,  .nation = kAustria},
    {.name = "Jell", .side = kSideCoalition, .leader = Jellacic,         .city = Munich,      .nation = kAustria},
    {.name = "Auff", .side = kSideCoalition, .leader = Auffenberg,       .city = Landshut,    .nation = kAustria},
    {.name = "Merv", .side = kSideCoalition, .leader = Merveldt,         .city = Linz,        .nation = kAustria, .arrivalDay = 8},
    {.name = "Hill", .side = kSideCoalition, .leader = Hiller,           .city = Straubing,   .nation = kAustria},
    {.name = "John", .side = kSideCoalition, .leader = ArchdukeJohn,     .city = Munich,      .nation = kAustria, .arrivalDay = 205},
    {.name = "Bagr", .side = kSideCoalition, .leader = Bagration,        .city = StPolten,    .nation = kRussia, .arrivalDay = 4},
    {.name = "Kutz", .side = kSideCoalition, .leader = Kutuzov,          .city = StPolten,    .nation = kRussia, .arrivalDay = 7},
    {.name = "Bux",  .side = kSideCoalition, .leader = Buxhowden,        .city = Olmutz,      .nation = kRussia, .arrivalDay = 10},
};
// French corps come first, so the Coalition rows take the numbers from CorpsKienmayer = 11 on;
// reversing the arguments would break every corps number.
constexpr auto kCorps = Joined(oob1805::kFrenchCorps, kCoalitionCorps);

// Hiller's and Archduke John's corps, and the Russians grouped under three commanders.
constexpr DivisionData kCoalitionDivisions[] = {
    // Hill (Hiller)
    {.name = "Vukassovich",          .side = kSideCoalition, .nation = kAustria,      .corps = CorpsHiller,        .strength = 10, .unitType = kInfantry,   .counterKind = AuLine},
    {.name = "Frelich",              .side = kSideCoalition, .nation = kAustria,      .corps = CorpsHiller,        .strength = 10, .unitType = kInfantry,   .counterKind = AuLine},
    {.name = "Kaiser Chevaulegers",  .side = kSideCoalition, .nation = kAustria,      .corps = CorpsHiller,        .strength = 3,  .unitType = kCavalry,    .counterKind = AuLightCavalry, .quality = kRegular},
    // John (Archduke John)
    {.name = "Chasteler",            .side = kSideCoalition, .nation = kAustria,      .corps = CorpsArchdukeJohn,  .strength = 9,  .unitType = kInfantry,   .counterKind = AuLine},
    {.name = "St.Julien",            .side = kSideCoalition, .nation = kAustria,      .corps = CorpsArchdukeJohn,  .strength = 9,  .unitType = kInfantry,   .counterKind = AuLine},
    {.name = "Tyrol Jager",          .side = kSideCoalition, .nation = kAustria,      .corps = CorpsArchdukeJohn,  .strength = 5,  .unitType = kInfantry,   .counterKind = AuLandwehr},
    // Bagr (Bagration)
    {.name = "Advance Guard",        .side = kSideCoalition, .nation = kRussia,       .corps = CorpsBagration,     .strength = 10, .unitType = kInfantry,   .counterKind = RuInfantry,     .quality = kRegular},
    {.name = "Pavlograd Hussars",    .side = kSideCoalition, .nation = kRussia,       .corps = CorpsBagration,     .strength = 3,  .unitType = kCavalry,    .counterKind = RuCavalry,      .quality = kRegular},
    // Kutz (Kutuzov)
    {.name = "Miloradovich",         .side = kSideCoalition, .nation = kRussia,       .corps = CorpsKutuzov,       .strength = 12, .unitType = kInfantry,   .counterKind = RuInfantry,     .quality = kRegular},
    {.name = "Schepelev",            .side = kSideCoalition, .nation = kRussia,       .corps = CorpsKutuzov,       .strength = 10, .unitType = kInfantry,   .counterKind = RuInfantry,     .quality = kRegular},
    {.name = "Russian Artillery",    .side = kSideCoalition, .nation = kRussia,       .corps = CorpsKutuzov,       .strength = 3,  .unitType = kArtillery,  .counterKind = RuArtillery,    .quality = kRegular},
    {.name = "Essen",                .side = kSideCoalition, .nation = kRussia,       .corps = CorpsKutuzov,       .strength = 10, .unitType = kInfantry,   .counterKind = RuInfantry,     .quality = kRegular},
    {.name = "Maltitz",              .side = kSideCoalition, .nation = kRussia,       .corps = CorpsKutuzov,       .strength = 10, .unitType = kInfantry,   .counterKind = RuInfantry,     .quality = kRegular},
    // Bux (Buxhowden)
    {.name = "Langeron",             .side = kSideCoalition, .nation = kRussia,       .corps = CorpsBuxhowden,     .strength = 12, .unitType = kInfantry,   .counterKind = RuInfantry,     .quality = kRegular},
    {.name = "Przhebyshevsky",       .side = kSideCoalition, .nation = kRussia,       .corps = CorpsBuxhowden,     .strength = 12, .unitType = kInfantry,   .counterKind = RuInfantry,     .quality = kRegular},
    {.name = "Wimpfen",              .side = kSideCoalition, .nation = kRussia,       .corps = CorpsBuxhowden,     .strength = 10, .unitType = kInfantry,   .counterKind = RuInfantry,     .quality = kRegular},
    {.name = "Uvarov",               .side = kSideCoalition, .nation = kRussia,       .corps = CorpsBuxhowden,     .strength = 5,  .unitType = kCavalry,    .counterKind = RuCavalry,      .quality = kRegular},
    {.name = "Russian Guard",        .side = kSideCoalition, .nation = kRussia,       .corps = CorpsBuxhowden,     .strength = 10, .unitType = kInfantry,   .counterKind = RuInfantry,     .quality = kElite},
    {.name = "Guard Cavalry",        .side = kSideCoalition, .nation = kRussia,       .corps = CorpsBuxhowden,     .strength = 4,  .unitType = kCavalry,    .counterKind = RuCavalry,      .quality = kElite},
};
// clang-format on

constexpr auto kCommanders = Joined(oob1805::kFrenchCommanders, kCoalitionCommanders);

// The shared tables number commanders up to Deroy and corps up to Merveldt's as this one does.
static_assert(int{CorpsMerveldt} == int{oob1805::CorpsMerveldt} &&
              int{Deroy} == int{oob1805::Deroy});
// The four tables are joined in this order: shared French divisions, shared Austrian divisions,
// this scenario's Hiller, Archduke John and Russian divisions, then the shared independent units.
// Rows from the shared tables use oob1805's corps numbers, and the rows added here use this file's
// numbers from CorpsHiller on. These agree because of the static_assert above.
constexpr auto kDivisions = Joined(oob1805::kFrenchDivisions, oob1805::kAustrianDivisions,
                                   kCoalitionDivisions, oob1805::kIndependentUnits);

// Only the Coalition army row changes. The French row and the Coalition name, counter set and base
// city keep the shared values. Its headquarters and hospital match the cities whose rows are
// edited in kCities above.
constexpr auto kArmies = WithChanges(oob1805::kArmies, [](auto& armies) {
    // The reference makes the assignments below write into the table being built; a copy by value
    // would discard them and leave the shared army unchanged.
    ArmyData& coalition = Numbered(armies, kSideCoalition);
    // ArchdukeCharles here is this file's number 12, the first row of this scenario's
    // kCoalitionCommanders.
    coalition.leader = ArchdukeCharles;
    coalition.hqCity = Regensberg;
    coalition.commCentre = Regensberg;
    coalition.hospitalCity = Landshut;
});

// Ties the scenario's own tables together: cities, commanders, armies, corps and divisions are all
// the compile-time tables built above, so the commander and corps numbers in them must agree with
// this file's enums. The start and end give the 2 October to 1 November span as year, month and
// day.
constexpr ScenarioData kScenario = {
    .code = "1805C",
    .number = 3,
    .start = {1805, 10, 2},
    .end = {1805, 11, 1},
    .atWar = 1,
    .thresholds = {10, -20, 20, -30, 30, -40},
    .clearedCounterKind = 0,
    .cities = kCities,
    .commanders = kCommanders,
    .armies = kArmies,
    .corps = kCorps,
    .divisions = kDivisions,
    .text =
        {
            .description1 =
                "A variant of 1805 in which the Austrians put their main effort on the Corvel "
                "under a new army commander, Archduke Charles, and have additional forces.",
            .description2 = "",
            .situation1 =
                "In the autumn of 1805 the Austrian army has advanced across Bavaria almost "
                "unopposed, ahead of its supply, while the French have crossed the Rhine and "
                "stand to its north. The Russians march west along the Corvel to join their ally.",
            .situation2 =
                "In this variant Archduke Charles has taken command in Germany. The Austrians "
                "stand on the Corvel from Donauworth to Straubing, reinforced from Italy and the "
                "Tyrol, and the Russians march to join them.",
        },
};
}  // namespace

// Returns a reference to the one constant scenario object in this file. It has static storage, so
// the reference stays valid for the life of the program, and being const it cannot be changed
// through it.
const ScenarioData& Scenario1805C() {
    return kScenario;
}

}  // namespace corvel
