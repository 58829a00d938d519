// Sessions as timelines on a generated venue:
// - the checkout of a session of six stretches (played, paused, played, moved, paused, played)
//   through the repository, beside the checkout of a session of one stretch in the same run;
// - the floor's tick over 40 running sessions of six stretches each: every card's bill, its
//   booked end and time-up state, its clock and money texts, and the strip's sum of charges,
//   from timelines already delivered, beside the one second between ticks.
//
// timeline_bench --venue=<copy of a generated venue> [--size=x3] [--table=results.md]

#include "bench_figures.h"
#include "venue_clock.h"

#include "data/app_database.h"
#include "data/app_repository.h"
#include "data/session_bill.h"
#include "data/table_ops.h"
#include "util/formatting.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QMutex>

#include <chrono>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

namespace {

using SteadyClock = std::chrono::steady_clock;

struct Options {
    QString venuePath;
    std::string size = "x3";
    std::string tablePath;
} options;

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
    QDateTime m_now = venue::generatedNow();
};

template <class T>
T await(QFuture<T> future) {
    future.waitForFinished();
    if constexpr (!std::is_void_v<T>) return future.result();
}

// The venue's stations with nothing running on them now.
QList<QString> idleStations(AppDatabase &db) {
    return await(db.run([](Connection &c) {
        QList<QString> ids;
        for (const Station &station : sql::select(c, tables::stations, "ORDER BY \"id\"")) {
            const auto running = sql::selectMaybe(
                c, tables::sessions, "WHERE \"station_id\" = ? AND \"status\" = ? LIMIT 1",
                station.id, SessionStatus::active);
            if (!running) ids.append(station.id);
        }
        return ids;
    }));
}

void BM_TimelineCheckout(benchmark::State &state) {
    BenchClock clock;
    AppDatabase db(options.venuePath);
    await(db.open());
    AppRepository repo(db, clock.clock());
    const QList<QString> idle = idleStations(db);
    if (idle.size() < 2) {
        state.SkipWithError("fewer than two idle stations");
        return;
    }
    constexpr int kRounds = 150;
    Samples timeline, single;
    for (auto _ : state) {
        for (int i = 0; i < kRounds; ++i) {
            const QString &first = idle.at(0);
            const QString &second = idle.at(1);
            // Six stretches: played, paused, played, moved, paused, played.
            const QString id = await(repo.startSession(first, 60, std::nullopt, false, 0.0));
            await(repo.addOrderItem(id, QStringLiteral("Cola"), 2, 2.5));
            clock.advance(300);
            await(repo.pauseSession(id));
            clock.advance(60);
            await(repo.resumeSession(id));
            clock.advance(300);
            await(repo.moveSession(id, second));
            clock.advance(300);
            await(repo.pauseSession(id));
            clock.advance(60);
            await(repo.resumeSession(id));
            clock.advance(300);
            auto started = SteadyClock::now();
            await(repo.checkout(id, PaymentMethod::cash, std::nullopt));
            timeline.add(SteadyClock::now() - started);

            // Today's session of one stretch, on the same station, in turn.
            const QString plain = await(repo.startSession(first, 60, std::nullopt, false, 0.0));
            await(repo.addOrderItem(plain, QStringLiteral("Cola"), 2, 2.5));
            clock.advance(1320);
            started = SteadyClock::now();
            await(repo.checkout(plain, PaymentMethod::cash, std::nullopt));
            single.add(SteadyClock::now() - started);
        }
    }
    const std::string baseline = "checkout of a session of one stretch";
    recordFigure({"Timeline", "Checkout: a session of 6 stretches", "median", timeline.median(),
                  baseline, single.median(), "median ≤ 1 ms", timeline.median() <= 1.0,
                  timeline.size()});
    recordFigure({"Timeline", "Checkout: a session of 6 stretches", "p99", timeline.p99(),
                  baseline + " (p99)", single.p99(), "", true, timeline.size()});
    await(db.close());
}

