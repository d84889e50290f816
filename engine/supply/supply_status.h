// The "Supply system" status of an army as its player sees it (wagons on the road, depots, towns,
// corps and the stock at the operations centre), and the supply train the player forms from it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/game.h"

namespace corvel {

inline constexpr int kMaxWagonLines = 52;
inline constexpr int kMaxTrainAmount = 1000;
inline constexpr int kTrainAmountStep = 10;

struct StatusLine {
    int index = 0;  // the city or corps the line names
    std::string text;
};

struct SupplyStatus {
    bool showsWagons = false;  // not under "reports only"
    std::vector<std::string> wagons;
    std::vector<StatusLine> depots;  // sources of a train to the operations centre
    std::vector<StatusLine> cities;  // targets of a train from the operations centre
    std::vector<StatusLine> corps;   // corps on the army's line, targets likewise
    std::string centre;              // "Supplies At Operations Center : 1200", "No Depot", ...
};

// Whether the army's "Supply system" button can open the status now; empty when it can.
std::string CanOpenSupplyStatus(const Game& game, int army);

// The status of the army for the viewing side.
SupplyStatus ReadSupplyStatus(const Game& game, int army);

// The one choice a supply train is formed for.
enum class TrainKind { None, FromDepot, ToCity, ToCorps };
struct TrainChoice {
    TrainKind kind = TrainKind::None;
    int index = 0;  // the depot, town or corps
};

// What the read-out says once the choice is made.
std::string TrainChoiceText(const Game& game, int army, const TrainChoice& choice);
// The most the amount may be set to: the stock the side sees at the train's source, at most 1000.
int TrainAmountLimit(const Game& game, int army, const TrainChoice& choice);

// Whether "Form Supply Train" can act now; empty when it can.
std::string CanFormSupplyTrain(const Game& game, int army, const TrainChoice& choice, int amount);

struct FormedTrain {
    int wagon = 0;  // 0 when nothing could be loaded
    int load = 0;
    std::string message;  // for the read-out
};
// Forms the wagon at the source with what it truly holds, at most the amount.
FormedTrain FormSupplyTrain(Game& game, int army, const TrainChoice& choice, int amount);

}  // namespace corvel
