/*
 * Turns the program's arguments into StartOptions, or into the help text, the version text or a
 * message saying why they cannot be used. ParseCommandLine walks the arguments once, accepts both
 * "--name value" and "--name=value", and returns at the first help, version or bad option. Once
 * every argument is read, it checks how the options combine. HelpText builds the usage with the
 * scenario and resolution listings, and ResolutionNote words the warning shown when the screen is
 * too small for the chosen resolution.
 */
#include "gui/command_line.h"

#include "engine/scenarios/scenario_data.h"

#include "gui/resolution_table.h"
#include "gui/scenario_titles.h"

namespace corvel {

namespace {

// "   1 1024x768     2 1280x800  ...", four to a line.
QString ResolutionListing() {
    QString lines;
    QString line;
    // Each entry is two spaces, the number right-aligned in 2 and the caption left-aligned in 10;
    // a line ends every fourth entry and at the last, so with 12 resolutions the lines end after
    // 4, 8 and 12.
    for (int number = 1; number <= kResolutionCount; ++number) {
        const Resolution& r = ResolutionOf(number);
        line += QString("  %1 %2").arg(number, 2).arg(
            QString::fromLatin1(r.caption.data(), static_cast<int>(r.caption.size())), -10);
        if (number % 4 == 0 || number == kResolutionCount) {
            // trimmed() drops the leading spaces of the first entry and the padding after the
            // last, then two spaces indent the line.
            lines += line.trimmed().prepend("  ") + "\n";
            line.clear();
        }
    }
    return lines;
}

QString HelpText() {
    // %1 and %2 take the campaign end texts of the first and last scenario; the listings are
    // appended after arg(), so a '%' in them is never taken as a placeholder.
    return QString(
               "Usage: corvel [options]\n"
               "Without options the set-up dialog opens.\n"
               "\n"
               "  --new N            start scenario N (1..7, below) without the set-up dialog\n"
               "  --game-type T      1 France solitaire, 2 Coalition solitaire, 3 hotseat,\n"
               "                     4 play by e-mail\n"
               "  --fog F            1 none, 2 hidden enemy, 3 reports only\n"
               "  --resolution R     window size 1..12, as in the set-up dialog; a size larger\n"
               "                     than the screen is replaced by the largest that fits\n"
               "  --campaign         play on to the end of the campaign (%1 or\n"
               "                     %2)\n"
               "  --load FILE        continue a saved game (.adx)\n"
               "  --seed S           seed of the random generator (default: the clock)\n"
               "  --screenshot FILE  save a picture of the window after it first shows, then "
               "exit\n"
               "  --help             this text\n"
               "  --version          the program's version\n"
               "\n"
               "Scenarios (N, name, the days it runs):\n")
               .arg(CampaignEndText(1), CampaignEndText(kScenarioCount)) +
           ScenarioListing() + "\nResolutions (R):\n" + ResolutionListing();
}

ParsedCommandLine Unusable(const QString& why) {
    ParsedCommandLine parsed;
    parsed.outcome = ParsedCommandLine::Outcome::Unusable;
    // Every refusal carries the same "corvel: " prefix and the pointer to --help.
    parsed.message = "corvel: " + why + "\nTry 'corvel --help'.";
    return parsed;
}

// Leaves `into` untouched on failure; empty text, text that is not a whole number, or a value
// outside low..high inclusive is refused.
bool ParseNumber(const QString& text, int low, int high, int& into) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < low || value > high) return false;
    into = value;
    return true;
}

}  // namespace

