// The members page as the counter sees it: the real root window, rendered offscreen.
//
// Filtering: 10,000 members on the page, one character typed into the search (the view-model
// filters, the list is reset and the next frame is drawn), the search emptied again unmeasured.
// Detail: the busiest member of a generated venue chosen beside the list, until the first rows
// of the ledger and of the sessions have arrived and the frame showing them is drawn.
//
// members_bench [--venue=<copy of a generated venue> --size=x1] [--table=results.md]

#include "bench_figures.h"
#include "venue_clock.h"

#include "data/app_repository.h"
#include "data/table_ops.h"
#include "providers/app_state.h"
#include "providers/settings_store.h"
#include "ui/app/qml_modules.h"
#include "ui/app/ui_root.h"
#include "ui/base/app_fonts.h"
#include "ui/members/member_detail_model.h"
#include "ui/members/members_page_model.h"

#include <benchmark/benchmark.h>

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace {

using SteadyClock = std::chrono::steady_clock;

// Holds the command line for the whole run: main fills it before the benchmarks start and they
// only read it. An empty venuePath is also the switch in main that picks the search benchmark over
// the detail one.
struct Options {
    std::string venuePath;
    std::string size = "x1";
    std::string tablePath;
    int samples = 300;
} options;

// Blocks this thread without running its events, so it suits only work that can finish without
// this event loop. An exception stored in the future is thrown again here.
template <class T>
T await(QFuture<T> future) {
    future.waitForFinished();
    if constexpr (!std::is_void_v<T>) return future.result();
}

// Runs events until `done`; wakes for each event rather than polling, so a measured wait ends
// as soon as what it waits for has arrived.
bool waitUntil(const std::function<bool()> &done, int timeoutMs = 30000) {
    QDeadlineTimer deadline(timeoutMs);
    // The condition is tested before the deadline, so something that arrives during the last round
    // of events still counts as a success even if the time ran out meanwhile.
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

// Searches depth first and returns the first match, or null. An invisible item ends the search of
// its whole branch, so a page that exists but is hidden is not found. A null root is accepted.
QQuickItem *findIn(QQuickItem *root, const QString &name) {
    if (!root || !root->isVisible()) return nullptr;
    if (root->objectName() == name) return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = findIn(child, name)) return found;
    return nullptr;
}

// The real root window over `databasePath`, on the members page.
struct MembersWindow {
    // Declared first and therefore destroyed last: the directory with the settings file is still
    // there while the UI and then the state are torn down.
    QTemporaryDir dir;
    std::unique_ptr<AppState> state;
    std::unique_ptr<UiRoot> ui;
    // Not owned: it points into the item tree that `ui` holds, and is null until open() has found
    // the page.
    MembersPageModel *page = nullptr;
    // Set by every swapped frame and cleared by nextFrame(). A measurement clears it once more
    // before its change, so that a frame drawn earlier does not end the wait.
    bool swapped = false;

    // Builds the state but no window, so a caller can fill or query the database before open()
    // creates the page that reads it.
    explicit MembersWindow(const QString &databasePath, Clock clock) {
        auto store = await(SettingsStore::load(dir.filePath(QStringLiteral("settings.json"))));
        // Waited for before AppState receives the store, so the flag is already off when the state
        // and later the window start.
        await(store->setBool(QStringLiteral("start_locked"), false));
        state = std::make_unique<AppState>(store, databasePath, std::move(clock));
    }

    bool open() {
        state->start();
        ui = std::make_unique<UiRoot>(*state);
        if (!ui->load()) return false;
        QQuickWindow *window = ui->window();
        window->resize(1366, 800);
        window->show();
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [this] { swapped = true; });
        if (!waitUntil([&] { return findIn(window->contentItem(), "nav_navMembers"); }))
            return false;
        QQuickItem *nav = findIn(window->contentItem(), "nav_navMembers");
        QMetaObject::invokeMethod(nav, "tapped");
        if (!waitUntil([&] {
                QQuickItem *item = findIn(window->contentItem(), "page_navMembers");
                page = item ? item->findChild<MembersPageModel *>() : nullptr;
                return page && !page->loading() && page->members()->count() > 0;
            }))
            return false;
        settle(300);
        return true;
    }

    // Returns as soon as a frame has been swapped since the flag was last cleared, or after 2
    // seconds without one; in that case the wait becomes part of the caller's sample. Clearing the
    // flag on the way out makes the next call wait for a newer frame.
    void nextFrame() {
        QDeadlineTimer deadline(2000);
        while (!swapped && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents,
                                            5);
        swapped = false;
    }

    static void settle(int ms) {
        QDeadlineTimer deadline(ms);
        // Unlike nextFrame(), this always uses up the full time. The time left can reach 0 between
        // this test and the call, hence the lower bound of 1 ms.
        while (!deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents,
                                            int(std::max<qint64>(1, deadline.remainingTime())));
    }
};

