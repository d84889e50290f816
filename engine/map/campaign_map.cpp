/*
 * Turns three line-based texts into a CampaignMapData grid of terrain, road flags and river
 * classes, and answers queries on that grid. ParseCampaignMap clears the grid, then runs the
 * terrain, road and river parsers in that order. Each parser splits its text into numbered data
 * lines and tokens and reports through a ProblemList bound to one file name and the shared problem
 * vector. A parser goes on after a bad line, so one run reports every problem, but entries stored
 * before a problem on a line stay in the grid. CampaignMap parses the embedded texts once and
 * aborts on any problem; ComputeMapStatistics tallies a grid through the public accessors.
 */
#include "engine/map/campaign_map.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "engine/map/hex_geometry.h"
#include "engine/map/map_text.h"

namespace corvel {
namespace {

constexpr int kColumns = CampaignMapData::kColumns;
constexpr int kRows = CampaignMapData::kRows;

// Bounds are 1-based and inclusive; every grid access below sits behind this test or behind loop
// limits that keep to the same ranges.
bool OnMap(int column, int row) {
    return column >= 1 && column <= kColumns && row >= 1 && row <= kRows;
}
bool OnMap(HexPos hex) {
    return OnMap(hex.column, hex.row);
}

// Written as the data files write hexes, e.g. 5,3, for use in problem messages.
std::string HexText(HexPos hex) {
    return std::to_string(hex.column) + "," + std::to_string(hex.row);
}

// A data line: its number in the file (comment and blank lines count) and its text with the
// comment cut off and the blanks around it trimmed.
struct DataLine {
    int number;
    // A view into the caller's text, so that text must outlive the returned lines.
    std::string_view text;
};

// Strips spaces, tabs and the carriage return of CRLF files from both ends; an all-blank line
// gives an empty view.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

// Line numbers count every physical line from 1, blank and comment lines included, so messages
// match an editor's numbering. A trailing newline adds no extra line, because the loop stops once
// the rest is empty.
std::vector<DataLine> DataLines(std::string_view text) {
    std::vector<DataLine> lines;
    int number = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++number;
        line = Trim(line.substr(0, line.find('#')));
        if (!line.empty()) lines.push_back({number, line});
    }
    return lines;
}

// Splits on runs of spaces and tabs, so leading, trailing or repeated blanks give no empty tokens.
// When the last token runs to the end, end is npos, and searching from npos yields npos, which
// ends the loop.
std::vector<std::string_view> Tokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    constexpr std::string_view kBlanks = " \t";
    for (auto start = text.find_first_not_of(kBlanks); start != std::string_view::npos;
         start = text.find_first_not_of(kBlanks, start)) {
        const auto end = text.find_first_of(kBlanks, start);
        tokens.push_back(text.substr(start, end - start));
        start = end;
    }
    return tokens;
}

// A whole token of decimal digits.
std::optional<int> ParseNumber(std::string_view text) {
    // At most four characters keeps values within 0..9999. from_chars accepts a leading '-', so
    // that sign is refused separately; it rejects '+' by itself, and a trailing non-digit as in
    // "12a" fails the end check.
    if (text.empty() || text.size() > 4) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text[0] == '-') {
        return std::nullopt;
    }
    return value;
}

// "column,row".
std::optional<HexPos> ParseHex(std::string_view text) {
    // Splits at the first comma only, so "3,4,5" fails because "4,5" is not a whole number. The
    // range is not checked here; callers test OnMap.
    const auto comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto column = ParseNumber(text.substr(0, comma));
    const auto row = ParseNumber(text.substr(comma + 1));
    if (!column || !row) return std::nullopt;
    return HexPos{*column, *row};
}

// Direction from one hex to its neighbour, 0 when they are not neighbours.
int DirectionBetween(HexPos from, HexPos to) {
    // For directions 1..6 NeighbourOf never returns the hex itself, so the same hex twice gives 0,
    // as do hexes more than one step apart.
    for (int direction = 1; direction <= 6; ++direction) {
        if (NeighbourOf(from.column, from.row, direction) == to) return direction;
    }
    return 0;
}

