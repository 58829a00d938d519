#pragma once

#include "data/app_repository.h"
#include "data/records.h"
#include "providers/models/members_model.h"
#include "providers/models/stations_model.h"
#include "ui/common/field_check.h"

#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <optional>

// The new-session dialog of one idle station: open-ended or timed, paid later or now (in
// cash or from the member's wallet), for a member or a walk-in, and the start itself.
class NewSessionModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(AppRepository *repository MEMBER m_repository REQUIRED)
    // The station's current rate, also while the dialog is open.
    Q_PROPERTY(StationsModel *stations MEMBER m_stations REQUIRED)
    // Who the session may be billed to.
    Q_PROPERTY(MembersModel *members MEMBER m_members REQUIRED)
    Q_PROPERTY(QString stationId MEMBER m_stationId REQUIRED)

    Q_PROPERTY(QString stationName READ stationName NOTIFY changed)
    Q_PROPERTY(QString kindIcon READ kindIcon NOTIFY changed)
    Q_PROPERTY(QString currencySymbol READ currencySymbol NOTIFY changed)
    Q_PROPERTY(bool timed READ timed WRITE setTimed NOTIFY changed)
    Q_PROPERTY(int limitMinutes READ limitMinutes NOTIFY changed)
    // [{minutes, label}]: 30 min, 1 h, 90 min, 2 h.
    Q_PROPERTY(QVariantList chips READ chips NOTIFY changed)
    Q_PROPERTY(QString minutesText READ minutesText WRITE setMinutesText NOTIFY changed)
    // What is wrong with the typed minutes of a timed session, empty while they are fine.
    Q_PROPERTY(QString minutesError READ minutesError NOTIFY changed)
    Q_PROPERTY(bool payUpfront READ payUpfront WRITE setPayUpfront NOTIFY changed)
    Q_PROPERTY(bool useWallet READ useWallet WRITE setUseWallet NOTIFY changed)
    Q_PROPERTY(QString prepaidText READ prepaidText WRITE setPrepaidText NOTIFY changed)
    // The typed amount is negative or no finite number: Start waits for a valid one.
    Q_PROPERTY(QString prepaidError READ prepaidError NOTIFY changed)
    Q_PROPERTY(bool prepaidFieldShown READ prepaidFieldShown NOTIFY changed)
    Q_PROPERTY(bool walletSwitchShown READ walletSwitchShown NOTIFY changed)
    // The chosen member's id and name; empty for a walk-in.
    Q_PROPERTY(QString memberId READ memberId NOTIFY changed)
    Q_PROPERTY(QString memberName READ memberName NOTIFY changed)
    // What the member field filters by.
    Q_PROPERTY(QString memberFilter READ memberFilter WRITE setMemberFilter NOTIFY changed)
    // [{value, label}]: walk-in (value "") first, then the members matching the filter, each
    // with its wallet `balance` as text and whether it is `negative`.
    Q_PROPERTY(QVariantList memberEntries READ memberEntries NOTIFY changed)
    Q_PROPERTY(QString summaryLabel READ summaryLabel NOTIFY changed)
    Q_PROPERTY(QString summaryText READ summaryText NOTIFY changed)
    // Why the last start failed (a full disk …); empty once a start is tried again.
    Q_PROPERTY(QString failureText READ failureText NOTIFY changed)
    // Start takes money at the counter (a prepayment not from the wallet), which belongs to
    // a shift.
    Q_PROPERTY(bool takesMoney READ takesMoney NOTIFY changed)
public:
    explicit NewSessionModel(QObject *parent = nullptr) : QObject(parent) {}

    void classBegin() override {}
    void componentComplete() override { load(); }

    QString stationName() const { return m_station ? m_station->name : QString(); }
    QString kindIcon() const;
    QString currencySymbol() const;
    bool timed() const { return m_timed; }
    void setTimed(bool value);
    int limitMinutes() const { return m_limitMinutes; }
    QVariantList chips() const;
    const QString &minutesText() const { return m_minutesText; }
    // A whole number from 1 to a day's minutes becomes the limit; anything else leaves the
    // limit as it was, and says under the field what is wrong.
    void setMinutesText(const QString &value);
    QString minutesError() const;
    bool payUpfront() const { return m_payUpfront; }
    void setPayUpfront(bool value);
    bool useWallet() const { return m_useWallet; }
    void setUseWallet(bool value);
    const QString &prepaidText() const { return m_prepaidText; }
    void setPrepaidText(const QString &value);
    QString prepaidError() const;
    bool prepaidFieldShown() const { return m_payUpfront && !m_timed; }
    bool walletSwitchShown() const { return m_payUpfront && m_member.has_value(); }
    QString memberId() const { return m_member ? m_member->id : QString(); }
    QString memberName() const { return m_member ? m_member->name : QString(); }
    const QString &memberFilter() const { return m_memberFilter; }
    void setMemberFilter(const QString &value);
    QVariantList memberEntries() const;
    QString summaryLabel() const;
    QString summaryText() const;
    const QString &failureText() const { return m_failureText; }
    bool takesMoney() const;

    double rate() const { return m_station ? m_station->hourlyRate : 0.0; }
    // What Start collects now; nothing while the typed amount is refused.
    std::optional<double> prepaidAmount() const;

    // A chip: the limit and the minutes text both become `minutes`.
    Q_INVOKABLE void setLimit(int minutes);
    // "" chooses a walk-in, which also clears the wallet choice.
    Q_INVOKABLE void chooseMember(const QString &memberId);
    // Starts the session (or finds the one another dialog started) and says `started` with
    // its id; a start that fails says why in failureText, and the dialog stays as it was.
    // Does nothing while the prepaid amount or the minutes are refused or a start is under
    // way.
    Q_INVOKABLE void startSession();

signals:
    void changed();
    void started(const QString &sessionId);

private:
    void load();
    double bookedAmount() const;
    fieldCheck::Amount checkedPrepaid() const;

    AppRepository *m_repository = nullptr;
    StationsModel *m_stations = nullptr;
    MembersModel *m_members = nullptr;
    QString m_stationId;
    std::optional<Station> m_station;
    bool m_timed = false;
    int m_limitMinutes = 60;
    QString m_minutesText = QStringLiteral("60");
    bool m_payUpfront = false;
    bool m_useWallet = false;
    std::optional<Member> m_member;
    QString m_prepaidText;
    QString m_memberFilter;
    bool m_starting = false;
    bool m_loaded = false;
    QString m_failureText;
};
