// The program's command-line options.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <string>

namespace corvel {

struct StartOptions {
    int newScenario = 0;  // --new N: build scenario N without the set-up dialog
    int gameType = 0;     // 0: the remembered one (France solitaire when none)
    int fogLevel = 0;     // 0: the remembered one (None when none)
    int resolution = 0;   // 0: the remembered one
    bool campaign = false;
    QString loadFile;  // --load FILE: continue a saved game without the set-up dialog
    std::optional<std::uint64_t> seed;
    QString screenshot;  // --screenshot FILE.png: save a picture of the window and exit

    bool SkipsSetupDialog() const { return newScenario != 0 || !loadFile.isEmpty(); }
};

struct ParsedCommandLine {
    enum class Outcome { Run, Help, Version, Unusable } outcome = Outcome::Run;
    StartOptions options;
    QString message;  // the help or version text, or why the options cannot be used
};

// `arguments` includes the program name first, as QCoreApplication::arguments() gives it.
ParsedCommandLine ParseCommandLine(const QStringList& arguments);

inline constexpr int kExitUnusableOption = 2;

// What the program says when the screen cannot show the resolution 1..12 the command line chose
// (`wanted`) and the window takes `fitted` (FittingResolution) instead.
QString ResolutionNote(int wanted, int fitted, QSize screen);

}  // namespace corvel
