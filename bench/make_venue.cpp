// Writes the database of a busy venue with years of history, the same every time, for the
// benchmarks: make_venue <output.sqlite> [size factor, 1 = three years].

#include "venue_clock.h"

#include "data/connection.h"
#include "data/enums.h"
#include "data/payments.h"
#include "data/schema.h"
#include "domain/pricing.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <QDir>
#include <QFile>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kStations = 40;
constexpr int kMembers = 3000;
constexpr int kProducts = 120;
constexpr int kCampaigns = 20;
constexpr int kCashiers = 6;
// At factor 1 this draws 250 × 1095 = 273,750 visits; the ones not yet over on the last day are
// dropped, and kRunning open ones are added.
constexpr int kSessionsPerDay = 250;
constexpr int kPurchasesPerDay = 27;
constexpr int kAdjustmentsPerDay = 4;
// Must not exceed kStations, because the running visits take the stations by index from 0.
constexpr int kRunning = 30;
constexpr int kDaysAtFactorOne = 1095;

using Rng = std::mt19937_64;

// The one source of chance for the whole run. The seed is fixed, so the data repeats as long as
// the draws come in the same order: adding, removing or moving one draw changes every value drawn
// after it.
struct Random {
    Rng rng{20260307};
    double uniform() { return std::uniform_real_distribution<double>(0.0, 1.0)(rng); }
    // Gives 0 to n - 1, so n must be at least 1.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    bool chance(double p) { return uniform() < p; }
    // A version-4 UUID in its lower-case text form.
    std::string uuid() {
        static constexpr char hex[] = "0123456789abcdef";
        const std::uint64_t a = rng();
        const std::uint64_t b = rng();
        std::array<unsigned char, 16> bytes{};
        for (int i = 0; i < 8; ++i) {
            bytes[i] = static_cast<unsigned char>(a >> (i * 8));
            bytes[8 + i] = static_cast<unsigned char>(b >> (i * 8));
        }
        // The high half of byte 6 becomes 4, the version, and the top two bits of byte 8 become
        // 10, the variant: 0xff turns into 0x4f in the first and 0xbf in the second.
        bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);
        bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);
        std::string text;
        text.reserve(36);
        for (int i = 0; i < 16; ++i) {
            // Hyphens before bytes 4, 6, 8 and 10 give the 8-4-4-4-12 grouping, 32 digits and 4
            // hyphens, which is the 36 reserved.
            if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
            text += hex[bytes[i] >> 4];
            text += hex[bytes[i] & 0x0f];
        }
        return text;
    }
};

double cents(double amount) {
    return round2(amount);
}

// Returns an owned string so that a Writer::run argument made from an enum takes the std::string
// overload and lives until the insert has run.
template <class E>
std::string nameOf(E value) {
    return std::string(enumName(value));
}

struct StationRow {
    std::string id;
    std::string name;
    double rate;
};
struct MemberRow {
    std::string id;
    std::string name;
    double balance;
    qint64 createdAt;
};
struct ProductRow {
    std::string id;
    std::string name;
    double price;
};
struct CampaignRow {
    std::string id;
    std::string name;
    double pay;
    double bonus;
};

// Prepared inserts, one per table, bound by position in column order.
class Writer {
public:
    explicit Writer(SQLite::Database &db)
        // Receipt numbers, a log entry's cashier and receipt: none here (see main()).
        : m_session(db, insertInto("sessions", 17)),
          m_item(db, insertInto("order_items", 8)),
          m_log(db, insertInto("activity_logs", 7)),
          m_wallet(db, insertInto("wallet_transactions", 8)),
          m_purchase(db, insertInto("campaign_purchases", 9)),
          // The float and the cash count came later: their defaults (no float, not counted).
          m_shift(db,
                  "INSERT INTO \"shifts\" (\"id\", \"cashier_id\", \"cashier_name\", "
                  "\"opened_at\", \"closed_at\") VALUES (?, ?, ?, ?, ?)") {}

