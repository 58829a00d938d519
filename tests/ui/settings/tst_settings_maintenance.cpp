#include "ui_driver.h"
#include "ui_fixture.h"

#include "database_gates.h"

#include "providers/maintenance_config.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// No admin PIN: whoever is at the counter has the admin's rights, settings included.
void unlockedAtStart(SettingsStore &s) {
    s.setBool(QStringLiteral("start_locked"), false);
}

// The real root with the settings overlay open on the database maintenance group.
struct Maintenance {
    // Declared before the driver, which is initialised with a reference to it; members are built
    // in declaration order.
    UiVenue venue;
    UiDriver drive{venue};

    explicit Maintenance(int width = 1280, int height = 800)
        : venue(unlockedAtStart, width, height) {
        // The backups folder is the run's application-data folder: every case starts empty.
        QDir(backupsDir()).removeRecursively();
    }
    ~Maintenance() { QDir(backupsDir()).removeRecursively(); }

    QString backupsDir() { return venue.repo().backupsDir(); }
    QStringList backupFiles() {
        return QDir(backupsDir()).entryList({QStringLiteral("*.sqlite")}, QDir::Files);
    }

    // Returns false at the first step that doesn't show up, so the caller's QVERIFY stops the
    // case. Both layouts end by waiting for the status line to be still, so later clicks don't
    // chase a moving group.
    bool open() {
        if (!venue.waitFor(QStringLiteral("homeShell"))) return false;
        // Without a sidebar on screen, the settings entry is reached by opening the menu first.
        if (!venue.find(QStringLiteral("sidebar")) &&
            !drive.clickWhenShown(QStringLiteral("menuButton")))
            return false;
        if (!drive.clickWhenShown(QStringLiteral("nav_navSettings"))) return false;
        if (!venue.waitFor(QStringLiteral("settingsBody"))) return false;
        // The general group's entry exists in the wide layout only, so its absence after this wait
        // selects the tab strip below.
        if (venue.waitFor(QStringLiteral("settingsGroup_general"), 1000)) {
            return drive.clickWhenShown(QStringLiteral("settingsGroup_maintenance")) &&
                   drive.waitStill(QStringLiteral("maintStatus"));
        }
        // A narrow overlay has a strip of tabs instead, swiped to the group's tab first.
        QQuickItem *tab = drive.waitStill(QStringLiteral("settingsTab_maintenance"));
        if (!tab) return false;
        // The tab lies in the content item of a flickable strip, hence two parents up. Its x is
        // then in content coordinates and can serve directly as the contentX that brings it to the
        // left edge.
        QQuickItem *strip = tab->parentItem()->parentItem();
        strip->setProperty("contentX", tab->x());
        return drive.clickWhenShown(QStringLiteral("settingsTab_maintenance")) &&
               drive.waitStill(QStringLiteral("maintStatus"));
    }

    // A missing label gives an empty string, so a comparison fails with a readable message instead
    // of dereferencing null.
    QString dropdownText(const QString &name) {
        QQuickItem *label = UiVenue::findIn(venue.find(name), QStringLiteral("miniDropdownLabel"));
        return label ? label->property("text").toString() : QString();
    }

    // The message of the toast on screen, once one shows.
    QString toast() {
        QQuickItem *message = venue.waitFor(QStringLiteral("toastMessage"));
        return message ? message->property("text").toString() : QString();
    }

    bool clickInRow(int row, const QString &name) {
        QQuickItem *found = nullptr;
        const QString rowName = QStringLiteral("maintBackupRow_%1").arg(row);
        // The row is looked up again on each poll, because it may not exist yet. The search stays
        // inside the row, since the buttons carry the same name in every row.
        if (!QTest::qWaitFor(
                [&] { return (found = UiVenue::findIn(venue.find(rowName), name)) != nullptr; }))
            return false;
        reveal(found);
        venue.click(found);
        return true;
    }

    // Scrolls the group's body, as a person would, until the item is in view.
    void reveal(QQuickItem *item) {
        QQuickItem *body = venue.find(QStringLiteral("settingsBody"));
        // Mapped to the body itself, so the current scroll position is already included. With a
        // body 600 high and the item's bottom edge at 650, the overflow is 50 and contentY grows
        // by 66, which leaves a 16 pixel margin. An item above the view is not scrolled to.
        const QPointF at = item->mapToItem(body, QPointF(0, item->height()));
        const qreal overflow = at.y() - body->height();
        if (overflow > 0) {
            body->setProperty("contentY", body->property("contentY").toReal() + overflow + 16);
            QCoreApplication::processEvents();
        }
    }

