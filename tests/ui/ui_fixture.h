#pragma once

#include "data/connection.h"
#include "providers/app_state.h"
#include "providers/settings_store.h"
#include "test_support.h"
#include "ui/app/qml_modules.h"
#include "ui/app/ui_root.h"
#include "ui/base/app_fonts.h"

#include <QtQuickTest/quicktest.h>

#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

// The real root window over a fresh settings store and database in a temporary folder, on a
// fake clock. `prepare` may fill the store (and so the settings) before the state is made.
struct UiVenue {
    QTemporaryDir dir;
    FakeClock clock;
    std::shared_ptr<SettingsStore> store;
    std::unique_ptr<AppState> state;
    std::unique_ptr<UiRoot> ui;

    // `seed` may put files in the folder before anything reads it; with `monotonic`, the clock
    // watch compares the fake wall clock with it and sees the wall clock jump.
    explicit UiVenue(const std::function<void(SettingsStore &)> &prepare = {}, int width = 1280,
                     int height = 800, const std::function<void(const QString &folder)> &seed = {},
                     const MonotonicClock &monotonic = {}) {
        // The style can be chosen once per process, before the first engine.
        static const bool styled = [] {
            QQuickStyle::setStyle(QStringLiteral("Material"));
            loadAppFonts();
            return true;
        }();
        Q_UNUSED(styled);
        if (seed) seed(dir.path());
        store = await(SettingsStore::load(dir.filePath(QStringLiteral("settings.json"))));
        if (prepare) prepare(*store);
        state = std::make_unique<AppState>(store, dir.filePath(QStringLiteral("parlorbox.sqlite")),
                                           clock.clock());
        if (monotonic) state->setMonotonicClock(monotonic);
        // As the application starts: the database opens while the window comes up.
        state->start();
        ui = std::make_unique<UiRoot>(*state);
        if (!ui->load()) qFatal("the root window did not load");
        resize(width, height);
        if (!QTest::qWaitForWindowExposed(window())) qFatal("the root window is not exposed");
        // The database opens on its own thread; the screens under test come after it, and
        // after the admin PIN and the sign-in counts read from it.
        if (!QTest::qWaitFor([this] { return state->databaseStartupProvider()->ready(); }, 10000))
            qFatal("the database did not open");
        if (!QTest::qWaitFor([this] { return state->pinProvider()->known(); }, 10000))
            qFatal("the admin PIN was not read");
        // What the rights opened (the sidebar's entries) has its place before anything clicks.
        if (!QQuickTest::qWaitForPolish(window())) qFatal("the root window was not laid out");
    }
    ~UiVenue() {
        ui.reset();
        state.reset();
    }
    UiVenue(const UiVenue &) = delete;
    UiVenue &operator=(const UiVenue &) = delete;

    QQuickWindow *window() const { return ui->window(); }
    AppRepository &repo() { return state->repository(); }

    void resize(int width, int height) {
        window()->resize(width, height);
        QCoreApplication::processEvents();
    }

    // A cashier's shift open at the counter, as after a sign-in: money taken on screen has its
    // shift and asks for none.
    QString openShift(const QString &cashier = QStringLiteral("Sam")) {
        const QString id = await(repo().createCashier(cashier, std::nullopt));
        return await(repo().openShift(Cashier{.id = id, .name = cashier}));
    }

    // A number read straight from the database, for checks.
    qint64 count(const std::string &sqlText) {
        return await(state->database().run([sqlText](Connection &c) -> qint64 {
            return c.database().execAndGet(sqlText).getInt64();
        }));
    }

    // The first visible item with this object name, or null.
    QQuickItem *find(const QString &name) const { return findIn(window()->contentItem(), name); }
    // Waits for a visible item with this name to appear (screens load asynchronously).
    QQuickItem *waitFor(const QString &name, int timeoutMs = 5000) const {
        QQuickItem *item = nullptr;
        (void)QTest::qWaitFor([&] { return (item = find(name)) != nullptr; }, timeoutMs);
        return item;
    }

    // Clicks the centre of an item.
    void click(QQuickItem *item) {
        QVERIFY(item);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }

    static QQuickItem *findIn(QQuickItem *root, const QString &name) {
        if (!root || !root->isVisible()) return nullptr;
        if (root->objectName() == name) return root;
        for (QQuickItem *child : root->childItems())
            if (QQuickItem *found = findIn(child, name)) return found;
        return nullptr;
    }
    // Every shown item named `name` below `root`, in the order findIn meets them.
    static QList<QQuickItem *> findAllIn(QQuickItem *root, const QString &name) {
        QList<QQuickItem *> found;
        collectIn(root, name, found);
        return found;
    }

private:
    static void collectIn(QQuickItem *root, const QString &name, QList<QQuickItem *> &found) {
        if (!root || !root->isVisible()) return;
        if (root->objectName() == name) found.append(root);
        for (QQuickItem *child : root->childItems()) collectIn(child, name, found);
    }
};