// The characters of the terrain grid.
struct TerrainSymbol {
    char symbol;
    Terrain terrain;
};
// Symbols must stay unique, since TerrainOfChar returns the first match.
constexpr std::array<TerrainSymbol, 8> kTerrainSymbols{{{'.', Terrain::Clear},
                                                        {'w', Terrain::Woods},
                                                        {'b', Terrain::Broken},
                                                        {'r', Terrain::Rough},
                                                        {'T', Terrain::Town},
                                                        {'~', Terrain::Sea},
                                                        {'m', Terrain::Marsh},
                                                        {'x', Terrain::Impassable}}};

std::optional<Terrain> TerrainOfChar(char symbol) {
    for (const TerrainSymbol& entry : kTerrainSymbols) {
        if (entry.symbol == symbol) return entry.terrain;
    }
    return std::nullopt;
}

// Collects problems as "<file> line <n>: <message>".
class ProblemList {
  public:
    // Keeps a reference to the caller's vector and a view of the file name, so both must outlive
    // the list; copies passed by value still append to the same vector.
    ProblemList(std::string_view file, std::vector<std::string>& problems)
        : file_(file), problems_(problems) {}
    void At(int line, const std::string& message) {
        problems_.push_back(std::string(file_) + " line " + std::to_string(line) + ": " + message);
    }
    void Whole(const std::string& message) {
        problems_.push_back(std::string(file_) + ": " + message);
    }

  private:
    std::string_view file_;
    std::vector<std::string>& problems_;
};

// Terrain: "<row> <76 characters>", rows 1..22 in order. A row with a bad hex is reported and
// counted; a row out of order ends the file, since the rows after it cannot be placed.
void ParseTerrain(std::string_view text, CampaignMapData& map, ProblemList problems) {
    // Counts the rows accepted in order, including rows whose hexes were rejected, so the next row
    // expected is always rows + 1.
    int rows = 0;
    for (const DataLine& line : DataLines(text)) {
        const auto tokens = Tokens(line.text);
        const int row = rows + 1;
        if (row > kRows) {
            problems.At(line.number, "more than " + std::to_string(kRows) + " rows");
            return;
        }
        // An empty optional never equals an int, so a row number that does not parse counts as out
        // of order too. Returning here also skips the missing-rows summary at the end.
        if (tokens.size() != 2 || ParseNumber(tokens[0]) != row) {
            problems.At(line.number, "expected row " + std::to_string(row) +
                                         ": its number, a space and its " +
                                         std::to_string(kColumns) + " hexes");
            return;
        }
        rows = row;
        const std::string_view hexes = tokens[1];
        if (hexes.size() != static_cast<std::size_t>(kColumns)) {
            problems.At(line.number, std::to_string(hexes.size()) + " hexes, " +
                                         std::to_string(kColumns) + " expected");
            // A row of the wrong width is counted but not written, so its hexes stay Sea from the
            // cleared grid.
            continue;
        }
        for (int column = 1; column <= kColumns; ++column) {
            const char symbol = hexes[static_cast<std::size_t>(column - 1)];
            const auto terrain = TerrainOfChar(symbol);
            if (!terrain) {
                problems.At(line.number, std::string("unknown terrain '") + symbol +
                                             "' at column " + std::to_string(column));
                // Columns before the bad symbol are already written; the rest of the row keeps its
                // earlier value.
                break;
            }
            map.terrain[column - 1][row - 1] = *terrain;
        }
    }
    // Reached only when no row was out of order; an empty file reports "0 of the 22 rows given".
    if (rows < kRows) {
        problems.Whole(std::to_string(rows) + " of the " + std::to_string(kRows) + " rows given");
    }
}