    // Presses "Back up now" and waits for its row; the clock moves on, so that the next
    // backup gets a name of its own.
    bool backUp() {
        // Rows count from 0, so the number of files before the backup is also the index of the row
        // to wait for: with none yet, that is row 0.
        const int before = int(backupFiles().size());
        if (!drive.clickWhenShown(QStringLiteral("maintJob_backupNow"))) return false;
        if (toast() != u"Backup created") return false;
        // Waits the toast out, so that the caller's next toast() can't read this message again.
        if (!drive.toastGone()) return false;
        venue.clock.advance(1);
        return backupFiles().size() == before + 1 &&
               venue.waitFor(QStringLiteral("maintBackupRow_%1").arg(before));
    }
};

}  // namespace

class TstSettingsMaintenance : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void scheduleBackupAndDelete();
    void jobButtonsWaitWhileBusy();
    void cancellingTheRestoreQuestionChangesNothing();
    void restoreEndsInARestartThatCannotBeDismissed_data();
    void restoreEndsInARestartThatCannotBeDismissed();
    void backupDeletedBehindTheGroupsBack();
    void olderBackupIsMarkedAndAChangedOneRefused();
    void jobsThatHoldTheDatabaseSaySo_data();
    void jobsThatHoldTheDatabaseSaySo();
    void secondFolderChosenInItsDialog();
};

void TstSettingsMaintenance::scheduleBackupAndDelete() {
    Maintenance m;
    QVERIFY(m.open());
    QCOMPARE(m.drive.text(QStringLiteral("maintStatus")).section(u"  ·  "_qs, 0, 0),
             QStringLiteral("0 backups"));
    QVERIFY(m.venue.find(QStringLiteral("maintNoBackups")));
    QVERIFY(!m.venue.find(QStringLiteral("maintBackupList")));

    // A new venue's schedule: automatic backups on, daily; maintenance off; 10 backups, 90
    // days.
    QCOMPARE(m.venue.find(QStringLiteral("maintAutoBackup"))->property("checked"), true);
    QCOMPARE(m.venue.find(QStringLiteral("maintAutoRun"))->property("checked"), false);
    QCOMPARE(m.dropdownText(QStringLiteral("maintFrequency")), QStringLiteral("Daily"));
    QCOMPARE(m.dropdownText(QStringLiteral("maintRetention")), QStringLiteral("10"));
    QCOMPARE(m.dropdownText(QStringLiteral("maintLogsRetention")), QStringLiteral("90"));

    QVERIFY(m.drive.clickWhenShown(QStringLiteral("maintFrequency")));
    QVERIFY(m.drive.clickWhenShown(QStringLiteral("miniDropdownEntry2")));
    QTRY_COMPARE(m.venue.state->maintenanceConfigProvider()->value().frequency,
                 QStringLiteral("monthly"));
    QCOMPARE(MaintenanceConfig::read(*m.venue.store).frequency, QStringLiteral("monthly"));
    QTRY_COMPARE(m.dropdownText(QStringLiteral("maintFrequency")), QStringLiteral("Monthly"));
    // The owner can turn it off, and it stays off.
    QVERIFY(m.drive.clickWhenShown(QStringLiteral("maintAutoBackup")));
    QTRY_VERIFY(!m.venue.state->maintenanceConfigProvider()->value().autoBackup);
    QCOMPARE(MaintenanceConfig::read(*m.venue.store).autoBackup, false);

    QVERIFY(m.backUp());
    QTRY_COMPARE(m.drive.text(QStringLiteral("maintStatus")).section(u"  ·  "_qs, 0, 0),
                 QStringLiteral("1 backup"));
    QVERIFY(!m.venue.find(QStringLiteral("maintNoBackups")));
    QCOMPARE(m.venue.find(QStringLiteral("maintBackupList"))->height(), 58.0);

    QVERIFY(m.clickInRow(0, QStringLiteral("maintDeleteButton")));
    QCOMPARE(m.toast(), QStringLiteral("Backup deleted"));
    QVERIFY(m.venue.waitFor(QStringLiteral("maintNoBackups")));
    QVERIFY(m.backupFiles().isEmpty());
}

