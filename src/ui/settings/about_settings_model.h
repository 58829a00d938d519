#pragma once

#include "providers/app_state.h"

#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class UpdateService;

// The about group: the version, the manual update check, and who makes the product (fixed
// when the application is built).
class AboutSettingsModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(AppState *state MEMBER m_state REQUIRED)
    // Whether the group is on screen; a check that ends while it is not says nothing.
    Q_PROPERTY(bool shown MEMBER m_shown NOTIFY shownChanged)

    // The version text, "…" while it is not known.
    Q_PROPERTY(QString version READ version NOTIFY versionChanged)
    Q_PROPERTY(QString company READ company CONSTANT)
    Q_PROPERTY(QString websiteHost READ websiteHost CONSTANT)
    Q_PROPERTY(QString supportEmail READ supportEmail CONSTANT)
public:
    explicit AboutSettingsModel(QObject *parent = nullptr) : QObject(parent) {}
    // For tests: `service` answers the checks.
    AboutSettingsModel(AppState &state, UpdateService &service, QObject *parent = nullptr);

    void classBegin() override {}
    // QML read the version before the state was handed in.
    void componentComplete() override { emit versionChanged(); }

    static QString company();
    static QUrl website();
    static QString supportEmail();
    // The host name of a web address, for showing it.
    static QString hostOf(const QUrl &url);
    // The address that opens a new mail to `email`.
    static QUrl mailTo(const QString &email);

    QString version() const;
    QString websiteHost() const { return hostOf(website()); }

    // Answers the checks with `service` instead of the run's own (tests point it at a local
    // server).
    void useUpdateService(UpdateService *service) { m_service = service; }

    // Asks the download server for a newer release: a found one is announced again by the
    // banner and its download opened; none is said by a toast.
    Q_INVOKABLE void checkForUpdates();
    Q_INVOKABLE void openWebsite() const;
    Q_INVOKABLE void openSupport() const;

signals:
    void shownChanged();
    void versionChanged();
    void toastRequested(const QString &message, const QString &icon);

private:
    UpdateService &service() const;

    AppState *m_state = nullptr;
    QPointer<UpdateService> m_service;
    bool m_shown = true;
};
