/*
 * Validates the battle state of a GameState and reports each value outside its range through the
 * BattleProblem callback, carrying on after each one. BattleChecker keeps the current subject, set
 * by About before each group of checks. It formats every range report as the field, its value and
 * the allowed bounds. CheckBattle runs the checks of one record; CheckBattles checks the header's
 * CurrentBattle, then each battle record 1..kBattleCount, then the battle fields of each division.
 */
#include "battle_checks.h"

#include <string_view>

namespace corvel {

namespace {

// Steps a division may owe; the rules never come near it, and the retreat that spends them
// runs once per step.
constexpr long kMostBattleWork = 1'000;

class BattleChecker {
  public:
    explicit BattleChecker(const BattleProblem& problem) : problem_(problem) {}

    // The subject labels every later report until the next About, so About must come before the
    // checks it names.
    void About(std::string subject) { subject_ = std::move(subject); }

    void Range(std::string_view field, long value, long low, long high) {
        if (value < low || value > high) Outside(std::string(field), value, low, high);
    }

    // The names of list entries are built only for a problem: a sound record builds none.
    template <typename T>
    void PerSide(std::string_view field, const OneBased<T, 2>& values, long low, long high) {
        // Sides are one-based, 1 and 2, matching PerSide.
        for (std::size_t s = 1; s <= 2; ++s)
            if (values[s] < low || values[s] > high)
                Outside(std::string(field) + "[" + std::to_string(s) + "]", values[s], low, high);
    }

    template <typename T>
    void PerSideRound(std::string_view field, const corvel::PerSideRound<T>& values, long low,
                      long high) {
        // A bad value is named with both indices, as in "Intensity[2][3]".
        for (std::size_t s = 1; s <= 2; ++s)
            for (std::size_t r = 1; r <= kBattleRounds; ++r)
                if (values[s][r] < low || values[s][r] > high)
                    Outside(std::string(field) + "[" + std::to_string(s) + "][" +
                                std::to_string(r) + "]",
                            values[s][r], low, high);
    }

    void List(std::string_view field,
              const OneBased<corvel::PerSide<BattleEntry>, kBattleListSize>& list) {
        for (std::size_t j = 1; j <= kBattleListSize; ++j) {
            for (std::size_t s = 1; s <= 2; ++s) {
                const BattleEntry& e = list[j][s];
                const auto name = [&](std::string_view what) {
                    return std::string(field) + " " + std::to_string(j) + "," + std::to_string(s) +
                           " " + std::string(what);
                };
                // Division 0 marks an empty entry, so 0 is allowed.
                if (e.Division < 0 || e.Division > kDivisionCount)
                    Outside(name("division"), e.Division, 0, kDivisionCount);
                if (e.Countdown < 0 || e.Countdown > kBattleRounds)
                    Outside(name("countdown"), e.Countdown, 0, kBattleRounds);
            }
        }
    }

    // For reports that are not a single range, with the text given whole.
    void Problem(const std::string& text) { problem_(subject_, text); }

  private:
    void Outside(const std::string& field, long value, long low, long high) {
        problem_(subject_, field + " " + std::to_string(value) + " is outside " +
                               std::to_string(low) + ".." + std::to_string(high));
    }

