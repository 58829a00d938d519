#pragma once

#include "providers/app_state.h"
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
    Q_PROPERTY(AppState *state MEMBER m_state REQUIRED)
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
    void componentComplete() override;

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
    DatabaseStartup *startup() const;

    AppState *m_state = nullptr;
    BackupListModel m_backups;
};
