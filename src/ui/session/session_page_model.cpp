#include "ui/session/session_page_model.h"

#include "data/session_bill.h"
#include "l10n/bill_line_text.h"
#include "l10n/sentence.h"
#include "ui/base/app_theme.h"
#include "ui/common/failure_text.h"
#include "ui/session/checkout_model.h"
#include "util/formatting.h"
#include "util/when_done.h"

#include <utility>

namespace {
const QString component = QStringLiteral("session_page");
}

SessionPageModel::SessionPageModel(QObject *parent) : QObject(parent) {}

SessionPageModel::~SessionPageModel() = default;

void SessionPageModel::componentComplete() {
    m_session = m_families->sessionProvider(m_sessionId);
    m_orderItems = m_families->orderItemsProvider(m_sessionId);
    connect(m_session.get(), &LiveValue::valueChanged, this, &SessionPageModel::refresh);
    connect(m_session.get(), &LiveValue::statusChanged, this, &SessionPageModel::refresh);
    connect(m_session.get(), &LiveValue::valueChanged, this, &SessionPageModel::noticeClosing);
    connect(m_orderItems.get(), &QAbstractItemModel::modelReset, this, &SessionPageModel::refresh);
    connect(m_orderItems.get(), &QAbstractItemModel::dataChanged, this, &SessionPageModel::refresh);
    connect(m_orderItems.get(), &LiveListModelBase::countChanged, this, &SessionPageModel::refresh);
    connect(m_stations, &QAbstractItemModel::modelReset, this, &SessionPageModel::changed);
    connect(m_stations, &QAbstractItemModel::dataChanged, this, &SessionPageModel::changed);
    connect(m_membersById, &MembersById::changed, this, &SessionPageModel::refresh);
    m_timeline = m_repository->watchTimeline(m_sessionId);
    connect(m_timeline.get(), &LiveQueryBase::updated, this, &SessionPageModel::refresh);
    connect(m_ticker, &SecondTicker::ticked, this, [this] {
        refreshLines();
        emit figuresChanged();
    });
    refresh();
    noticeClosing();
}

void SessionPageModel::noticeClosing() {
    const Session *session = current();
    // Gone altogether (its station was deleted) is not a close: the page says it is missing.
    if (!session) return;
    if (session->status == SessionStatus::active) {
        m_seenRunning = true;
        return;
    }
    if (!std::exchange(m_seenRunning, false) || m_checkedOutHere) return;
    // Whose close it was, the checkout under way tells when it ends.
    if (m_checkingOut) {
        m_closedDuringCheckout = true;
        return;
    }
    tellClosedElsewhere();
}

void SessionPageModel::tellClosedElsewhere() {
    emit closedElsewhere(sentence(qtTrId("sessionClosedElsewhere"), {isolated(stationName())}));
}

void SessionPageModel::refresh() {
    m_lines.setItems(m_orderItems ? m_orderItems->items() : QList<OrderItem>());
    refreshLines();
    emit changed();
    emit figuresChanged();
}

void SessionPageModel::refreshLines() {
    if (!current()) {
        m_billLines.setLines({});
        return;
    }
    const auto stationName = [this](const QString &stationId) {
        for (const Station &station : m_stations->items())
            if (station.id == stationId) return station.name;
        return QString();
    };
    m_billLines.setLines(billLineTexts(bill(), stationName, screenTexts()));
}

const SessionTimeline *SessionPageModel::timeline() const {
    const Session *session = current();
    if (!session || !m_timeline || !m_timeline->value() || !*m_timeline->value()) return nullptr;
    const SessionTimeline &read = **m_timeline->value();
    // The session's own row is the newer while the stretches of its last change are read.
    return read.session.id == session->id ? &read : nullptr;
}

BillInput SessionPageModel::billInput() const {
    const SessionTimeline *read = timeline();
    if (read) {
        SessionTimeline now = *read;
        now.session = *current();
        return billInputOf(now, m_lines.items(), m_repository->timeRules().overtime);
    }
    const Session *session = current();
    return session ? billInputOf(*session, m_lines.items()) : BillInput();
}

