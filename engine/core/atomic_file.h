// Whole-file reads and crash-safe writes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace corvel {

// Writes the bytes to a temporary file beside the target, flushes it to disk and renames it over
// the target, so that a crash or a full disk leaves either the old file or the new one, never a
// torn one. The temporary file has no name while it is written where the system allows it, so a
// write killed part-way leaves nothing behind; elsewhere it is "NAME.tmpXXXXXX", and such files
// older than a minute, left by killed writes, are removed whenever the folder is written again.
// Returns an empty string on success, else a readable reason.
std::string WriteFileAtomically(const std::filesystem::path& path,
                                std::span<const std::uint8_t> bytes);

struct FilePrefix {
    std::size_t bytesRead = 0;   // bytes placed at the start of the buffer
    std::uint64_t fileSize = 0;  // the whole file's size, even when fewer bytes were read
    std::string error;           // empty on success
};

// Reads the start of the file into `into`, at most its size, without copying through another
// buffer: a saved game goes straight into the game record. Only a regular file is read; a named
// pipe, a device or a socket is refused at once, without waiting on it.
FilePrefix ReadFilePrefix(const std::filesystem::path& path, std::span<std::uint8_t> into);

}  // namespace corvel