    // Binds the values to the placeholders from left to right and inserts one row. Pass a value
    // for every placeholder: a reset keeps the old bindings, and the old text bindings point at
    // strings that may be gone by then.
    template <class... Values>
    static void run(SQLite::Statement &stmt, const Values &...values) {
        // SQLite numbers its parameters from 1.
        int index = 1;
        (bindOne(stmt, index++, values), ...);
        stmt.exec();
        // SQLite refuses new bindings on a statement that has been stepped until it is reset.
        stmt.reset();
    }

    SQLite::Statement m_session, m_item, m_log, m_wallet, m_purchase, m_shift;

private:
    static std::string insertInto(const char *table, int columns) {
        std::string marks;
        // Three columns give "?, ?, ?".
        for (int i = 0; i < columns; ++i) marks += i ? ", ?" : "?";
        return std::string("INSERT INTO \"") + table + "\" VALUES (" + marks + ")";
    }
    // The text is not copied, so it must outlive the exec in run. A temporary in the call to run
    // does, as it lives to the end of that full expression.
    static void bindOne(SQLite::Statement &stmt, int index, const std::string &v) {
        stmt.bindNoCopy(index, v);
    }
    static void bindOne(SQLite::Statement &stmt, int index, const char *v) {
        stmt.bindNoCopy(index, v);
    }
    static void bindOne(SQLite::Statement &stmt, int index, double v) { stmt.bind(index, v); }
    // qint64 is long long, a different type from int64_t where that is long; the cast picks the
    // 64-bit bind without ambiguity.
    static void bindOne(SQLite::Statement &stmt, int index, qint64 v) {
        stmt.bind(index, static_cast<int64_t>(v));
    }
    static void bindOne(SQLite::Statement &stmt, int index, int v) { stmt.bind(index, v); }
    static void bindOne(SQLite::Statement &stmt, int index, std::nullopt_t) { stmt.bind(index); }
    // An empty optional is stored as NULL, a filled one goes on to the overload for its value.
    template <class T>
    static void bindOne(SQLite::Statement &stmt, int index, const std::optional<T> &v) {
        if (v) {
            bindOne(stmt, index, *v);
        } else {
            stmt.bind(index);
        }
    }
};

// An activity log row held back until the day is complete, because visits, sales and shifts add
// theirs out of time order.
struct LogEntry {
    qint64 ts;
    LogType type;
    std::string detail;
    std::optional<double> amount;
};

// What the writing steps share: the random source, the catalogue rows that later rows refer to,
// and the row totals printed at the end. The members' balances change as ledger rows are written.
struct Venue {
    Random random;
    std::vector<StationRow> stations;
    std::vector<MemberRow> members;
    std::vector<ProductRow> products;
    std::vector<CampaignRow> campaigns;
    std::vector<std::string> cashierIds;
    std::vector<std::string> cashierNames;
    qint64 counts[6] = {};  // sessions, items, logs, ledger, purchases, shifts
};

qint64 secs(const QDateTime &t) {
    return t.toSecsSinceEpoch();
}

