// What the victory screen shows: the balance on its scale, the losses of each side and the
// state of the campaign, with the verdict once the scenario has ended.
#pragma once

#include <string>
#include <vector>

#include "engine/state/game_state.h"

namespace corvel {

struct VictoryFigure {
    std::string label;  // "French losses"
    int value = 0;
};

struct VictoryReport {
    int scaleCoalition = 0;    // the Coalition's end of the scale: twice its decisive mark
    int scaleFrance = 0;       // France's end: twice its decisive mark
    int points = 0;            // where the marker stands
    std::string scenarioEnds;  // "Scenario ends October 24, 1805"
    std::vector<VictoryFigure> figures;  // losses, surrendered, shattered, confidence per side
    std::string currentVp;               // "Current VP 12"
    // "The campaign continues" (and the campaign's warning while the Coalition holds Vienna), or
    // "The scenario has ended" and the verdict.
    std::vector<std::string> status;
};

VictoryReport BuildVictoryReport(const GameState& gs);

}  // namespace corvel
