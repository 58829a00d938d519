// Resident memory of the real root window over an hour of counter work, beside a bare Qt Quick
// Controls window (the floor):
// counter_work_bench --bare=<bare_window> [--minutes=60] [--speed=100] [--per-hour=600]
//                    [--venue=<copy of a generated venue>] [--table=out.md]
// The root runs on the stations page, unlocked, offscreen, over a fresh database (or the
// venue's copy). The counter's operation stream (sessions started, orders, checkouts by every
// method, wallet moves, package sales, shifts) then runs `per-hour` operations an hour,
// `speed` times faster than the counter would, while the window draws what they change. The
// resident set is read after start, every tenth of the run and at its end.

#include "bench_figures.h"
#include "counter_stream.h"
#include "process_probe.h"

#include "data/app_repository.h"
#include "data/errors.h"
#include "providers/app_state.h"
#include "providers/settings_store.h"
#include "ui/app/qml_modules.h"
#include "ui/app/ui_root.h"
#include "ui/base/app_fonts.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

namespace {

struct Options {
    QString bare;
    QString venue;
    double minutes = 60;
    double speed = 100;
    int perHour = 600;
    int settleMs = 3000;
    std::string tablePath;
};
Options options;

// Lets the window and the live queries work until `deadline`.
void runEventsUntil(const QDeadlineTimer &deadline) {
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents,
                                        int(std::max<qint64>(1, deadline.remainingTime())));
    }
}

}  // namespace

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    loadAppFonts();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](const char *prefix) -> std::optional<std::string> {
            if (arg.rfind(prefix, 0) == 0) return arg.substr(std::strlen(prefix));
            return std::nullopt;
        };
        if (auto b = value("--bare=")) {
            options.bare = QString::fromStdString(*b);
        } else if (auto v = value("--venue=")) {
            options.venue = QString::fromStdString(*v);
        } else if (auto m = value("--minutes=")) {
            options.minutes = std::max(0.1, std::atof(m->c_str()));
        } else if (auto s = value("--speed=")) {
            options.speed = std::max(1.0, std::atof(s->c_str()));
        } else if (auto p = value("--per-hour=")) {
            options.perHour = std::max(1, std::atoi(p->c_str()));
        } else if (auto t = value("--table=")) {
            options.tablePath = *t;
        } else {
            std::fprintf(stderr, "counter_work_bench: unknown argument %s\n", argv[i]);
            return 2;
        }
    }
    if (options.bare.isEmpty()) {
        std::fprintf(stderr,
                     "usage: counter_work_bench --bare=<bare_window> [--minutes=60] "
                     "[--speed=100] [--per-hour=600] [--venue=<copy of a venue>] "
                     "[--table=out.md]\n");
        return 2;
    }

    // The floor first, in a process of its own, while this one is still small.
    double bareMiB = 0;
    {
        QTemporaryDir home;
        ProcessProbe bare(options.bare, {}, home.path(), QStringLiteral("offscreen"));
        if (!bare.waitForFirstFrame()) {
            std::fprintf(stderr, "counter_work_bench: the bare window showed no first frame\n");
            return 1;
        }
        QThread::msleep(options.settleMs);
        bareMiB = bare.residentMiB().value_or(0);
    }

    QTemporaryDir dir;
    const QString dbPath = dir.filePath(QStringLiteral("parlorbox.sqlite"));
    if (!options.venue.isEmpty() && !QFile::copy(options.venue, dbPath)) {
        std::fprintf(stderr, "counter_work_bench: could not copy %s\n", qPrintable(options.venue));
        return 1;
    }
    FakeClock clock;
    auto store = await(SettingsStore::load(dir.filePath(QStringLiteral("settings.json"))));
    await(store->setBool(QStringLiteral("start_locked"), false));
    auto state = std::make_unique<AppState>(store, dbPath, clock.clock());
    state->start();
    auto ui = std::make_unique<UiRoot>(*state);
    if (!ui->load()) {
        std::fprintf(stderr, "counter_work_bench: the root window did not load\n");
        return 1;
    }
    QQuickWindow *window = ui->window();
    window->resize(1366, 800);
    window->show();
    CounterStream stream(state->repository(), clock, 1, loadVenue(state->database()),
                         [](const Ack &) {});
    stream.furnish();
    runEventsUntil(QDeadlineTimer(options.settleMs));
    const double afterStart = ownResidentMiB();
    const int queriesAtStart = state->database().liveQueryCount();

    const int operations = std::max(1, int(options.perHour * options.minutes / 60.0));
    const double gapMs = 3600.0 * 1000.0 / options.perHour / options.speed;
    QList<double> tenths;
    int refused = 0;
    QDeadlineTimer next(0);
    for (int i = 1; i <= operations; ++i) {
        runEventsUntil(next);
        next = QDeadlineTimer(qint64(gapMs));
        // The floor's own monitor checks a fully prepaid session out when its time is up, as
        // at the counter; the stream, which does not watch the floor, may then try the same.
        try {
            stream.step();
        } catch (const DataError &) {
            ++refused;
        }
        if (i * 10 / operations != (i - 1) * 10 / operations) tenths.append(ownResidentMiB());
    }
    runEventsUntil(QDeadlineTimer(options.settleMs));
    const double afterWork = ownResidentMiB();
    const int queriesAtEnd = state->database().liveQueryCount();
    const double half = tenths.size() >= 5 ? tenths.at(4) : afterStart;

    char span[96];
    std::snprintf(span, sizeof span, "%.0f minutes of counter work (%d operations, %.0f× speed)",
                  options.minutes, operations, options.speed);
    recordFigure(Figure{"Memory (MiB)", "real root window, resident after start", "once",
                        afterStart, "bare Qt Quick Controls window", bareMiB, "", true, 1});
    recordFigure(Figure{"Memory (MiB)", std::string("real root window, resident after ") + span,
                        "once", afterWork, "the same after start", afterStart, "≤ 1.1× baseline",
                        afterWork <= 1.1 * afterStart, 1});
    recordFigure(Figure{"Memory (MiB)", "growth over the second half of the work", "once",
                        afterWork - half, "", 0, "", true, 1});
    std::printf(
        "counter_work_bench: %d operations refused as already done; live queries %d after "
        "start, %d at the end; resident MiB by tenths:",
        refused, queriesAtStart, queriesAtEnd);
    for (const double mib : tenths) std::printf(" %.1f", mib);
    std::printf("\n");

    const std::string heading = "Memory over counter work";
    writeTable(stdout, heading, "Value", "Baseline value");
    if (!options.tablePath.empty()) {
        if (std::FILE *out = std::fopen(options.tablePath.c_str(), "w")) {
            writeTable(out, heading, "Value", "Baseline value");
            std::fclose(out);
        }
    }
    ui.reset();
    state.reset();
    return 0;
}
