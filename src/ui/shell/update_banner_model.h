#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

class AppState;

// The strip under the top panel announcing a newer release. Making the model starts the
// run's update check (once per run; the result is kept).
class UpdateBannerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    // "Version 2.0.0+5 is available."
    Q_PROPERTY(QString text READ text NOTIFY changed)
    // An optional release can be put off for the run; a mandatory one cannot.
    Q_PROPERTY(bool canPutOff READ canPutOff NOTIFY changed)
public:
    explicit UpdateBannerModel(QObject *parent = nullptr);

    bool shown() const;
    QString text() const;
    bool canPutOff() const;

    Q_INVOKABLE void later();
    // Opens the release's download address in the browser.
    Q_INVOKABLE void download();

signals:
    void changed();

private:
    AppState &m_state;
};
