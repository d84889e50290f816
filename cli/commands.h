// The subcommands of corvel-cli. Each command file registers itself with a static
// `CommandRegistration`; main() adds them to the application in the order of their rank, so a
// new command needs no edit anywhere else.
#pragma once

#include <CLI/CLI.hpp>

namespace corvel::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitBadInput = 1;
inline constexpr int kExitUsage = 2;
// The question was sound but has no answer: no route between the two hexes.
inline constexpr int kExitNoRoute = 3;

// Adds the subcommand to the application; when run, it leaves its exit code in `exitCode`.
using AddCommandFunction = void (*)(CLI::App& app, int& exitCode);

struct CommandRegistration {
    CommandRegistration(int rank, AddCommandFunction add);
};

// Adds every registered command, lowest rank first.
void AddRegisteredCommands(CLI::App& app, int& exitCode);

}  // namespace corvel::cli