// Writes stations, products, campaigns and cashiers and keeps a copy of what later rows need.
// Members are only made up in memory here; writeMembers stores them once their balances are final.
void writeCatalogue(SQLite::Database &db, Venue &v, qint64 createdAt) {
    static constexpr std::array<StationKind, 5> kinds{StationKind::playstation, StationKind::xbox,
                                                      StationKind::nintendo, StationKind::billiards,
                                                      StationKind::other};
    static constexpr std::array<const char *, 5> kindNames{"PS5", "Xbox", "Switch", "Billiards",
                                                           "VR"};
    static constexpr std::array<double, 5> rates{60, 55, 45, 80, 90};
    SQLite::Statement station(db, "INSERT INTO \"stations\" VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    for (int i = 0; i < kStations; ++i) {
        // The five kinds take turns, eight stations each: i = 6 gives k = 1, so "Xbox #7" at a
        // rate of 55.
        const int k = i % 5;
        StationRow row{v.random.uuid(), std::string(kindNames[k]) + " #" + std::to_string(i + 1),
                       rates[k]};
        Writer::run(station, row.id, row.name, nameOf(kinds[k]), row.rate, qint64(i), std::nullopt,
                    createdAt, createdAt);
        v.stations.push_back(row);
    }

    static constexpr std::array<const char *, 8> categories{
        "Drinks", "Coffee", "Snacks", "Sweets", "Meals", "Ice cream", "Shakes", "Extras"};
    SQLite::Statement product(db, "INSERT INTO \"products\" VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (int i = 0; i < kProducts; ++i) {
        // Category and number come from one index: i = 9 is "Coffee 2". The 120 products make 15
        // in each of the 8 categories, priced from 1.50 to 12.00.
        const char *category = categories[i % 8];
        ProductRow row{v.random.uuid(), std::string(category) + " " + std::to_string(i / 8 + 1),
                       cents(1.5 + v.random.uniform() * 10.5)};
        Writer::run(product, row.id, row.name, row.price, std::string(category), qint64(i + 1),
                    std::nullopt, std::nullopt, 1, createdAt, createdAt);
        v.products.push_back(row);
    }

    SQLite::Statement campaign(db, "INSERT INTO \"campaigns\" VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    for (int i = 0; i < kCampaigns; ++i) {
        // Prices run from 50 to 300 and the bonus is 10, 20 or 30 percent of them: i = 4 pays 250
        // and gets 250 × 0.1 × 2 = 50.
        const double pay = 50.0 * (1 + i % 6);
        CampaignRow row{v.random.uuid(), "Package " + std::to_string(i + 1), pay,
                        cents(pay * 0.1 * (1 + i % 3))};
        Writer::run(campaign, row.id, row.name, row.pay, row.bonus, std::nullopt, i < 12 ? 1 : 0,
                    createdAt, createdAt);
        v.campaigns.push_back(row);
    }

    SQLite::Statement cashier(db, "INSERT INTO \"cashiers\" VALUES (?, ?, ?, ?, ?, ?, ?)");
    for (int i = 0; i < kCashiers; ++i) {
        const std::string id = v.random.uuid();
        const std::string name = i == 0 ? std::string("Owner") : "Cashier " + std::to_string(i);
        Writer::run(cashier, id, name, 1, std::nullopt, i == 0 ? 1 : 0, createdAt, createdAt);
        v.cashierIds.push_back(id);
        v.cashierNames.push_back(name);
    }

    // Index 0 is the regular that pickMember favours, so it must stay first. The others join
    // within 30 days of createdAt, which main puts 60 days before the first business day, so
    // nobody visits before joining.
    for (int i = 0; i < kMembers; ++i) {
        const std::string name =
            i == 0 ? std::string(venue::regularName) : "Member " + std::to_string(i);
        v.members.push_back(MemberRow{v.random.uuid(), name, cents(v.random.uniform() * 200.0),
                                      createdAt + v.random.below(86400 * 30)});
    }
}

// Returns an index into Venue::members. The second branch draws from 1 to 2999, so index 0 comes
// up only through its own 3 percent.
int pickMember(Venue &v) {
    // One regular guest comes far more often than anyone else.
    return v.random.chance(0.03) ? 0 : 1 + v.random.below(kMembers - 1);
}

// Books one signed amount on a member's wallet: positive adds money, negative takes it. The
// balance changes first, so the row carries the balance after the booking, and the next call for
// this member starts from there.
void walletRow(Writer &w, Venue &v, int member, WalletTxnKind kind, double amount,
               const std::string &description, std::optional<std::string> cashier, qint64 at) {
    MemberRow &m = v.members[member];
    m.balance = cents(m.balance + amount);
    Writer::run(w.m_wallet, v.random.uuid(), m.id, nameOf(kind), amount, m.balance, description,
                cashier, at);
    ++v.counts[3];
}

