// Runs a program the way a player's shell does and collects what it printed and its exit code.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace corvel::test {

// The whole file, byte for byte; empty when it cannot be read.
inline std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The text as one word for the shell: in single quotes, a quote inside written as '\''.
inline std::string ShellQuoted(const std::string& text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '\'';
    for (const char c : text) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    quoted += '\'';
    return quoted;
}
inline std::string ShellQuoted(const std::filesystem::path& path) {
    return ShellQuoted(path.string());
}

struct CommandResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// `arguments` is appended to the program path as it stands (quote paths with ShellQuoted).
inline CommandResult RunCommand(const std::string& program, const std::string& arguments,
                                const std::filesystem::path& scratch) {
    const std::filesystem::path outFile = scratch / "stdout.txt";
    const std::filesystem::path errFile = scratch / "stderr.txt";
    const std::string command = ShellQuoted(program) + " " + arguments + " >" +
                                ShellQuoted(outFile) + " 2>" + ShellQuoted(errFile) + " </dev/null";
    const int status = std::system(command.c_str());
    CommandResult result;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = FileBytes(outFile);
    result.err = FileBytes(errFile);
    return result;
}

}  // namespace corvel::test