SessionBill SessionPageModel::bill() const {
    if (!current() || !m_ticker) return {};
    return billOf(billInput(), m_ticker->now());
}

bool SessionPageModel::paused() const {
    const SessionTimeline *read = timeline();
    return read && read->paused();
}

bool SessionPageModel::timeUp() const {
    if (!current() || !m_ticker) return false;
    return timeUpAt(billInput(), m_ticker->now());
}

void SessionPageModel::release() {
    m_timeline.reset();
    if (m_session) m_session->disconnect(this);
    if (m_orderItems) m_orderItems->disconnect(this);
    m_session.reset();
    m_orderItems.reset();
    emit changed();
}

// The pointer leads into the live value, so use it at once and don't keep it across an update or
// release().
const Session *SessionPageModel::current() const {
    if (!m_session || !m_session->value()) return nullptr;
    return &*m_session->value();
}

// Missing covers both a model that holds no session, before completion or after release(), and a
// session that loaded without a value. Ready therefore guarantees that current() is not null.
SessionPageModel::Phase SessionPageModel::phase() const {
    if (!m_session) return Missing;
    switch (m_session->status()) {
        case LiveStatus::Loading:
            return Loading;
        case LiveStatus::Error:
            return Failed;
        case LiveStatus::Ready:
            break;
    }
    return current() ? Ready : Missing;
}

QString SessionPageModel::errorMessage() const {
    return m_session ? m_session->errorMessage() : QString();
}

QString SessionPageModel::stationName() const {
    if (const Session *session = current()) {
        for (const Station &station : m_stations->items()) {
            if (station.id == session->stationId) return station.name;
        }
    }
    return qtTrId("sessionTitle");
}

std::optional<Member> SessionPageModel::member() const {
    const Session *session = current();
    if (!session || !session->memberId) return std::nullopt;
    return m_membersById->find(*session->memberId);
}

QString SessionPageModel::memberName() const {
    const auto found = member();
    return found ? found->name : qtTrId("walkIn");
}

QString SessionPageModel::memberInitials() const {
    const auto found = member();
    return found ? initials(found->name) : QString();
}

QColor SessionPageModel::memberColor() const {
    const auto found = member();
    return found ? AppTheme::avatarColor(found->id) : QColor();
}

QVariant SessionPageModel::memberBalance() const {
    const auto found = member();
    return found ? QVariant(found->walletBalance) : QVariant();
}

QString SessionPageModel::balanceText() const {
    const auto found = member();
    if (!found) return {};
    return labelled(qtTrId("memberBalance"), money(found->walletBalance));
}

bool SessionPageModel::balanceNegative() const {
    const auto found = member();
    return found && found->walletBalance < 0;
}

double SessionPageModel::ordersTotal() const {
    return ordersCostOf(m_lines.items());
}

QString SessionPageModel::ordersTotalText() const {
    return money(ordersTotal());
}

QString SessionPageModel::ordersHeading() const {
    return sentence(QStringLiteral("%1  ·  %2"),
                    {upperCased(qtTrId("labelOrdersCost")), money(ordersTotal())});
}

HeroFigures SessionPageModel::hero() const {
    if (!current() || !m_ticker) return {};
    return heroFigures(bill(), bookedMinutes(billInput()));
}

Charge SessionPageModel::barFigures() const {
    return bill().charge;
}

QString SessionPageModel::startedText() const {
    const Session *session = current();
    if (!session) return {};
    return sentence(QStringLiteral("%1 %2"),
                    {qtTrId("labelStarted"), session->startedAt.toString(QStringLiteral("HH:mm"))});
}

QString SessionPageModel::rateText() const {
    const Session *session = current();
    if (!session) return {};
    return sentence(qtTrId("ratePerHour"), {money(session->hourlyRateSnapshot)});
}

QString SessionPageModel::timerText() const {
    return formatDuration(hero().elapsed);
}

QString SessionPageModel::amountDueText() const {
    return money(hero().charge.pending);
}

bool SessionPageModel::hasLimit() const {
    const Session *session = current();
    // The same condition as in heroFigures(), so a limit is reported exactly when a level other
    // than none can appear. Change both together.
    return session && session->limitMinutes && *session->limitMinutes >= 1;
}

