#pragma once

#include "data/app_database.h"
#include "data/backup_copy.h"
#include "data/backup_entry.h"
#include "data/live_query.h"
#include "data/receipt.h"
#include "data/records.h"
#include "data/report_summary.h"
#include "data/restore_report.h"
#include "data/secrets_file.h"
#include "data/shift_report.h"
#include "data/transaction_search.h"

#include "domain/bill.h"
#include "domain/pricing.h"

#include <QDateTime>
#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

template <class T>
using Live = std::shared_ptr<LiveQuery<T>>;

// The wall clock of the venue; tests replace it. Called on the database thread.
using Clock = std::function<QDateTime()>;
Clock systemClock();

// Milliseconds on a clock that only ever runs forward at the pace of real time, whatever the
// wall clock is set to: time played is measured on it. Tests replace it.
using MonotonicClock = std::function<qint64()>;
// The system's boot-time clock, which also runs while the computer sleeps (the players go on
// playing).
MonotonicClock bootClock();

// The venue's rules for the time of sessions, from its settings.
struct TimeRules {
    OvertimeRule overtime = OvertimeRule::bookedOnly;  // "After a booked session's time"
    bool cashiersMayAdjust = false;                    // "Cashiers may adjust time"
    bool operator==(const TimeRules &) const = default;
};

// The one way into the venue's data. Every write runs as one transaction on the database
// thread together with its activity-log entry and, where wallet money moves, its ledger
// row; the returned future finishes after the commit. Errors reach the caller unchanged.
class AppRepository : public QObject {
    Q_OBJECT
public:
    explicit AppRepository(AppDatabase &db, Clock clock = systemClock(),
                           QString backupsDir = defaultBackupsDir(), QObject *parent = nullptr);

    AppDatabase &database() const { return m_db; }
    QDateTime now() const { return m_clock(); }

    // Who works the counter, whom every activity-log entry written from now on names: the
    // signed-in cashier, the admin (`admin` with no cashier; the log names it by an empty id)
    // or nobody (locked). Takes its turn behind the writes already asked for, so that those
    // still name whoever asked for them. Opening a shift names the cashier who opens it, who
    // signs in by it.
    void setActor(std::optional<QString> cashierId, bool admin = false);

    // The rules every bill and time adjustment applies from now on; like the actor, they take
    // their turn behind the writes already asked for.
    void setTimeRules(TimeRules rules);
    TimeRules timeRules() const;

    // The "backups" folder in the user's application-data folder.
    static QString defaultBackupsDir();
    const QString &backupsDir() const { return m_backupsDir; }

    // Stations and session start
    QFuture<QString> createStation(StationKind kind, const QString &name, double hourlyRate,
                                   qint64 sortOrder = 0);
    QFuture<void> updateStation(const Station &station);
    QFuture<void> deleteStation(const QString &id);
    Live<QList<Station>> watchStations();
    QFuture<QString> startSession(const QString &stationId, std::optional<qint64> limitMinutes,
                                  std::optional<QString> memberId, bool fromWallet,
                                  double prepaidAmount);
    QFuture<std::optional<Session>> activeSessionForStation(const QString &stationId);
    Live<QList<Session>> watchActiveSessions();
    Live<std::optional<Session>> watchSession(const QString &id);
    QFuture<void> assignMember(const QString &sessionId, std::optional<QString> memberId);

