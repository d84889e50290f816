#include "atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string_view>

namespace corvel {

namespace {
std::string Reason(const std::string& what, const std::filesystem::path& path, int error) {
    return what + " " + path.string() + ": " + std::strerror(error);
}

std::string_view NotAFileKind(mode_t mode) {
    if (S_ISFIFO(mode)) return "is a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device";
    if (S_ISSOCK(mode)) return "is a socket";
    return "is not a regular file";
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}
}  // namespace

namespace {

constexpr std::string_view kTempMark = ".tmp";
constexpr std::size_t kTempSuffixLength = 6;
// A temporary file this old is no save in progress: its writer was killed.
constexpr auto kLeftoverAge = std::chrono::minutes(1);

bool TempSuffixCharacter(char ch) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9');
}

// "NAME.tmpXXXXXX": the name a temporary file of a save takes beside its target.
bool IsTemporaryName(std::string_view name) {
    const std::size_t tail = kTempMark.size() + kTempSuffixLength;
    if (name.size() <= tail) return false;
    const std::string_view end = name.substr(name.size() - tail);
    if (end.substr(0, kTempMark.size()) != kTempMark) return false;
    for (const char ch : end.substr(kTempMark.size()))
        if (!TempSuffixCharacter(ch)) return false;
    return true;
}

// Removes the temporary files that saves killed part-way left in the folder. A recent one may
// belong to a save still being written by another program, and is left alone.
void RemoveLeftovers(const std::filesystem::path& folder) {
    std::error_code ec;
    const auto now = std::filesystem::file_time_type::clock::now();
    for (std::filesystem::directory_iterator entry(folder, ec), end; !ec && entry != end;
         entry.increment(ec)) {
        std::error_code fileError;
        if (!IsTemporaryName(entry->path().filename().string()) ||
            !entry->is_regular_file(fileError))
            continue;
        const auto written = entry->last_write_time(fileError);
        if (!fileError && now - written > kLeftoverAge)
            std::filesystem::remove(entry->path(), fileError);
    }
}

std::string TemporaryName(const std::filesystem::path& path, std::uint64_t& state) {
    static constexpr char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string name = path.string() + std::string(kTempMark);
    for (std::size_t k = 0; k < kTempSuffixLength; ++k) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        name.push_back(kAlphabet[(state >> 33) % (sizeof kAlphabet - 1)]);
    }
    return name;
}

// The bytes in a file that has no name while it is written: a save killed part-way leaves
// nothing behind. Once complete it is linked in under a temporary name beside the target and
// renamed over it. Returns false, with nothing left behind, where the system cannot do this
// (no O_TMPFILE on that file system, no /proc): the caller then writes a named temporary file.
bool WriteThroughUnnamedFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                             std::string& error) {
#ifdef O_TMPFILE
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
        error = Reason("cannot write", path, errno);
        ::close(fd);
        return true;
    }
    ::fchmod(fd, 0644);
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    std::uint64_t state =
        static_cast<std::uint64_t>(::getpid()) ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::string temp;
    int linked = -1;
    for (int attempt = 0; attempt < 100 && linked != 0; ++attempt) {
        temp = TemporaryName(path, state);
        linked = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW);
        if (linked != 0 && errno != EEXIST) break;
    }
    ::close(fd);
    if (linked != 0) return false;
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        error = Reason("cannot write", path, errno);
        ::unlink(temp.c_str());
    }
    return true;
#else
    (void)path;
    (void)bytes;
    (void)error;
    return false;
#endif
}

// The same with a named temporary file, removed again when the write fails.
std::string WriteThroughNamedFile(const std::filesystem::path& path,
                                  std::span<const std::uint8_t> bytes) {
    std::filesystem::path temp = path;
    temp += ".tmpXXXXXX";
    std::string pattern = temp.string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) return Reason("cannot create a file beside", path, errno);

    bool ok = WriteAll(fd, bytes);
    int error = errno;
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        error = errno;
    }
    // mkstemp makes the file private; a game file is an ordinary document.
    if (ok) ::fchmod(fd, 0644);
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(pattern.c_str(), path.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(pattern.c_str());
        return Reason("cannot write", path, error);
    }
    return {};
}

}  // namespace

std::string WriteFileAtomically(const std::filesystem::path& path,
                                std::span<const std::uint8_t> bytes) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    RemoveLeftovers(folder);
    std::string error;
    if (!WriteThroughUnnamedFile(path, bytes, error)) error = WriteThroughNamedFile(path, bytes);
    if (!error.empty()) return error;
    // Make the rename itself durable.
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return {};
}

FilePrefix ReadFilePrefix(const std::filesystem::path& path, std::span<std::uint8_t> into) {
    FilePrefix result;
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) {
        result.error = path.string() + ": no such file";
        return result;
    }
    if (std::filesystem::is_directory(status)) {
        result.error = path.string() + ": is a folder, not a file";
        return result;
    }
    // Non-blocking, so that a named pipe put where a file was expected cannot hold the program
    // up before the check below refuses it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        result.error = Reason("cannot open", path, errno);
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        result.error = Reason("cannot read", path, errno);
        ::close(fd);
        return result;
    }
    // Only regular files are read: a pipe, a device or a socket could block or never end.
    if (!S_ISREG(info.st_mode)) {
        result.error =
            path.string() + ": " + std::string(NotAFileKind(info.st_mode)) + ", not a file";
        ::close(fd);
        return result;
    }
    result.fileSize = static_cast<std::uint64_t>(info.st_size);
    while (result.bytesRead < into.size()) {
        const ssize_t got =
            ::read(fd, into.data() + result.bytesRead, into.size() - result.bytesRead);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            result.error = Reason("cannot read", path, errno);
            break;
        }
        if (got == 0) break;
        result.bytesRead += static_cast<std::size_t>(got);
    }
    ::close(fd);
    return result;
}

}  // namespace corvel
