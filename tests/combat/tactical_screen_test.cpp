// The tactical screen's share of the rules: its effect captions, where the pictures of the
// fighting divisions stand, what each picture says, and the steps it fights a battle in.
#include <gtest/gtest.h>

#include <cstring>

#include "combat/combat_board.h"
#include "engine/combat/battle_plans.h"
#include "engine/combat/battle_records.h"
#include "engine/combat/battle_rounds.h"
#include "engine/combat/tactical_screen.h"

namespace corvel {
namespace {

using test::CombatBoard;

// Makes battle 1 the current battle, a pitched battle at 15,10, and returns it for each test to
// fill in.
BattleRecord& OnlyBattle(Game& game) {
    BattleRecord& battle = game.state.Battle(1);
    battle.BattleColumn = 15;
    battle.BattleRow = 10;
    battle.BattleKind = kPitchedBattle;
    game.state.Header().CurrentBattle = 1;
    return battle;
}

// Each case gives a terrain code, the superior side (0 none, 1 French, 2 Coalition) and the
// superiority degree. When a side is superior, its line replaces the terrain cavalry caption. The
// artillery and infantry superiority lines appear only for degrees 2 and 4, and degree 3 leaves
// them empty. Terrain 9 gives four empty captions.
TEST(TacticalEffectCaptions, TheGroundAndTheCavalrySuperiorityName) {
    struct Case {
        int terrain, superior, degree;
        EffectCaptions expected;
    };
    const std::vector<Case> cases{
        {5,
         0,
         0,
         {"Terrain rough : Artillery effect -50%", "Terrain rough : Cavalry effect -40%", "", ""}},
        {2,
         0,
         0,
         {"Terrain broken : Artillery effect -30%", "Terrain broken : Cavalry effect +25%", "",
          ""}},
        {6,
         2,
         3,
         {"Terrain town : Artillery effect 0%", "Coalition has cavalry superiority", "", ""}},
        {1,
         0,
         4,
         {"Terrain open : Artillery effect +20%", "Terrain open : Cavalry effect 0%", "", ""}},
        {1,
         1,
         2,
         {"Terrain open : Artillery effect +20%", "French have cavalry superiority",
          "Artillery effect +33%", "Infantry effect +20%"}},
        {1,
         2,
         4,
         {"Terrain open : Artillery effect +20%", "Coalition has cavalry superiority",
          "Artillery effect +100%", "Infantry effect +50%"}},
        {3,
         1,
         3,
         {"Terrain woods : Artillery effect -40%", "French have cavalry superiority", "", ""}},
        {9, 0, 0, {}},  // a ground no caption names
    };
    for (const Case& c : cases) {
        Game game;
        BattleRecord& battle = OnlyBattle(game);
        battle.BattleTerrain = static_cast<std::int16_t>(c.terrain);
        battle.CavalrySuperiorSide = static_cast<std::int16_t>(c.superior);
        battle.CavalrySuperiority = static_cast<std::int16_t>(c.degree);
        const EffectCaptions got = TacticalEffectCaptions(game.state);
        // Packs the three inputs as digits, so the case open, French, degree 2 reads 112.
        SCOPED_TRACE(c.terrain * 100 + c.superior * 10 + c.degree);
        EXPECT_EQ(got.terrainArtillery, c.expected.terrainArtillery);
        EXPECT_EQ(got.terrainCavalry, c.expected.terrainCavalry);
        EXPECT_EQ(got.superiorityArtillery, c.expected.superiorityArtillery);
        EXPECT_EQ(got.superiorityInfantry, c.expected.superiorityInfantry);
    }
}

// Divisions 1 to 26 are French and fill entries 1 to 26 of side 1. Division 27 is the Coalition's
// only entry. Only 24 entries a side are drawn: 24 minus entries 3 and 5 gives 22, and the
// Coalition picture makes 23.
TEST(PlaceBattlePictures, ThreeRowsOfEightASideTheViewerBelowAndNoMoreThan24) {
    Game game;
    BattleRecord& battle = OnlyBattle(game);
    // Side 1 fills 26 entries; entry 3's division has left the battle, entry 5's no longer
    // fights. Side 2 has one division in entry 1.
    for (int j = 1; j <= 27; ++j) {
        const int d = j;
        Division& division = game.state.Division(d);
        division.DivisionInUse = 1;
        division.DivisionSide = j == 27 ? kSideCoalition : kSideFrance;
        division.InBattle = j == 3 ? 0 : 1;
        division.BattleSlot = static_cast<std::int16_t>(j == 5 ? kSlotNotFighting : kSlotFighting);
        if (j == 27)
            battle.Engaged[1][kSideCoalition].Division = static_cast<std::int16_t>(d);
        else
            battle.Engaged[j][kSideFrance].Division = static_cast<std::int16_t>(d);
    }
    for (const int viewer : {kSideFrance, kSideCoalition}) {
        const std::vector<PicturePlace> places = PlaceBattlePictures(game.state, viewer);
        ASSERT_EQ(places.size(), 23u);  // 24 entries less the two that stand no more, + 1
        const auto at = [&](int side, int entry) {
            for (const PicturePlace& p : places)
                if (p.side == side && p.entry == entry) return std::pair{p.x, p.y};
            return std::pair{-1, -1};
        };
        const bool frenchBelow = viewer == kSideFrance;
        // Columns advance 64 pixels from x 14, so entry 8 lands at 14 + 7 × 64 = 462. The viewer's
        // side fills rows at y 206, 270 and 334, and the other side fills 142, 78 and 14. Each
        // side's first row lies next to the middle.
        EXPECT_EQ(at(1, 1), (std::pair{14, frenchBelow ? 206 : 142}));
        EXPECT_EQ(at(1, 8), (std::pair{462, frenchBelow ? 206 : 142}));
        EXPECT_EQ(at(1, 9), (std::pair{14, frenchBelow ? 270 : 78}));
        EXPECT_EQ(at(1, 24), (std::pair{462, frenchBelow ? 334 : 14}));
        EXPECT_EQ(at(1, 3), (std::pair{-1, -1}));
        EXPECT_EQ(at(1, 5), (std::pair{-1, -1}));
        EXPECT_EQ(at(1, 25), (std::pair{-1, -1}));
        EXPECT_EQ(at(2, 1), (std::pair{14, frenchBelow ? 142 : 206}));
    }
}

// For its own division a side sees the name cut to ten characters, strength 123 shown as "12", and
// losses as stragglers plus wounded, 4 + 5 = "9". Under kFogReportsOnly the reported figures are
// shown instead: strength "8" and losses 1 + 1 = "2".
TEST(PictureTextOf, OwnDivisionsShowTheirFiguresAndUnderReportsOnlyTheReportedOnes) {
    Game game;
    GameState& gs = game.state;
    gs.Corps(4).CorpsName.Set("IVth Corps");
    Division& own = gs.Division(7);
    own.DivisionName.Set("Saint-Hilaire Div");
    own.DivisionSide = kSideFrance;
    own.DivisionCorps = 4;
    own.CounterKind = 3;
    own.Strength = 123;
    own.Stragglers = 4;
    own.Wounded = 5;
    own.DivReportedStrength = 8;
    own.DivReportedStragglers = 1;
    own.DivReportedWounded = 1;
    Division& enemy = gs.Division(8);
    enemy.DivisionName.Set("Vukassovich");
    enemy.DivisionSide = kSideCoalition;
    enemy.Strength = 9;

    BattlePictureText text = PictureTextOf(gs, 7, kSideFrance);
    EXPECT_EQ(text.counterKind, 3);
    EXPECT_EQ(text.name, "Saint-Hila");
    EXPECT_EQ(text.corps, "IVth");  // the corps' name holds four characters
    EXPECT_EQ(text.strength, "12");
    EXPECT_EQ(text.losses, "9");
    gs.Header().FogLevel = kFogReportsOnly;
    text = PictureTextOf(gs, 7, kSideFrance);
    EXPECT_EQ(text.strength, "8");
    EXPECT_EQ(text.losses, "2");

    // An enemy division shows "*" for its corps and no figures. Division numbers 0 and 106 yield a
    // text whose division is 0.
    text = PictureTextOf(gs, 8, kSideFrance);
    EXPECT_EQ(text.corps, "*");
    EXPECT_EQ(text.strength, "");
    EXPECT_EQ(text.losses, "");
    EXPECT_EQ(PictureTextOf(gs, 0, kSideFrance).division, 0);
    EXPECT_EQ(PictureTextOf(gs, 106, kSideFrance).division, 0);
}

TEST(ResolveScreenBattle, WhereTheScreenAndTheTableAgreeItEndsAsTheAutomaticResolution) {
    // Frontal assault against Defend is the same pair for the screen and the automatic
    // resolution: with the same dice the two leave the same record, the screen's round lines
    // in the log aside.
    const auto fight = [](bool onScreen) {
        auto board = std::make_unique<CombatBoard>();
        board->game.random.Seed(5);
        for (int i = 1; i <= 8; ++i)
            board->Place(i, {.side = i <= 4 ? kSideFrance : kSideCoalition,
                             .type = i % 4 == 0 ? kCavalry : kInfantry,
                             .strength = 14});
        BattleRecord& battle = board->Prepared();
        const int attacker = battle.Attacker;
        ChoosePlan(board->game, attacker, kPlanFrontalAssault);
        ChoosePlan(board->game, OtherSide(attacker), kPlanDefend);
        if (onScreen)
            ResolveScreenBattle(board->game);
        else
            ResolveBattle(board->game);
        return board;
    };
    const auto screen = fight(true);
    const auto automatic = fight(false);
    BattleRecord& watched = screen->game.state.Battle(1);
    ASSERT_NE(watched.Winner, kUndecided);
    const std::vector<std::string> log = LogLines(watched);
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[0], "*** ROUND 1");
    EXPECT_EQ(log[1], " French Intensity 2");  // the pair's pattern 2, 3, 4, 3
    // Only the screen run's log is cleared. The byte comparison therefore also requires the
    // automatic run to leave its log all zero.
    watched.LogCount = 0;
    std::memset(static_cast<void*>(&watched.BattleLog), 0, sizeof(watched.BattleLog));
    const auto a = screen->game.state.Bytes();
    const auto b = automatic->game.state.Bytes();
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size()), 0);
    // Matching next draws show that both resolutions used the same number of random values.
    EXPECT_EQ(screen->game.random.Next(), automatic->game.random.Next());
}