// Roads: chains of neighbouring hexes "column,row column,row ...". A problem ends its line.
void ParseRoads(std::string_view text, CampaignMapData& map, ProblemList problems) {
    for (const DataLine& line : DataLines(text)) {
        const auto tokens = Tokens(line.text);
        if (tokens.size() < 2) {
            problems.At(line.number, "a road needs at least two hexes");
            continue;
        }
        std::optional<HexPos> previous;
        for (const std::string_view token : tokens) {
            const auto hex = ParseHex(token);
            if (!hex) {
                problems.At(line.number, "'" + std::string(token) + "' is not a hex column,row");
                break;
            }
            if (!OnMap(*hex)) {
                problems.At(line.number, HexText(*hex) + " lies off the map");
                break;
            }
            if (previous) {
                const int direction = DirectionBetween(*previous, *hex);
                if (direction == 0) {
                    problems.At(line.number, HexText(*previous) + " and " + HexText(*hex) +
                                                 " are not neighbours");
                    break;
                }
                // Both hexes get the flag, which keeps RoadAt symmetric; a side given again only
                // sets the same flags. Pairs stored before a problem on the line stay stored.
                map.road[previous->column - 1][previous->row - 1][direction - 1] = 1;
                map.road[hex->column - 1][hex->row - 1][Opposite(direction) - 1] = 1;
            }
            previous = hex;
        }
    }
}

// Stores one river side on the hex whose side 1..3 it is; false after reporting a problem.
bool StoreRiverSide(HexPos hex, int direction, int riverClass, CampaignMapData& map,
                    ProblemList& problems, int line) {
    // The far hex must be on the map even for sides 1..3, so an edge side is refused whichever hex
    // would own it.
    const HexPos across = NeighbourOf(hex.column, hex.row, direction);
    const std::string side = "side " + std::to_string(direction) + " of " + HexText(hex);
    if (!OnMap(across)) {
        problems.At(line, side + " lies on the map edge");
        return false;
    }
    // Example: side 4 of 65,18 (odd column) faces 65,19, so it is stored as side 1 of 65,19, where
    // RiverAt reads it back.
    const HexPos owner = direction <= 3 ? hex : across;
    const int ownerSide = direction <= 3 ? direction : Opposite(direction);
    std::uint8_t& stored = map.river[owner.column - 1][owner.row - 1][ownerSide - 1];
    // The same class given again is accepted; a different class is refused and the class already
    // stored is kept.
    if (stored != 0 && stored != riverClass) {
        problems.At(line, side + " is already a class " + std::to_string(stored) + " river");
        return false;
    }
    stored = static_cast<std::uint8_t>(riverClass);
    return true;
}

// Rivers: "<class> column,row:directions ...". Each side is stored on the hex whose side 1..3 it
// is. A problem ends its line.
void ParseRivers(std::string_view text, CampaignMapData& map, ProblemList problems) {
    for (const DataLine& line : DataLines(text)) {
        const auto tokens = Tokens(line.text);
        // tokens[0] always exists: DataLines keeps only non-empty trimmed lines, and such a line
        // starts with a non-blank, which gives at least one token.
        const auto riverClass = ParseNumber(tokens[0]);
        if (!riverClass || *riverClass < 1 || *riverClass > 3) {
            problems.At(line.number,
                        "river class '" + std::string(tokens[0]) + "' is not 1, 2 or 3");
            continue;
        }
        if (tokens.size() < 2) {
            problems.At(line.number, "no river sides given");
            continue;
        }
        bool sound = true;
        // sound ends this loop after a side fails to store; the breaks below end it directly on a
        // malformed or off-map token.
        for (std::size_t k = 1; k < tokens.size() && sound; ++k) {
            const std::string_view token = tokens[k];
            const auto colon = token.find(':');
            const auto hex = ParseHex(token.substr(0, colon));
            // With no colon the whole token is read as the hex and the directions stay empty,
            // which the test below reports.
            const std::string_view directions =
                colon == std::string_view::npos ? std::string_view{} : token.substr(colon + 1);
            // Only the digits 1..6 pass, so symbol - '0' below is always a valid direction; a
            // digit may repeat.
            if (!hex || directions.empty() ||
                directions.find_first_not_of("123456") != std::string_view::npos) {
                problems.At(line.number, "'" + std::string(token) +
                                             "' is not column,row:directions (directions 1..6)");
                break;
            }
            if (!OnMap(*hex)) {
                problems.At(line.number, HexText(*hex) + " lies off the map");
                break;
            }
            for (const char symbol : directions) {
                sound = StoreRiverSide(*hex, symbol - '0', *riverClass, map, problems, line.number);
                if (!sound) break;
            }
        }
    }
}

}  // namespace

Terrain CampaignMapData::TerrainAt(int column, int row) const {
    // Off-map hexes read as Sea, so callers stepping past the edge need no bounds test of their
    // own.
    if (!OnMap(column, row)) return Terrain::Sea;
    return terrain[column - 1][row - 1];
}

