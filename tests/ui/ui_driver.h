#pragma once

#include "ui_fixture.h"

#include <QPointer>
#include <QQmlComponent>
#include <QtTest>

#include <memory>

// Drives the real root the way a person at the counter does: clicks on what has appeared and
// stopped moving, and keys typed one by one.
struct UiDriver {
    UiVenue &venue;
    std::unique_ptr<QObject> launcher;

    QString text(const QString &name) const {
        QQuickItem *item = venue.find(name);
        return item ? item->property("text").toString() : QStringLiteral("<missing %1>").arg(name);
    }

    // Waits for an item to show and stand still: sheets slide in, dialogs and menus fade in,
    // and a list rebuilt after a write replaces its rows.
    QQuickItem *waitStill(const QString &name) {
        QPointer<QQuickItem> item;
        QPointF last(-1, -1);
        int still = 0;
        for (int i = 0; i < 100 && still < 3; ++i) {
            QTest::qWait(40);
            if (!item) {
                item = venue.find(name);
                still = 0;
                continue;
            }
            const QPointF at = item->mapToScene(QPointF());
            still = at == last ? still + 1 : 0;
            last = at;
        }
        if (!item || still < 3) {
            qWarning() << "not shown:" << name;
            return nullptr;
        }
        return item;
    }

    bool clickWhenShown(const QString &name) {
        QQuickItem *item = waitStill(name);
        if (!item) return false;
        venue.click(item);
        return true;
    }

    // Clicks `button` until `opened` shows, as a person clicks again when a click landed while
    // the popup before was still fading out and took it.
    bool clickToOpen(const QString &button, const QString &opened) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (!clickWhenShown(button)) return false;
            if (waitStill(opened)) return true;
        }
        return false;
    }

    // Replaces the text of a field by `text`, typed key by key.
    bool typeInto(const QString &name, const QString &text) {
        if (!clickWhenShown(name)) return false;
        QQuickItem *field = venue.find(name);
        if (!field || !QTest::qWaitFor([&] { return field->hasActiveFocus(); })) return false;
        QTest::keySequence(venue.window(), QKeySequence::SelectAll);
        QTest::keyClick(venue.window(), Qt::Key_Backspace);
        for (const QChar c : text) QTest::keyClick(venue.window(), c.toLatin1());
        return field->property("text").toString() == text;
    }

    // Opens a page of the shell from the navigation: the sidebar, or the drawer on a handset.
    bool openPage(const QString &titleKey) {
        if (!venue.waitFor(QStringLiteral("homeShell"))) return false;
        if (!venue.find(QStringLiteral("sidebar")) && !clickWhenShown(QStringLiteral("menuButton")))
            return false;
        if (!clickWhenShown(QStringLiteral("nav_") + titleKey)) return false;
        // The handset's drawer takes clicks until it has closed.
        auto *drawer = venue.window()->findChild<QObject *>(QStringLiteral("navigationDrawer"));
        if (drawer && !QTest::qWaitFor([&] { return !drawer->property("visible").toBool(); }))
            return false;
        return venue.waitFor(QStringLiteral("page_") + titleKey) != nullptr;
    }

    // Opens a session the way the floor does, through the launcher singleton; true once its
    // timer shows.
    bool openSession(const QString &id) {
        if (!launcher) {
            QQmlComponent component(&venue.ui->engine());
            component.setData(
                "import QtQuick\nimport Parlorbox.Session\n"
                "QtObject { function open(host, id) {"
                " return SessionLauncher.openSession(host, id) } }",
                QUrl());
            launcher.reset(component.create());
            if (!launcher) qWarning() << component.errorString();
        }
        if (!launcher) return false;
        QVariant shown;
        QMetaObject::invokeMethod(
            launcher.get(), "open", Q_RETURN_ARG(QVariant, shown),
            Q_ARG(QVariant, QVariant::fromValue<QObject *>(venue.window()->contentItem())),
            Q_ARG(QVariant, id));
        return shown.value<QObject *>() && venue.waitFor(QStringLiteral("heroTimer"));
    }

    // Accepts the save dialog `name` of the item `within` once it shows, as it stands (at the
    // file it proposes); that file, or an empty URL when the dialog did not show.
    QUrl acceptSaveDialog(const QString &within, const QString &name) {
        QQuickItem *owner = venue.find(within);
        auto *dialog = owner ? owner->findChild<QObject *>(name) : nullptr;
        if (!dialog || !QTest::qWaitFor([&] { return dialog->property("visible").toBool(); }))
            return {};
        const QUrl file = dialog->property("selectedFile").toUrl();
        QMetaObject::invokeMethod(dialog, "accept");
        return file;
    }

    // Waits until no toast is on screen, so that it covers nothing that is clicked next.
    bool toastGone() {
        return QTest::qWaitFor([&] { return !venue.find(QStringLiteral("toast")); }, 8000);
    }
};
