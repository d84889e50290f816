/*
 * Builds a list of command adders, one added by each CommandRegistration object as it is
 * constructed. AddRegisteredCommands copies the list, orders the copy by rank and calls each
 * adder.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include "commands.h"

namespace corvel::cli {

namespace {
std::vector<std::pair<int, AddCommandFunction>>& Registry() {
    // A function-local static is created on first use, so registrations made by static objects in
    // other files find it ready whatever their initialization order.
    static std::vector<std::pair<int, AddCommandFunction>> commands;
    return commands;
}
}  // namespace

CommandRegistration::CommandRegistration(int rank, AddCommandFunction add) {
    Registry().emplace_back(rank, add);
}

void AddRegisteredCommands(CLI::App& app, int& exitCode) {
    auto commands = Registry();
    // A stable sort keeps the registration order among entries of equal rank.
    std::stable_sort(commands.begin(), commands.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [rank, add] : commands)
        add(app, exitCode);
}

}  // namespace corvel::cli