    // Sessions as timelines of stretches (session_segments): each operation is one
    // transaction with its entry in the log, and a refusal (SessionChangeRefused, RowNotFound)
    // writes nothing.
    // A paused session's time is not billed and its booked end moves on while it lasts.
    QFuture<void> pauseSession(const QString &sessionId);
    QFuture<void> resumeSession(const QString &sessionId);
    // Goes on on `toStationId` from now at that station's rate, playing or paused as it was;
    // orders, member and prepayment stay with it, and its old station is free at once.
    QFuture<void> moveSession(const QString &sessionId, const QString &toStationId);
    // More booked minutes for a booked session, priced at the rate it is played at. With
    // `prepaidBy` (cash, card, or the member's wallet) the extension's price is taken now,
    // as a prepayment of the session.
    QFuture<void> extendSession(const QString &sessionId, qint64 minutes,
                                std::optional<PaymentMethod> prepaidBy = std::nullopt);
    // Billed minutes added (above zero) or taken off (below), with why, at the rate it is
    // played at. Only an admin may, or any cashier under TimeRules::cashiersMayAdjust.
    QFuture<void> adjustSessionTime(const QString &sessionId, qint64 minutes,
                                    const QString &reason);
    // The session's bill at this instant, with its lines: what a checkout now would charge.
    QFuture<SessionBill> billFor(const QString &sessionId);
    QFuture<SessionTimeline> timelineFor(const QString &sessionId);
    Live<QList<SessionTimeline>> watchActiveTimelines();
    Live<std::optional<SessionTimeline>> watchTimeline(const QString &sessionId);
    // The wall clock jumped: every running session's open stretch ends at `lastSound`, the
    // last instant known good on the old clock, and goes on from `newNow`, the first on the
    // new one, so the jump is never billed. Logged once; gives the number of sessions.
    QFuture<int> keepTimeAcrossClockJump(const QDateTime &lastSound, const QDateTime &newNow);
    // Notes `at` as an instant the wall clock was seen sound (kept in counters, as
    // "clock_seen"), for the start after a clock set back while the counter was closed.
    QFuture<void> noteClockSeen(const QDateTime &at);
    // At start: the wall clock reads earlier than the last instant seen sound, or than a
    // running stretch's start, so it was set back while the counter was closed. Every running
    // stretch ends at the last instant seen (or where it began, if later: its time is never
    // billed backwards) and goes on from now; logged as a jump. Gives how far the clock went
    // back (none when it did not).
    QFuture<std::optional<qint64>> keepTimeAfterClockSetBack();

    // Charging and checkout
    QFuture<Charge> chargeFor(const QString &sessionId);
    // Closes the session with its bill of `at`, the moment the counter confirmed the amount it
    // showed (never later than now), or of now when none is given.
    QFuture<Charge> checkout(const QString &sessionId, PaymentMethod method,
                             std::optional<QString> cashierId,
                             std::optional<QDateTime> at = std::nullopt);
    // Closes the session as checkout(sessionId, cash, cashierId) would, but only when nothing
    // is owed at this moment; deciding and closing are one transaction, so an order added
    // meanwhile is either seen or comes after the close. False, with nothing written, when
    // something is owed or the session is no longer active.
    QFuture<bool> checkoutIfSettled(const QString &sessionId, std::optional<QString> cashierId);
    Live<double> watchRevenueSince(const QDateTime &since);

    // Products and orders
    QFuture<QString> createProduct(const QString &name, double price,
                                   std::optional<QString> category, std::optional<QString> emoji,
                                   std::optional<qint64> colorValue = std::nullopt,
                                   bool available = true, qint64 sortOrder = 0);
    QFuture<void> updateProduct(const QString &id, const QString &name, double price,
                                std::optional<QString> category, std::optional<QString> emoji,
                                std::optional<qint64> colorValue, bool available);
    QFuture<void> deleteProduct(const QString &id);
    QFuture<void> setProductAvailable(const QString &id, bool available);
    QFuture<void> swapProductOrder(const Product &a, const Product &b);
    Live<QList<Product>> watchProducts();
    QFuture<void> addOrderItem(const QString &sessionId, const QString &name, qint64 quantity,
                               double unitPrice, std::optional<QString> productId = std::nullopt);
    QFuture<void> removeOrderItem(const QString &id);
    // One less of the line: its quantity lowered by one, the line gone at one. Refused once
    // the line's session is no longer active; an unknown line is nothing to do.
    QFuture<void> lowerOrderItem(const QString &id);
    Live<QList<OrderItem>> watchOrderItems(const QString &sessionId);

