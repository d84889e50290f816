#include "atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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

std::string WriteFileAtomically(const std::filesystem::path& path,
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
    // Make the rename itself durable.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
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
