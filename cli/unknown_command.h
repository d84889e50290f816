// A word where a command was expected that names none: said plainly, with the nearest command.
#pragma once

#include <optional>
#include <string>

#include <CLI/CLI.hpp>

namespace corvel::cli {

// The message for the first word of the command line when it is no command of `app` (and no
// option), such as "'inf' is not a command; did you mean 'info'?"; nothing when it is one.
std::optional<std::string> UnknownCommandMessage(const CLI::App& app, int argc,
                                                 const char* const* argv);

}  // namespace corvel::cli
