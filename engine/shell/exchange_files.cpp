/*
 * Names, writes and checks the record files exchanged in games played by email or between two
 * players. A game's name gets an exchange prefix and is mapped to file-name characters. The turn
 * and the sender's letter then form the file name that WriteExchangeFile writes. On receipt,
 * SameTwoPlayerGame and StaleFileRefusal compare header identities and hand-over counts.
 * LaterExchangeFile scans a folder for a newer file of the same game, reading only the header and
 * side records.
 */
#include "exchange_files.h"

#include <algorithm>
#include <cctype>

#include "engine/ai/history_files.h"
#include "engine/core/atomic_file.h"
#include "engine/scenarios/scenario_data.h"
#include "engine/state/record_io.h"

namespace corvel {

namespace {

// This is the longest game name ApplyExchangeName stores.
constexpr std::size_t kGameNameLength = 79;
// What the identity and the order of an exchange file are read from: the header and the sides.
constexpr std::size_t kHeaderAndSides = sizeof(Header) + 2 * sizeof(SideRecord);

// Only ASCII letters, digits, '-' and '_' pass. SafeGameName turns every other character into '_',
// so "Ulm 1805" becomes "Ulm_1805".
bool SafeCharacter(char ch) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') ||
           ch == '-' || ch == '_';
}

bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
    // The size test comes first because std::equal reads as many characters of b as a has. The
    // cast to unsigned char keeps tolower defined for negative chars.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Whether the file name is one an exchange file of the game takes: the game's name, a turn
// number, F or C, ".ADX" (in any case, as another system may have renamed it).
bool ExchangeFileNameOf(std::string_view name, std::string_view game) {
    // The six extra characters are at least one digit, the letter and ".ADX". With game "Ulm",
    // "Ulm12F.ADX" leaves rest "12F.ADX": 2 digits plus 5 equals its 7 characters.
    if (name.size() < game.size() + 6 || name.substr(0, game.size()) != game) return false;
    std::string_view rest = name.substr(game.size());
    std::size_t digits = 0;
    while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9')
        ++digits;
    if (digits == 0 || rest.size() != digits + 5) return false;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(rest[digits])));
    return (letter == 'F' || letter == 'C') &&
           SameTextIgnoringCase(rest.substr(digits + 1), ".ADX");
}

}  // namespace

std::string SafeGameName(std::string_view gameName) {
    std::string safe;
    // Truncation happens before mapping. A name that ends up empty becomes "Game", so the file
    // name never starts with the turn number.
    for (const char ch : gameName.substr(0, kFileNameGameNameLength))
        safe.push_back(SafeCharacter(ch) ? ch : '_');
    return safe.empty() ? "Game" : safe;
}

void ApplyExchangeName(GameState& gs, std::string_view exchangeName) {
    Header& h = gs.Header();
    if (!h.ByEmail) return;
    // The name goes in front of the scenario's own code once; a game that has it keeps its name.
    const std::string_view code = ScenarioByNumber(h.ScenarioNumber).code;
    // After the first call the name is prefix_code, so later calls return here and the prefix is
    // added only once.
    if (h.GameName.View() != code) return;
    const std::string_view prefix = exchangeName.empty() ? kDefaultExchangeName : exchangeName;
    std::string name = std::string(prefix) + "_" + std::string(code);
    if (name.size() > kGameNameLength) name.resize(kGameNameLength);
    h.GameName.Set(name);
}

std::string ExchangeFileName(const GameState& gs, int senderSide) {
    const Header& h = gs.Header();
    const std::string name = SafeGameName(h.GameName.View());
    // Pending off-game results use a fixed suffix with no turn number or side letter.
    if (h.OffGameResultsPending) return name + "_MiniBtl.ADX";
    return name + std::to_string(h.TurnNumber.Get()) +
           (senderSide == kSideCoalition ? "C.ADX" : "F.ADX");
}

std::filesystem::path WithSaveExtension(std::filesystem::path path) {
    // "game" becomes "game.ADX". "game.sav" keeps its extension, and a path ending in a separator
    // has an empty filename and is left as it is.
    if (!path.filename().empty() && !path.has_extension()) path += ".ADX";
    return path;
}

std::string SaveGame(Game& game, const std::filesystem::path& path) {
    if (path.has_parent_path()) {
        std::error_code ec;
        std::filesystem::create_directories(path.parent_path(), ec);
        if (ec) return "cannot create " + path.parent_path().string() + ": " + ec.message();
    }
    const std::string error = WriteRecord(game.state, path);
    if (!error.empty()) return error;
    // History is saved only for solitaire games, and only after the record was written. A write
    // error returns before it.
    if (!game.state.Header().TwoPlayer) SaveHistory(game);
    return {};
}

std::string WriteExchangeFile(const Game& game, const std::filesystem::path& folder, int senderSide,
                              std::filesystem::path* written) {
    const std::filesystem::path path = folder / ExchangeFileName(game.state, senderSide);
    // The path is reported before the folder is created, so a caller can name the file even when
    // creation fails.
    if (written) *written = path;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return "cannot create " + folder.string() + ": " + ec.message();
    return WriteRecord(game.state, path);
}

bool SameTwoPlayerGame(const GameState& a, const GameState& b) {
    const Header& x = a.Header();
    const Header& y = b.Header();
    return x.TwoPlayer && y.TwoPlayer && x.GameName.View() == y.GameName.View() &&
           x.ScenarioNumber == y.ScenarioNumber && x.StartDate == y.StartDate &&
           a.Side(kSideFrance).Password() == b.Side(kSideFrance).Password();
}

std::string StaleFileRefusal(const GameState& current, const GameState& incoming) {
    if (!SameTwoPlayerGame(current, incoming)) return {};
    const int now = current.Header().HandOvers;
    const int then = incoming.Header().HandOvers;
    // HandOvers counts half-turns from 0. With current 5 and incoming 3, the message cites
    // half-turn 4 against 6. An equal count is accepted.
    if (then >= now) return {};
    return "This file is older than the game it belongs to: it holds half-turn " +
           std::to_string(then + 1) + " (turn " +
           std::to_string(incoming.Header().TurnNumber.Get()) + "), and the game has reached " +
           "half-turn " + std::to_string(now + 1) + " (turn " +
           std::to_string(current.Header().TurnNumber.Get()) +
           "). A half-turn is played once; take up the latest file instead.";
}

std::filesystem::path LaterExchangeFile(const GameState& incoming,
                                        const std::filesystem::path& folder) {
    if (!incoming.Header().TwoPlayer) return {};
    const std::string game = SafeGameName(incoming.Header().GameName.View());
    std::error_code ec;
    GameState header;
    // An unreadable or missing folder ends the loop through ec, and the function then returns an
    // empty path.
    for (std::filesystem::directory_iterator entry(folder, ec), end; !ec && entry != end;
         entry.increment(ec)) {
        const std::string name = entry->path().filename().string();
        if (!ExchangeFileNameOf(name, game)) continue;
        // Only the header-and-sides prefix is read, so clearing removes bytes left over from the
        // previous file.
        header.Clear();
        const FilePrefix read =
            ReadFilePrefix(entry->path(), header.Bytes().first(kHeaderAndSides));
        if (!read.error.empty() || read.fileSize != kRecordSize) continue;
        // The found file takes the role of the current game. The first file whose hand-over count
        // exceeds the incoming one's is returned, in the order the directory yields entries.
        if (!StaleFileRefusal(header, incoming).empty()) return entry->path();
    }
    return {};
}

}  // namespace corvel