    // Members and wallet ledger
    QFuture<QString> createMember(const QString &name, double walletBalance,
                                  std::optional<QString> phone = std::nullopt);
    QFuture<void> updateMember(const QString &id, const QString &name,
                               std::optional<QString> phone);
    QFuture<void> deleteMember(const QString &id);
    QFuture<std::optional<Member>> findMember(const QString &id);
    // `tender` is how the money came in or went out: cash or card, or none for a bonus or a
    // correction, which moves no money.
    QFuture<void> adjustWallet(const QString &memberId, std::optional<QString> cashierId,
                               double amount, std::optional<Tender> tender = std::nullopt);
    Live<QList<Member>> watchMembers();
    // A member's ledger, newest first, and their sessions, latest start first; the newest
    // `limit` rows only when given, so that a regular's detail opens without reading years.
    Live<QList<WalletTransaction>> watchWalletTransactions(
        const QString &memberId, std::optional<qint64> limit = std::nullopt);
    Live<QList<Session>> watchMemberSessions(const QString &memberId,
                                             std::optional<qint64> limit = std::nullopt);
    QFuture<void> backfillWalletLedgerIfEmpty();

    // Campaigns
    QFuture<QString> createCampaign(const QString &name, double payAmount, double bonusAmount,
                                    std::optional<QDateTime> validUntil = std::nullopt,
                                    bool active = true);
    QFuture<void> updateCampaign(const QString &id, const QString &name, double payAmount,
                                 double bonusAmount, std::optional<QDateTime> validUntil,
                                 bool active);
    QFuture<void> deleteCampaign(const QString &id);
    QFuture<void> setCampaignActive(const QString &id, bool active);
    QFuture<double> purchaseCampaign(const Campaign &campaign, std::optional<QString> cashierId,
                                     const QString &memberId, PaymentMethod method);
    Live<QList<Campaign>> watchCampaigns();

    // Cashiers and shifts
    QFuture<QString> createCashier(const QString &name, std::optional<QString> pin,
                                   bool isAdmin = false);
    QFuture<void> updateCashier(const QString &id, const QString &name,
                                std::optional<bool> active = std::nullopt,
                                std::optional<bool> isAdmin = std::nullopt,
                                std::optional<QString> pin = std::nullopt);
    QFuture<void> deleteCashier(const QString &id);
    Live<QList<Cashier>> watchCashiers();
    // A cashier without an id is the admin signed in with the admin PIN, who holds the shift
    // under their name and no cashier account.
    QFuture<QString> openShift(const Cashier &cashier, double openingFloat = 0.0);
    // Closes the shift; with a count, stores the expected cash of that instant, the count and
    // logs the difference.
    QFuture<void> closeShift(const QString &id, std::optional<double> countedCash = std::nullopt);
    Live<std::optional<Shift>> watchActiveShift();
    // Cash put into or taken out of the drawer during the open shift `shiftId`, with why:
    // change brought in, ice bought at the shop. The amount is above nothing.
    QFuture<void> payIn(double amount, const QString &reason, std::optional<QString> cashierId,
                        const QString &shiftId);
    QFuture<void> payOut(double amount, const QString &reason, std::optional<QString> cashierId,
                         const QString &shiftId);
    // The shift open at this moment, as watchActiveShift gives it, read once.
    QFuture<std::optional<Shift>> findActiveShift();
    // The shift's figures up to its close, or up to now while it is open.
    QFuture<ShiftReport> shiftReportFor(const QString &shiftId);
    // Shifts opened in the range, latest first.
    Live<QList<Shift>> watchShiftsSince(const QDateTime &from, std::optional<QDateTime> to);
    // The receipt of a closed session, from its stored row, lines and ledger.
    QFuture<Receipt> receiptFor(const QString &sessionId);
    // Sessions checked out at or after `since`, latest checkout first: the newest `limit`.
    Live<QList<RecentCheckout>> watchRecentCheckouts(const QDateTime &since, qint64 limit);

