#pragma once

#include "data/app_repository.h"
#include "data/records.h"
#include "providers/models/campaigns_model.h"
#include "providers/venue_clock.h"
#include "ui/common/field_check.h"

#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>
#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>

#include <optional>

// The campaign form: a new campaign (no `campaignId`) or an existing one, its fields and
// their checks, the end date and what the date picker offers for it, and the save.
// Days cross to QML as "yyyy-MM-dd" texts, which no time zone can shift.
class CampaignFormModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(AppRepository *repository MEMBER m_repository REQUIRED)
    // Where an edited campaign comes from.
    Q_PROPERTY(CampaignsModel *campaigns MEMBER m_campaigns REQUIRED)
    // Today, for the date picker.
    Q_PROPERTY(VenueClock *clock MEMBER m_clock REQUIRED)
    // The campaign being edited; empty for a new one.
    Q_PROPERTY(QString campaignId MEMBER m_campaignId)

    Q_PROPERTY(bool editing READ editing NOTIFY loaded)
    Q_PROPERTY(QString title READ title NOTIFY loaded)
    Q_PROPERTY(QString currencySymbol READ currencySymbol NOTIFY loaded)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY fieldsChanged)
    Q_PROPERTY(QString payText READ payText WRITE setPayText NOTIFY fieldsChanged)
    Q_PROPERTY(QString bonusText READ bonusText WRITE setBonusText NOTIFY fieldsChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY fieldsChanged)
    Q_PROPERTY(bool hasDate READ hasDate NOTIFY dateChanged)
    // "No expiry", or "Valid until: 09.03.2026".
    Q_PROPERTY(QString expiryText READ expiryText NOTIFY dateChanged)
    // The messages under the fields, empty while valid (set by save()).
    Q_PROPERTY(QString nameError READ nameError NOTIFY errorsChanged)
    Q_PROPERTY(QString payError READ payError NOTIFY errorsChanged)
    Q_PROPERTY(QString bonusError READ bonusError NOTIFY errorsChanged)
    // Why the last save failed (a full disk …); empty once another is tried.
    Q_PROPERTY(QString failureText READ failureText NOTIFY errorsChanged)
    // What the date picker offers, read when it opens.
    Q_PROPERTY(QString pickerFirstDay READ pickerFirstDay NOTIFY dateChanged)
    Q_PROPERTY(QString pickerLastDay READ pickerLastDay NOTIFY dateChanged)
    Q_PROPERTY(QString pickerInitialDay READ pickerInitialDay NOTIFY dateChanged)
public:
    explicit CampaignFormModel(QObject *parent = nullptr) : QObject(parent) {}

    void classBegin() override {}
    void componentComplete() override { start(); }

    // A pay amount: a number above 0, up to the ceiling.
    static fieldCheck::Amount payAmount(const QString &text);
    // A bonus: empty is 0, else a number not below 0, up to the ceiling.
    static fieldCheck::Amount bonusAmount(const QString &text);
    // A picked day keeps the campaign on sale through all of it: it ends at 23:59 local time.
    static QDateTime endOfDay(const QDate &day);
    // The picker runs from today to 1 January three years on.
    static QDate firstPickableDay(const QDateTime &now);
    static QDate lastPickableDay(const QDateTime &now);
    // The day the picker starts on: the end date's, or today when that has passed; 30 days
    // on when no end is set.
    static QDate initialPickerDay(const std::optional<QDateTime> &validUntil, const QDateTime &now);

    bool editing() const { return m_existing.has_value(); }
    QString title() const;
    QString currencySymbol() const;
    const QString &name() const { return m_name; }
    void setName(const QString &value);
    const QString &payText() const { return m_payText; }
    void setPayText(const QString &value);
    const QString &bonusText() const { return m_bonusText; }
    void setBonusText(const QString &value);
    bool active() const { return m_active; }
    void setActive(bool value);
    bool hasDate() const { return m_validUntil.has_value(); }
    const std::optional<QDateTime> &validUntil() const { return m_validUntil; }
    QString expiryText() const;
    const QString &nameError() const { return m_nameError; }
    const QString &payError() const { return m_payError; }
    const QString &bonusError() const { return m_bonusError; }
    const QString &failureText() const { return m_failureText; }
    QString pickerFirstDay() const;
    QString pickerLastDay() const;
    QString pickerInitialDay() const;

    // Takes the day the picker gave ("yyyy-MM-dd"); anything else changes nothing.
    Q_INVOKABLE void pickDay(const QString &day);
    Q_INVOKABLE void clearDate();
    // Checks the fields and shows their messages; when all are valid, creates or updates the
    // campaign and says `saved` once it is written. False when a field is invalid.
    Q_INVOKABLE bool save();

signals:
    void loaded();
    void fieldsChanged();
    void dateChanged();
    void errorsChanged();
    void saved();

private:
    void start();
    void fillFromCampaign();
    QDateTime now() const;

    AppRepository *m_repository = nullptr;
    CampaignsModel *m_campaigns = nullptr;
    VenueClock *m_clock = nullptr;
    QString m_campaignId;
    std::optional<Campaign> m_existing;
    QString m_name;
    QString m_payText;
    QString m_bonusText;
    bool m_active = true;
    std::optional<QDateTime> m_validUntil;
    QString m_nameError;
    QString m_payError;
    QString m_bonusError;
    QString m_failureText;
    bool m_busy = false;
};