bool CampaignMapData::RoadAt(int column, int row, int direction) const {
    if (!OnMap(column, row) || direction < 1 || direction > 6) return false;
    return road[column - 1][row - 1][direction - 1] != 0;
}

int CampaignMapData::RiverAt(int column, int row, int direction) const {
    if (!OnMap(column, row) || direction < 1 || direction > 6) return 0;
    // Sides 1..3 are stored on this hex; sides 4..6 are read as the opposite side of the
    // neighbour, and give 0 when that neighbour is off the map.
    if (direction <= 3) return river[column - 1][row - 1][direction - 1];
    const HexPos across = NeighbourOf(column, row, direction);
    if (!OnMap(across)) return 0;
    return river[across.column - 1][across.row - 1][Opposite(direction) - 1];
}

bool CampaignMapData::IsRoadHex(int column, int row) const {
    for (int direction = 1; direction <= 6; ++direction) {
        if (RoadAt(column, row, direction)) return true;
    }
    return false;
}

std::vector<std::string> ParseCampaignMap(std::string_view terrain, std::string_view roads,
                                          std::string_view rivers, CampaignMapData& out) {
    // Clearing first keeps nothing from whatever grid the caller passes in. Problems appear in
    // file order: terrain, then roads, then rivers.
    out = CampaignMapData{};
    std::vector<std::string> problems;
    ParseTerrain(terrain, out, ProblemList("terrain.txt", problems));
    ParseRoads(roads, out, ProblemList("roads.txt", problems));
    ParseRivers(rivers, out, ProblemList("rivers.txt", problems));
    return problems;
}

const CampaignMapData& CampaignMap() {
    // The lambda runs once, on the first call; C++ makes that initialisation thread-safe, and
    // every later call returns the same object.
    static const CampaignMapData map = [] {
        CampaignMapData parsed;
        const auto problems =
            ParseCampaignMap(MapTerrainText(), MapRoadsText(), MapRiversText(), parsed);
        if (!problems.empty()) {
            for (const std::string& problem : problems) {
                std::fprintf(stderr, "campaign map: %s\n", problem.c_str());
            }
            // Aborting means no caller ever gets a partly parsed map.
            std::abort();
        }
        return parsed;
    }();
    return map;
}

MapStatistics ComputeMapStatistics(const CampaignMapData& map) {
    MapStatistics stats;
    for (int column = 1; column <= kColumns; ++column) {
        for (int row = 1; row <= kRows; ++row) {
            // The switch names all eight codes and has no default, so a value outside the enum is
            // counted under no terrain.
            switch (map.TerrainAt(column, row)) {
                case Terrain::Sea:
                    ++stats.sea;
                    break;
                case Terrain::Clear:
                    ++stats.clear;
                    break;
                case Terrain::Broken:
                    ++stats.broken;
                    break;
                case Terrain::Woods:
                    ++stats.woods;
                    break;
                case Terrain::Marsh:
                    ++stats.marsh;
                    break;
                case Terrain::Rough:
                    ++stats.rough;
                    break;
                case Terrain::Town:
                    ++stats.town;
                    break;
                case Terrain::Impassable:
                    ++stats.impassable;
                    break;
            }
            if (map.IsRoadHex(column, row)) ++stats.roadHexes;
            // All six sides are counted, so each road side counts twice, once from each of its
            // hexes.
            for (int direction = 1; direction <= 6; ++direction) {
                if (map.RoadAt(column, row, direction)) ++stats.roadEntries;
            }
            // Every side between two hexes is side 1..3 of exactly one of them.
            for (int direction = 1; direction <= 3; ++direction) {
                const bool road = map.RoadAt(column, row, direction);
                const int river = map.RiverAt(column, row, direction);
                if (road) ++stats.roadSides;
                if (river != 0) ++stats.riverSides;
                if (river == 1) ++stats.riverClass1;
                if (river == 2) ++stats.riverClass2;
                if (river == 3) ++stats.riverClass3;
                if (road && (river == 1 || river == 2)) ++stats.bridgeSides;
            }
        }
    }
    return stats;
}

}  // namespace corvel