// Forty running sessions of six stretches each on forty stations at two rates, with three
// order lines, half of them booked for two hours; every sixth one paused now.
QList<SessionTimeline> floorOfTimelines(const QDateTime &now) {
    QList<SessionTimeline> floor;
    for (int s = 0; s < 40; ++s) {
        const QDateTime start = now.addSecs(-3600 - 60 * s);
        SessionTimeline t;
        t.session.id = QStringLiteral("s%1").arg(s);
        t.session.stationId = QStringLiteral("st%1").arg(s);
        t.session.startedAt = start;
        t.session.hourlyRateSnapshot = 50.0;
        if (s % 2 == 0) t.session.limitMinutes = 120;
        QDateTime from = start;
        for (int k = 0; k < 6; ++k) {
            const bool last = k == 5;
            const QDateTime to = from.addSecs(600);
            const bool pause = (k == 1 || k == 4) || (last && s % 6 == 0);
            t.segments.append(
                SessionSegment{.id = QStringLiteral("g%1-%2").arg(s).arg(k),
                               .sessionId = t.session.id,
                               .stationId = QStringLiteral("st%1").arg(k < 3 ? s : 40 + s),
                               .kind = pause ? SegmentKind::pause : SegmentKind::play,
                               .hourlyRate = k < 3 ? 30.0 : 50.0,
                               .startedAt = from,
                               .endedAt = last ? std::nullopt : std::optional(to),
                               .position = k});
            from = to;
        }
        floor.append(t);
    }
    return floor;
}

void BM_TimelineFloorTick(benchmark::State &state) {
    QDateTime now = venue::generatedNow();
    const QList<SessionTimeline> floor = floorOfTimelines(now);
    QList<OrderItem> orders;
    for (int i = 0; i < 3; ++i) {
        orders.append(OrderItem{.id = QString::number(i),
                                .nameSnapshot = QStringLiteral("Cola"),
                                .unitPrice = 2.5 + i,
                                .quantity = 1 + i});
    }
    constexpr int kTicks = 2000;
    Samples ticks;
    std::size_t texts = 0;
    for (auto _ : state) {
        for (int i = 0; i < kTicks; ++i) {
            now = now.addSecs(1);
            const auto started = SteadyClock::now();
            QList<Charge> charges;
            charges.reserve(floor.size());
            for (const SessionTimeline &timeline : floor) {
                const BillInput input = billInputOf(timeline, orders);
                const SessionBill bill = billOf(input, now);
                const std::optional<QDateTime> end = bookedEnd(input, now);
                const bool up = timeUpAt(input, now);
                const bool paused = isPaused(input);
                const QString clockText = formatDuration(bill.played);
                const QString moneyText = money(bill.charge.total);
                const QString endText = end ? formatClock(*end) : QString();
                texts += clockText.size() + moneyText.size() + endText.size() + (up ? 1 : 0) +
                         (paused ? 1 : 0);
                charges.append(bill.charge);
            }
            const Charge strip = sumCharges(charges);
            texts += money(strip.total).size();
            ticks.add(SteadyClock::now() - started);
        }
    }
    benchmark::DoNotOptimize(texts);
    recordFigure({"Timeline", "Floor tick: 40 running sessions of 6 stretches + strip", "median",
                  ticks.median(), "the 1 s between ticks", 1000.0, "≤ 0.5 ms",
                  ticks.median() <= 0.5, ticks.size()});
    recordFigure({"Timeline", "Floor tick: 40 running sessions of 6 stretches + strip", "p99",
                  ticks.p99(), "the 1 s between ticks", 1000.0, "", true, ticks.size()});
}

}  // namespace

BENCHMARK(BM_TimelineCheckout)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TimelineFloorTick)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](const char *prefix) -> std::optional<std::string> {
            if (arg.rfind(prefix, 0) == 0) return arg.substr(std::strlen(prefix));
            return std::nullopt;
        };
        if (auto p = value("--venue=")) {
            options.venuePath = QString::fromStdString(*p);
        } else if (auto s = value("--size=")) {
            options.size = *s;
        } else if (auto t = value("--table=")) {
            options.tablePath = *t;
        } else {
            std::fprintf(stderr, "timeline_bench: unknown argument %s\n", argv[i]);
            return 2;
        }
    }
    if (options.venuePath.isEmpty() || !QFile::exists(options.venuePath)) {
        std::fprintf(stderr,
                     "usage: timeline_bench --venue=<copy of a generated venue> [--size=x3] "
                     "[--table=out.md]\n");
        return 2;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    writeTable(stdout, options.size);
    if (!options.tablePath.empty()) {
        if (std::FILE *out = std::fopen(options.tablePath.c_str(), "w")) {
            writeTable(out, options.size);
            std::fclose(out);
        }
    }
    return 0;
}