void TstSettingsMaintenance::jobButtonsWaitWhileBusy() {
    Maintenance m;
    QVERIFY(m.open());
    const QStringList jobs{QStringLiteral("backupNow"), QStringLiteral("runAll"),
                           QStringLiteral("integrity"), QStringLiteral("vacuum"),
                           QStringLiteral("optimize"),  QStringLiteral("cleanupLogs")};
    // Counts instead of returning a bool, so a partly disabled group shows up as a number between
    // 0 and 6.
    const auto enabledJobs = [&] {
        int enabled = 0;
        for (const QString &job : jobs)
            enabled += m.venue.find(QStringLiteral("maintJob_") + job)->isEnabled() ? 1 : 0;
        return enabled;
    };
    QCOMPARE(enabledJobs(), 6);
    {
        // The gate lives to the end of this block, and the checks inside rely on the backup being
        // unfinished until then. The toast is therefore awaited only after the block.
        DatabaseGate gate(m.venue.state->database());
        QVERIFY(m.drive.clickWhenShown(QStringLiteral("maintJob_backupNow")));
        QCOMPARE(enabledJobs(), 0);
        // A second press on the disabled button starts nothing either.
        m.venue.click(m.venue.find(QStringLiteral("maintJob_backupNow")));
    }
    QCOMPARE(m.toast(), QStringLiteral("Backup created"));
    QTRY_COMPARE(enabledJobs(), 6);
    // A single file shows that the second press was not queued for later either.
    QCOMPARE(m.backupFiles().size(), 1);
}

void TstSettingsMaintenance::cancellingTheRestoreQuestionChangesNothing() {
    Maintenance m;
    QVERIFY(m.open());
    QVERIFY(m.backUp());
    const QStringList files = m.backupFiles();

    QVERIFY(m.clickInRow(0, QStringLiteral("maintRestoreButton")));
    QVERIFY(m.drive.waitStill(QStringLiteral("maintRestoreQuestion")));
    // Which backup: the date and time it was taken.
    QCOMPARE(m.drive.text(QStringLiteral("maintRestoreQuestion")),
             QStringLiteral("All current data will be replaced with the backup of ") +
                 QChar(0x2066) + QStringLiteral("07.03.2026 12:00") + QChar(0x2069) +
                 QStringLiteral(". The current file is kept under another name, so the restore "
                                "can be undone."));
    QVERIFY(m.drive.clickWhenShown(QStringLiteral("maintRestoreCancel")));
    QTRY_VERIFY(!m.venue.find(QStringLiteral("maintRestoreQuestion")));

    QVERIFY(!m.venue.find(QStringLiteral("maintRestartBody")));
    QCOMPARE(m.backupFiles(), files);
    QVERIFY(m.venue.find(QStringLiteral("maintBackupRow_0")));
    // The live database is still in use.
    await(m.venue.repo().createMember(QStringLiteral("Ada"), 0));
    QCOMPARE(m.venue.count("SELECT COUNT(*) FROM members"), 1);
}

void TstSettingsMaintenance::restoreEndsInARestartThatCannotBeDismissed_data() {
    // The width decides which of the two layouts open() has to go through.
    QTest::addColumn<int>("width");
    QTest::newRow("desktop") << 1280;
    QTest::newRow("handset") << 400;
}