// One visit: a session with its orders, closed at `end` or still running when `end` is none.
void writeVisit(Writer &w, Venue &v, std::vector<LogEntry> &logs, qint64 start,
                std::optional<qint64> end, int stationIndex, int cashier) {
    const StationRow &station = v.stations[stationIndex];
    const std::string sessionId = v.random.uuid();
    const std::optional<int> member =
        v.random.chance(0.4) ? std::optional<int>(pickMember(v)) : std::nullopt;
    const bool booked = v.random.chance(0.2);
    const std::optional<qint64> limit =
        booked ? std::optional<qint64>(60 + 30 * v.random.below(3)) : std::nullopt;
    const bool prepaid = booked && v.random.chance(0.5);
    const double prepaidAmount = prepaid ? cents(station.rate * double(*limit) / 60.0) : 0.0;
    const bool walletPays = member && v.random.chance(0.6);
    const std::optional<std::string> memberId =
        member ? std::optional<std::string>(v.members[*member].id) : std::nullopt;
    const std::string &cashierId = v.cashierIds[cashier];

    std::string startDetail = station.name;
    if (member) startDetail += " \u2014 " + v.members[*member].name;
    if (prepaid && walletPays) {
        walletRow(w, v, *member, WalletTxnKind::prepaid, -prepaidAmount, station.name, std::nullopt,
                  start);
    }
    logs.push_back({start, LogType::sessionStart, startDetail,
                    prepaidAmount > 0 ? std::optional<double>(prepaidAmount) : std::nullopt});

    // About 2.9 lines a visit, ordered during the first part of it.
    const qint64 until = end.value_or(start + 3600);
    const int lines = std::min(v.random.below(4) + v.random.below(4), 6);
    QList<OrderLine> orderLines;
    for (int i = 0; i < lines; ++i) {
        const ProductRow &product = v.products[v.random.below(kProducts)];
        const qint64 quantity = 1 + (v.random.chance(0.25) ? 1 : 0);
        const qint64 at =
            start + 60 + v.random.below(int(std::max<qint64>(until - start - 120, 1)));
        // A closed visit's lines carry its end, as the database's triggers would have set it.
        Writer::run(w.m_item, v.random.uuid(), sessionId, product.id, product.name, product.price,
                    quantity, at, end);
        ++v.counts[1];
        orderLines.append(OrderLine{quantity, product.price});
        logs.push_back({at, LogType::orderAdd, std::to_string(quantity) + "\u00d7 " + product.name,
                        product.price * double(quantity)});
    }

    if (!end) {
        Writer::run(w.m_session, sessionId, station.id, memberId, start, std::nullopt, station.rate,
                    limit, prepaidAmount, std::nullopt, std::nullopt, std::nullopt,
                    nameOf(SessionStatus::active), std::nullopt, std::nullopt, start, start,
                    std::nullopt);
        ++v.counts[0];
        return;
    }

    const Charge charge = Pricing::charge(std::chrono::seconds(*end - start), limit, station.rate,
                                          Pricing::ordersTotal(orderLines), prepaidAmount);
    PaymentMethod method = PaymentMethod::cash;
    if (walletPays) {
        method = PaymentMethod::wallet;
    } else if (v.random.chance(0.4)) {
        method = PaymentMethod::card;
    }
    if (method == PaymentMethod::wallet && charge.pending > 0) {
        walletRow(w, v, *member, WalletTxnKind::sessionCharge, -charge.pending, station.name,
                  cashierId, *end);
    }
    Writer::run(w.m_session, sessionId, station.id, memberId, start, *end, station.rate, limit,
                prepaidAmount, charge.timeCost, charge.ordersCost, charge.total,
                nameOf(SessionStatus::closed), nameOf(method), cashierId, start, *end,
                std::nullopt);
    ++v.counts[0];
    logs.push_back(
        {*end, LogType::sessionCheckout, station.name + " \u00b7 " + nameOf(method), charge.total});
}

void writeLogs(Writer &w, Venue &v, std::vector<LogEntry> &logs) {
    std::stable_sort(logs.begin(), logs.end(),
                     [](const LogEntry &a, const LogEntry &b) { return a.ts < b.ts; });
    for (const LogEntry &entry : logs) {
        Writer::run(w.m_log, v.random.uuid(), entry.ts, nameOf(entry.type), entry.detail,
                    entry.amount, std::nullopt, std::nullopt);
    }
    v.counts[2] += qint64(logs.size());
    logs.clear();
}