// The label is a three-letter side prefix followed by the commander's name, cut to 19 characters.
// Losses per arm are summed over the rounds, so infantry loses 3 + 2 = 5.
TEST(BattleColumnOf, TheCommanderAndTheLossesPerArmOverTheRounds) {
    Game game;
    BattleRecord& battle = OnlyBattle(game);
    game.state.Leader(9).LeaderName.Set("Archduke Charles of Austria");
    battle.Commander[kSideCoalition] = 9;
    battle.SideInfantry[kSideCoalition] = 40;
    battle.SideCavalry[kSideCoalition] = 12;
    battle.SideArtillery[kSideCoalition] = 6;
    battle.InfantryHits[kSideCoalition][1] = 3;
    battle.InfantryHits[kSideCoalition][4] = 2;
    battle.CavalryHits[kSideCoalition][2] = 1;
    battle.ArtilleryHits[kSideCoalition][3] = 4;
    const BattleColumn column = BattleColumnOf(game.state, kSideCoalition);
    EXPECT_EQ(column.label, "Coa Archduke Charles of");
    EXPECT_EQ((std::array{column.infantry, column.cavalry, column.artillery}),
              (std::array{40, 12, 6}));
    EXPECT_EQ((std::array{column.infantryLost, column.cavalryLost, column.artilleryLost}),
              (std::array{5, 1, 4}));
    // A commander number of 200 gives a label with the prefix alone and no name.
    battle.Commander[kSideFrance] = 200;  // out of range in a damaged file
    EXPECT_EQ(BattleColumnOf(game.state, kSideFrance).label, "Fra ");
}

}  // namespace
}  // namespace corvel
