#pragma once

#include "data/app_repository.h"
#include "providers/derived/members_by_id.h"
#include "providers/live_families.h"
#include "providers/models/products_model.h"
#include "providers/models/stations_model.h"
#include "providers/settings.h"
#include "ui/base/second_ticker.h"
#include "ui/session/bill_lines_model.h"
#include "ui/session/order_lines_model.h"
#include "ui/session/session_figures.h"

#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

// One session as its page shows it, live: the station, the member it is billed to, the
// orders, and the running figures of the hero panel and the checkout bar, which advance with
// the shared ticker. It holds the session's family values until the page closes.
class SessionPageModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(AppRepository *repository MEMBER m_repository REQUIRED)
    // Where the session and its orders come from.
    Q_PROPERTY(LiveFamilies *families MEMBER m_families REQUIRED)
    Q_PROPERTY(StationsModel *stations MEMBER m_stations REQUIRED)
    Q_PROPERTY(MembersById *membersById MEMBER m_membersById REQUIRED)
    // What an order of a product costs.
    Q_PROPERTY(ProductsModel *products MEMBER m_products REQUIRED)
    // Who takes the payment at checkout.
    Q_PROPERTY(OptionalTextSetting *currentCashier MEMBER m_currentCashier REQUIRED)
    Q_PROPERTY(SecondTicker *ticker MEMBER m_ticker REQUIRED)
    Q_PROPERTY(QString sessionId MEMBER m_sessionId REQUIRED)

    Q_PROPERTY(Phase phase READ phase NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
    // The session's family values, for whoever wants to bind to them directly.
    Q_PROPERTY(SessionValue *session READ session NOTIFY changed)
    Q_PROPERTY(OrderItemsModel *orderItems READ orderItems NOTIFY changed)
    Q_PROPERTY(QString stationName READ stationName NOTIFY changed)

    Q_PROPERTY(bool hasMember READ hasMember NOTIFY changed)
    Q_PROPERTY(QString memberName READ memberName NOTIFY changed)
    Q_PROPERTY(QString memberInitials READ memberInitials NOTIFY changed)
    Q_PROPERTY(QColor memberColor READ memberColor NOTIFY changed)
    // The member's wallet balance; undefined for a walk-in.
    Q_PROPERTY(QVariant memberBalance READ memberBalance NOTIFY changed)
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY changed)
    Q_PROPERTY(bool balanceNegative READ balanceNegative NOTIFY changed)

    Q_PROPERTY(OrderLinesModel *orderLines READ orderLines CONSTANT)
    Q_PROPERTY(bool hasOrders READ hasOrders NOTIFY changed)
    Q_PROPERTY(double ordersTotal READ ordersTotal NOTIFY changed)
    Q_PROPERTY(QString ordersTotalText READ ordersTotalText NOTIFY changed)
    // "ORDERS  ·  ₺12,00"
    Q_PROPERTY(QString ordersHeading READ ordersHeading NOTIFY changed)

    // Hero panel
    Q_PROPERTY(QString startedText READ startedText NOTIFY changed)
    Q_PROPERTY(QString rateText READ rateText NOTIFY changed)
    Q_PROPERTY(QString timerText READ timerText NOTIFY figuresChanged)
    Q_PROPERTY(QString amountDueText READ amountDueText NOTIFY figuresChanged)
    Q_PROPERTY(bool hasLimit READ hasLimit NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY figuresChanged)
    Q_PROPERTY(Level level READ level NOTIFY figuresChanged)

    // Checkout bar, and the checkout sheet while it is open: the bill of this second, what
    // was prepaid towards it and what is left to collect (`due`).
    Q_PROPERTY(double total READ total NOTIFY figuresChanged)
    Q_PROPERTY(double prepaid READ prepaid NOTIFY figuresChanged)
    Q_PROPERTY(double due READ due NOTIFY figuresChanged)
    Q_PROPERTY(QString totalText READ totalText NOTIFY figuresChanged)
    Q_PROPERTY(QString prepaidText READ prepaidText NOTIFY figuresChanged)
    Q_PROPERTY(QString dueText READ dueText NOTIFY figuresChanged)
    Q_PROPERTY(QString breakdownText READ breakdownText NOTIFY figuresChanged)
    // The button: what a checkout collects now.
    Q_PROPERTY(QString checkoutText READ checkoutText NOTIFY figuresChanged)
    // A checkout is under way: the sheet takes no second one.
    Q_PROPERTY(bool checkingOut READ checkingOut NOTIFY checkingOutChanged)

    // The session as a timeline: paused or playing, a booked session whose time is up (it
    // stays so until it is extended or checked out), and its bill line by line.
    Q_PROPERTY(bool paused READ paused NOTIFY changed)
    Q_PROPERTY(bool timeUp READ timeUp NOTIFY figuresChanged)
    Q_PROPERTY(BillLinesModel *billLines READ billLines CONSTANT)

