#pragma once

#include "l10n/language_manager.h"
#include "providers/database_startup.h"
#include "ui/settings/backup_list_model.h"

#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

// The start-up screen while the database is not ready: the steps of preparing an upgraded
// file, or what is wrong with the file, where it is, and the backups that can replace it.
class StartupScreenModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // The opening of the database, which this screen shows until it is ready.
    Q_PROPERTY(DatabaseStartup *startup MEMBER m_startup REQUIRED)
    // The texts follow it.
    Q_PROPERTY(LanguageManager *language MEMBER m_language REQUIRED)
    Q_PROPERTY(bool preparing READ preparing NOTIFY changed)
    Q_PROPERTY(bool problem READ problem NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    // What is wrong with the file, or what preparing does.
    Q_PROPERTY(QString body READ body NOTIFY changed)
    // "File: <path>"
    Q_PROPERTY(QString fileText READ fileText NOTIFY changed)
    // "Step 2 of 5" while preparing.
    Q_PROPERTY(QString stepText READ stepText NOTIFY changed)
    // The share of the steps done, 0 to 1.
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    // That the file was left as it was, and what a restore does with it; for a missing file,
    // where it may be instead.
    Q_PROPERTY(QString note READ note NOTIFY changed)
    Q_PROPERTY(bool canStartEmpty READ canStartEmpty NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString restoreError READ restoreError NOTIFY changed)
    Q_PROPERTY(BackupListModel *backups READ backups CONSTANT)
public:
    explicit StartupScreenModel(QObject *parent = nullptr) : QObject(parent) {}

    void classBegin() override {}
    void componentComplete() override { start(); }
    // Follows the opening, once the inputs are set.
    void start();

    bool preparing() const;
    bool problem() const;
    QString title() const;
    QString body() const;
    QString fileText() const;
    QString stepText() const;
    double progress() const;
    QString note() const;
    bool canStartEmpty() const;
    bool busy() const;
    QString restoreError() const;
    BackupListModel *backups() { return &m_backups; }

    Q_INVOKABLE void restore(const QString &name);
    Q_INVOKABLE void startEmpty();
    // Ends the run without touching the file (exit status 1: the counter could not start).
    Q_INVOKABLE static void quit();

signals:
    void changed();

private:
    DatabaseStartup *m_startup = nullptr;
    LanguageManager *m_language = nullptr;
    BackupListModel m_backups;
};
