// corvel: the game's window. Start-up shows the splash and title pictures, checks the screen and
// opens the main window, whose first showing runs the set-up dialog.
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <filesystem>
#include <iostream>

#include "gui/asset_store.h"
#include "gui/command_line.h"
#include "gui/main_window.h"
#include "gui/panels/orders_controller.h"
#include "gui/picture_screen.h"
#include "gui/theme.h"
#include "gui/turn_controller.h"

int main(int argc, char** argv) {
    using namespace corvel;
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Options are parsed before QApplication exists, so help, version and bad-option runs print
    // and exit without any window.
    const ParsedCommandLine parsed = ParseCommandLine(arguments);
    switch (parsed.outcome) {
        case ParsedCommandLine::Outcome::Help:
        case ParsedCommandLine::Outcome::Version:
            std::cout << parsed.message.toStdString() << '\n';
            return 0;
        case ParsedCommandLine::Outcome::Unusable:
            std::cerr << parsed.message.toStdString() << '\n';
            return kExitUnusableOption;
        case ParsedCommandLine::Outcome::Run:
            break;
    }
    const StartOptions& options = parsed.options;
    const bool screenshot = !options.screenshot.isEmpty();

    QApplication app(argc, argv);
    app.setApplicationName("Corvel");
    ApplyTheme(app);
    const std::filesystem::path folder = QCoreApplication::applicationDirPath().toStdString();
    AssetStore startupPictures(folder);

    // A screenshot run builds the splash but never shows it.
    auto splash = std::make_unique<TQuorvantScreen>(startupPictures);
    if (!screenshot) splash->ShowAndPaint();
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the size falls back to 1024 by 768.
    const QSize screenSize = screen ? screen->size() : QSize(1024, 768);
    // A picture of the window needs no screen of any size.
    const bool tooNarrow = !screenshot && screenSize.width() < 1000;
    if (tooNarrow)
        QMessageBox::information(nullptr, "Corvel",
                                 "Corvel requires a resolution of at least 1024 by 600");
    // The splash is destroyed before the title picture is shown.
    splash.reset();
    if (!screenshot) {
        TTitlePageScreen title(startupPictures);
        title.ShowAndPaint();
    }
    // A narrow screen still sees the title picture, and then the program ends with 0.
    if (tooNarrow) return 0;

    TValdrenne window(folder, options, screenSize);
    // The controllers are built with the window before it is shown. As locals declared after it,
    // they are destroyed before it.
    TurnController turns(window);
    OrdersController orders(window);
    window.show();
    const int code = app.exec();
    // An exit code the window recorded overrides the one from the event loop.
    return window.ExitCode() != 0 ? window.ExitCode() : code;
}
