/*
 * Catches a first command-line word that names no subcommand and builds a plain message: a
 * suggested command when one is close, else the list of every command in registration order.
 * Nearest prefers the one command the word begins, then the smallest edit distance within a
 * tolerance scaled to the word's length.
 */
#include "unknown_command.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace corvel::cli {

namespace {

// Single-letter insertions, deletions and substitutions between the two words.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    // Levenshtein distance kept in one row: row[j] holds the cost of the first i letters of a
    // against the first j of b, and diagonal holds the previous row's j-1 value. For "valdiate"
    // and "validate" it gives 2.
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The command the word most likely meant: the only one it begins, else the nearest within a
// few letters (the first on a tie); empty when none is near.
std::string Nearest(std::string_view word, const std::vector<std::string>& names) {
    std::vector<std::string> starting;
    for (const std::string& name : names)
        if (word.size() >= 2 && name.starts_with(word)) starting.push_back(name);
    if (starting.size() == 1) return starting.front();
    // The tolerance is at least 2, else a third of the word: an 8-letter word allows 2 edits, a
    // 9-letter word 3. bestDistance starts one above it, and the strict < keeps the first name on
    // a tie.
    const std::size_t tolerance = std::max<std::size_t>(2, word.size() / 3);
    std::string best;
    std::size_t bestDistance = tolerance + 1;
    for (const std::string& name : names) {
        const std::size_t distance = EditDistance(word, name);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = name;
        }
    }
    return best;
}

}  // namespace

std::optional<std::string> UnknownCommandMessage(const CLI::App& app, int argc,
                                                 const char* const* argv) {
    if (argc < 2) return std::nullopt;
    const std::string_view word = argv[1];
    // A leading '-' marks an option such as --help or --version, which is left to CLI11.
    if (word.empty() || word.front() == '-') return std::nullopt;
    std::vector<std::string> names;
    for (const CLI::App* command : app.get_subcommands({})) {
        if (command->get_name() == word) return std::nullopt;
        names.push_back(command->get_name());
    }
    std::string message = "'" + std::string(word) + "' is not a command; ";
    const std::string nearest = Nearest(word, names);
    if (!nearest.empty()) return message + "did you mean '" + nearest + "'?";
    message += "the commands are";
    for (std::size_t k = 0; k < names.size(); ++k)
        message += (k == 0 ? " " : ", ") + names[k];
    return message;
}

}  // namespace corvel::cli