// Translates the plain LimitLevel into the enum that is registered with Qt's meta-object system,
// so QML can compare it by name.
SessionPageModel::Level SessionPageModel::level() const {
    switch (hero().level) {
        case LimitLevel::none:
            return NoLimit;
        case LimitLevel::mid:
            return Mid;
        case LimitLevel::high:
            return High;
        case LimitLevel::over:
            return Over;
    }
    return NoLimit;
}

QString SessionPageModel::totalText() const {
    return money(total());
}

QString SessionPageModel::prepaidText() const {
    return money(prepaid());
}

QString SessionPageModel::dueText() const {
    return money(due());
}

QString SessionPageModel::breakdownText() const {
    const Charge charge = barFigures();
    return sentence(QStringLiteral("%1 %2 · %3 %4"),
                    {qtTrId("labelTimeCost"), money(charge.timeCost), qtTrId("labelOrdersCost"),
                     money(ordersTotal())});
}

QString SessionPageModel::checkoutText() const {
    return CheckoutModel::collectText(due());
}

template <class T>
void SessionPageModel::tellFailure(QFuture<T> future) {
    ::tellFailure(component, std::move(future), this,
                  [this](const QString &message) { emit writeFailed(message); });
}

void SessionPageModel::assignMember(const QString &memberId) {
    const std::optional<QString> member =
        memberId.isEmpty() ? std::nullopt : std::optional(memberId);
    tellFailure(m_repository->assignMember(m_sessionId, member));
}

void SessionPageModel::addProduct(const QString &productId, int quantity) {
    for (const Product &product : m_products->items()) {
        if (product.id != productId) continue;
        tellFailure(m_repository->addOrderItem(m_sessionId, product.name, quantity, product.price,
                                               product.id));
        return;
    }
}

void SessionPageModel::addCustomItem(const QString &name, int quantity, double price) {
    tellFailure(m_repository->addOrderItem(m_sessionId, name, quantity, price));
}

void SessionPageModel::removeOrderItem(const QString &itemId) {
    tellFailure(m_repository->removeOrderItem(itemId));
}

void SessionPageModel::lowerOrderItem(const QString &itemId) {
    tellFailure(m_repository->lowerOrderItem(itemId));
}

bool SessionPageModel::lowerTakesTheLine(const QString &itemId) const {
    for (const OrderItem &item : m_lines.items())
        if (item.id == itemId) return item.quantity <= 1;
    return false;
}

QString SessionPageModel::removeQuestion(const QString &itemId) const {
    for (const OrderItem &item : m_lines.items()) {
        // The line keeps its own order inside the sentence: "2 × Cola" in Arabic or Persian.
        if (item.id == itemId)
            return sentence(qtTrId("orderRemoveConfirm"), {isolated(OrderLinesModel::label(item))});
    }
    return {};
}

void SessionPageModel::checkout(int method) {
    if (m_checkingOut) return;
    const PaymentMethod paid = CheckoutModel::paymentMethod(CheckoutModel::Method(method));
    const std::optional<QString> cashier = m_currentCashier->value();
    // The clock read afresh: the bill of this moment is shown and is the one taken, however
    // long the database takes to run the checkout.
    m_ticker->tick();
    const QDateTime confirmedAt = m_ticker->now();
    m_checkingOut = true;
    emit checkingOutChanged();
    whenDone(this, m_repository->checkout(m_sessionId, paid, cashier, confirmedAt),
             [this, paid](QFuture<Charge> done) {
                 m_checkingOut = false;
                 emit checkingOutChanged();
                 const bool closedMeanwhile = std::exchange(m_closedDuringCheckout, false);
                 QString failure;
                 if (!succeededOrTold(component, done, failure)) {
                     // Closed elsewhere first: that is what the counter needs to hear.
                     if (closedMeanwhile) {
                         tellClosedElsewhere();
                         return;
                     }
                     emit checkoutFailed(failure);
                     return;
                 }
                 m_checkedOutHere = true;
                 // What the checkout took, which the receipt prints too.
                 emit checkedOut(CheckoutModel::collectedText(paid, done.result().pending));
             });
}