    // The secrets of access control by name: the admin PIN's hash ("app_pin") and each
    // account's wrong PINs. A wrong PIN is no business event; a write that is one (the admin
    // PIN set, changed or removed) names its `entry` type, logged in the same transaction
    // with no detail: that it happened, never what was written.
    // Moves `fromSettings`, what an older release kept in the settings file, into the
    // database the first time this release opens it, and returns every secret; once the move
    // is done, later calls only read.
    QFuture<Secrets> loadSecrets(Secrets fromSettings);
    QFuture<void> setSecret(const QString &name, const QString &value,
                            std::optional<LogType> entry = std::nullopt);
    QFuture<void> removeSecret(const QString &name, std::optional<LogType> entry = std::nullopt);

    // Settings
    // A preference changed: an entry naming its key and the value before and after as the
    // store holds them ("theme_mode: light → dark"). Without values (a secret's, which must
    // never reach the file) the entry names the key alone.
    QFuture<void> logSettingChange(const QString &key, const std::optional<QString> &before,
                                   const std::optional<QString> &after);

    // Maintenance and backups
    QFuture<QString> backupNow();
    QFuture<QList<BackupEntry>> listBackups();
    QFuture<void> deleteBackup(const QString &name);
    // Replaces the live file with backup `name` once the backup matched the checksum written
    // beside it (BackupChecksumMismatch otherwise; one without a checksum is taken) and passed
    // a quick check. The live file is kept: a sound one as "<file>.before-restore-<time>", so
    // that the restore can be undone, one that never opened (a damaged one) moved aside as
    // "<file>.damaged-<time>", after which the database may be opened again. The secrets of a
    // live file that was open stay: the backup's older admin PIN or sign-in counts do not come
    // back. The restored file holds an entry naming the backup, written into it before it
    // takes the live file's place. The report says where the live file went and whether the
    // restored wallet balances agree with their ledger.
    QFuture<RestoreReport> restoreBackup(const QString &name);
    QFuture<int> pruneBackups(int keep);
    // The second backup folder (see backup_copy.h): copies backup `name` into `folder`, reads
    // the copy back and checks it, then keeps there the newest `keep` copies of this
    // application's backups. Throws BackupCopyError. Runs beside the database thread: a slow
    // stick or share holds up nothing else.
    QFuture<BackupCopy> copyBackup(const QString &name, const QString &folder, int keep);
    // What stands in the way of a copy of `bytes` bytes into `folder` now; none when nothing
    // does.
    QFuture<std::optional<BackupCopyFailure>> backupCopyProblem(const QString &folder,
                                                                qint64 bytes);
    // The file system the copies use; tests replace it before the first copy.
    void setBackupCopySteps(BackupCopySteps steps) { m_copySteps = std::move(steps); }
    QFuture<void> walCheckpoint();
    QFuture<QString> integrityCheck();
    QFuture<void> optimizeDb();
    QFuture<void> analyzeDb();
    QFuture<void> vacuum();
    QFuture<int> cleanupLogs(int days);
    QFuture<void> runMaintenance();
    QFuture<qint64> databaseSizeBytes();