void BM_MemberSearch(benchmark::State &bench) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("members.sqlite"));
    MembersWindow window(path, [] { return venue::generatedNow(); });
    // 10,000 members written in one go.
    await(window.state->database().transaction([](Connection &c) {
        // The members are created one minute apart from 400 days back. 9,999 minutes are just
        // under 7 days, so the newest is still about 393 days old and none lies in the future.
        const QDateTime at = venue::generatedNow().addDays(-400);
        for (int i = 0; i < 10000; ++i) {
            MembersCompanion row;
            row.id = AppRepository::newId();
            row.name = QStringLiteral("Member %1").arg(i);
            // Steps of 7 keep the numbers distinct, from 1000000 up to 1069993.
            row.phone = QStringLiteral("0555 %1").arg(1000000 + i * 7);
            // Cycles through seven balances from -25 to 50 in steps of 12.5, so debts, zero and
            // credit all occur.
            row.walletBalance = (i % 7) * 12.5 - 25;
            row.createdAt = at.addSecs(i * 60);
            row.updatedAt = row.createdAt;
            sql::insert(c, tables::members, row);
        }
    }));
    if (!window.open()) {
        bench.SkipWithError("the members page did not show");
        return;
    }
    // Mixes letters that every generated name contains, such as e and b, with ones that none
    // contains, such as a, and digits that only some have, so the filtered lists differ widely in
    // length. 300 samples go through the 18 characters about 16 times.
    const QString typed = QStringLiteral("aeimnorb0123456789");
    Samples filter;
    for (auto _ : bench) {
        for (int i = 0; i < options.samples; ++i) {
            window.swapped = false;
            const auto t = SteadyClock::now();
            window.page->setSearchText(typed.at(i % typed.size()));
            window.nextFrame();
            filter.add(SteadyClock::now() - t);
            // Puts the full list back, so that every sample filters from all 10,000 members, and
            // lets the work this causes run out before the next clock starts.
            window.page->setSearchText(QString());
            window.nextFrame();
            MembersWindow::settle(20);
        }
    }
    recordFigure({"Members page", "one character typed, 10,000 members", "p99", filter.p99(), "", 0,
                  "p99 < 16 ms", filter.p99() < 16.0, filter.size()});
    recordFigure({"Members page", "one character typed, 10,000 members", "median", filter.median(),
                  "", 0, "", true, filter.size()});
}

void BM_MemberDetail(benchmark::State &bench) {
    MembersWindow window(QString::fromStdString(options.venuePath),
                         [] { return venue::generatedNow(); });
    // Looked up before the window opens; the generated name is the only key known here, while the
    // page selects by id.
    const QString regular = await(window.state->database().run([](Connection &c) {
                                return sql::selectSingle(c, tables::members, "WHERE \"name\" = ?",
                                                         QString::fromLatin1(venue::regularName));
                            })).id;
    if (!window.open()) {
        bench.SkipWithError("the members page did not show");
        return;
    }
    QQuickItem *content = findIn(window.ui->window()->contentItem(), "page_navMembers");
    Samples open;
    for (auto _ : bench) {
        for (int i = 0; i < options.samples; ++i) {
            window.swapped = false;
            const auto t = SteadyClock::now();
            window.page->setSelectedMemberId(regular);
            const bool shown = waitUntil(
                [&] {
                    // The models are searched for again on each pass, since choosing a member may
                    // create them. One model with a member found and rows in both lists is enough.
                    for (MemberDetailModel *detail : content->findChildren<MemberDetailModel *>()) {
                        if (detail->found() && detail->ledger()->count() > 0 &&
                            detail->sessions()->count() > 0)
                            return true;
                    }
                    return false;
                },
                5000);
            if (i == 0)
                std::fprintf(stderr, "detail models: %lld\n",
                             (long long)content->findChildren<MemberDetailModel *>().size());
            // Leaves before anything is recorded, so an incomplete set of samples does not reach
            // the table.
            if (!shown) {
                bench.SkipWithError("the detail did not show its rows");
                return;
            }
            window.nextFrame();
            open.add(SteadyClock::now() - t);
            // Clears the choice so that the next sample opens the detail again rather than
            // choosing the member already shown.
            window.page->setSelectedMemberId(QString());
            window.nextFrame();
            MembersWindow::settle(30);
        }
    }
    const std::string name = "the busiest member's detail opened, " + options.size;
    recordFigure({"Members page", name, "p99", open.p99(), "", 0, "p99 < 16 ms", open.p99() < 16.0,
                  open.size()});
    recordFigure({"Members page", name, "median", open.median(), "", 0, "", true, open.size()});
}

}  // namespace

int main(int argc, char **argv) {
    // A window asks for its next frame after an idle pause of 5 ms by default; measure the
    // work, not the pause.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    loadAppFonts();
    // Removes the library's own flags from argv, so the loop below sees just this program's
    // options and can reject the rest with exit code 2.
    benchmark::Initialize(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--venue=", 0) == 0) {
            options.venuePath = arg.substr(8);
        } else if (arg.rfind("--size=", 0) == 0) {
            options.size = arg.substr(7);
        } else if (arg.rfind("--table=", 0) == 0) {
            options.tablePath = arg.substr(8);
        } else if (arg.rfind("--samples=", 0) == 0) {
            // Text that is not a number reads as 0 and so becomes 10, the smallest sample count
            // accepted.
            options.samples = std::max(10, std::atoi(arg.c_str() + 10));
        } else {
            std::fprintf(stderr, "members_bench: unknown argument %s\n", argv[i]);
            return 2;
        }
    }
    if (options.venuePath.empty()) {
        // A single iteration is enough because the benchmark body loops over its own samples and
        // computes the percentiles itself.
        benchmark::RegisterBenchmark("MemberSearch", BM_MemberSearch)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    } else {
        benchmark::RegisterBenchmark("MemberDetail", BM_MemberDetail)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const std::string heading = options.venuePath.empty() ? "members page (10,000 members)"
                                                          : "members page, venue " + options.size;
    writeTable(stdout, heading);
    if (!options.tablePath.empty()) {
        if (std::FILE *out = std::fopen(options.tablePath.c_str(), "w")) {
            writeTable(out, heading);
            std::fclose(out);
        }
    }
    return 0;
}