    // Held by reference, so the checker must not outlive the callback it was built with.
    const BattleProblem& problem_;
    std::string subject_;
};

void CheckBattle(BattleChecker& check, const BattleRecord& b) {
    const int kind = b.BattleKind;
    // Valid kinds are 0..4, 7 and 8; 5 and 6 are refused even though they lie inside 0..8.
    if (kind < 0 || kind > kFrenchDislodged || kind == 5 || kind == 6)
        check.Problem("BattleKind " + std::to_string(kind) + " is not a kind of battle");
    // Both coordinates nonzero is what InUse tests, so only a record in use must lie on the map;
    // the other checks still run on an unused record.
    if (b.BattleColumn != 0 && b.BattleRow != 0 && !GameState::OnMap(b.BattleColumn, b.BattleRow))
        check.Problem("BattleColumn/BattleRow (" + std::to_string(b.BattleColumn) + "," +
                      std::to_string(b.BattleRow) + ") lies outside the map");
    check.PerSide("CorpsInBattle", b.CorpsInBattle, 0, kBattleCorpsSize);
    check.PerSide("Commander", b.Commander, 0, kLeaderCount);
    check.PerSide("CommanderCopy", b.CommanderCopy, 0, kLeaderCount);
    check.Range("CavalrySuperiorSide", b.CavalrySuperiorSide, 0, kSideCount);
    check.Range("CavalrySuperiority", b.CavalrySuperiority, 0, 4);
    check.Range("BattleTerrain", b.BattleTerrain, 0, 7);
    check.Range("Attacker", b.Attacker, 0, kSideCount);
    check.Range("AttackerAtStart", b.AttackerAtStart, 0, kSideCount);
    // 0..kDraw covers undecided, either side winning, and a draw.
    check.Range("Winner", b.Winner, 0, kDraw);
    check.Range("BlockedMajority", b.BlockedMajority, 0, kSideCount);
    check.Range("StartStep", b.StartStep, 0, 23);
    check.Range("RoundCount", b.RoundCount, 0, kBattleRounds);
    // CurrentRound may go one past the last round.
    check.Range("CurrentRound", b.CurrentRound, 0, kBattleRounds + 1);
    check.PerSideRound("Intensity", b.Intensity, 0, 4);
    check.List("Engaged", b.Engaged);
    check.List("Arriving", b.Arriving);
    for (std::size_t k = 1; k <= kBattleCorpsSize; ++k) {
        for (std::size_t s = 1; s <= 2; ++s) {
            const BattleCorpsEntry& entry = b.BattleCorps[k][s];
            // A sound entry builds no name. A faulty entry goes through Range for all three
            // fields, and Range reports only the bad ones. Flank and FlankNoticed only need an
            // upper bound because U8 cannot be negative.
            if (entry.Corps >= 0 && entry.Corps <= kCorpsCount && entry.Flank <= 1 &&
                entry.FlankNoticed <= 1)
                continue;
            const std::string name = "BattleCorps " + std::to_string(k) + "," + std::to_string(s);
            check.Range(name + " corps", entry.Corps, 0, kCorpsCount);
            check.Range(name + " flank", entry.Flank, 0, 1);
            check.Range(name + " flank notice", entry.FlankNoticed, 0, 1);
        }
    }
    check.PerSide("DivisionsInBattle", b.DivisionsInBattle, 0, kDivisionCount);
    check.PerSide("Plan", b.Plan, 0, kPlanOffGame);
    check.Range("LogCount", b.LogCount, 0, kBattleLogLines);
    // All 200 log lines are checked, including those beyond LogCount.
    for (int k = 0; k < kBattleLogLines; ++k)
        if (!b.BattleLog[k].LengthValid())
            check.Problem("BattleLog line " + std::to_string(k) + " length " +
                          std::to_string(b.BattleLog[k].Length) + " exceeds its capacity " +
                          std::to_string(kBattleLogLength));
}

}  // namespace

void CheckBattles(const GameState& gs, const BattleProblem& problem) {
    BattleChecker check(problem);
    check.About("header");
    // CurrentBattle 0 is allowed alongside the battle numbers 1..kBattleCount.
    check.Range("CurrentBattle", gs.Header().CurrentBattle, 0, kBattleCount);
    for (int b = 1; b <= kBattleCount; ++b) {
        check.About("battle " + std::to_string(b));
        CheckBattle(check, gs.Battle(b));
    }
    for (int i = 1; i <= kDivisionCount; ++i) {
        const Division& d = gs.Division(i);
        check.About("division " + std::to_string(i));
        // BattleWork above kMostBattleWork is reported, which bounds the once-per-step retreat
        // that spends it.
        check.Range("BattleWork", d.BattleWork, 0, kMostBattleWork);
        check.Range("InBattle", d.InBattle, 0, 1);
        // BattleSlot runs from 0 up to kSlotNotFighting (3).
        check.Range("BattleSlot", d.BattleSlot, 0, kSlotNotFighting);
    }
}

}  // namespace corvel
