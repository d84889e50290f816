/*
 * Turns the contacts left at the end of movement into battle records and settles them.
 * TestForBattle resets every record, then BuildBattleRecords gives each contact hex one record
 * listing the corps of each side there. ClassifyContacts drops the one-sided records and asks
 * ContactKind for the kind of the rest; ContactKind may overrun a much weaker enemy on the spot.
 * Each record still in use is then handed, in index order, to HandleContact, which counts pitched
 * battles and skirmishes or settles the rest at once, and stacks are rebuilt after each.
 * CurrentBattle names the record being handled and is 0 afterwards.
 */
#include "battle_detection.h"

#include <string>

#include "engine/admin/reports.h"
#include "engine/combat/battle_plans.h"
#include "engine/combat/battle_records.h"
#include "engine/combat/battle_rounds.h"
#include "engine/combat/battle_setup.h"
#include "engine/combat/cavalry_skirmish.h"
#include "engine/combat/combat_reports.h"
#include "engine/combat/retreat.h"
#include "engine/map/map_queries.h"
#include "engine/map/stacks.h"
#include "engine/state/forces.h"

namespace corvel {

namespace {

// The Stance value of a screening cavalry division; Screens weighs it against every other stance.
constexpr int kScreenStance = 4;
// The name and " at " together in the notice of a dislodged division.
constexpr std::size_t kDislodgedNameLength = 19;

// The place text of the battle's hex, used in every notice below.
std::string Where(const BattleRecord& battle) {
    return LocationText(battle.BattleColumn, battle.BattleRow);
}

// The attacker comes from the hex's Territory alone: on French territory the Coalition attacks,
// and on any other value France does.
int AttackerOn(const GameState& gs, int column, int row) {
    // Whoever fights on French ground is attacking France.
    return gs.Hex(column, row).Territory == kSideFrance ? kSideCoalition : kSideFrance;
}

// A record counts only when it is in use and lists at least one corps on either side.
bool AnyInUse(const GameState& gs) {
    for (int b = 1; b <= kBattleCount; ++b) {
        const BattleRecord& battle = gs.Battle(b);
        if (battle.InUse() && battle.CorpsInBattle[1] + battle.CorpsInBattle[2] > 0) return true;
    }
    return false;
}

// Strength in the hex, with cavalry as weighted by SumBattleStrengths, so quality 3 and 4 horse
// count double here.
int Total(const BattleRecord& battle, int side) {
    return battle.SideInfantry[side] + battle.SideCavalry[side] + battle.SideArtillery[side];
}

// Artillery does not matter here, so guns standing with the horse still leave the side
// cavalry-only.
bool CavalryOnly(const BattleRecord& battle, int side) {
    return battle.SideInfantry[side] == 0 && battle.SideCavalry[side] > 0;
}

// More of the side's cavalry in the hex screens than does anything else.
bool Screens(const GameState& gs, const BattleRecord& battle, int side) {
    // A tie, including a side with no cavalry at all, does not screen.
    int screening = 0, other = 0;
    for (int i = 1; i <= kDivisionCount; ++i) {
        const Division& d = gs.Division(i);
        if (!StandsInBattleHex(d, battle, side) || d.UnitType != kCavalry) continue;
        if (d.Stance == kScreenStance)
            ++screening;
        else
            ++other;
    }
    return screening > other;
}

// The notice of a skirmish or overrun found by the set-up.
void AnnounceContact(Game& game, const std::string& bothSides, const std::string& text) {
    GameState& gs = game.state;
    // In a two-player game both sides get the report. Otherwise the message is shown at once
    // unless the fog is reports only; then it goes to France when France is human-played, and to
    // the Coalition if not.
    if (gs.Header().TwoPlayer) {
        AddReport(game, kSideFrance, bothSides);
        AddReport(game, kSideCoalition, bothSides);
    } else if (gs.Header().FogLevel != kFogReportsOnly) {
        game.ui().ShowMessage(text);
    } else {
        AddReport(game, gs.Side(kSideFrance).HumanPlayed ? kSideFrance : kSideCoalition, text);
    }
}

// Every division of the other side in the hex is taken: engineers escape to their base, the
// rest surrender.
void Overrun(Game& game, BattleRecord& battle, int keeper) {
    GameState& gs = game.state;
    for (int i = 1; i <= kDivisionCount; ++i) {
        Division& d = gs.Division(i);
        if (!StandsInBattleHex(d, battle) || d.DivisionSide == keeper) continue;
        const int side = d.DivisionSide;
        // A surrendering division counts one surrender and adds its strength to its side's
        // TotalHits. Engineers are removed without counting as either.
        if (IsSide(side) && d.UnitType != kEngineers) {
            gs.Losses().SurrenderedCount[side] += 1;
            battle.TotalHits[side] += d.Strength;
        }
        RemoveDivision(game, i);
    }
}

void Dislodge(Game& game, int b, int side) {
    GameState& gs = game.state;
    BattleRecord& battle = gs.Battle(b);
    // Every division of the side in the hex retreats, and the hits each retreat costs go to that
    // side's TotalHits.
    const std::string where = Where(battle);
    for (int i = 1; i <= kDivisionCount; ++i) {
        Division& d = gs.Division(i);
        if (!StandsInBattleHex(d, battle, side)) continue;
        d.BattleWork += 1;
        // The name is read before the retreat, because the division may be out of use afterwards.
        const std::string name = d.DivisionName.Str();
        battle.TotalHits[side] += static_cast<std::int16_t>(RetreatDivision(game, i));
        const bool moved =
            d.DivisionColumn != battle.BattleColumn || d.DivisionRow != battle.BattleRow;
        // A report goes out only when the division survives, has left the hex and the fog allows
        // it.
        if (d.DivisionInUse && gs.Header().FogLevel <= kFogHiddenEnemy && moved) {
            AddReport(game, side,
                      Cut(name + " at ", kDislodgedNameLength) + where +
                          " dislodged and forced to retreat");
            AddReport(game, OtherSide(side), "Enemy division forced back at " + where);
        }
    }
}

// A pitched battle under the "reports only" fog of war is fought at once, each side with the
// computer's plan, and every corps reports on it.
void ResolveAtOnce(Game& game, int b) {
    // Engaged marks are refreshed after each side's plan, before the next side plans.
    MarkEngaged(game);
    for (int side = 1; side <= kSideCount; ++side) {
        ComputerPlan(game, side, game.history != nullptr);
        RefreshEngaged(game);
    }
    game.state.Battle(b).CurrentRound = 1;
    ResolveBattle(game);
    game.ui().PlaySound(SoundEffect::Battlefield);
    SendBattleReports(game, b);
}

// CavalryBattle fights it with the favoured side. Under reports-only fog no notice follows;
// otherwise each side's notice ends by Winner, and the plain text is used when nobody won.
void SettleSkirmish(Game& game, int b, int favoured) {
    CavalryBattle(game, favoured, b);
    GameState& gs = game.state;
    if (gs.Header().FogLevel == kFogReportsOnly) return;
    const BattleRecord& battle = gs.Battle(b);
    const std::string text = "Cavalry skirmish at " + Where(battle) + ".";
    // Each side hears how its own horsemen fared.
    for (const int side : {kSideCoalition, kSideFrance}) {
        if (!IsSide(battle.Winner))
            AddReport(game, side, text);
        else if (battle.Winner == side)
            AddReport(game, side, text + " Forced enemy back.");
        else
            AddReport(game, side, text + " We were forced back.");
    }
}

void HandleContact(Game& game, int b) {
    GameState& gs = game.state;
    Header& h = gs.Header();
    const bool reportsOnly = h.FogLevel == kFogReportsOnly;
    BattleRecord& battle = gs.Battle(b);
    switch (battle.BattleKind) {
        case kPitchedBattle:
            SelectCommanders(game);
            PrepareBattle(game);
            // PrepareBattle may leave the record out of use; then nothing is counted or reported.
            if (!battle.InUse()) return;
            // Only pitched battles and unsettled cavalry skirmishes raise PendingBattles; the
            // kinds settled here do not.
            h.PendingBattles += 1;
            if (reportsOnly) {
                ResolveAtOnce(game, b);
            } else {
                AddReport(game, kSideCoalition, "Pitched battle at " + Where(battle) + ".");
                AddReport(game, kSideFrance, "Pitched battle at " + Where(battle) + ".");
            }
            return;
        case kCavalrySkirmish:
            h.PendingBattles += 1;
            if (!reportsOnly) {
                AddReport(game, kSideCoalition, "Cavalry skirmish at " + Where(battle) + ".");
                AddReport(game, kSideFrance, "Cavalry skirmish at " + Where(battle) + ".");
            }
            return;
        case kSkirmishWonByFrance:
            SettleSkirmish(game, b, kSideFrance);
            return;
        case kSkirmishWonByCoalition:
            SettleSkirmish(game, b, kSideCoalition);
            return;
        case kCoalitionDislodged:
            Dislodge(game, b, kSideCoalition);
            return;
        case kFrenchDislodged:
            Dislodge(game, b, kSideFrance);
            return;
        // kNoAction and any other kind need nothing here.
        default:
            return;
    }
}

}  // namespace

bool BuildBattleRecords(Game& game) {
    GameState& gs = game.state;
    // Whole records: nothing of yesterday's battles, plans included, survives into today's.
    for (int b = 1; b <= kBattleCount; ++b)
        gs.Battle(b) = BattleRecord{};
    for (int i = 1; i <= kDivisionCount; ++i)
        gs.Division(i).InBattle = 0;

    // records counts the records built so far. A new hex takes the next index, so the used records
    // are always 1 to records.
    int records = 0;
    for (int i = 1; i <= kDivisionCount; ++i) {
        const Division& d = gs.Division(i);
        const int side = d.DivisionSide;
        if (!d.DivisionInUse || !d.InContact || !IsSide(side) ||
            !GameState::OnMap(d.DivisionColumn, d.DivisionRow))
            continue;
        // Linear search for a record already at the division's hex.
        int b = 1;
        while (b <= records && !(gs.Battle(b).BattleColumn == d.DivisionColumn &&
                                 gs.Battle(b).BattleRow == d.DivisionRow))
            ++b;
        if (b > records) {
            if (records == kBattleCount) continue;  // no record is left for this hex today
            b = ++records;
            gs.Battle(b).BattleColumn = d.DivisionColumn;
            gs.Battle(b).BattleRow = d.DivisionRow;
        }
        BattleRecord& battle = gs.Battle(b);
        // Clamped so that a stored count outside 0 to kBattleCorpsSize cannot index past the list.
        const int listed = std::clamp<int>(battle.CorpsInBattle[side], 0, kBattleCorpsSize);
        bool known = false;
        for (int k = 1; k <= listed && !known; ++k)
            known = battle.BattleCorps[k][side].Corps == d.DivisionCorps;
        // A corps takes one entry however many of its divisions stand in the hex.
        if (known) continue;
        const GameState& map = gs;
        // Attacker and terrain are written again for each newly listed corps, but all of these
        // divisions stand in the same hex, so the values do not change.
        battle.Attacker =
            static_cast<std::int16_t>(AttackerOn(map, d.DivisionColumn, d.DivisionRow));
        battle.BattleTerrain = map.Hex(d.DivisionColumn, d.DivisionRow).Terrain;
        if (listed == kBattleCorpsSize) continue;  // its divisions fight without a listing
        battle.CorpsInBattle[side] = static_cast<std::int16_t>(listed + 1);
        battle.BattleCorps[listed + 1][side].Corps = d.DivisionCorps;
    }
    return AnyInUse(gs);
}

bool ClassifyContacts(Game& game) {
    GameState& gs = game.state;
    for (int b = 1; b <= kBattleCount; ++b) {
        BattleRecord& battle = gs.Battle(b);
        if (!battle.InUse()) continue;
        // Only hexes where both sides list a corps become battles.
        if (battle.CorpsInBattle[1] != 0 && battle.CorpsInBattle[2] != 0) {
            SumBattleStrengths(gs, b);
            if (battle.InUse()) battle.BattleKind = static_cast<std::int16_t>(ContactKind(game, b));
        } else {
            // Clearing the position drops the one-sided record.
            battle.BattleColumn = 0;
            battle.BattleRow = 0;
        }
    }
    return AnyInUse(gs);
}

void SumBattleStrengths(GameState& gs, int b) {
    // An index out of range changes nothing.
    if (b < 1 || b > kBattleCount) return;
    BattleRecord& battle = gs.Battle(b);
    int divisions[kSideCount + 1] = {}, infantry[kSideCount + 1] = {}, cavalry[kSideCount + 1] = {},
                               artillery[kSideCount + 1] = {};
    for (int i = 1; i <= kDivisionCount; ++i) {
        const Division& d = gs.Division(i);
        const int side = d.DivisionSide;
        if (!StandsInBattleHex(d, battle) || !IsSide(side)) continue;
        ++divisions[side];
        switch (d.UnitType) {
            case kInfantry:
                infantry[side] += d.Strength;
                break;
            case kArtillery:
                artillery[side] += d.Strength;
                break;
            case kCavalry:
                // Cavalry of quality 3 or 4 counts double: strength 3 of quality 4 adds 6.
                cavalry[side] += (d.Quality == 3 || d.Quality == 4 ? 2 : 1) * d.Strength;
                break;
            default:
                break;  // engineers count as divisions only
        }
    }
    for (int side = 1; side <= kSideCount; ++side) {
        battle.DivisionsInBattle[side] = static_cast<std::int16_t>(divisions[side]);
        battle.SideInfantry[side] = static_cast<std::int16_t>(infantry[side]);
        battle.SideCavalry[side] = static_cast<std::int16_t>(cavalry[side]);
        battle.SideArtillery[side] = static_cast<std::int16_t>(artillery[side]);
    }
}

int ContactKind(Game& game, int b) {
    GameState& gs = game.state;
    if (b < 1 || b > kBattleCount) return kNoAction;
    BattleRecord& battle = gs.Battle(b);
    const int t1 = Total(battle, kSideFrance);
    const int t2 = Total(battle, kSideCoalition);
    const std::string where = Where(battle);
    // The default is a pitched battle; the tests below may change it.
    int kind = kPitchedBattle;

    const bool cavalryOnly1 = CavalryOnly(battle, kSideFrance);
    const bool cavalryOnly2 = CavalryOnly(battle, kSideCoalition);
    if (cavalryOnly1 && cavalryOnly2) {
        const bool screens1 = Screens(gs, battle, kSideFrance);
        const bool screens2 = Screens(gs, battle, kSideCoalition);
        kind = kCavalrySkirmish;
        if (screens1 && !screens2) kind = kSkirmishWonByFrance;
        if (screens2 && !screens1) kind = kSkirmishWonByCoalition;
        AnnounceContact(game, "Cavalry skirmish at " + where, "Cavalry skirmish at " + where);
    } else if (cavalryOnly1 && 5 * t2 < battle.SideCavalry[kSideFrance]) {
        Overrun(game, battle, kSideFrance);
        AnnounceContact(game, "Cavalry skirmish at " + where, "Cavalry overrun at " + where);
    } else if (cavalryOnly2 && 5 * t1 < battle.SideCavalry[kSideCoalition]) {
        // In this case the notice is shown on screen whatever the fog and player settings.
        game.ui().ShowMessage("Cavalry overrun at " + where);
        Overrun(game, battle, kSideCoalition);
    }

    // The totals before any overrun decide; each test overrides the one before.
    if (t1 > 20 && t2 < 10) kind = kCoalitionDislodged;
    // France 30 against Coalition 8 is dislodging by both the first test and this one, since 24 is
    // below 30. The Coalition tests below can still override it.
    if (3 * t2 < t1) kind = kCoalitionDislodged;
    if (t2 > 20 && t1 < 10) kind = kFrenchDislodged;
    if (3 * t1 < t2) kind = kFrenchDislodged;
    // When both totals are under 20, the smaller side is dislodged: France 12 against 15 fails
    // every ratio test and then becomes kFrenchDislodged. This also turns a cavalry skirmish into
    // a dislodgement. Only equal totals keep the kind found above.
    if (t1 < 20 && t2 < 20) {
        if (t1 < t2) kind = kFrenchDislodged;
        if (t2 < t1) kind = kCoalitionDislodged;
    }
    return kind;
}

int CountPitchedBattles(const GameState& gs) {
    int count = 0;
    for (int b = 1; b <= kBattleCount; ++b) {
        const BattleRecord& battle = gs.Battle(b);
        if (!battle.InUse() || battle.BattleKind != kPitchedBattle) continue;
        // A pitched-battle record counts only while divisions of both sides still stand in its
        // hex.
        bool present[kSideCount + 1] = {};
        for (int i = 1; i <= kDivisionCount; ++i) {
            const Division& d = gs.Division(i);
            if (StandsInBattleHex(d, battle) && IsSide(d.DivisionSide))
                present[d.DivisionSide] = true;
        }
        if (present[1] && present[2]) ++count;
    }
    return count;
}

void TestForBattle(Game& game) {
    GameState& gs = game.state;
    Header& h = gs.Header();
    game.ui().ClearRoute();
    // PendingBattles restarts at 0 and is raised by HandleContact.
    h.PendingBattles = 0;
    bool found = BuildBattleRecords(game);
    if (found) {
        found = ClassifyContacts(game);
        // Records left out of use lose any kind that ContactKind gave them.
        for (int b = 1; b <= kBattleCount; ++b)
            if (!gs.Battle(b).InUse()) gs.Battle(b).BattleKind = kNoAction;
    }
    // ExchangeStep is set to 3 whether or not a battle was found.
    h.ExchangeStep = 3;
    if (!found) return;

    game.mode = InteractionMode::Combat;
    game.ui().SetPhaseCaption("Combat Phase");
    // Each record once, in index order.
    for (int b = 1; b <= kBattleCount; ++b) {
        if (!gs.Battle(b).InUse()) continue;
        h.CurrentBattle = static_cast<std::uint16_t>(b);
        HandleContact(game, b);
        // Stacks are rebuilt after each record, because overruns, surrenders and retreats move or
        // remove divisions.
        RebuildStacks(game);
    }
    // CurrentBattle returns to 0 once every record has been handled.
    h.CurrentBattle = 0;
}

}  // namespace corvel
