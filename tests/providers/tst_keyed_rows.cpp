// The row diffing every list model shares: what a view is told when the rows are replaced.

#include "providers/models/keyed_rows_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

namespace {

struct Row {
    QString id;
    QString text;
    int figure = 0;
    bool operator==(const Row &) const = default;
};

// Rows written as "id:text:figure", e.g. "a:Ada:1".
QList<Row> rowsOf(const QStringList &specs) {
    QList<Row> rows;
    for (const QString &spec : specs) {
        const QStringList parts = spec.split(u':');
        rows.append(Row{parts.at(0), parts.at(1), parts.at(2).toInt()});
    }
    return rows;
}

class RowsModel : public KeyedRowsModel<Row, &Row::id> {
    Q_OBJECT
public:
    enum Role { IdRole = Qt::UserRole + 1, TextRole, FigureRole };
    Q_ENUM(Role)

    using KeyedRowsModel::KeyedRowsModel;

protected:
    QVariant rowData(const Row &row, int role) const override {
        switch (role) {
            case IdRole:
                return row.id;
            case TextRole:
                return row.text;
            case FigureRole:
                return row.figure;
            default:
                return {};
        }
    }
    // Only the figure is named, as a card that redraws its running figures does.
    QList<int> changedRoles(const Row &was, const Row &is) const override {
        if (was.text == is.text) return {FigureRole};
        return {};
    }
};

}  // namespace

class TstKeyedRows : public QObject {
    Q_OBJECT
private slots:
    void replacingRowsTellsTheViews_data();
    void replacingRowsTellsTheViews();
    void rowsAreInPlaceWhenTheViewsHear();
    void roleNamesFollowTheRoleEnum();
};

void TstKeyedRows::replacingRowsTellsTheViews_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<bool>("grow");
    QTest::addColumn<bool>("reset");
    QTest::addColumn<QString>("changed");  // "row:roles" of each dataChanged, "1:f" or "0:*"
    QTest::addColumn<int>("inserted");     // rows added at the end
    QTest::addColumn<int>("counts");       // countChanged signals

    const QStringList ab{"a:Ada:1", "b:Bo:2"};
    QTest::newRow("same rows: nothing") << ab << ab << false << false << "" << 0 << 0;
    QTest::newRow("a figure: that row, that role")
        << ab << QStringList{"a:Ada:1", "b:Bo:3"} << false << false << "1:f" << 0 << 0;
    QTest::newRow("a text: that row, every role")
        << ab << QStringList{"a:Ann:1", "b:Bo:2"} << false << false << "0:*" << 0 << 0;
    QTest::newRow("other order: reset")
        << ab << QStringList{"b:Bo:2", "a:Ada:1"} << false << true << "" << 0 << 0;
    QTest::newRow("one more: reset")
        << ab << QStringList{"a:Ada:1", "b:Bo:2", "c:Cy:0"} << false << true << "" << 0 << 1;
    QTest::newRow("one less: reset")
        << ab << QStringList{"a:Ada:1"} << false << true << "" << 0 << 1;
    QTest::newRow("a longer page: the rest at the end")
        << ab << QStringList{"a:Ada:1", "b:Bo:2", "c:Cy:0", "d:Di:0"} << true << false << "" << 2
        << 1;
    QTest::newRow("a longer page with a change: that row, then the rest")
        << ab << QStringList{"a:Ada:5", "b:Bo:2", "c:Cy:0"} << true << false << "0:*" << 1 << 1;
    QTest::newRow("a longer page over other rows: reset")
        << ab << QStringList{"b:Bo:2", "a:Ada:1", "c:Cy:0"} << true << true << "" << 0 << 1;
    QTest::newRow("a first page: reset")
        << QStringList{} << QStringList{"a:Ada:1"} << true << true << "" << 0 << 1;
    QTest::newRow("emptied: reset") << ab << QStringList{} << false << true << "" << 0 << 1;
}

void TstKeyedRows::replacingRowsTellsTheViews() {
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(bool, grow);
    QFETCH(bool, reset);
    QFETCH(QString, changed);
    QFETCH(int, inserted);
    QFETCH(int, counts);

    RowsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setRows(rowsOf(before));
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy countChanges(&model, &KeyedRowsModelBase::countChanged);

    model.setRows(rowsOf(after), grow);

    QCOMPARE(model.rows(), rowsOf(after));
    QCOMPARE(model.count(), after.size());
    QCOMPARE(resets.count(), reset ? 1 : 0);
    QStringList told;
    for (const QList<QVariant> &change : changes) {
        const int row = change.at(0).toModelIndex().row();
        QCOMPARE(change.at(1).toModelIndex().row(), row);
        const auto roles = change.at(2).value<QList<int>>();
        told << QString::number(row) + (roles == QList<int>{RowsModel::FigureRole}
                                            ? QStringLiteral(":f")
                                        : roles.isEmpty() ? QStringLiteral(":*")
                                                          : QStringLiteral(":?"));
    }
    QCOMPARE(told.join(u' '), changed);
    int added = 0;
    for (const QList<QVariant> &insert : inserts) {
        QCOMPARE(insert.at(1).toInt(), before.size() + added);
        added += insert.at(2).toInt() - insert.at(1).toInt() + 1;
    }
    QCOMPARE(added, inserted);
    QCOMPARE(countChanges.count(), counts);
}

// A view that reads other rows while told of one (a total over the list) sees the new list
// whole, not half of it.
void TstKeyedRows::rowsAreInPlaceWhenTheViewsHear() {
    RowsModel model;
    model.setRows(rowsOf({"a:Ada:1", "b:Bo:2", "c:Cy:3"}));
    const QList<Row> after = rowsOf({"a:Ada:4", "b:Bo:5", "c:Cy:6"});
    QList<QList<Row>> seen;
    connect(&model, &QAbstractItemModel::dataChanged, this, [&] { seen.append(model.rows()); });
    model.setRows(after);
    QCOMPARE(seen, (QList<QList<Row>>{after, after, after}));
}

void TstKeyedRows::roleNamesFollowTheRoleEnum() {
    const RowsModel model;
    const QHash<int, QByteArray> expected{{RowsModel::IdRole, "id"},
                                          {RowsModel::TextRole, "text"},
                                          {RowsModel::FigureRole, "figure"}};
    QCOMPARE(model.roleNames(), expected);
}

QTEST_GUILESS_MAIN(TstKeyedRows)
#include "tst_keyed_rows.moc"
