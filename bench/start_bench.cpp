// Start to first frame and resident memory after start, of the real application binary as a
// person starts it, beside a bare Qt Quick Controls window (the floor):
// start_bench --app=<parlorbox> --bare=<bare_window> [--venue=<generated venue>]
//             [--samples=10] [--settle-ms=3000] [--platform=offscreen] [--table=out.md]
// Each start of the bare window and of the application on a fresh home gets a new, empty
// home; the venue is opened once (its indexes built) and copied into one home that every
// start of that series shares, as a counter opens the same file each morning. The memory is
// read `settle-ms` after the first frame, once the start-up work (ledger backfill, scheduled
// maintenance) had its moment. The first frame is what the application shows first: the lock
// screen, as "Lock on startup" is on by default.

#include "bench_figures.h"
#include "process_probe.h"

#include "data/app_database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

namespace {

struct Options {
    QString app;
    QString bare;
    QString venue;
    int samples = 10;
    int settleMs = 3000;
    QString platform = QStringLiteral("offscreen");
    std::string tablePath;
};
Options options;

struct Series {
    Samples startMs;
    Samples residentMiB;
    int failures = 0;
};

// One start in `home`: to the first frame, then the memory once it settled.
void startOnce(const QString &program, const QString &home, Series &out) {
    ProcessProbe probe(program, {}, home, options.platform);
    const std::optional<double> ms = probe.waitForFirstFrame();
    if (!ms) {
        ++out.failures;
        std::fprintf(stderr, "start_bench: %s showed no first frame:\n%s\n", qPrintable(program),
                     qPrintable(probe.output()));
        return;
    }
    QThread::msleep(options.settleMs);
    const std::optional<double> resident = probe.residentMiB();
    probe.stop();
    out.startMs.add(*ms);
    if (resident) out.residentMiB.add(*resident);
}

Series freshHomes(const QString &program) {
    Series series;
    for (int i = 0; i < options.samples; ++i) {
        QTemporaryDir home;
        startOnce(program, home.path(), series);
    }
    return series;
}

// The venue in the place the application opens it from, upgraded and indexed once so that the
// series measures an ordinary morning's start rather than the first start after an upgrade.
Series venueHome(const QString &program, const QString &venue) {
    Series series;
    QTemporaryDir home;
    const QString documents = home.filePath(QStringLiteral("Documents"));
    QDir().mkpath(documents);
    const QString file = QDir(documents).filePath(QStringLiteral("parlorbox.sqlite"));
    if (!QFile::copy(venue, file)) {
        std::fprintf(stderr, "start_bench: could not copy %s\n", qPrintable(venue));
        series.failures = options.samples;
        return series;
    }
    {
        AppDatabase db(file);
        db.run([](Connection &) {}).waitForFinished();
    }
    // One unmeasured start: the settings are made and the file's pages are in the cache.
    Series warmUp;
    startOnce(program, home.path(), warmUp);
    for (int i = 0; i < options.samples; ++i) startOnce(program, home.path(), series);
    return series;
}

void record(const std::string &group, const std::string &name, const Samples &value,
            const Samples *floor, const std::string &floorName, const std::string &target,
            double limit) {
    if (value.size() == 0) return;
    const double baseline = floor && floor->size() ? floor->median() : 0;
    const bool met = baseline > 0 && value.median() <= limit * baseline;
    recordFigure(Figure{group, name, "median", value.median(),
                        baseline > 0 ? floorName + " (median)" : std::string(), baseline, target,
                        met, value.size()});
    recordFigure(Figure{group, name, "p99", value.p99(), "", 0, "", true, value.size()});
}

}  // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](const char *prefix) -> std::optional<std::string> {
            if (arg.rfind(prefix, 0) == 0) return arg.substr(std::strlen(prefix));
            return std::nullopt;
        };
        if (auto a = value("--app=")) {
            options.app = QString::fromStdString(*a);
        } else if (auto b = value("--bare=")) {
            options.bare = QString::fromStdString(*b);
        } else if (auto v = value("--venue=")) {
            options.venue = QString::fromStdString(*v);
        } else if (auto n = value("--samples=")) {
            options.samples = std::max(1, std::atoi(n->c_str()));
        } else if (auto s = value("--settle-ms=")) {
            options.settleMs = std::max(0, std::atoi(s->c_str()));
        } else if (auto p = value("--platform=")) {
            options.platform = QString::fromStdString(*p);
        } else if (auto t = value("--table=")) {
            options.tablePath = *t;
        } else {
            std::fprintf(stderr, "start_bench: unknown argument %s\n", argv[i]);
            return 2;
        }
    }
    if (options.app.isEmpty() || options.bare.isEmpty()) {
        std::fprintf(stderr,
                     "usage: start_bench --app=<parlorbox> --bare=<bare_window> "
                     "[--venue=<generated venue>] [--samples=10] [--settle-ms=3000] "
                     "[--platform=offscreen] [--table=out.md]\n");
        return 2;
    }

    // Turn about, so that a machine whose speed drifts shows it in every series alike.
    const Series bare = freshHomes(options.bare);
    const Series fresh = freshHomes(options.app);
    const std::optional<Series> venue =
        options.venue.isEmpty() ? std::nullopt
                                : std::optional<Series>(venueHome(options.app, options.venue));

    const std::string floor = "bare Qt Quick Controls window";
    record("Start (ms)", "bare Qt Quick Controls window (Material), to first frame", bare.startMs,
           nullptr, "", "", 0);
    record("Start (ms)", "application on a fresh home, to first frame", fresh.startMs,
           &bare.startMs, floor, "≤ 1.5× baseline", 1.5);
    if (venue) {
        record("Start (ms)", "application on the venue, to first frame", venue->startMs,
               &bare.startMs, floor, "≤ 1.5× baseline", 1.5);
    }
    const std::string settled = " ms after the first frame";
    const std::string after = std::to_string(options.settleMs) + settled;
    record("Memory (MiB)", "bare window, resident " + after, bare.residentMiB, nullptr, "", "", 0);
    record("Memory (MiB)", "application on a fresh home, resident " + after, fresh.residentMiB,
           &bare.residentMiB, floor, "", 0);
    if (venue) {
        record("Memory (MiB)", "application on the venue, resident " + after, venue->residentMiB,
               &bare.residentMiB, floor, "", 0);
    }

    const std::string heading = "Start and memory (" + options.platform.toStdString() + ")";
    writeTable(stdout, heading, "Value", "Baseline value");
    if (!options.tablePath.empty()) {
        if (std::FILE *out = std::fopen(options.tablePath.c_str(), "w")) {
            writeTable(out, heading, "Value", "Baseline value");
            std::fclose(out);
        }
    }
    const int failures = bare.failures + fresh.failures + (venue ? venue->failures : 0);
    return failures > 0 ? 1 : 0;
}
