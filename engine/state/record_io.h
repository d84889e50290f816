// Saved games, autosaves and exchange files: the record written and read byte for byte.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "game_state.h"

namespace corvel {

// Writes the 910,157 bytes atomically. Returns an empty string on success, else the reason.
std::string WriteRecord(const GameState& state, const std::filesystem::path& path);

struct RecordRead {
    std::optional<GameState> state;
    std::string error;  // one readable line when state is empty
};

// Reads a record: only a regular file is read; a longer file is read up to the record's size; a
// shorter one is refused as a damaged game, and so is one whose header is not a game's or whose
// format version is below 305.
RecordRead ReadRecord(const std::filesystem::path& path);

// Why a record of full size is not taken over: its header lacks the map window every game holds,
// or its format version is older than 305. Empty when it may be taken over.
std::string HeaderRefusal(const GameState& state);

// ReadRecord, then the validator: what the game uses before it takes over a file that may come
// from someone else. On failure the error lists the first problems found.
RecordRead LoadGameFile(const std::filesystem::path& path);

}  // namespace corvel
