// The floor as the counter sees it: the real root window on the stations page with 40
// stations, 30 of them running, rendered offscreen by the window's own render loop. One tick
// is the shared ticker moving on by a second and the frame that follows it (models, bindings,
// layout and rendering of everything that changed), measured beside a frame with nothing
// changed.

#include "bench_figures.h"

#include "data/app_repository.h"
#include "providers/app_state.h"
#include "providers/settings_store.h"
#include "ui/app/qml_modules.h"
#include "ui/app/ui_root.h"
#include "ui/base/app_fonts.h"
#include "ui/base/second_ticker.h"

#include <benchmark/benchmark.h>

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QImage>
#include <QMutex>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QThread>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

namespace {

using SteadyClock = std::chrono::steady_clock;

// Unmeasured time between two ticks: not the whole idle second, to keep a run short, but more
// than the delay after which the window collects its garbage.
constexpr int idleBetweenTicksMs = 150;

struct Options {
    int width = 1366;
    int height = 800;
    int ticks = 600;
    std::string tablePath;
} options;

// The venue's clock, moved on by hand so every tick is exactly one second later.
class BenchClock {
public:
    QDateTime now() const {
        QMutexLocker lock(&m_mutex);
        return m_now;
    }
    void advance(qint64 seconds) {
        QMutexLocker lock(&m_mutex);
        m_now = m_now.addSecs(seconds);
    }
    Clock clock() {
        return [this] { return now(); };
    }

private:
    mutable QMutex m_mutex;
    QDateTime m_now{QDate(2026, 3, 7), QTime(18, 0, 0)};
};

template <class T>
T await(QFuture<T> future) {
    future.waitForFinished();
    if constexpr (!std::is_void_v<T>) return future.result();
}

bool waitUntil(const std::function<bool()> &done, int timeoutMs = 20000) {
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

int countItems(QQuickItem *root, const QString &prefix) {
    if (!root || !root->isVisible()) return 0;
    int n = root->objectName().startsWith(prefix) ? 1 : 0;
    for (QQuickItem *child : root->childItems()) n += countItems(child, prefix);
    return n;
}

const char *const kindNames[] = {"PS", "Xbox", "Switch", "Table", "VR"};
constexpr StationKind kinds[] = {StationKind::playstation, StationKind::xbox, StationKind::nintendo,
                                 StationKind::billiards, StationKind::other};

// 40 stations, 8 of each kind; 30 running since some time in the last two hours, every
// other one booked for five hours (none ends while the ticks are measured), each with two
// order lines; a few of them billed to members.
void seed(AppRepository &repo, BenchClock &clock) {
    QStringList members;
    for (int m = 0; m < 10; ++m)
        members << await(repo.createMember(QStringLiteral("Guest %1").arg(m + 1), 200.0, {}));
    QStringList stations;
    for (int i = 0; i < 40; ++i)
        stations << await(repo.createStation(
            kinds[i % 5], QStringLiteral("%1 %2").arg(QLatin1String(kindNames[i % 5])).arg(i + 1),
            i % 5 == 3 ? 80.0 : 50.0));
    clock.advance(-2 * 3600);
    for (int i = 0; i < 30; ++i) {
        const bool booked = i % 2 == 0;
        const std::optional<QString> member =
            i % 3 == 0 ? std::optional<QString>(members.at(i % members.size())) : std::nullopt;
        const QString session = await(
            repo.startSession(stations.at(i), booked ? std::optional<qint64>(300) : std::nullopt,
                              member, false, booked ? 100.0 : 0.0));
        await(repo.addOrderItem(session, QStringLiteral("Cola"), 2, 3.5, std::nullopt));
        await(repo.addOrderItem(session, QStringLiteral("Nachos"), 1, 7.25, std::nullopt));
        clock.advance(4 * 60);
    }
    clock.advance(2 * 3600 - 30 * 4 * 60);
}

void BM_FloorTick(benchmark::State &state) {
    QTemporaryDir dir;
    BenchClock clock;
    auto store = await(SettingsStore::load(dir.filePath(QStringLiteral("settings.json"))));
    await(store->setBool(QStringLiteral("start_locked"), false));
    auto appState = std::make_unique<AppState>(
        store, dir.filePath(QStringLiteral("parlorbox.sqlite")), clock.clock());
    seed(appState->repository(), clock);

    appState->start();
    auto ui = std::make_unique<UiRoot>(*appState);
    if (!ui->load()) {
        state.SkipWithError("the root window did not load");
        return;
    }
    QQuickWindow *window = ui->window();
    window->resize(options.width, options.height);
    window->show();
    if (!waitUntil([&] { return countItems(window->contentItem(), "stationCard_") == 40; })) {
        state.SkipWithError("the stations page did not show 40 cards");
        return;
    }
    SecondTicker *ticker = ui->scope().ticker();
    // The frame the window's own render loop draws: only what changed is painted again.
    bool swapped = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] { swapped = true; });
    auto nextFrame = [&] {
        QDeadlineTimer deadline(2000);
        while (!swapped && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents,
                                            5);
        swapped = false;
    };
    auto idle = [](int ms) {
        QDeadlineTimer deadline(ms);
        while (!deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents,
                                            int(std::max<qint64>(1, deadline.remainingTime())));
    };
    // Let the first frames, fonts and caches settle.
    for (int i = 0; i < 30; ++i) {
        clock.advance(1);
        ticker->tick();
        nextFrame();
    }