// One day of business from 10:00: two shifts, the visits, package sales and adjustments.
void writeDay(Writer &w, Venue &v, const QDate &date, bool isToday) {
    const qint64 dayStart = secs(QDateTime(date, QTime(0, 0)));
    const qint64 open = dayStart + 10 * 3600;
    const qint64 handover = dayStart + 17 * 3600;
    // 26 hours after midnight, 02:00 on the next date, so a business day runs past its calendar
    // day.
    const qint64 close = dayStart + 26 * 3600;
    const qint64 now = secs(venue::generatedNow());
    std::vector<LogEntry> logs;

    // The cashiers rotate by date, whatever the size factor: a remainder of 5 puts cashier 5 first
    // and cashier 0 second, and the second of one day is the first of the next.
    const int first = int(date.toJulianDay() % kCashiers);
    const int second = (first + 1) % kCashiers;
    for (const auto &[cashier, from, to] :
         {std::tuple{first, open, handover}, std::tuple{second, handover, close}}) {
        // On the last day a shift that has not begun is left out, and one still going gets no end
        // and no closing entry.
        if (isToday && from > now) continue;
        const bool stillOpen = isToday && to > now;
        Writer::run(w.m_shift, v.random.uuid(), v.cashierIds[cashier], v.cashierNames[cashier],
                    from, stillOpen ? std::nullopt : std::optional<qint64>(to));
        ++v.counts[5];
        logs.push_back({from, LogType::shiftOpen, v.cashierNames[cashier], std::nullopt});
        if (!stillOpen) logs.push_back({to, LogType::shiftClose, v.cashierNames[cashier], {}});
    }

    std::vector<qint64> starts;
    for (int i = 0; i < kSessionsPerDay; ++i) starts.push_back(open + v.random.below(13 * 3600));
    // Sorted so that the day's sessions are inserted in the order they start.
    std::sort(starts.begin(), starts.end());
    for (const qint64 start : starts) {
        // A visit lasts from 20 minutes to just under 3 hours. The last start is just before
        // 23:00, so each one ends before the 02:00 close.
        const qint64 end = start + 20 * 60 + v.random.below(160 * 60);
        if (isToday && end >= now - 60) continue;  // today's floor is written separately
        writeVisit(w, v, logs, start, end, v.random.below(kStations),
                   start < handover ? first : second);
    }

    for (int i = 0; i < kPurchasesPerDay; ++i) {
        // Sales fall between 10:00 and midnight; the time decides which of the two cashiers made
        // them.
        const qint64 at = open + v.random.below(14 * 3600);
        if (isToday && at >= now) continue;
        const int member = pickMember(v);
        const CampaignRow &campaign = v.campaigns[v.random.below(kCampaigns)];
        const std::string &cashierId = v.cashierIds[at < handover ? first : second];
        const std::string method =
            nameOf(v.random.chance(0.5) ? PaymentMethod::cash : PaymentMethod::card);
        // The wallet gains price and bonus, while the log below shows only the money taken: a
        // package of 250 with a bonus of 50 books 300 and logs 250.
        walletRow(w, v, member, WalletTxnKind::campaign, cents(campaign.pay + campaign.bonus),
                  campaign.name, cashierId, at);
        Writer::run(w.m_purchase, v.random.uuid(), campaign.id, v.members[member].id, cashierId,
                    campaign.name, campaign.pay, campaign.bonus, method, at);
        ++v.counts[4];
        logs.push_back({at, LogType::campaignPurchase,
                        v.members[member].name + " \u2014 " + campaign.name, campaign.pay});
    }

    for (int i = 0; i < kAdjustmentsPerDay; ++i) {
        const qint64 at = open + v.random.below(14 * 3600);
        if (isToday && at >= now) continue;
        const int member = pickMember(v);
        // Seven in ten are top-ups of 20 to 100 in steps of 20, the rest take off 10. The sign
        // then picks the kind of ledger row.
        const double amount = v.random.chance(0.7) ? 20.0 * (1 + v.random.below(5)) : -10.0;
        walletRow(w, v, member, amount >= 0 ? WalletTxnKind::topup : WalletTxnKind::deduct, amount,
                  std::string(), v.cashierIds[at < handover ? first : second], at);
        logs.push_back({at, LogType::walletAdjust, v.members[member].name, amount});
    }

    if (isToday) {
        // The floor right now: the first stations busy, started within the last three hours.
        for (int i = 0; i < kRunning; ++i) {
            // The loop index is the station, so no station gets two running visits.
            writeVisit(w, v, logs, now - 300 - v.random.below(3 * 3600), std::nullopt, i, second);
        }
    }
    // Has to come last, when everything above has added its entries.
    writeLogs(w, v, logs);
}

