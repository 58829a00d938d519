#pragma once

#include "cloud/update_check.h"
#include "cloud/update_dismissed.h"
#include "l10n/language_manager.h"

#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

// The strip under the top panel announcing a newer release. The check it is handed runs
// once per run; its result is kept.
class UpdateBannerModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(UpdateCheck *check MEMBER m_check REQUIRED)
    Q_PROPERTY(UpdateDismissed *dismissed MEMBER m_dismissed REQUIRED)
    Q_PROPERTY(LanguageManager *language MEMBER m_language REQUIRED)

    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    // "Version 2.0.0+5 is available."
    Q_PROPERTY(QString text READ text NOTIFY changed)
    // An optional release can be put off for the run; a mandatory one cannot.
    Q_PROPERTY(bool canPutOff READ canPutOff NOTIFY changed)
public:
    explicit UpdateBannerModel(QObject *parent = nullptr) : QObject(parent) {}

    void classBegin() override {}
    void componentComplete() override;

    bool shown() const;
    QString text() const;
    bool canPutOff() const;

    Q_INVOKABLE void later();
    // Opens the release's download address in the browser.
    Q_INVOKABLE void download();

signals:
    void changed();

private:
    UpdateCheck *m_check = nullptr;
    UpdateDismissed *m_dismissed = nullptr;
    LanguageManager *m_language = nullptr;
};
