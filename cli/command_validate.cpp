// corvel-cli validate FILE: whether a saved game is sound, and every problem when it is not.
#include <iostream>

#include "commands.h"
#include "engine/state/record_io.h"
#include "engine/state/record_validator.h"

namespace corvel::cli {

namespace {
int Run(const std::string& file) {
    RecordRead read = ReadRecord(file);
    if (!read.state) {
        std::cout << "invalid: " << read.error << '\n';
        return kExitBadInput;
    }
    const std::vector<std::string> problems = ValidateRecord(*read.state);
    if (problems.empty()) {
        std::cout << "valid\n";
        return kExitOk;
    }
    // The last line of a very long list sums up the problems not listed one by one.
    const bool summed = problems.size() > kMaxReportedProblems;
    std::cout << "invalid: " << file << " has " << (summed ? "more than " : "")
              << (summed ? kMaxReportedProblems : problems.size())
              << (problems.size() == 1 ? " problem" : " problems") << ":\n";
    for (const std::string& problem : problems)
        std::cout << problem << '\n';
    return kExitBadInput;
}
}  // namespace

namespace {
void AddValidateCommand(CLI::App& app, int& exitCode) {
    auto* command =
        app.add_subcommand("validate", "Check every reference and range of a saved game");
    auto file = std::make_shared<std::string>();
    command->add_option("FILE", *file, "Saved game (.adx)")->required();
    command->callback([file, &exitCode] { exitCode = Run(*file); });
}

const CommandRegistration kRegistration(20, AddValidateCommand);
}  // namespace

}  // namespace corvel::cli
