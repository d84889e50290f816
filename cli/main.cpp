// corvel-cli: the headless tool for saved games. Exit codes: 0 success, 1 bad input file,
// 2 wrong usage, 3 no route found.
#include <iostream>

#include "commands.h"
#include "unknown_command.h"

int main(int argc, char** argv) {
    using namespace corvel::cli;
    CLI::App app{"corvel-cli: inspect, check and play Corvel saved games without the window",
                 "corvel-cli"};
    app.set_version_flag("--version", "corvel-cli 0.1.0");
    // Exactly one subcommand must be named; otherwise parse throws a ParseError, which becomes
    // exit code 2 below.
    app.require_subcommand(1);
    // Each command's callback writes into exitCode by reference, so it must outlive parse; it
    // stays 0 when no callback sets it.
    int exitCode = kExitOk;
    AddRegisteredCommands(app, exitCode);
    // Checked before parsing, so a mistyped command gets a suggestion instead of CLI11's own
    // error.
    if (const auto unknown = UnknownCommandMessage(app, argc, argv)) {
        std::cerr << "corvel-cli: " << *unknown << "\nRun corvel-cli --help for every command.\n";
        return kExitUsage;
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return kExitUsage;
    }
    return exitCode;
}