    // Reporting
    // Ranges include their start and exclude their end; no end means no upper bound.
    // Newest end first; the newest `limit` sessions only when given (a longer page starts
    // with the shorter one).
    Live<QList<Session>> watchClosedSessionsSince(const QDateTime &from,
                                                  std::optional<QDateTime> to,
                                                  std::optional<qint64> limit = std::nullopt);
    Live<QList<OrderItem>> watchOrderItemsSince(const QDateTime &from, std::optional<QDateTime> to);
    Live<QList<CampaignPurchase>> watchCampaignPurchasesSince(const QDateTime &from,
                                                              std::optional<QDateTime> to);
    Live<QList<ActivityLog>> watchLogs(std::optional<QDateTime> from, std::optional<QDateTime> to);
    // The reports' figures of the closed sessions and the package sales of the range, summed
    // by the database. Without `to` the chart ends at now() of each run.
    Live<ReportSummary> watchReportSummary(const QDateTime &from, std::optional<QDateTime> to);
    // The money movements of the range (checkouts, wallet adjustments, package sales), newest
    // first: the newest `limit` of them, or all without a limit.
    Live<QList<ActivityLog>> watchTransactions(std::optional<QDateTime> from,
                                               std::optional<QDateTime> to,
                                               std::optional<qint64> limit = std::nullopt,
                                               const TransactionSearch &search = {});
    // The count and sum of every transaction of the range that the search keeps, however many
    // rows a paged list has loaded.
    Live<TransactionTotals> watchTransactionTotals(std::optional<QDateTime> from,
                                                   std::optional<QDateTime> to,
                                                   const TransactionSearch &search = {});
    // Every transaction of the range that the search keeps, newest first, read once (exports).
    QFuture<QList<ActivityLog>> findTransactions(std::optional<QDateTime> from,
                                                 std::optional<QDateTime> to,
                                                 const TransactionSearch &search = {});

    // Writers shared by the operations; they run inside the caller's transaction. The entry
    // names the actor.
    void _log(Connection &c, LogType type, const QString &detail,
              std::optional<double> amount = std::nullopt,
              std::optional<qint64> receiptNo = std::nullopt) const;
    // What an order entry says: "2 × Cola · PS5 #1 — Ada", the line, where it was served and,
    // when the session has one, for which member.
    static QString _orderDetail(Connection &c, const QString &sessionId, qint64 quantity,
                                const QString &name);

    static QString newId();

    // A session with its stretches and time changes, read inside the caller's transaction.
    static SessionTimeline _timeline(Connection &c, const Session &session);
    // `sessions` with playedSeconds filled from their play stretches, a running one up to `at`.
    static QList<Session> _withPlayed(Connection &c, QList<Session> sessions, const QDateTime &at);

private:
    // The bill of `session` were it closed at `at`.
    SessionBill _billAt(Connection &c, const Session &session, const QDateTime &at) const;
    Charge _chargeAt(Connection &c, const Session &session, const QDateTime &at) const;
    // Freezes `charge` into the session with the next receipt number, takes the wallet's part
    // or records the money paid, and logs the checkout; runs inside the caller's transaction.
    void _closeSession(Connection &c, const Session &session, const Charge &charge,
                       PaymentMethod method, const std::optional<QString> &cashierId,
                       const QDateTime &at) const;

    template <class T>
    Live<T> watch(Tables reads, std::function<T(Connection &)> fetch) {
        return watch<T>(ReadLane::quick, reads, std::move(fetch));
    }
    // A query over a range of days that may hold years is made `ReadLane::slow`.
    template <class T>
    Live<T> watch(ReadLane lane, Tables reads, std::function<T(Connection &)> fetch) {
        return std::make_shared<LiveQuery<T>>(m_db, reads, std::move(fetch), lane);
    }

    QFuture<void> _moveCash(PaymentPurpose purpose, double amount, const QString &reason,
                            std::optional<QString> cashierId, const QString &shiftId);
    // The signed-in cashier's id; none for the admin or nobody.
    std::optional<QString> actor() const;
    // _log naming `cashierId` instead of the actor.
    void _logBy(Connection &c, const std::optional<QString> &cashierId, LogType type,
                const QString &detail, std::optional<double> amount = std::nullopt,
                std::optional<qint64> receiptNo = std::nullopt) const;

    AppDatabase &m_db;
    Clock m_clock;
    QString m_backupsDir;
    BackupCopySteps m_copySteps = BackupCopySteps::real();
    // Written on the database thread as its turn comes, read there by _log.
    mutable std::mutex m_actorMutex;
    std::optional<QString> m_actor;
    TimeRules m_timeRules;
};

// Whether a campaign may be offered for sale at `now`.
bool campaignSellable(const Campaign &campaign, const QDateTime &now);
