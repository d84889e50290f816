#include "corps_break.h"

#include <algorithm>
#include <vector>

#include "engine/admin/reports.h"
#include "engine/movement/force_lookups.h"
#include "engine/movement/withdraw_step.h"
#include "engine/state/division_trace.h"
#include "engine/state/forces.h"

namespace corvel {

namespace {

constexpr int kShattered = 0;
constexpr int kShatteredNoticeLength = 39;

// The part of the new stress limit a division brings, by its nation. French allies and Swedes
// bring as much as Prussians and Austrians: without a share of their own, a corps of them would
// come out of its first break with no stress gauge at all.
int StressLimitShare(Game& game, int nation) {
    switch (nation) {
        case kFrance:
        case kRussia:
            return 1 + game.random.R(3);
        case kFrenchAllies:
        case kAustria:
        case kPrussia:
        case kSweden:
            return 1 + game.random.R(2);
        default:
            return 0;
    }
}

void BreakCorps(Game& game, int c) {
    GameState& gs = game.state;
    Corps& corps = gs.Corps(c);
    corps.CorpsStance = kShattered;

    int confidence = corps.CorpsConfidence;
    if (confidence >= -1) --confidence;
    if (confidence >= -2) {
        const int k = corps.CorpsSide == kSideFrance ? 4 : 2;
        if ((corps.CorpsRatingA + corps.CorpsRatingAdmin) * k < game.random.R(75)) --confidence;
    }
    corps.CorpsConfidence = static_cast<I8>(confidence);

    if (gs.Header().FogLevel != kFogReportsOnly) {
        const std::string text =
            gs.Leader(corps.CorpsLeader).LeaderName.Str() + " has been shattered.";
        AddReport(game, corps.CorpsSide, text.substr(0, kShatteredNoticeLength));
    }

    int limit = 0;
    for (int i = 1; i <= kDivisionCount; ++i)
        if (gs.Division(i).DivisionCorps == c)
            limit += StressLimitShare(game, gs.Division(i).DivisionNation);
    limit += corps.CorpsConfidence;
    // A limit of 0 or less would break the corps again the moment it rallied, for ever.
    corps.StressLimit = static_cast<std::int16_t>(std::max(limit, 1));

    for (int i = 1; i <= kDivisionCount; ++i) {
        Division& d = gs.Division(i);
        if (!d.DivisionInUse || d.DivisionCorps != c) continue;
        if (d.Morale > 2) d.Morale = static_cast<U8>(d.Morale - 1);
        if (d.Morale > 8) d.Morale = static_cast<U8>(d.Morale - 2);
        d.BattleWork += 4;
    }
    // The withdrawal is shown in the replay in the hour the corps broke.
    std::vector<HexPos> before(kDivisionCount + 1);
    for (int i = 1; i <= kDivisionCount; ++i)
        before[static_cast<std::size_t>(i)] = {gs.Division(i).DivisionColumn,
                                               gs.Division(i).DivisionRow};
    WithdrawStep(game, c);
    for (int i = 1; i <= kDivisionCount; ++i)
        if (gs.Division(i).DivisionCorps == c)
            RecordDivisionStep(gs, i, before[static_cast<std::size_t>(i)], game.hour);
}

}  // namespace

void CorpsBreakCheck(Game& game) {
    for (int c = 1; c <= kCorpsCount; ++c) {
        const Corps& corps = game.state.Corps(c);
        if (!corps.CorpsInUse || corps.CorpsStance == kShattered) continue;
        // A corps without a stress gauge (a limit of 0 or below) never breaks.
        if (HasStressLimit(corps) && corps.Stress >= corps.StressLimit) BreakCorps(game, c);
    }
}

}  // namespace corvel
