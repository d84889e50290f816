// What the order panels and the map's tooltips say about a formation or a town, as its owner
// knows it: under "reports only" his own forces' figures are those last reported, and of the
// enemy he knows only what the fog of war lets him see. Texts are in the record's encoding.
#pragma once

#include <string>

#include "engine/command/messengers.h"
#include "engine/core/game.h"

namespace corvel {

// "20,10 (Ulm)", "20,10"; "-,-" for an order not given (255); "none" for 0.
std::string HexText(const GameState& gs, int column, int row);
// The objectives of a corps in force, one after another: "20,10 (Ulm), then 30,10"; "none".
std::string CorpsObjectivesText(const GameState& gs, int corps);
// "none", "1 messenger", "2 messengers": orders of the viewing side still riding to it.
std::string OrdersOnTheWayText(const GameState& gs, RecipientKind kind, int index);

// A division's figures as its owner knows them.
struct DivisionFigures {
    int strength = 0;
    int stragglers = 0;
    int wounded = 0;
    int morale = 0;
    int fatigue = 0;
    int stance = 0;
    int unsupplied = 0;
    bool reported = false;  // the last report's, under "reports only"
};
DivisionFigures OwnDivisionFigures(const GameState& gs, int division);

struct CorpsFigures {
    int infantry = 0;
    int cavalry = 0;
    int artillery = 0;
    int morale = 0;
    int fatigue = 0;
    int stress = 0;
    int supplies = 0;
    int stance = 0;
    bool reported = false;
};
CorpsFigures OwnCorpsFigures(const GameState& gs, int corps);

// The order being composed, in a line: "Objective 20,10 (Ulm), Engage, Forced, rest"; "" for
// none.
std::string ComposedCorpsOrderText(const GameState& gs, int corps);
std::string ComposedDivisionOrderText(const GameState& gs, int division);

// Whom a division serves: "IV Corps under Soult", "IV Corps under Soult, detached",
// "Independent, under Napoleon".
std::string ServesUnderText(const Game& game, int division);
// "Austrian", "French", ...
std::string NationAdjective(int nation);
// "French infantry", "Austrian engineers".
std::string DivisionKindText(const Division& d);

// The tooltips of the map, several lines each; "" when the viewing side may learn nothing.
std::string DivisionTooltip(const Game& game, int division);
std::string CorpsTooltip(const Game& game, int corps);
std::string ArmyTooltip(const Game& game, int army);
std::string TownTooltip(const Game& game, int city);

}  // namespace corvel