    Samples tick, still, bindings;
    for (auto _ : state) {
        for (int i = 0; i < options.ticks; ++i) {
            clock.advance(1);
            swapped = false;
            auto t = SteadyClock::now();
            ticker->tick();
            bindings.add(SteadyClock::now() - t);
            nextFrame();
            tick.add(SteadyClock::now() - t);

            t = SteadyClock::now();
            window->update();
            nextFrame();
            still.add(SteadyClock::now() - t);

            // The floor is idle for most of each second; the window does its upkeep then.
            idle(idleBetweenTicksMs);
        }
    }
    const auto size = std::to_string(options.width) + "×" + std::to_string(options.height);
    recordFigure({"Floor", "one tick, 40 stations / 30 running, " + size, "p99", tick.p99(),
                  "a frame with nothing changed (p99)", still.p99(), "p99 ≤ 8 ms",
                  tick.p99() <= 8.0, tick.size()});
    recordFigure({"Floor", "one tick, 40 stations / 30 running, " + size, "median", tick.median(),
                  "a frame with nothing changed (median)", still.median(), "", true, tick.size()});
    recordFigure({"Floor", "of which the tick's models and bindings, before the frame", "median",
                  bindings.median(), "", 0, "", true, bindings.size()});
    recordFigure({"Floor", "of which the tick's models and bindings, before the frame", "p99",
                  bindings.p99(), "", 0, "", true, bindings.size()});
    ui.reset();
    appState.reset();
}

}  // namespace

int main(int argc, char **argv) {
    // A window asks for its next frame after an idle pause of 5 ms by default; measure the
    // work, not the pause.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    loadAppFonts();
    benchmark::Initialize(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--table=", 0) == 0) {
            options.tablePath = arg.substr(8);
        } else if (arg.rfind("--ticks=", 0) == 0) {
            options.ticks = std::max(10, std::atoi(arg.c_str() + 8));
        } else if (arg.rfind("--size=", 0) == 0) {
            std::sscanf(arg.c_str() + 7, "%dx%d", &options.width, &options.height);
        } else {
            std::fprintf(stderr, "floor_bench: unknown argument %s\n", argv[i]);
            return 2;
        }
    }
    benchmark::RegisterBenchmark("FloorTick", BM_FloorTick)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    writeTable(stdout, "floor (stations page)");
    if (!options.tablePath.empty()) {
        if (std::FILE *out = std::fopen(options.tablePath.c_str(), "w")) {
            writeTable(out, "floor (stations page)");
            std::fclose(out);
        }
    }
    return 0;
}