void TstSettingsMaintenance::restoreEndsInARestartThatCannotBeDismissed() {
    QFETCH(int, width);
    Maintenance m(width);
    QVERIFY(m.open());
    QVERIFY(m.backUp());
    const QString kept =
        m.venue.repo().database().path() + QStringLiteral(".before-restore-") +
        QLocale::c().toString(m.venue.clock.now(), QStringLiteral("yyyyMMdd_HHmmss"));

    QVERIFY(m.clickInRow(0, QStringLiteral("maintRestoreButton")));
    QVERIFY(m.drive.clickWhenShown(QStringLiteral("maintRestoreConfirm")));
    QQuickItem *dialog = m.drive.waitStill(QStringLiteral("maintRestartBody"));
    QVERIFY(dialog);
    QCOMPARE(m.drive.text(QStringLiteral("maintRestartBody")),
             QStringLiteral("Backup restored. Parlorbox starts again so that the change takes "
                            "effect."));
    QVERIFY(dialog->width() <= width - 48);
    // Where what was there went, and that the restored balances follow from their ledger.
    QCOMPARE(m.drive.text(QStringLiteral("maintRestoreNotes")).split(u'\n'),
             (QStringList{QStringLiteral("The data it replaced is kept as ") + QChar(0x2066) +
                              kept + QChar(0x2069) + u'.',
                          QStringLiteral("Wallet balances checked: each member's balance equals "
                                         "their initial balance plus their transactions.")}));
    QVERIFY(QFileInfo(kept).isFile());
    QQuickItem *notes = m.venue.find(QStringLiteral("maintRestoreNotes"));
    QVERIFY(notes->mapToItem(nullptr, QPointF(notes->width(), 0)).x() <= width);

    QTest::keyClick(m.venue.window(), Qt::Key_Escape);
    QTest::mouseClick(m.venue.window(), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    QTest::qWait(300);
    QVERIFY(m.venue.find(QStringLiteral("maintRestartBody")));
    QVERIFY(m.venue.find(QStringLiteral("settingsBody")));

    // The engine hands Qt.exit on to the application; here the test takes it instead. The
    // end of the run starts the next one when a restart was asked for (tests/util/tst_restart).
    QQmlApplicationEngine &engine = m.venue.ui->engine();
    QVERIFY(QObject::disconnect(&engine, &QQmlEngine::exit, qApp, nullptr));
    QSignalSpy exited(&engine, &QQmlEngine::exit);
    QVERIFY(!m.venue.state->restartProvider()->requested());
    QCOMPARE(m.drive.text(QStringLiteral("maintRestartNow")), QStringLiteral("Restart now"));
    QVERIFY(m.drive.clickWhenShown(QStringLiteral("maintRestartNow")));
    QTRY_COMPARE(exited.count(), 1);
    QCOMPARE(exited.front().front().toInt(), 0);
    QVERIFY(m.venue.state->restartProvider()->requested());
}

void TstSettingsMaintenance::backupDeletedBehindTheGroupsBack() {
    Maintenance m;
    QVERIFY(m.open());
    QVERIFY(m.backUp());
    // Removed directly on disk, so the group still shows the row and the restore can be asked for
    // and confirmed.
    QVERIFY(QFile::remove(QDir(m.backupsDir()).filePath(m.backupFiles().front())));

    QVERIFY(m.clickInRow(0, QStringLiteral("maintRestoreButton")));
    QVERIFY(m.drive.clickWhenShown(QStringLiteral("maintRestoreConfirm")));

    QCOMPARE(m.toast(), QStringLiteral("Backup not found. The list has been refreshed."));
    QVERIFY(m.venue.waitFor(QStringLiteral("maintNoBackups")));
    QVERIFY(!m.venue.find(QStringLiteral("maintRestartBody")));
    // The failed restore must leave the database open and writable, so a new member can still be
    // stored and counted.
    await(m.venue.repo().createMember(QStringLiteral("Ada"), 0));
    QCOMPARE(m.venue.count("SELECT COUNT(*) FROM members"), 1);
}

void TstSettingsMaintenance::olderBackupIsMarkedAndAChangedOneRefused() {
    Maintenance m;
    QVERIFY(m.open());
    QVERIFY(m.backUp());
    // As an older release left it: no checksum beside it.
    const QString older = QDir(m.backupsDir()).filePath(m.backupFiles().front());
    QVERIFY(QFile::remove(older + QStringLiteral(".sha256")));
    QVERIFY(m.backUp());
    QTRY_VERIFY(m.venue.find(QStringLiteral("maintBackupRow_1")));
    QVERIFY(!UiVenue::findIn(m.venue.find(QStringLiteral("maintBackupRow_0")),
                             QStringLiteral("maintBackupUnchecked")));
    QQuickItem *unchecked = UiVenue::findIn(m.venue.find(QStringLiteral("maintBackupRow_1")),
                                            QStringLiteral("maintBackupUnchecked"));
    QVERIFY(unchecked);
    QCOMPARE(unchecked->property("text").toString(), QStringLiteral("No checksum"));

    // The newer one changed since it was made.
    {
        QFile newer(QDir(m.backupsDir()).filePath(m.backupFiles().back()));
        QVERIFY(newer.open(QIODevice::Append));
        QCOMPARE(newer.write("x"), 1);
    }
    QVERIFY(m.clickInRow(0, QStringLiteral("maintRestoreButton")));
    QVERIFY(m.drive.clickWhenShown(QStringLiteral("maintRestoreConfirm")));

    QVERIFY(m.drive.waitStill(QStringLiteral("maintRefusedMessage")));
    QCOMPARE(m.drive.text(QStringLiteral("maintRefusedMessage")),
             QStringLiteral("This backup no longer matches the checksum saved when it was made: "
                            "it has been changed or damaged since. Nothing was restored."));
    QObject *dialog =
        m.venue.window()->contentItem()->findChild<QObject *>(QStringLiteral("maintRefusedDialog"));
    QVERIFY(dialog);
    QCOMPARE(dialog->property("title").toString(), QStringLiteral("Backup not restored"));
    QVERIFY(!m.venue.find(QStringLiteral("maintRestartBody")));
    QVERIFY(!m.venue.find(QStringLiteral("maintHoldingNote")));
    QTest::keyClick(m.venue.window(), Qt::Key_Escape);
    QTRY_VERIFY(!m.venue.find(QStringLiteral("maintRefusedMessage")));
    // The counter goes on with its own data.
    await(m.venue.repo().createMember(QStringLiteral("Ada"), 0));
    QCOMPARE(m.venue.count("SELECT COUNT(*) FROM members"), 1);
    QCOMPARE(QDir(QFileInfo(m.venue.repo().database().path()).absolutePath())
                 .entryList({QStringLiteral("*.before-restore-*")}, QDir::Files),
             QStringList());
}

void TstSettingsMaintenance::jobsThatHoldTheDatabaseSaySo_data() {
    QTest::addColumn<QString>("job");
    QTest::addColumn<QString>("note");  // empty: the counter goes on, nothing to say
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    const QString compacting =
        QStringLiteral("Compacting the database. Sales and checkouts wait until it is done.");
    QTest::newRow("compact") << "vacuum" << compacting << 1280 << 800;
    // The jobs end below the window's bottom there.
    QTest::newRow("compact, short handset") << "vacuum" << compacting << 400 << 600;
    QTest::newRow("run maintenance") << "runAll" << compacting << 1280 << 800;
    QTest::newRow("restore")
        << "restore"
        << QStringLiteral("Restoring the backup. Sales and checkouts wait until it is done.")
        << 1280 << 800;
    // The copy reads on a connection of its own while the counter writes.
    QTest::newRow("back up") << "backupNow" << QString() << 1280 << 800;
}

void TstSettingsMaintenance::jobsThatHoldTheDatabaseSaySo() {
    QFETCH(QString, job);
    QFETCH(QString, note);
    QFETCH(int, width);
    QFETCH(int, height);
    Maintenance m(width, height);
    QVERIFY(m.open());
    if (job == u"restore") QVERIFY(m.backUp());
    // Found only while it shows.
    QVERIFY(!m.venue.find(QStringLiteral("maintHoldingNote")));
    {
        // A long history: the job is still under way while the screen is looked at.
        DatabaseGate gate(m.venue.state->database());
        if (job == u"restore") {
            QVERIFY(m.clickInRow(0, QStringLiteral("maintRestoreButton")));
            QVERIFY(m.drive.clickWhenShown(QStringLiteral("maintRestoreConfirm")));
            QTRY_VERIFY(!m.venue.find(QStringLiteral("maintRestoreQuestion")));
        } else {
            const QString button = QStringLiteral("maintJob_") + job;
            QVERIFY(m.drive.clickWhenShown(button));
            // As a person on a short window scrolls: just far enough to press the button.
            QQuickItem *body = m.venue.find(QStringLiteral("settingsBody"));
            QQuickItem *pressed = m.venue.find(button);
            const qreal below =
                pressed->mapToItem(body, QPointF(0, pressed->height())).y() - body->height();
            body->setProperty("contentY", body->property("contentY").toReal() + below);
        }
        if (note.isEmpty()) {
            QTest::qWait(100);
            QVERIFY(!m.venue.find(QStringLiteral("maintHoldingNote")));
        } else {
            // Placed by its column, and the body scrolled if it would show it.
            QQuickItem *shown = m.drive.waitStill(QStringLiteral("maintHoldingNote"));
            QVERIFY(shown);
            QTest::qWait(200);
            // Whoever pressed the button sees it without scrolling, on a handset too.
            QQuickItem *body = m.venue.find(QStringLiteral("settingsBody"));
            QVERIFY(shown->mapToItem(body, QPointF(0, shown->height())).y() <= body->height());
            QCOMPARE(m.drive.text(QStringLiteral("maintHoldingText")), note);
            // The whole text within the group's width, wrapped rather than cut.
            QQuickItem *text = m.venue.find(QStringLiteral("maintHoldingText"));
            QVERIFY(!text->property("truncated").toBool());
            QVERIFY(text->mapToItem(nullptr, QPointF(text->width(), 0)).x() <= width);
        }
    }
    if (job == u"restore") {
        QVERIFY(m.drive.waitStill(QStringLiteral("maintRestartBody")));
    } else {
        QCOMPARE(m.toast(),
                 job == u"backupNow" ? QStringLiteral("Backup created") : QStringLiteral("Done"));
    }
    QTRY_VERIFY(!m.venue.find(QStringLiteral("maintHoldingNote")));
}

void TstSettingsMaintenance::secondFolderChosenInItsDialog() {
    Maintenance m;
    QVERIFY(m.open());
    QVERIFY(m.backUp());
    QCOMPARE(UiVenue::findIn(m.venue.find(QStringLiteral("maintCopyRow")),
                             QStringLiteral("settingsRowTitle"))
                 ->property("text")
                 .toString(),
             QStringLiteral("None: backups are kept on this computer only"));
    QVERIFY(!m.venue.find(QStringLiteral("maintCopyStop")));
    QTemporaryDir stick;

    QQuickItem *choose = m.drive.waitStill(QStringLiteral("maintCopyChoose"));
    QVERIFY(choose);
    m.reveal(choose);
    m.venue.click(choose);
    QObject *dialog =
        m.venue.window()->findChild<QObject *>(QStringLiteral("maintCopyFolderDialog"));
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->property("visible").toBool());
    // What the person picks in it.
    dialog->setProperty("currentFolder", QUrl::fromLocalFile(stick.path()));
    dialog->setProperty("selectedFolder", QUrl::fromLocalFile(stick.path()));
    QVERIFY(QMetaObject::invokeMethod(dialog, "accept"));
    QTRY_VERIFY(!dialog->property("visible").toBool());

    // The newest backup went there at once and was read back.
    const QString name = m.backupFiles().front();
    QTRY_VERIFY(QFileInfo(QDir(stick.path()).filePath(name)).isFile());
    QQuickItem *row = m.venue.find(QStringLiteral("maintCopyRow"));
    QTRY_COMPARE(UiVenue::findIn(row, QStringLiteral("settingsRowTitle"))->property("text"),
                 QVariant(stick.path()));
    QTRY_COMPARE(
        UiVenue::findIn(row, QStringLiteral("settingsRowSubtitle"))->property("text").toString(),
        QStringLiteral("Last verified copy: ") + QChar(0x2068) + name + QChar(0x2069) +
            QStringLiteral(" · ") + QChar(0x2066) + QStringLiteral("07.03.2026 12:00") +
            QChar(0x2069));
    QVERIFY(!m.venue.find(QStringLiteral("maintCopyWarning")));

    // The stick is pulled out: the next backup is made here all the same, and the group says
    // at its top where the copy did not go.
    const QString folder = stick.path();
    QVERIFY(stick.remove());
    QVERIFY(m.backUp());
    QQuickItem *warning = m.venue.waitFor(QStringLiteral("maintCopyWarningText"));
    QVERIFY(warning);
    QCOMPARE(warning->property("text").toString(),
             QStringLiteral("The second backup folder ") + QChar(0x2066) + folder + QChar(0x2069) +
                 QStringLiteral(" cannot be found (a USB stick unplugged, a network share not "
                                "connected): backups are kept on this computer only."));
    QCOMPARE(m.backupFiles().size(), 2);

    // Stopped: backups stay here only, and nothing warns of the folder any more.
    QQuickItem *stop = m.drive.waitStill(QStringLiteral("maintCopyStop"));
    QVERIFY(stop);
    m.reveal(stop);
    m.venue.click(stop);
    QTRY_VERIFY(!m.venue.find(QStringLiteral("maintCopyWarning")));
    QCOMPARE(m.venue.state->backupCopyProvider()->folder(), QString());
}

// The Q_OBJECT class is defined in a source file, not a header, so its moc output has to be
// included after it.
QTEST_MAIN(TstSettingsMaintenance)
#include "tst_settings_maintenance.moc"
