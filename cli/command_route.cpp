// corvel-cli route FILE --from C,R --to C,R --op NAME [--side S]: the route one of the game's
// route operations finds between two hexes of a saved game: its steps, the hexes it passes, its
// length and its cost.
#include <array>
#include <charconv>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "commands.h"
#include "engine/core/game.h"
#include "engine/map/map_queries.h"
#include "engine/movement/route_operations.h"
#include "engine/state/record_io.h"

namespace corvel::cli {

namespace {

constexpr std::array<std::string_view, 7> kDirectionNames{"", "N", "NE", "SE", "S", "SW", "NW"};
constexpr std::string_view kSupplyRoute = "SupplyRoute";
constexpr std::string_view kCityToCityRoute = "CityToCityRoute";

struct Options {
    std::string file;
    std::string from;
    std::string to;
    std::string op;
    // Run accepts only 1 or 2 and refuses any other value before loading the file.
    int side = 1;
};

// "C,R" with two whole numbers.
std::optional<HexPos> ParseHex(std::string_view text) {
    // Splits at the first comma, and both parts must parse completely: "12,7" gives column 12 and
    // row 7, while "12", "12,7x" and "12, 7" give nullopt.
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    HexPos hex;
    const std::string_view column = text.substr(0, comma);
    const std::string_view row = text.substr(comma + 1);
    const auto c = std::from_chars(column.data(), column.data() + column.size(), hex.column);
    const auto r = std::from_chars(row.data(), row.data() + row.size(), hex.row);
    // The ec test rejects an empty part or an out-of-range number; the ptr test rejects characters
    // left over after the digits.
    if (c.ec != std::errc() || c.ptr != column.data() + column.size() || r.ec != std::errc() ||
        r.ptr != row.data() + row.size())
        return std::nullopt;
    return hex;
}

// Builds the list shown in the unknown-operation message: every name from kAllRouteOps, then the
// two routes that are chosen by name rather than by a RouteOp.
std::string OpNames() {
    std::string names;
    for (const RouteOp op : kAllRouteOps)
        names += std::string(RouteOpName(op)) + ", ";
    return names + std::string(kSupplyRoute) + ", " + std::string(kCityToCityRoute);
}

// The city in use standing in the hex, lowest index first; 0 for none.
int CityAt(const GameState& gs, HexPos hex) {
    // City indexes start at 1, which leaves 0 free to mean that no city was found.
    for (int i = 1; i <= kCityCount; ++i) {
        const City& city = gs.City(i);
        if (city.InUse && city.Column == hex.column && city.Row == hex.row) return i;
    }
    return 0;
}

int Usage(const std::string& message) {
    std::cerr << "corvel-cli route: " << message << '\n';
    return kExitUsage;
}

// Checks the arguments in order: the hexes, the operation name, then the side, all before the file
// is read. The map bounds are checked only after loading, because the window comes from the game
// state.
int Run(const Options& o) {
    const std::optional<HexPos> from = ParseHex(o.from);
    const std::optional<HexPos> to = ParseHex(o.to);
    if (!from) return Usage("--from must be a column and a row, like 12,7; got '" + o.from + "'");
    if (!to) return Usage("--to must be a column and a row, like 12,7; got '" + o.to + "'");
    const std::optional<RouteOp> op = RouteOpFromName(o.op);
    // SupplyRoute and CityToCityRoute have no RouteOp value, so op stays empty for them and the
    // dispatch below picks them by name.
    if (!op && o.op != kSupplyRoute && o.op != kCityToCityRoute)
        return Usage("unknown route operation '" + o.op + "'; one of: " + OpNames());
    if (o.side != 1 && o.side != 2) return Usage("--side must be 1 (France) or 2 (Coalition)");

    // A file that cannot be read exits with kExitBadInput, which keeps it apart from usage errors.
    RecordRead read = LoadGameFile(o.file);
    if (!read.state) {
        std::cerr << "corvel-cli: " << read.error << '\n';
        return kExitBadInput;
    }
    // The state is placed inside a Game because StepHex, used below, moves game.walker.
    Game game;
    game.state = std::move(*read.state);
    const GameState& gs = game.state;
    const MapWindow window = MapWindowOf(gs);
    // The endpoints are checked in turn, so when both are off the map only --from is reported.
    for (const auto& [name, hex] : {std::pair{"--from", *from}, std::pair{"--to", *to}}) {
        if (!InMapWindow(hex.column, hex.row, window))
            return Usage(std::string(name) + " " + LocationText(hex.column, hex.row) +
                         " is off the map: columns " + std::to_string(window.minColumn) + ".." +
                         std::to_string(window.maxColumn) + ", rows " +
                         std::to_string(window.minRow) + ".." + std::to_string(window.maxRow));
    }

    RouteEngine engine;
    int length = 0;
    if (op) {
        length = RunRoute(engine, gs, *op, *from, *to, o.side);
    } else if (o.op == kSupplyRoute) {
        length = SupplyRoute(engine, gs, *from, *to, o.side);
    } else {
        // CityToCityRoute takes city indexes rather than hexes. The message names the from hex
        // whenever it holds no city, even if the to hex also holds none.
        const int cityA = CityAt(gs, *from);
        const int cityB = CityAt(gs, *to);
        if (cityA == 0 || cityB == 0)
            return Usage("CityToCityRoute runs between two cities: no city in use stands at " +
                         LocationText(cityA == 0 ? from->column : to->column,
                                      cityA == 0 ? from->row : to->row));
        length = CityToCityRoute(engine, gs, cityA, cityB);
    }

    // The steps, success flag and cost are read from the engine's buffer, while the printed length
    // is the value the route call returned.
    const RouteBuffer& route = engine.buffer;
    std::cout << o.op << " from " << LocationText(from->column, from->row) << " to "
              << LocationText(to->column, to->row) << " for side " << o.side << '\n';
    // A search that "succeeds" with no step between two different hexes (a messenger's route to
    // a hex off the roads) has not reached the target either: every such outcome reads the same.
    if (!route.success || (route.length == 0 && *from != *to)) {
        std::cout << "No route found\nLength: " << length << '\n';
        return kExitNoRoute;
    }
    std::cout << "Steps:";
    // Only reached with zero steps when from equals to, which prints "Steps: none".
    if (route.length == 0) std::cout << " none";
    for (int k = 1; k <= route.length; ++k)
        std::cout << ' ' << kDirectionNames[static_cast<std::size_t>(route.Step(k))];
    // The hexes passed, walked as movement walks a route.
    game.walker = *from;
    std::cout << "\nHexes: " << LocationText(game.walker.column, game.walker.row);
    for (int k = 1; k <= route.length; ++k) {
        // Each step moves the walker one hex, so the list holds route.length + 1 hexes, starting
        // with the from hex.
        StepHex(game, route.Step(k));
        std::cout << ' ' << LocationText(game.walker.column, game.walker.row);
    }
    std::cout << "\nLength: " << length << "\nCost: " << route.cost << '\n';
    return kExitOk;
}

void AddRouteCommand(CLI::App& app, int& exitCode) {
    auto* command = app.add_subcommand("route", "Find a route between two hexes of a saved game");
    // The options sit in a shared_ptr that the callback captures, so they outlive this function;
    // CLI11 fills them in while parsing, before the callback runs.
    auto options = std::make_shared<Options>();
    command->add_option("FILE", options->file, "Saved game (.adx)")->required();
    command->add_option("--from", options->from, "Start hex, column,row (e.g. 12,7)")->required();
    command->add_option("--to", options->to, "Target hex, column,row")->required();
    command
        ->add_option("--op", options->op,
                     "Route operation, e.g. RoadRoute, TerrainRoute, SupplyRoute")
        ->required();
    command->add_option("--side", options->side,
                        "Side the route is for: 1 France (default), 2 Coalition");
    // exitCode is captured by reference, so the caller's variable must outlive parsing and
    // receives Run's result.
    command->callback([options, &exitCode] { exitCode = Run(*options); });
}

// Rank 40 fixes this command's place among the registered commands; the object registers it during
// static initialization.
const CommandRegistration kRegistration(40, AddRouteCommand);

}  // namespace

}  // namespace corvel::cli
