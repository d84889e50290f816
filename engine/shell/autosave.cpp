/*
 * Builds the autosave file name from the turn and viewing side, and writes the game record into
 * the saved-games folder.
 */
#include "autosave.h"

#include "engine/state/record_io.h"

namespace corvel {

std::string AutosaveName(const Game& game) {
    return "Autosave" + std::to_string(game.state.Header().TurnNumber.Get()) +
           (game.viewingSide == kSideFrance ? "F.ADX" : "C.ADX");
}

std::string WriteAutosave(const Game& game) {
    if (game.savedGamesFolder.empty()) return {};
    std::error_code ec;
    // The folder may not exist yet. Creating it first lets WriteRecord open the file.
    std::filesystem::create_directories(game.savedGamesFolder, ec);
    if (ec) return "cannot create " + game.savedGamesFolder.string() + ": " + ec.message();
    return WriteRecord(game.state, game.savedGamesFolder / AutosaveName(game));
}

}  // namespace corvel
