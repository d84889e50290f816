// The files a game writes besides its own saves: the names of exchange files and of the
// off-game battle file, built only from characters safe in a file name; saving under a name the
// player chose; and the check that refuses a stale exchange file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/game.h"

namespace corvel {

// The exchange name a new game by e-mail takes when none is chosen.
inline constexpr std::string_view kDefaultExchangeName = "PBEMGame";
// The longest game name a file name is built from.
inline constexpr std::size_t kFileNameGameNameLength = 60;

// The game name as it may stand in a file name. GameName comes from a file someone else wrote:
// only letters, digits, '-' and '_' are kept, every other character (path separators, dots,
// spaces, accented letters) becomes '_', the result is cut to kFileNameGameNameLength, and an
// empty name becomes "Game". So no name can reach outside the saved-games folder.
std::string SafeGameName(std::string_view gameName);

// In a game by e-mail, the exchange name chosen at set-up is put in front of the scenario's code
// once, joined by '_': "PBEMGame_1809E". Does nothing in other games or when the name has been
// put in front already.
void ApplyExchangeName(GameState& gs, std::string_view exchangeName);

// "PBEMGame_1809E12F.ADX": the file the side sends the other player after its half-turn, with
// the turn number; "PBEMGame_1809E_MiniBtl.ADX" while off-game battle results are awaited.
std::string ExchangeFileName(const GameState& gs, int senderSide);

// A saved game's path as the save dialog gives it: ".ADX" is added when its name has no
// extension.
std::filesystem::path WithSaveExtension(std::filesystem::path path);

// The "Save game" button: the record written atomically (the folder made when missing), and in
// a solitaire game the computer opponent's history saved too. Empty on success, else the reason.
std::string SaveGame(Game& game, const std::filesystem::path& path);

// Writes the exchange file for the side that has just played into the folder. Empty on success,
// else the reason; `written` receives the path either way.
std::string WriteExchangeFile(const Game& game, const std::filesystem::path& folder, int senderSide,
                              std::filesystem::path* written = nullptr);

// Whether two records are files of the same two-player game: its name, scenario and first day,
// and France's password, which is chosen at set-up and never changes.
bool SameTwoPlayerGame(const GameState& a, const GameState& b);

// Why `incoming` may not replace `current`: it is a file of the same two-player game that is
// older (fewer hand-overs), so taking it up would play a half-turn again with new dice. Empty
// when it may.
std::string StaleFileRefusal(const GameState& current, const GameState& incoming);

// The same check against the exchange files of the game in a folder (where this program writes
// them): the first file found that is later than `incoming`, or empty. Only the names the game's
// exchange files take are read, and only their headers.
std::filesystem::path LaterExchangeFile(const GameState& incoming,
                                        const std::filesystem::path& folder);

}  // namespace corvel
