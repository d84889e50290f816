// The computer opponent's memory of plans and battles, kept in files between games: one file per
// campaign year and computer-played side, "1805AIF.his", "1809AIF.his", "1805AIC.his" and
// "1809AIC.his", each holding the whole buffer (both sides' plans) but its last byte.
//
// The files live in the "scenarios" folder beside the saved games folder (the program folder, or
// the user's data folder when the program folder cannot be written), so a run without a saved
// games folder (the command line, the tests) neither reads nor writes them.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/game.h"

namespace corvel {

// The folder that holds the history files; empty when the game has no saved games folder.
std::filesystem::path HistoryFolder(const Game& game);

// "1805AIF.his" and the like for side 1 or 2 and the campaign year 1805 or 1809; empty for any
// other side or year.
std::string HistoryFileName(int side, int year);

struct HistoryRead {
    std::unique_ptr<HistoryBuffer> buffer;  // null when the file was refused
    bool missing = false;                   // no file at all: not worth a message
    std::string error;                      // why the file was refused
};

// Reads one history file. Only a regular file of exactly 45,753 bytes whose plan, city, side and
// battle plan numbers are all in range is taken; its battle entry count, which the file does not
// hold whole, is counted again from the entries.
HistoryRead ReadHistoryFile(const std::filesystem::path& path);

// Why the buffer cannot be used (a plan, city, side or battle plan number out of range), or empty.
std::string HistoryIndexProblem(HistoryBuffer& buffer);

// When a game is continued: the history of the computer-played sides, France's file first and then
// the Coalition's; the last file taken is kept. A side's file that is missing or refused leaves the
// defaults. Does nothing when no side is computer-played. Returns a line for each file that was
// refused (not for a missing one).
std::string LoadHistory(Game& game);

// Writes the buffer to the file of each computer-played side, atomically. Returns an empty string
// on success (or when there is nothing to write), else the reasons.
std::string SaveHistory(Game& game);

// Releases the buffer.
void FreeHistory(Game& game);

}  // namespace corvel