// Runs after the last day, so each stored balance matches the one in the member's last written
// ledger row.
void writeMembers(SQLite::Database &db, const Venue &v) {
    SQLite::Statement member(db, "INSERT INTO \"members\" VALUES (?, ?, ?, ?, ?, ?)");
    for (std::size_t i = 0; i < v.members.size(); ++i) {
        const MemberRow &m = v.members[i];
        // The index makes each number unique: member 0 gets +90 555 1000000.
        const std::string phone = "+90 555 " + std::to_string(1000000 + i);
        Writer::run(member, m.id, m.name, phone, m.balance, m.createdAt, m.createdAt);
    }
}

}  // namespace

int main(int argc, char **argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_venue <output.sqlite> [size factor]\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    const double factor = argc > 2 ? std::atof(argv[2]) : 1.0;
    if (!(factor > 0)) {
        std::fprintf(stderr, "make_venue: the size factor must be above 0\n");
        return 2;
    }
    const int days = std::max(31, int(std::lround(kDaysAtFactorOne * factor)));
    const auto began = std::chrono::steady_clock::now();

    // Written beside the target and renamed at the end, so a cache never holds half a file.
    const QString partial = output + QStringLiteral(".partial");
    QFile::remove(partial);
    Venue v;
    {
        SQLite::Database db(partial.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec("PRAGMA journal_mode = OFF");
        db.exec("PRAGMA synchronous = OFF");
        db.exec("PRAGMA cache_size = -262144");
        for (const char *table :
             {"stations", "members", "cashiers", "sessions", "products", "order_items",
              "activity_logs", "campaigns", "campaign_purchases", "shifts", "wallet_transactions",
              "app_security", "payments", "counters", "session_segments", "session_time_changes"}) {
            db.exec(schema::createTable(table));
        }

        const QDate today = venue::generatedNow().date();
        const QDate firstDay = today.addDays(-(days - 1));
        {
            SQLite::Transaction transaction(db);
            writeCatalogue(db, v, secs(QDateTime(firstDay.addDays(-60), QTime(9, 0))));
            transaction.commit();
        }
        Writer writer(db);
        // A transaction per month keeps memory flat while the inserts stay batched.
        for (int done = 0; done < days;) {
            SQLite::Transaction transaction(db);
            for (int i = 0; i < 30 && done < days; ++i, ++done) {
                const QDate date = firstDay.addDays(done);
                writeDay(writer, v, date, date == today);
            }
            transaction.commit();
        }
        {
            SQLite::Transaction transaction(db);
            writeMembers(db, v);
            transaction.commit();
        }
    }
    {
        // The receipt numbers and the payments of that history, as the upgrade of a venue's
        // older file gives them.
        Connection c(partial);
        {
            SQLite::Transaction transaction(c.database());
            numberEarlierReceipts(c);
            rebuildPayments(c, true);
            schema::addOneStretchPerSession(c);
            transaction.commit();
        }
        c.execute("PRAGMA user_version = " + std::to_string(schema::version));
        c.execute("PRAGMA journal_mode = WAL");

        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        std::printf(
            "make_venue: %d days, %lld sessions, %lld order items, %lld log entries, %lld ledger "
            "rows, %lld campaign purchases, %lld shifts in %.1f s\n",
            days, static_cast<long long>(v.counts[0]), static_cast<long long>(v.counts[1]),
            static_cast<long long>(v.counts[2]), static_cast<long long>(v.counts[3]),
            static_cast<long long>(v.counts[4]), static_cast<long long>(v.counts[5]), seconds);
    }
    QFile::remove(output);
    if (!QFile::rename(partial, output)) {
        std::fprintf(stderr, "make_venue: could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
