#pragma once

#include "cloud/app_version.h"
#include "cloud/update_check.h"
#include "cloud/update_dismissed.h"
#include "cloud/update_service.h"

#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QUrl>

// The about group: the version, the manual update check, and who makes the product (fixed
// when the application is built).
class AboutSettingsModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(AppVersion *appVersion MEMBER m_appVersion REQUIRED)
    // Answers the manual check; a release it finds is checked again for the banner, whose
    // dismissal it lifts.
    Q_PROPERTY(UpdateService *updateService MEMBER m_updateService REQUIRED)
    Q_PROPERTY(UpdateCheck *updateCheck MEMBER m_updateCheck REQUIRED)
    Q_PROPERTY(UpdateDismissed *updateDismissed MEMBER m_updateDismissed REQUIRED)
    // Whether the group is on screen; a check that ends while it is not says nothing.
    Q_PROPERTY(bool shown MEMBER m_shown NOTIFY shownChanged)

    // The version text, "…" while it is not known.
    Q_PROPERTY(QString version READ version NOTIFY versionChanged)
    Q_PROPERTY(QString company READ company CONSTANT)
    Q_PROPERTY(QString websiteHost READ websiteHost CONSTANT)
    Q_PROPERTY(QString supportEmail READ supportEmail CONSTANT)
public:
    explicit AboutSettingsModel(QObject *parent = nullptr) : QObject(parent) {}

    void classBegin() override {}
    // QML read the version before the inputs were handed in.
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

    // Answers the checks with `service` instead of the one handed in (tests point it at a
    // local server).
    void useUpdateService(UpdateService *service) { m_updateService = service; }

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
    AppVersion *m_appVersion = nullptr;
    UpdateService *m_updateService = nullptr;
    UpdateCheck *m_updateCheck = nullptr;
    UpdateDismissed *m_updateDismissed = nullptr;
    bool m_shown = true;
};
