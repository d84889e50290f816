// The context every rule receives: the record, the random generator, the front end and the few
// values that live beside the record for the length of a run.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/admin/ground_memo.h"
#include "engine/admin/sight_memo.h"
#include "engine/ai/history_buffer.h"
#include "engine/ai/opponent_memory.h"
#include "engine/core/frontend.h"
#include "engine/core/random.h"
#include "engine/map/hex_geometry.h"
#include "engine/movement/route_engine.h"
#include "engine/state/game_state.h"
#include "engine/supply/supply_ledger.h"

namespace corvel {

// Orders that messengers delivered, and messengers lost on the way (too old, or their
// recipient gone), since the counts were last reset.
struct OrderTally {
    int delivered = 0;
    int lost = 0;
};

// What a click on the map means now.
enum class InteractionMode : int { Processing = 0, Movement = 1, Orders = 2, Combat = 4 };

class Game {
  public:
    explicit Game(Frontend* frontend = nullptr) : frontend_(frontend ? frontend : &null_) {
        // The route searches read the computer opponent's influence map of this game.
        routes.opponentInfluence = [this](int side, int column, int row) {
            return InfluenceValue(opponent.influence, side, column, row);
        };
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Frontend& ui() { return *frontend_; }
    void SetFrontend(Frontend* frontend) { frontend_ = frontend ? frontend : &null_; }

    GameState state;
    Random random;

    // The route search's work grid and the shared route buffer that every route search fills.
    RouteEngine routes;
    // What the ground was last marked from, so that an hour in which nobody moved marks it once.
    GroundMemo ground;
    // What contact and spotting were last worked out from, so that a second look at an hour in
    // which nobody moved takes the flags as they were.
    SightMemo sight;
    // The shared walker position that StepHex moves one hex at a time.
    HexPos walker;
    // The hour of the movement phase, 1..24; 0 outside it.
    int hour = 0;
    // The side whose forces, orders and notices the window shows now: 0 none, 1, 2.
    int viewingSide = 0;
    InteractionMode mode = InteractionMode::Processing;
    OrderTally orders;
    // The book of supplies made and destroyed in this run (not saved).
    SupplyLedger supplyLedger;
    // The computer opponent's city links, influence map and plans.
    OpponentMemory opponent;
    // Where saved games and autosaves go; empty in headless runs, which write no autosave.
    std::filesystem::path savedGamesFolder;
    // The computer opponent's plans, day records and battle record (engine/ai/history_buffer.h);
    // built with every new scenario, read from the history files when a game is continued; none
    // before either.
    std::unique_ptr<HistoryBuffer> history;

  private:
    NullFrontend null_;
    Frontend* frontend_;
};

}  // namespace corvel
