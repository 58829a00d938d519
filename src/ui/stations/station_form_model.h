#pragma once

#include "data/app_repository.h"
#include "data/records.h"
#include "providers/models/stations_model.h"
#include "providers/settings.h"

#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <optional>

// The station form: a new station (no `stationId`) or an existing one, its fields, their
// checks and the save or delete that follows.
class StationFormModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(AppRepository *repository MEMBER m_repository REQUIRED)
    // Where an edited station comes from.
    Q_PROPERTY(StationsModel *stations MEMBER m_stations REQUIRED)
    // The rate a new station starts with.
    Q_PROPERTY(RealSetting *defaultRate MEMBER m_defaultRate REQUIRED)
    // The station being edited; empty for a new one.
    Q_PROPERTY(QString stationId MEMBER m_stationId)

    Q_PROPERTY(bool editing READ editing NOTIFY loaded)
    Q_PROPERTY(QString title READ title NOTIFY loaded)
    Q_PROPERTY(QString currencySymbol READ currencySymbol NOTIFY loaded)
    // [{value, label}]: the five kinds in kind order.
    Q_PROPERTY(QVariantList kindEntries READ kindEntries NOTIFY loaded)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY fieldsChanged)
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY fieldsChanged)
    Q_PROPERTY(QString rateText READ rateText WRITE setRateText NOTIFY fieldsChanged)
    // The messages under the fields, empty while valid (set by save()).
    Q_PROPERTY(QString nameError READ nameError NOTIFY errorsChanged)
    Q_PROPERTY(QString rateError READ rateError NOTIFY errorsChanged)
    // Why the last save or delete failed (a full disk …); empty once another is tried.
    Q_PROPERTY(QString failureText READ failureText NOTIFY errorsChanged)
    // The station's name for the delete confirmation.
    Q_PROPERTY(QString deleteQuestion READ deleteQuestion NOTIFY loaded)
public:
    explicit StationFormModel(QObject *parent = nullptr) : QObject(parent) {}

    void classBegin() override {}
    void componentComplete() override { start(); }

    bool editing() const { return m_existing.has_value(); }
    QString title() const;
    QString currencySymbol() const;
    QVariantList kindEntries() const;
    const QString &name() const { return m_name; }
    void setName(const QString &value);
    const QString &kind() const { return m_kind; }
    void setKind(const QString &value);
    const QString &rateText() const { return m_rateText; }
    void setRateText(const QString &value);
    const QString &nameError() const { return m_nameError; }
    const QString &rateError() const { return m_rateError; }
    const QString &failureText() const { return m_failureText; }
    QString deleteQuestion() const;

    // Checks the fields and shows their messages; when all are valid, creates or updates the
    // station and says `saved` once it is written. False when a field is invalid.
    Q_INVOKABLE bool save();
    // Deletes the station being edited (and with it its sessions); says `deleted` once done.
    Q_INVOKABLE void deleteStation();

signals:
    void loaded();
    void fieldsChanged();
    void errorsChanged();
    void saved();
    void deleted();

private:
    void start();
    void fillFromStation();

    AppRepository *m_repository = nullptr;
    StationsModel *m_stations = nullptr;
    RealSetting *m_defaultRate = nullptr;
    QString m_stationId;
    std::optional<Station> m_existing;
    QString m_name;
    QString m_kind = QStringLiteral("playstation");
    QString m_rateText;
    QString m_nameError;
    QString m_rateError;
    QString m_failureText;
    bool m_busy = false;
};
