#include "data/app_database.h"
#include "data/database_problem.h"
#include "providers/app_state.h"
#include "ui/app/first_frame_report.h"
#include "ui/app/qml_modules.h"
#include "ui/app/ui_root.h"
#include "ui/base/app_fonts.h"
#include "ui/common/app_logo.h"
#include "util/desktop_notifier.h"
#include "util/error_report.h"
#include "util/private_files.h"
#include "util/restart.h"
#include "util/single_instance.h"
#include "util/termination_signals.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QIcon>
#include <QPixmap>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStandardPaths>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {

struct Options {
    QCommandLineParser parser;  // first: the help and version options come from it
    QCommandLineOption windowSize{QStringLiteral("window-size"),
                                  QStringLiteral("Opens the window at this size."),
                                  QStringLiteral("WIDTHxHEIGHT")};
    QCommandLineOption fullScreen{
        QStringLiteral("fullscreen"),
        QStringLiteral("Fills the screen with the window, for a counter that shows nothing else.")};
    QCommandLineOption help;
    QCommandLineOption version;

    Options() : help(parser.addHelpOption()), version(parser.addVersionOption()) {
        parser.setApplicationDescription(
            QStringLiteral("The counter of a gaming lounge or billiard hall."));
        parser.addOption(windowSize);
        parser.addOption(fullScreen);
    }
};

// --help and --version answer over SSH or on a text console too: they are read before the
// window system is reached, by an application object that needs no display.
void answerHelpOrVersion(int argc, char *argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    Options options;
    options.parser.parse(arguments);  // what is wrong is said by the full parse later
    const bool help =
        options.parser.isSet(options.help) || options.parser.isSet(QStringLiteral("help-all"));
    if (!help && !options.parser.isSet(options.version)) return;
    QCoreApplication core(argc, argv);
    if (help) options.parser.showHelp(EXIT_SUCCESS);
    options.parser.showVersion();
}

// Anything that escapes everything else ends here, as one "component: message" line.
[[noreturn]] void onTerminate() {
    if (const std::exception_ptr error = std::current_exception())
        reportError(QStringLiteral("parlorbox"), error);
    else
        reportError(QStringLiteral("parlorbox"), QStringLiteral("terminated"));
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

int main(int argc, char *argv[]) {
    std::set_terminate(onTerminate);
    // Converting stored seconds to local time is far slower when the zone must be searched
    // for on every call.
    if (qEnvironmentVariableIsEmpty("TZ")) qputenv("TZ", ":/etc/localtime");

    QCoreApplication::setApplicationName(QStringLiteral("parlorbox"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PARLORBOX_VERSION));
    answerHelpOrVersion(argc, argv);
    // A restart after a restore starts the next run as this one was started.
    const QStringList arguments = Launch::argumentsOf(argc, argv);

    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Parlorbox"));
    QApplication::setDesktopFileName(QStringLiteral("app.parlorbox.parlorbox"));
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(AppLogo::render(256))));
    QQuickStyle::setStyle(QStringLiteral("Material"));
    loadAppFonts();

    Options options;
    options.parser.process(app);

    // From here on a termination signal closes the application as its window would.
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::received, &app, [](int signal) {
        std::printf("parlorbox: %s received, closing\n", signal == SIGINT ? "SIGINT" : "SIGTERM");
        std::fflush(stdout);
        QApplication::quit();
    });

    // A second start shows the running window instead of opening the database again.
    SingleInstance instance(AppDatabase::defaultPath());
    if (!instance.claim()) {
        if (instance.handOver()) {
            std::printf("parlorbox: already running; its window was brought to the front\n");
            return EXIT_SUCCESS;
        }
        reportError(QStringLiteral("parlorbox"),
                    QStringLiteral("already running, but the running one does not answer"));
        return EXIT_FAILURE;
    }

    int status = EXIT_FAILURE;
    bool restart = false;
    try {
        setupSessionAlerts();  // only schedules the desktop-notification set-up

        // A venue kept here before is missing without its file, not new: the start-up screen
        // then offers its backups. Looked at before this run leaves traces of its own.
        const bool venueKept = database_file::venueWasKept(AppDatabase::defaultPath(),
                                                           SettingsStore::defaultFilePath(),
                                                           AppRepository::defaultBackupsDir());
        // Earlier releases left the settings, backups and exports readable by everyone; the
        // database file and its log are tightened as it opens.
        private_files::tightenTree(
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        // Without its settings the application cannot start: the error ends the run. A
        // damaged settings file is set aside, and the lock screen says so.
        const auto store = SettingsStore::load().result();
        AppState state(store);
        // Time played is measured beside the wall clock, so a clock set back or forward is
        // never billed.
        state.setMonotonicClock(bootClock());
        state.database().setFileExpected(venueKept);
        // The database opens on its own thread while the window comes up; the window shows
        // the start-up screen until it is ready, and the floor services wait for it too, as
        // does the reading of the admin PIN and the sign-in counts (nobody signs in before).
        state.start();

        {
            UiRoot ui(state);
            if (ui.load()) {
                QQuickWindow *window = ui.window();
                reportFirstFrameIfAsked(window);
                const QStringList size =
                    options.parser.value(options.windowSize).split(QLatin1Char('x'));
                if (size.size() == 2) {
                    window->setPosition(0, 0);
                    window->resize(size[0].toInt(), size[1].toInt());
                }
                if (options.parser.isSet(options.fullScreen)) window->showFullScreen();
                QObject::connect(&instance, &SingleInstance::activationRequested, window, [window] {
                    window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
                    window->show();
                    window->raise();
                    window->requestActivate();
                });
                status = QApplication::exec();
            }
        }
        store->flush();
        restart = state.restartProvider()->requested();
    } catch (...) {
        reportError(QStringLiteral("parlorbox"), std::current_exception());
        return EXIT_FAILURE;
    }
    // The state is gone by now, the database checkpointed and closed with it.
    return endRun(status, restart, Launch::ofThisRun(arguments), instance);
}