ParsedCommandLine ParseCommandLine(const QStringList& arguments) {
    ParsedCommandLine parsed;
    StartOptions& options = parsed.options;
    // Index 0 is the program name, so the scan starts at 1.
    for (int i = 1; i < arguments.size(); ++i) {
        QString name = arguments[i];
        QString value;
        bool hasInlineValue = false;
        // Only a "--" option with '=' after its first character is split: "--fog=2" gives name
        // "--fog" and value "2", while "-h=x" stays whole and is refused as unknown.
        if (const int equals = name.indexOf('='); name.startsWith("--") && equals > 0) {
            value = name.mid(equals + 1);
            name = name.left(equals);
            hasInlineValue = true;
        }
        // Uses the inline value when there is one, else consumes the next argument by advancing i;
        // it fails only when the arguments have run out.
        auto takeValue = [&](QString& into) {
            if (hasInlineValue) {
                into = value;
                return true;
            }
            if (i + 1 >= arguments.size()) return false;
            into = arguments[++i];
            return true;
        };
        // Gives the refusal to return, or nullopt once the value is stored; "--new x" yields
        // "--new takes a number from 1 to 7, not 'x'".
        auto number = [&](int low, int high, int& into) -> std::optional<ParsedCommandLine> {
            QString text;
            if (!takeValue(text)) return Unusable(name + " needs a value");
            if (!ParseNumber(text, low, high, into))
                return Unusable(QString("%1 takes a number from %2 to %3, not '%4'")
                                    .arg(name)
                                    .arg(low)
                                    .arg(high)
                                    .arg(text));
            return std::nullopt;
        };
        // Holds a refusal from number() until the end of the branch chain.
        std::optional<ParsedCommandLine> refused;
        // Help and version return at once, so options after them go unchecked, while a bad option
        // before them has already been refused.
        if (name == "--help" || name == "-h") {
            parsed.outcome = ParsedCommandLine::Outcome::Help;
            parsed.message = HelpText();
            return parsed;
        } else if (name == "--version") {
            parsed.outcome = ParsedCommandLine::Outcome::Version;
            parsed.message = QString("corvel %1").arg(CORVEL_VERSION);
            return parsed;
        } else if (name == "--new") {
            refused = number(1, 7, options.newScenario);
        } else if (name == "--game-type") {
            refused = number(1, 4, options.gameType);
        } else if (name == "--fog") {
            refused = number(1, 3, options.fogLevel);
        } else if (name == "--resolution") {
            refused = number(1, kResolutionCount, options.resolution);
        } else if (name == "--campaign" && !hasInlineValue) {
            options.campaign = true;
        } else if (name == "--load") {
            // An empty name, as from "--load=", is refused like a missing one.
            if (!takeValue(options.loadFile) || options.loadFile.isEmpty())
                return Unusable("--load needs a file name");
        } else if (name == "--seed") {
            QString text;
            if (!takeValue(text)) return Unusable("--seed needs a value");
            bool ok = false;
            // toULongLong refuses text that is not an unsigned whole number, and text that
            // overflows 64 bits.
            const qulonglong seed = text.toULongLong(&ok);
            if (!ok) return Unusable(QString("--seed takes a whole number, not '%1'").arg(text));
            options.seed = seed;
        } else if (name == "--screenshot") {
            if (!takeValue(options.screenshot) || options.screenshot.isEmpty())
                return Unusable("--screenshot needs a file name");
        } else {
            // The message quotes the argument as given, inline value included.
            return Unusable(QString("unknown option '%1'").arg(arguments[i]));
        }
        if (refused) return *refused;
    }
    // These cross-checks run only after every argument has been read, so the order of options on
    // the line does not matter.
    if (options.newScenario != 0 && !options.loadFile.isEmpty())
        return Unusable("--new and --load cannot be used together");
    // Game type, fog and campaign are refused without --new or --load; --resolution and --seed may
    // stand alone.
    if (options.loadFile.isEmpty() && options.newScenario == 0 &&
        (options.gameType || options.fogLevel || options.campaign))
        return Unusable("--game-type, --fog and --campaign go with --new");
    if (!options.loadFile.isEmpty() && (options.gameType || options.fogLevel || options.campaign))
        return Unusable("a saved game keeps its own game type, fog and campaign");
    if (!options.screenshot.isEmpty() && !options.SkipsSetupDialog())
        return Unusable("--screenshot needs --new or --load");
    if (!options.screenshot.isEmpty() && (options.gameType == 3 || options.gameType == 4))
        return Unusable("--screenshot works with game types 1 and 2 (no password to ask)");
    return parsed;
}

QString ResolutionNote(int wanted, int fitted, QSize screen) {
    auto caption = [](int number) {
        const std::string_view text = ResolutionOf(number).caption;
        return QString::fromLatin1(text.data(), static_cast<int>(text.size()));
    };
    // With wanted 12, fitted 11 and a 1024x768 screen, the note reads "resolution 12 (...) needs a
    // screen larger than this 1024x768 one; the window takes resolution 11 (...), the largest that
    // fits".
    QString note = QString("corvel: resolution %1 (%2) needs a screen larger than this %3x%4 one; ")
                       .arg(wanted)
                       .arg(caption(wanted))
                       .arg(screen.width())
                       .arg(screen.height());
    // A fitted value that is not a resolution number gives the smallest-size ending instead.
    if (IsResolution(fitted))
        return note + QString("the window takes resolution %1 (%2), the largest that fits")
                          .arg(fitted)
                          .arg(caption(fitted));
    return note + "the window keeps its smallest size";
}

}  // namespace corvel
