/*
 * Moves a whole game record between a GameState and a file. Writing hands the state's raw bytes to
 * an atomic file write. Reading fills the state's bytes from the start of the file, then refuses
 * short files and foreign headers before handing the state over. LoadGameFile adds the full
 * validator on top of ReadRecord and drops the state if it finds any problem.
 */
#include "record_io.h"

#include "engine/core/atomic_file.h"
#include "record_validator.h"

namespace corvel {

std::string WriteRecord(const GameState& state, const std::filesystem::path& path) {
    return WriteFileAtomically(path, state.Bytes());
}

RecordRead ReadRecord(const std::filesystem::path& path) {
    RecordRead result;
    GameState state;
    // The file is read straight into the local state's bytes. That state is moved into the result
    // only after every test has passed.
    const FilePrefix file = ReadFilePrefix(path, state.Bytes());
    if (!file.error.empty()) {
        result.error = file.error;
        return result;
    }
    if (file.bytesRead < kRecordSize) {
        // The message quotes the file's whole size, not the number of bytes read.
        result.error = path.string() + ": " + std::to_string(file.fileSize) +
                       " bytes is too short for a saved game (" + std::to_string(kRecordSize) +
                       " bytes); the file is damaged or not a game";
        return result;
    }
    const std::string refusal = HeaderRefusal(state);
    if (!refusal.empty()) {
        result.error = path.string() + ": " + refusal;
        return result;
    }
    result.state = std::move(state);
    return result;
}

std::string HeaderRefusal(const GameState& state) {
    // Every game's header holds the map window 1,1 .. 76,22; other bytes of the right size (a
    // text file, random data) miss it and are named as such in one line, not problem by problem.
    const Header& h = state.Header();
    if (h.MapMinColumn != 1 || h.MapMinRow != 1 || h.MapMaxColumn != kMapColumns ||
        h.MapMaxRow != kMapRows)
        return "not a Corvel saved game (its header is not a game's)";
    // Only older versions are refused; a version above kFormatVersion is let through.
    const int version = h.FormatVersion;
    if (version < kFormatVersion)
        return "format version " + std::to_string(version) + " is older than " +
               std::to_string(kFormatVersion) + "; the game cannot be loaded";
    return {};
}

RecordRead LoadGameFile(const std::filesystem::path& path) {
    RecordRead result = ReadRecord(path);
    // A failed read already carries its error, so the validator runs only on a record that was
    // read and whose header passed.
    if (!result.state) return result;
    const std::vector<std::string> problems = ValidateRecord(*result.state);
    if (!problems.empty()) {
        // Only the count and the first problem fit in the one-line error, for example "save: not a
        // sound game (3 problems; first: city 4: Owner 7 is outside 0..2)".
        result.error = path.string() + ": not a sound game (" + std::to_string(problems.size()) +
                       (problems.size() == 1 ? " problem" : " problems") +
                       "; first: " + problems.front() + ")";
        // The state is dropped, so a caller that tests state never takes over a record that failed
        // validation.
        result.state.reset();
    }
    return result;
}

}  // namespace corvel
