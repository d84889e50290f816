// corvel-cli dump FILE: the record as one JSON document.
#include <iostream>

#include "commands.h"
#include "engine/state/record_io.h"
#include "record_json.h"

namespace corvel::cli {

namespace {
// A file that fails to load gives its error on stderr and the bad-input exit code, with nothing on
// stdout. Otherwise the whole record goes out as one indented JSON document.
int Run(const std::string& file) {
    RecordRead read = LoadGameFile(file);
    if (!read.state) {
        std::cerr << "corvel-cli: " << read.error << '\n';
        return kExitBadInput;
    }
    std::cout << RecordToJson(*read.state).dump(2) << '\n';
    return kExitOk;
}
}  // namespace

namespace {
void AddDumpCommand(CLI::App& app, int& exitCode) {
    auto* command =
        app.add_subcommand("dump", "Print a saved game as JSON, each field under its record name");
    // The file name is held in a shared_ptr so the callback, run after this function returns,
    // still has it.
    auto file = std::make_shared<std::string>();
    command->add_option("FILE", *file, "Saved game (.adx)")->required();
    command->callback([file, &exitCode] { exitCode = Run(*file); });
}

const CommandRegistration kRegistration(30, AddDumpCommand);
}  // namespace

}  // namespace corvel::cli