public:
    enum Phase { Loading, Failed, Missing, Ready };
    Q_ENUM(Phase)
    enum Level { NoLimit, Mid, High, Over };
    Q_ENUM(Level)

    explicit SessionPageModel(QObject *parent = nullptr);
    ~SessionPageModel() override;

    void classBegin() override {}
    void componentComplete() override;

    Phase phase() const;
    QString errorMessage() const;
    SessionValue *session() const { return m_session.get(); }
    OrderItemsModel *orderItems() const { return m_orderItems.get(); }
    QString stationName() const;

    std::optional<Member> member() const;
    bool hasMember() const { return member().has_value(); }
    QString memberName() const;
    QString memberInitials() const;
    QColor memberColor() const;
    QVariant memberBalance() const;
    QString balanceText() const;
    bool balanceNegative() const;

    OrderLinesModel *orderLines() { return &m_lines; }
    bool hasOrders() const { return m_lines.rowCount() > 0; }
    double ordersTotal() const;
    QString ordersTotalText() const;
    QString ordersHeading() const;

    HeroFigures hero() const;
    Charge barFigures() const;
    QString startedText() const;
    QString rateText() const;
    QString timerText() const;
    QString amountDueText() const;
    bool hasLimit() const;
    double progress() const { return hero().progress; }
    Level level() const;

    double total() const { return barFigures().total; }
    double prepaid() const { return barFigures().paid; }
    double due() const { return barFigures().pending; }
    QString totalText() const;
    QString prepaidText() const;
    QString dueText() const;
    QString breakdownText() const;
    QString checkoutText() const;
    bool checkingOut() const { return m_checkingOut; }

    bool paused() const;
    bool timeUp() const;
    BillLinesModel *billLines() { return &m_billLines; }
    // The bill of this moment, from the session's stretches once they are read.
    SessionBill bill() const;

    // "" assigns no member (a walk-in).
    Q_INVOKABLE void assignMember(const QString &memberId);
    Q_INVOKABLE void addProduct(const QString &productId, int quantity);
    Q_INVOKABLE void addCustomItem(const QString &name, int quantity, double price);
    Q_INVOKABLE void removeOrderItem(const QString &itemId);
    Q_INVOKABLE void lowerOrderItem(const QString &itemId);
    // Whether one less takes the line's last item, and so the line: the page asks first.
    Q_INVOKABLE bool lowerTakesTheLine(const QString &itemId) const;
    // What the page asks before a line goes: "Remove "2 × Cola" from the bill?".
    Q_INVOKABLE QString removeQuestion(const QString &itemId) const;
    // Closes the session with the method (a CheckoutModel::Method) and the bill of this very
    // moment, which the figures show at once; checkedOut follows with what it took, or
    // checkoutFailed, and the session runs on. Nothing while a checkout is under way.
    Q_INVOKABLE void checkout(int method);
    // Lets go of the session's family values; the page is closing.
    Q_INVOKABLE void release();

signals:
    void changed();
    void figuresChanged();
    // The session is closed; `message` is the confirmation for the counter.
    void checkedOut(const QString &message);
    // The checkout failed and the session still runs; `message` says why.
    void checkoutFailed(const QString &message);
    void checkingOutChanged();
    // A member's assignment or an order change failed; `message` says why.
    void writeFailed(const QString &message);
    // The session was closed by someone else (the session-end monitor, another window's
    // checkout) while the page showed it: nothing here can change it any more, and `message`
    // tells the counter so. Not for the page's own checkout.
    void closedElsewhere(const QString &message);

private:
    void refresh();
    void refreshLines();
    const SessionTimeline *timeline() const;
    BillInput billInput() const;

    const Session *current() const;
    // Tells of a close that came from elsewhere, once the session was seen running.
    void noticeClosing();
    void tellClosedElsewhere();
    // The failure of a change nothing waits for is told through writeFailed.
    template <class T>
    void tellFailure(QFuture<T> future);

    AppRepository *m_repository = nullptr;
    LiveFamilies *m_families = nullptr;
    StationsModel *m_stations = nullptr;
    MembersById *m_membersById = nullptr;
    ProductsModel *m_products = nullptr;
    OptionalTextSetting *m_currentCashier = nullptr;
    SecondTicker *m_ticker = nullptr;
    QString m_sessionId;
    std::shared_ptr<SessionValue> m_session;
    std::shared_ptr<OrderItemsModel> m_orderItems;
    // The session's stretches and time changes; read here rather than passed in, since no
    // other screen follows one session's timeline.
    Live<std::optional<SessionTimeline>> m_timeline;
    OrderLinesModel m_lines;
    BillLinesModel m_billLines;

    bool m_checkingOut = false;
    // The session was seen running; it closed while this page's own checkout ran; this page
    // closed it.
    bool m_seenRunning = false;
    bool m_closedDuringCheckout = false;
    bool m_checkedOutHere = false;
};
